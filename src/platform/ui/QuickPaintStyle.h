#pragma once

#include <QtWidgets/QProxyStyle>

// A style that draws what its base style draws, without the waits a first
// paint of its base has. Its standard pictures (a toolbar's extension
// button, a dock's and a card window's title buttons) are read when first
// drawn or measured, not when a bar is made: the base reads each from a
// picture file, which makes the toolkit load every image-format plugin to
// ask whether it reads the file.
//
// The large elements of a window's frame are drawn in tiles. The toolkit hands every fill of 96 spans or more
// (rows of a fill, pixels of a thin line) from the user-interface thread to
// its thread pool and waits for it: toolbars and tab frames then cost
// wake-ups of several threads each for a few thousand pixels, most of a first
// paint. Each tile is drawn with the painter clipped to it (the outer tiles
// open outwards), so every pixel is the one the base style draws in one go.
// A vertical scroll bar, whose groove's edges the base style draws past any
// clip, is drawn into a picture of its own a few rows at a time, each bounded
// by a picture over those rows, and copied in where it came out opaque, as it
// does.
class CQuickPaintStyle : public QProxyStyle {
public:
    // The side of a tile: short enough for the toolkit to fill in place.
    static constexpr int TILE = 64;

    explicit CQuickPaintStyle(QStyle* base);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
