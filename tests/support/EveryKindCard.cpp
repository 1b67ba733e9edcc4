/*
 * Builds a card with many kinds of element in varied styles, for tests that need broad coverage
 * from one document. Make places a background, a grid of shapes, two freehand strokes, two texts
 * and two pictures over the four panels. It then sends the card through Saved and Loaded, so
 * callers get a document that was read from bytes, not the one built in memory. All values come
 * from fixed formulas over an index, so repeated calls build the same content.
 */
#include "support/EveryKindCard.h"

#include "support/StoredBytes.h"

#include "document/CardDoc.h"
#include "elements/ArrowElement.h"
#include "elements/BackgroundElement.h"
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
#include "elements/PictureElement.h"
#include "elements/RectElement.h"
#include "elements/RoundRectElement.h"
#include "elements/SmileyElement.h"
#include "elements/StarElement.h"
#include "elements/SunElement.h"
#include "elements/TextElement.h"
#include "elements/TriangleElement.h"
#include "platform/core/Archive.h"
#include "platform/graphics/Bitmap.h"

#include <QtGui/QPainter>

#include <cmath>

namespace EveryKindCard {

namespace {

// Added to the position of everything on the card. The background starts exactly here and spans
// the card's 425 by 550.
constexpr int kMargin = 50;

// A small picture with a transparent corner and a band of the key colour.
QImage TestPicture()
{
    QImage image(60, 40, QImage::Format_ARGB32);
    image.fill(0xFF3070C0u);
    QPainter p(&image);
    p.fillRect(0, 0, 15, 10, QColor(0, 0, 0, 0));
    p.fillRect(20, 15, 30, 8, QColor(253, 254, 255));
    p.fillRect(40, 25, 20, 15, QColor(240, 200, 20));
    return image;
}

// Lays the shapes out four to a row, 90 by 80 each in steps of 100 by 105, so neighbours do not
// touch before they are turned. Index 5 is column 1, row 1: it runs from (160, 165) to (250, 245).
template <class T> std::unique_ptr<CCardElement> Shape(int index, int panel)
{
    const int x = kMargin + 10 + (index % 4) * 100;
    const int y = kMargin + 10 + (index / 4) * 105;
    auto e = std::make_unique<T>(CPoint(x, y), CPoint(x + 90, y + 80));
    e->m_nPanel = panel;
    return e;
}

// Every family of fills, turns, shadows and opacities in turn.
void Vary(CCardElement& e, int index)
{
    // Sixteen entries for indexes 0 to 16, so the last stroke, index 16, wraps round to the first
    // style again.
    static constexpr int kFills[] = {1, 5, 14, 26, 30, 34, 37, 38, 40, 42, 3, 24, 36, 39, 41, 2};
    e.m_nFillStyle = kFills[index % 16];
    // The mask keeps the product within 24 bits, so the alpha stays 0xFF. Index 0 gives
    // 0xFF1F3F7F; at index 8 the product first overflows and wraps to 0x193B77.
    e.m_fillColor1 = 0xFF000000u | (0x1F3F7Fu * unsigned(index + 1) & 0xFFFFFFu);
    e.m_fillColor2 = 0xFFF0E020u;
    e.m_lineColor = 0xFF202080u;
    e.m_nLineWidth = index % 3;
    e.m_nDashStyle = index % 5;
    // One in three is turned, by an angle that grows with the index: 25 for index 1, 100 for index
    // 4. The different periods of these lines mix the properties in many combinations.
    e.m_nAngle = (index % 3 == 1) ? 25 * index : 0;
    e.m_bShadow = index % 2;
    e.m_nShadowAlpha = 160;
    e.m_nOpacity = std::uint8_t(index % 4 == 0 ? 140 : 255);
}

} // namespace

std::unique_ptr<CCardDoc> Make()
{
    auto doc = std::make_unique<CCardDoc>();
    doc->SetCardSize(425, 550);
    doc->m_nLayout = LAYOUT_QUARTER_FOLD_TALL;
    doc->m_panelColors = {0xFFFFFFFFu, 0xFFF0F0D0u, 0xFFD0F0F0u, 0xFFF0D0F0u};

    const QImage background(QSize(40, 50), QImage::Format_ARGB32);
    QImage backgroundPixels = background;
    // The fill detaches this copy from the constant image above and gives the pixels a defined
    // value.
    backgroundPixels.fill(0xFFE8E0C0u);
    const Gdiplus::Bitmap backgroundBitmap(backgroundPixels);
    auto back = std::make_unique<CBackgroundElement>(&backgroundBitmap, 425, 550);
    back->SetRect(CRect(kMargin, kMargin, kMargin + 425, kMargin + 550));
    back->m_nPanel = 2;
    // First in the list, before the shapes, strokes, texts and pictures.
    doc->m_elements.push_back(std::move(back));

    std::vector<std::unique_ptr<CCardElement>> shapes;
    shapes.push_back(Shape<CRectElement>(0, 1));
    shapes.push_back(Shape<CRoundRectElement>(1, 1));
    shapes.push_back(Shape<CEllipseElement>(2, 1));
    shapes.push_back(Shape<CDiamondElement>(3, 1));
    shapes.push_back(Shape<CTriangleElement>(4, 1));
    shapes.push_back(Shape<CCalloutLeftElement>(5, 1));
    shapes.push_back(Shape<CCalloutRightElement>(6, 1));
    shapes.push_back(Shape<CHeartElement>(7, 1));
    shapes.push_back(Shape<CSmileyElement>(8, 1));
    shapes.push_back(Shape<CStarElement>(9, 1));
    shapes.push_back(Shape<CBurstElement>(10, 1));
    shapes.push_back(Shape<CMoonElement>(11, 1));
    shapes.push_back(Shape<CArrowElement>(12, 1));
    shapes.push_back(Shape<CSunElement>(13, 1));
    shapes.push_back(Shape<CLineElement>(14, 1));
    // The index is the same one that chose the grid cell, so place and style go together. Vary has
    // to come before the move, which leaves the pointer null.
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        Vary(*shapes[i], int(i));
        doc->m_elements.push_back(std::move(shapes[i]));
    }

