// What a fuzz target that draws needs: a Qt application on the offscreen
// platform for fonts and painting, started once per run, and the drawing of
// elements at a small scale. Included by exactly one source of each target.
#pragma once

#include "document/CardDoc.h"
#include "document/CardElementList.h"
#include "elements/CardElement.h"
#include "platform/graphics/Graphics.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <algorithm>

// The font database keeps what fontconfig found for each face name an input
// asks for until the process ends; that is not a leak of the reader.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char*** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char* args[] = {(*argv)[0], nullptr};
    static QGuiApplication app(argc, args);
    return 0;
}

// Draws the elements of one panel (every element for panel 0) of a card of
// the given size onto a picture of at most 64 pixels a side, as the panel
// pictures draw them.
inline void DrawSmall(const CCardElementList& elements, int cardWidth, int cardHeight, int panel,
                      QRgb background)
{
    const double scale = 64.0 / std::max({cardWidth, cardHeight, 1});
    QImage picture(std::max(1, int(cardWidth * scale)), std::max(1, int(cardHeight * scale)),
                   QImage::Format_RGB32);
    picture.fill(background);
    QPainter painter(&picture);
    painter.setWorldTransform(QTransform::fromTranslate(-CCardDoc::CANVAS_MARGIN, -CCardDoc::CANVAS_MARGIN) *
                              QTransform::fromScale(scale, scale));
    Gdiplus::Graphics g(&painter);
    g.SetDpi(float(100 * scale), float(100 * scale));
    for (const auto& element : elements)
        if (panel == 0 || element->m_nPanel == panel) element->Draw(&g, 1, 1, 0, 0, 0, 0, 0, 0);
}
