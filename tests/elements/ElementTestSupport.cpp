/*
 * Supplies the element tests with sample elements and ways to measure what they paint. AllClasses
 * gives a maker for each listed class, which turns two drag corners into an element; Render draws
 * it on white, and the ink helpers and Near read the pixels back. Ink means any pixel that is not
 * pure white, so parts an element paints in white do not count.
 */
#include "ElementTestSupport.h"

#include "elements/ArrowElement.h"
#include "elements/BurstElement.h"
#include "elements/CalloutLeftElement.h"
#include "elements/CalloutRightElement.h"
#include "elements/DiamondElement.h"
#include "elements/EllipseElement.h"
#include "elements/FreehandLineElement.h"
#include "elements/FreehandShapeElement.h"
#include "elements/HeartElement.h"
#include "elements/LineElement.h"
#include "elements/MoonElement.h"
#include "elements/RectElement.h"
#include "elements/RoundRectElement.h"
#include "elements/SmileyElement.h"
#include "elements/StarElement.h"
#include "elements/SunElement.h"
#include "elements/TextElement.h"
#include "elements/TriangleElement.h"
#include "platform/graphics/Graphics.h"

#include <cstdlib>

namespace ElementTest {

namespace {

// The lambda fixes the concrete class at compile time and returns it as a base pointer, so one
// list can hold makers of unrelated types. The caller owns what a maker returns.
template <class T> ElementClass Entry(const char* name, ElementKind kind)
{
    return {name, kind, [](CPoint a, CPoint b) { return std::unique_ptr<CCardElement>(new T(a, b)); }};
}

// A freehand element gets a closed zigzag through its rectangle's corners.
template <class T> ElementClass FreehandEntry(const char* name, ElementKind kind)
{
    return {name, kind, [](CPoint a, CPoint b) {
                auto e = std::make_unique<T>(a, b);
                const CRect r = e->m_rect;
                // All four corners are worked out before the first AddPoint, which refits the
                // element's rectangle to the points so far. A drag from (10, 20) to (110, 90)
                // gives (10, 20), (110, 20), (110, 90) and (10, 90), and the fitted rectangle
                // equals the dragged one again.
                const CPoint points[] = {
                    {r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
                for (const CPoint& p : points)
                    e->AddPoint(&p);
                return std::unique_ptr<CCardElement>(std::move(e));
            }};
}

} // namespace

const std::vector<ElementClass>& AllClasses()
{
    // Built on the first call and kept until the program ends, so references to its entries stay
    // valid. Pictures and backgrounds are absent because two corners are not enough to make them.
    static const std::vector<ElementClass> classes = {
        Entry<CLineElement>("Line", KIND_LINE),
        Entry<CRectElement>("Rect", KIND_RECT),
        Entry<CEllipseElement>("Ellipse", KIND_ELLIPSE),
        Entry<CDiamondElement>("Diamond", KIND_DIAMOND),
        Entry<CRoundRectElement>("RoundRect", KIND_ROUNDRECT),
        Entry<CTriangleElement>("Triangle", KIND_TRIANGLE),
        FreehandEntry<CFreehandLineElement>("FreehandLine", KIND_FREEHAND_LINE),
        Entry<CTextElement>("Text", KIND_TEXT),
        FreehandEntry<CFreehandShapeElement>("FreehandShape", KIND_FREEHAND_SHAPE),
        Entry<CCalloutLeftElement>("CalloutLeft", KIND_CALLOUT_LEFT),
        Entry<CCalloutRightElement>("CalloutRight", KIND_CALLOUT_RIGHT),
        Entry<CHeartElement>("Heart", KIND_HEART),
        Entry<CSmileyElement>("Smiley", KIND_SMILEY),
        Entry<CStarElement>("Star", KIND_STAR),
        Entry<CBurstElement>("Burst", KIND_BURST),
        Entry<CMoonElement>("Moon", KIND_MOON),
        Entry<CArrowElement>("Arrow", KIND_ARROW),
        Entry<CSunElement>("Sun", KIND_SUN),
    };
    return classes;
}

bool IsClosedFigure(ElementKind kind)
{
    // Ask only about kinds from AllClasses: the test works by exclusion, so a picture or an
    // unknown kind would count as closed too.
    return kind != KIND_LINE && kind != KIND_FREEHAND_LINE && kind != KIND_TEXT;
}

QImage Render(CCardElement& element, int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        // The Graphics is destroyed before the picture is returned, so nothing is still drawing on
        // it.
        Gdiplus::Graphics g(&image);
        element.DrawDefault(&g);
    }
    return image;
}

int InkCount(const QImage& image, const QRect& area)
{
    int count = 0;
    // Clipping keeps the pixel reads inside the picture; an area wholly outside it gives a count
    // of 0.
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y < r.top() + r.height(); ++y)
        for (int x = r.left(); x < r.left() + r.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) ++count;
    return count;
}

QRect InkBounds(const QImage& image)
{
    // The limits start inside out, so the first ink pixel sets all four. If maxX is still -1
    // afterwards, the picture is blank and the result is a null rectangle.
    int minX = image.width(), minY = image.height(), maxX = -1, maxY = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    return maxX < 0 ? QRect() : QRect(minX, minY, maxX - minX + 1, maxY - minY + 1);
}

bool Near(QRgb pixel, QRgb expected, int tolerance)
{
    // Alpha is ignored. With the default tolerance of 8, a channel of 247 still matches 255 and
    // 246 does not.
    return std::abs(qRed(pixel) - qRed(expected)) <= tolerance &&
           std::abs(qGreen(pixel) - qGreen(expected)) <= tolerance &&
           std::abs(qBlue(pixel) - qBlue(expected)) <= tolerance;
}

} // namespace ElementTest
