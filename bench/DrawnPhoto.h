#pragma once

#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>

// A photo-sized picture for the drawing benchmarks: a colour ramp with a
// diagonal row of ellipses over it, their places and sizes in proportion to
// the picture.
inline QImage DrawnPhoto(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0, QColor(40, 90, 160));
    gradient.setColorAt(1, QColor(240, 200, 90));
    painter.fillRect(image.rect(), gradient);
    painter.setBrush(QColor(200, 40, 40));
    for (int i = 0; i < 40; ++i)
        painter.drawEllipse(QPoint(width / 40 * i, height / 40 * i), width / 25, height / 25);
    return image;
}