    for (int kind = 0; kind < 2; ++kind) {
        const int x = kMargin + 40 + kind * 180;
        const int y = kMargin + 430;
        std::unique_ptr<CFreehandElement> stroke;
        if (kind == 0)
            stroke = std::make_unique<CFreehandLineElement>(CPoint(x, y), CPoint(x, y));
        else
            stroke = std::make_unique<CFreehandShapeElement>(CPoint(x, y), CPoint(x, y));
        // 31 points over about one full turn. Across, the curve drifts right from x + 60 to x +
        // 185; down, it swings twice between y - 40 and y + 40.
        for (int i = 0; i <= 30; ++i) {
            const double t = i / 30.0 * 6.283;
            const CPoint p(x + int(60 * std::cos(t) + 20 * t), y + int(40 * std::sin(2 * t)));
            stroke->AddPoint(&p);
        }
        // Goes on from the fifteen shapes, so the strokes get indexes 15 and 16.
        Vary(*stroke, 15 + kind);
        stroke->m_nPanel = 1;
        doc->m_elements.push_back(std::move(stroke));
    }

    for (int i = 0; i < 2; ++i) {
        auto text = std::make_unique<CTextElement>(CPoint(kMargin + 20, kMargin + 20 + 200 * i),
                                                   CPoint(kMargin + 380, kMargin + 120 + 200 * i));
        text->m_strText = QStringLiteral("Many happy returns of the day");
        text->m_nHAlign = i;
        text->m_nVAlign = 1;
        text->m_textColor = 0xFF8000A0u;
        text->m_bShadow = 1;
        text->m_nAngle = 15 * i;
        text->m_nOpacity = std::uint8_t(i == 0 ? 255 : 120);
        // The first text goes on panel 3 and the second on panel 2, over the background.
        text->m_nPanel = 3 - i;
        doc->m_elements.push_back(std::move(text));
    }

    for (int i = 0; i < 2; ++i) {
        auto picture = std::make_unique<CPictureElement>(CPoint(kMargin + 60 + 150 * i, kMargin + 300),
                                                         TestPicture(), 425, 550, i == 1);
        picture->m_nLineWidth = 2;
        picture->m_bShadow = 1;
        picture->m_nAngle = 20 * i;
        picture->m_nOpacity = std::uint8_t(i == 0 ? 255 : 150);
        // Pictures always fill solid; a card may still keep another style.
        picture->m_nFillStyle = 7;
        // Panel 4 has nothing else on it, so with this picture all four panels are in use.
        picture->m_nPanel = i == 0 ? 1 : 4;
        doc->m_elements.push_back(std::move(picture));
    }
    // Anything that saving does not keep is already gone from the card a caller sees, so a later
    // save can be compared with it fairly.
    return Loaded(Saved(*doc));
}

QByteArray Saved(CCardDoc& doc)
{
    return StoredBytes(doc);
}

// The archive is opened over existing bytes, so Serialize, which serves both directions, reads
// here. It fills a new document, with nothing left from an earlier one.
std::unique_ptr<CCardDoc> Loaded(const QByteArray& bytes)
{
    auto doc = std::make_unique<CCardDoc>();
    CArchive ar(bytes);
    doc->Serialize(ar);
    return doc;
}

} // namespace EveryKindCard
