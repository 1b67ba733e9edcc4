// Every element kind paints only inside its extent, and the canvas's scene
// painter gives it at least that much room.

#include "document/CardDoc.h"
#include "elements/BackgroundElement.h"
#include "elements/ElementKindTable.h"
#include "elements/PictureElement.h"
#include "platform/graphics/Bitmap.h"
#include "views/CanvasMapping.h"
#include "views/CanvasScenePainter.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One set of attributes every kind is drawn with.
struct Look {
    const char* name;
    int lineWidth;
    int angle;
    int shadow;
    int shadowDX;
    int shadowDY;
};

constexpr Look kLooks[] = {
    {"plain", 1, 0, 0, 0, 0},
    {"thick", 12, 0, 0, 0, 0},
    {"thick and turned", 9, 30, 0, 0, 0},
    {"hairline turned", 0, 135, 0, 0, 0},
    {"shadow down right", 4, 0, 1, 14, 11},
    {"shadow up left, turned", 6, 250, 1, -13, -9},
};

// Every kind the card has, each made from a drag over box (canvas units).
std::vector<std::unique_ptr<CCardElement>> EveryKind(const CRect& box)
{
    std::vector<std::unique_ptr<CCardElement>> elements;
    for (const ElementKindEntry& entry : CElementKindTable::All()) {
        if (entry.make == nullptr) continue;
        auto e = entry.make(box.TopLeft(), box.BottomRight());
        // Freehand elements: a sharp zigzag that turns back on itself.
        for (const CPoint& p : {CPoint(box.left, box.bottom), CPoint(box.CenterPoint().x, box.top),
                                CPoint(box.CenterPoint().x + 10, box.bottom), CPoint(box.right, box.top)})
            e->AddPoint(&p);
        e->m_strText = QStringLiteral("Words that fill the box of a text and run over it at the end");
        elements.push_back(std::move(e));
    }
    // A text with no height to clip to runs on below its rectangle.
    auto unclipped = CElementKindTable::Find(KIND_TEXT)->make(box.TopLeft(), CPoint(box.right, box.top));
    unclipped->m_strText = QStringLiteral("Lines that run on below a rectangle with no height at all");
    elements.push_back(std::move(unclipped));
    QImage pixels(40, 30, QImage::Format_ARGB32);
    pixels.fill(QColor(20, 90, 200));
    elements.push_back(
        std::make_unique<CPictureElement>(box.TopLeft(), pixels, box.Width(), box.Height(), false));
    return elements;
}

// The device pixels of image that are not white, outside allowed.
int InkOutside(const QImage& image, const CRect& allowed, std::string* first)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF || allowed.PtInRect(CPoint(x, y))) continue;
            if (count++ == 0) *first = std::to_string(x) + ", " + std::to_string(y);
        }
    }
    return count;
}

TEST(ElementExtent, EveryKindPaintsOnlyInsideItsExtentAndTheScenePainterCoversIt)
{
    const CRect box(260, 240, 420, 350);
    CCardDoc doc;
    doc.SetCardSize(600, 550);
    for (const float zoom : {1.0f, 2.0f}) {
        const CCanvasMapping mapping({doc.m_nCardWidth, doc.m_nCardHeight}, zoom);
        const CCanvasScenePainter scene(doc, mapping, zoom, CCanvasScenePainter::Options{});
        for (const Look& look : kLooks) {
            for (auto& e : EveryKind(box)) {
                e->m_nLineWidth = look.lineWidth;
                e->m_nAngle = look.angle;
                e->m_bShadow = look.shadow;
                e->m_nShadowDX = look.shadowDX;
                e->m_nShadowDY = look.shadowDY;
                e->m_nShadowAlpha = 255;
                e->m_bNoFill = 0;
                const CSize size = mapping.ViewportSize();
                QImage image(size.cx, size.cy, QImage::Format_RGB32);
                image.fill(Qt::white);
                {
                    QPainter painter(&image);
                    painter.setTransform(mapping.Transform());
                    e->DrawToDC(&painter);
                }
                const std::string what = std::to_string(e->m_nKind) + " " + look.name + " at zoom " +
                                         std::to_string(zoom) + ", first at ";
                // The extent in device pixels, the pixel of smoothing at its edge included.
                CRect extent = mapping.LogicalToDevice(e->GetExtent());
                extent.InflateRect(1, 1);
                std::string first;
                EXPECT_EQ(InkOutside(image, extent, &first), 0) << what << first;
                EXPECT_EQ(InkOutside(image, scene.ElementPixels(*e), &first), 0) << what << first;
            }
        }
    }
}

} // namespace
