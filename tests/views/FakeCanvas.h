#pragma once

#include "views/CanvasEnvironment.h"

#include <QtCore/QStringList>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

#include <cmath>

// A stand-in for the canvas view: the canvas's device mapping (the card plus
// a margin of 50 shown in trunc(card x zoom) pixels, less the scroll
// position), a red line at every whole inch of the card, and a record of
// the calls the panes make (the commands of the navigation strip too, when
// the test connects them).
class FakeCanvas final : public QWidget, public CCanvasEnvironment {
public:
    int cardWidth = 425;
    int cardHeight = 550;
    float zoom = 0.75f;
    QPoint scroll; // scroll position in pixels
    int currentPanel = 1;
    QStringList calls;

    QWidget* CanvasSurface() override { return this; }
    int CanvasToPixel(Qt::Orientation axis, int units) const override
    {
        return int(std::floor(units * Scale(axis))) - Scroll(axis);
    }
    int PixelToCanvas(Qt::Orientation axis, int pixel) const override
    {
        return int(std::floor((pixel + Scroll(axis)) / Scale(axis)));
    }
    void SetCurrentPanel(int panel) override
    {
        currentPanel = panel;
        calls << QStringLiteral("panel %1").arg(panel);
    }
    void ActivateCanvas() override { calls << QStringLiteral("activate"); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setPen(QColor(255, 0, 0));
        for (int inch = 0; inch * 100 <= cardWidth; ++inch) {
            const int x = CanvasToPixel(Qt::Horizontal, 50 + inch * 100);
            painter.drawLine(x, 0, x, height());
        }
        for (int inch = 0; inch * 100 <= cardHeight; ++inch) {
            const int y = CanvasToPixel(Qt::Vertical, 50 + inch * 100);
            painter.drawLine(0, y, width(), y);
        }
    }

private:
    double Scale(Qt::Orientation axis) const
    {
        const int card = axis == Qt::Horizontal ? cardWidth : cardHeight;
        return double(int(card * zoom)) / (card + 100);
    }
    int Scroll(Qt::Orientation axis) const { return axis == Qt::Horizontal ? scroll.x() : scroll.y(); }
};
