#pragma once

#include "elements/CardElement.h"

#include <QtGui/QImage>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Small helpers of the element tests: every element class by its typed
// constructor, offscreen drawing and pixel probes.
namespace ElementTest {

struct ElementClass {
    std::string name;
    ElementKind kind;
    std::function<std::unique_ptr<CCardElement>(CPoint, CPoint)> make;
};

// Every class of this folder, built from a drag.
const std::vector<ElementClass>& AllClasses();
// The closed figures (shapes and the freehand shape, with their points).
bool IsClosedFigure(ElementKind kind);

// A white ARGB picture of the given size with the element drawn on it at its own place.
QImage Render(CCardElement& element, int width = 500, int height = 400);
// Pixels in the rectangle that are not white.
int InkCount(const QImage& image, const QRect& area);
// The bounds of everything that is not white.
QRect InkBounds(const QImage& image);
// The colour of a pixel matches within tolerance per channel.
bool Near(QRgb pixel, QRgb expected, int tolerance = 8);

} // namespace ElementTest
