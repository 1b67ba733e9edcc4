/*
 * Pins down what the card elements share: hit-testing, turned bounds, defaults, copying, moving,
 * shadows, opacity and placement on a sheet. Most cases walk AllClasses() and build each element
 * through its make function from two drag points, so a class added to that list is tested here as
 * well. Drawing is judged from the picture, by counting or bounding its ink or by comparing it
 * with a second rendering. The last case feeds extreme field values through the same methods and
 * relies mainly on their finishing.
 */
#include "ElementTestSupport.h"

#include "elements/LineElement.h"
#include "elements/RectElement.h"
#include "elements/TextElement.h"
#include "support/StoredBytes.h"

#include "platform/graphics/Graphics.h"

#include <QtGui/QPainter>
#include <gtest/gtest.h>

#include <climits>

using namespace ElementTest;

namespace {

struct HitCase {
    // Degrees; values outside 0 to 359 are allowed and whole turns count as 0.
    int angle;
    CPoint point;
    bool hit;
};

// Each HitCase runs as a test of its own, so one wrong edge does not hide the others.
class HitTestTable : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitTestTable, TurnedBoundsGrownByThreeWithRightAndBottomExcluded)
{
    CRectElement e(CPoint(0, 0), CPoint(100, 40));
    // Set after construction, so the hit test has to work from the current angle and not from
    // bounds worked out in the constructor. At 90 degrees the point (90, 20) lies in the unturned
    // rectangle and must miss, while (50, -25) lies outside it and must hit.
    e.m_nAngle = GetParam().angle;
    EXPECT_EQ(e.HitTest(&GetParam().point), GetParam().hit)
        << "angle " << GetParam().angle << " point " << GetParam().point.x << "," << GetParam().point.y;
}

// The 100 x 40 rectangle grown by 3 is (-3, -3, 103, 43) at angle 0; at 90
// its turned box (30, -30, 70, 70) grows to (27, -33, 73, 73); at 45 the box
// (0, -29, 99, 69) grows to (-3, -32, 102, 72).
INSTANTIATE_TEST_SUITE_P(Angles, HitTestTable,
                         ::testing::Values(HitCase{0, {-3, -3}, true}, HitCase{0, {102, 42}, true},
                                           HitCase{0, {103, 20}, false}, HitCase{0, {50, 43}, false},
                                           HitCase{0, {-4, 20}, false}, HitCase{360, {-3, -3}, true},
                                           HitCase{360, {103, 20}, false}, HitCase{-720, {102, 42}, true},
                                           HitCase{-720, {50, 43}, false}, HitCase{90, {27, -33}, true},
                                           HitCase{90, {72, 72}, true}, HitCase{90, {73, 20}, false},
                                           HitCase{90, {50, 73}, false}, HitCase{90, {26, 20}, false},
                                           HitCase{90, {90, 20}, false}, HitCase{90, {50, -25}, true},
                                           HitCase{45, {-3, -32}, true}, HitCase{45, {101, 71}, true},
                                           HitCase{45, {102, 20}, false}, HitCase{45, {50, 72}, false},
                                           HitCase{45, {-4, 20}, false}, HitCase{45, {50, -33}, false}));

// The bounds are compared exactly. At 45 degrees, as used in the hit table, half the width and
// half the height give (50 + 20) * 0.7071 = 49.5 each way from (50, 20), about (0.5, -29.5, 99.5,
// 69.5); cutting toward zero gives the (0, -29, 99, 69) used there.
TEST(RotatedBounds, TurnsAboutTheCentreWherevertheCentreLies)
{
    EXPECT_EQ(CCardElement::GetRotatedBounds(10, 20, 110, 60, 0), CRect(10, 20, 110, 60));
    EXPECT_EQ(CCardElement::GetRotatedBounds(10, 20, 110, 60, 720), CRect(10, 20, 110, 60));
    // The centre is (50, 20) and the half sizes 50 and 20 change places: 50 - 20 = 30, 20 - 50 =
    // -30, 50 + 20 = 70 and 20 + 50 = 70. Turning the other way gives the same box.
    EXPECT_EQ(CCardElement::GetRotatedBounds(0, 0, 100, 40, 90), CRect(30, -30, 70, 70));
    EXPECT_EQ(CCardElement::GetRotatedBounds(0, 0, 100, 40, -90), CRect(30, -30, 70, 70));
    // Above and left of the origin: still about its own centre (-150, -70).
    EXPECT_EQ(CCardElement::GetRotatedBounds(-200, -90, -100, -50, 90), CRect(-170, -120, -130, -20));
    // 180 degrees gives the same box.
    EXPECT_EQ(CCardElement::GetRotatedBounds(0, 0, 100, 40, 180), CRect(0, 0, 100, 40));
}

// These are the values of the untyped base. The typed constructors override some of them; the
// second fill colour, blue here, is red for a rectangle.
TEST(CardElement, BaseDefaults)
{
    CCardElement e;
    EXPECT_EQ(e.m_nHAlign, 1);
    EXPECT_EQ(e.m_nVAlign, 1);
    EXPECT_TRUE(e.m_strText.isEmpty());
    EXPECT_EQ(e.m_bVertical, 0);
    EXPECT_FALSE(e.m_bLocked);
    EXPECT_EQ(e.m_textColor, 0xFF000000u);
    EXPECT_EQ(e.m_lineColor, 0xFF000000u);
    EXPECT_EQ(e.m_fillColor1, 0xFFFFFFFFu);
    EXPECT_EQ(e.m_fillColor2, 0xFF0000FFu);
    EXPECT_EQ(e.m_bShadow, 0);
    // No alpha byte here, unlike the colours above: the shadow's alpha is a field of its own.
    EXPECT_EQ(e.m_shadowColor, 0x808080u);
    EXPECT_EQ(e.m_nShadowAlpha, 255);
    EXPECT_EQ(e.m_nShadowDX, 4);
    EXPECT_EQ(e.m_nShadowDY, 4);
    EXPECT_EQ(e.m_nOpacity, 255);
    EXPECT_EQ(e.m_rect, CRect());
    EXPECT_EQ(e.m_nReserved, 0);
    EXPECT_EQ(e.m_nFillStyle, 1);
    EXPECT_EQ(e.m_bNoFill, 0);
    EXPECT_EQ(e.m_nAngle, 0);
    // The base holds no font, so code that reads one must check for it first.
    EXPECT_FALSE(e.m_font.has_value());
}

// The constructor values expected of one kind, looked up by kind so that the order of the table
// does not matter.
struct Defaults {
    ElementKind kind;
    int fillStyle;
    ARGB line, fill1, fill2;
    int noFill;
};

TEST(ElementClasses, TypedConstructorDefaultsAndNormalisedDrag)
{
    const std::vector<Defaults> table = {
        {KIND_LINE, 1, 0xFF000000, 0xFFFFFFFF, 0xFFFF0000, 1},
        {KIND_RECT, 1, 0xFF000000, 0xFFFFFFFF, 0xFFFF0000, 0},
        {KIND_ELLIPSE, 1, 0xFF000000, 0xFFFFFFFF, 0xFFFF0000, 1},
        {KIND_DIAMOND, 1, 0xFF000000, 0xFFFFFFFF, 0xFFFF0000, 0},
        {KIND_ROUNDRECT, 1, 0xFF000000, 0xFFFFFFFF, 0xFFFF0000, 0},
        {KIND_TRIANGLE, 1, 0xFF000000, 0xFFFFFFFF, 0xFFFF0000, 0},
        {KIND_FREEHAND_LINE, 1, 0xFF000000, 0xFFFFFFFF, 0xFFFF0000, 1},
        {KIND_FREEHAND_SHAPE, 32, 0xFF7F7F7F, 0xFFFFFFFF, 0xFF7F7F7F, 0},
        {KIND_CALLOUT_LEFT, 32, 0xFF7F7F7F, 0xFFFFFFFF, 0xFF7F7F7F, 0},
        {KIND_CALLOUT_RIGHT, 35, 0xFF7F7F7F, 0xFFFFFFFF, 0xFF7F7F7F, 0},
        {KIND_HEART, 28, 0xFFFF80FF, 0xFFFFFFFF, 0xFFFF80FF, 0},
        {KIND_SMILEY, 37, 0xFF7F7F7F, 0xFFFFFFFF, 0xFFFFFF00, 0},
        {KIND_STAR, 35, 0xFFC0C0C0, 0xFFFFFFFF, 0xFF0000FF, 0},
        {KIND_BURST, 32, 0xFF7F7F7F, 0xFFFFFFFF, 0xFF7F7F7F, 0},
        {KIND_MOON, 36, 0xFF7F7F7F, 0xFFFFFFFF, 0xFF8080FF, 0},
        {KIND_ARROW, 1, 0xFF7F7F7F, 0xFFC0C0C0, 0xFFFF0000, 0},
        {KIND_SUN, 33, 0xFFFF7F00, 0xFFFF7F00, 0xFFFFFF00, 0},
    };
    for (const Defaults& d : table) {
        // Both ends of the range and the later comparison come from separate calls, so
        // AllClasses() has to hand out the same container each time.
        const auto it = std::find_if(AllClasses().begin(), AllClasses().end(),
                                     [&](const ElementClass& c) { return c.kind == d.kind; });
        // Ends the test before a missing kind is dereferenced below.
        ASSERT_NE(it, AllClasses().end());
        SCOPED_TRACE(it->name);
        // Dragged from bottom right to top left.
        auto e = it->make(CPoint(90, 80), CPoint(10, 20));
        EXPECT_EQ(e->m_nKind, d.kind);
        EXPECT_EQ(e->m_nFillStyle, d.fillStyle);
        EXPECT_EQ(e->m_lineColor, d.line);
        EXPECT_EQ(e->m_fillColor1, d.fill1);
        EXPECT_EQ(e->m_fillColor2, d.fill2);
        EXPECT_EQ(e->m_bNoFill, d.noFill);
        EXPECT_EQ(e->m_nLineWidth, 1);
        EXPECT_EQ(e->m_nDashStyle, 0);
        // The freehand kinds are left out of the rectangle check alone; their colours and styles
        // are compared like the rest.
        if (d.kind != KIND_FREEHAND_LINE && d.kind != KIND_FREEHAND_SHAPE) {
            EXPECT_EQ(e->m_rect, CRect(10, 20, 90, 80));
        }
    }
    // Drawn from bottom left to top right. Normalising the rectangle to (5, 5, 50, 50) loses that
    // direction, so the orientation has to keep it.
    CLineElement line(CPoint(5, 50), CPoint(50, 5));
    EXPECT_EQ(line.m_rect, CRect(5, 5, 50, 50));
    EXPECT_EQ(line.m_nOrientation, 3);
}

TEST(CardElement, CopyFromCopiesTheCommonAttributesOnly)
{
    // The values set below differ from those in BaseDefaults wherever that test lists the field,
    // so a field left out of the copy shows up as its default.
    CTextElement source(CPoint(1, 2), CPoint(30, 40));
    source.m_nKind = KIND_TEXT;
    source.m_nHAlign = 2;
    source.m_nVAlign = 0;
    source.m_strText = QStringLiteral("hello");
    source.m_bVertical = 1;
    source.m_textColor = 0xFF112233;
    source.m_lineColor = 0xFF445566;
    source.m_fillColor1 = 0xFF778899;
    source.m_fillColor2 = 0xFFAABBCC;
    source.m_nOpacity = 77;
    source.m_nReserved = 9;
    source.m_nLineWidth = 6;
    source.m_nDashStyle = 2;
    source.m_nFillStyle = 30;
    source.m_bNoFill = 1;
    source.m_nAngle = 33;
    source.m_nPanel = 3;
    source.m_bShadow = 2;
    source.m_shadowColor = 0x123456;
    source.m_nShadowAlpha = 99;
    source.m_nShadowDX = -7;
    source.m_nShadowDY = 8;
    source.m_bLocked = true;
    source.m_nOrientation = 2;
    // Needs the font a text element gets from its constructor; on an empty optional this would be
    // undefined.
    source.m_font->lfHeight = 40;

    CCardElement copy;
    // The destination comes first and the source second.
    CCardElement::CopyFrom(&copy, &source);
    EXPECT_EQ(copy.m_nKind, KIND_TEXT);
    EXPECT_EQ(copy.m_nHAlign, 2);
    EXPECT_EQ(copy.m_nVAlign, 0);
    EXPECT_EQ(copy.m_strText, QStringLiteral("hello"));
    EXPECT_EQ(copy.m_bVertical, 1);
    EXPECT_EQ(copy.m_textColor, 0xFF112233u);
    EXPECT_EQ(copy.m_lineColor, 0xFF445566u);
    EXPECT_EQ(copy.m_fillColor1, 0xFF778899u);
    EXPECT_EQ(copy.m_fillColor2, 0xFFAABBCCu);
    EXPECT_EQ(copy.m_nOpacity, 77);
    EXPECT_EQ(copy.m_rect, CRect(1, 2, 30, 40));
    EXPECT_EQ(copy.m_nReserved, 9);
    EXPECT_EQ(copy.m_nLineWidth, 6);
    EXPECT_EQ(copy.m_nDashStyle, 2);
    EXPECT_EQ(copy.m_nFillStyle, 30);
    EXPECT_EQ(copy.m_bNoFill, 1);
    EXPECT_EQ(copy.m_nAngle, 33);
    EXPECT_EQ(copy.m_nPanel, 3);
    EXPECT_EQ(copy.m_bShadow, 2);
    EXPECT_EQ(copy.m_shadowColor, 0x123456u);
    EXPECT_EQ(copy.m_nShadowAlpha, 99);
    EXPECT_EQ(copy.m_nShadowDX, -7);
    EXPECT_EQ(copy.m_nShadowDY, 8);
    // Not copied: the lock flag, the font and the orientation.
    EXPECT_FALSE(copy.m_bLocked);
    EXPECT_FALSE(copy.m_font.has_value());
    EXPECT_EQ(copy.m_nOrientation, 0);
}

// Clone must give the same runtime class and carry the angle, opacity and panel, yet start
// unlocked even when its source is locked.
TEST(ElementClasses, CloneIsAnIndependentElementOfTheSameClass)
{
    for (const ElementClass& c : AllClasses()) {
        SCOPED_TRACE(c.name);
        auto e = c.make(CPoint(10, 20), CPoint(110, 90));
        e->m_nAngle = 15;
        e->m_nOpacity = 90;
        e->m_nPanel = 2;
        e->m_bLocked = true;
        const auto copy = e->Clone();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetRuntimeClass(), e->GetRuntimeClass());
        EXPECT_EQ(copy->m_nKind, c.kind);
        EXPECT_EQ(copy->m_rect, e->m_rect);
        EXPECT_EQ(copy->m_nAngle, 15);
        EXPECT_EQ(copy->m_nOpacity, 90);
        EXPECT_EQ(copy->m_nPanel, 2);
        EXPECT_FALSE(copy->m_bLocked);
        // Changing the source after the copy shows that the two share no state for this field.
        e->m_nAngle = 0;
        EXPECT_EQ(copy->m_nAngle, 15);
    }
    // CopyFrom leaves the orientation alone, so a line's Clone has to carry it over separately.
    CLineElement line(CPoint(0, 0), CPoint(10, 10));
    line.m_nOrientation = 1;
    EXPECT_EQ(line.Clone()->m_nOrientation, 1);
}

// The move keeps the 50 x 30 size and shifts by 100; the resize keeps the top left corner and
// doubles both sides. Every class has to report exactly the rectangle it was given, also those
// that hold more than a rectangle.
TEST(ElementClasses, MoveAndResizeStoreTheRectangle)
{
    for (const ElementClass& c : AllClasses()) {
        SCOPED_TRACE(c.name);
        auto e = c.make(CPoint(10, 10), CPoint(60, 40));
        e->MoveTo(CRect(110, 10, 160, 40));
        CRect r;
        EXPECT_EQ(*e->GetRect(&r), CRect(110, 10, 160, 40));
        e->ResizeTo(CRect(110, 10, 210, 70));
        EXPECT_EQ(*e->GetRect(&r), CRect(110, 10, 210, 70));
    }
}

// ---------------------------------------------------------------------------
// The shadow rule and opacity, for every class

enum class Variant { Filled, FillStyleNone, NoFillFlag, ShadowFlagTwo };

// Text casts a shadow whatever its fill, but not with shadow flag 2. The two line kinds cast one
// in all four variants. Other kinds need a fill, and for them flag 2 works like flag 1.
bool ExpectShadow(ElementKind kind, Variant v)
{
    if (kind == KIND_TEXT) return v != Variant::ShadowFlagTwo;
    if (kind == KIND_LINE || kind == KIND_FREEHAND_LINE) return true;
    return v == Variant::Filled || v == Variant::ShadowFlagTwo;
}

TEST(ShadowRule, PerKindAndVariant)
{
    // The shadow is moved far to the right, clear of the figure; every class,
    // the star with its extra quarter turn included, casts it that way.
    constexpr int kOffset = 260;
    // The figure covers x 30 to 130, so its shadow starts at 290. The area runs from 285 for 110
    // pixels, a margin of 5 on each side, and stays clear of the figure's own ink.
    const QRect shadowArea(30 + kOffset - 5, 30 - 5, 110, 110);
    for (const ElementClass& c : AllClasses()) {
        for (Variant v :
             {Variant::Filled, Variant::FillStyleNone, Variant::NoFillFlag, Variant::ShadowFlagTwo}) {
            SCOPED_TRACE(c.name + " variant " + std::to_string(int(v)));
            auto e = c.make(CPoint(30, 30), CPoint(130, 130));
            e->m_strText = QStringLiteral("Shadow");
            e->m_nLineWidth = 4;
            // Some constructors switch the fill off, so fill and flags are first brought to the
            // same state; each variant below then changes a single field.
            e->m_bNoFill = 0;
            e->m_nFillStyle = 1;
            e->m_bShadow = 1;
            e->m_nShadowDX = kOffset;
            e->m_nShadowDY = 0;
            e->m_shadowColor = RGB(0, 0, 0);
            if (v == Variant::FillStyleNone) e->m_nFillStyle = 0;
            if (v == Variant::NoFillFlag) e->m_bNoFill = 1;
            if (v == Variant::ShadowFlagTwo) e->m_bShadow = 2;
            const QImage image = Render(*e, 520, 240);
            // Whether there is any ink is compared, not how much, since the amount depends on the
            // shape.
            EXPECT_EQ(InkCount(image, shadowArea) > 0, ExpectShadow(c.kind, v));
        }
    }
}

TEST(Opacity, DrawnAsTheColoursWithItsAlphaAndNeverWrittenIntoThem)
{
    for (const ElementClass& c : AllClasses()) {
        SCOPED_TRACE(c.name);
        auto e = c.make(CPoint(10, 10), CPoint(60, 60));
        e->m_strText = QStringLiteral("x");
        e->m_nOpacity = 128;
        e->m_bShadow = 1;
        e->m_nLineWidth = 3;
        // Taken before drawing, so that a draw which wrote the opacity into a stored field would
        // change the bytes.
        const QByteArray before = StoredBytes(*e);
        const QImage drawn = Render(*e, 100, 100);
        EXPECT_EQ(StoredBytes(*e), before);
        EXPECT_EQ(ArgbAlpha(e->m_lineColor), 255);

        // The same element with the opacity already in its colours looks the same.
        auto withAlpha = e->Clone();
        // The clone keeps m_nOpacity at 128 as well. Equal pictures therefore mean that the
        // opacity takes the place of a colour's alpha; multiplying the two would give 128 * 128 /
        // 255, about 64, and a paler picture.
        for (ARGB* colour : {&withAlpha->m_lineColor, &withAlpha->m_fillColor1, &withAlpha->m_fillColor2,
                             &withAlpha->m_textColor})
            *colour = WithAlpha(*colour, 128);
        EXPECT_EQ(Render(*withAlpha, 100, 100), drawn);
        // The shadow keeps its own alpha.
        EXPECT_EQ(e->m_nShadowAlpha, 255);
    }
}

TEST(Drawing, APlainElementAndAZeroSizedFigureDrawWithoutHarm)
{
    // The base class has no figure of its own and must leave the picture blank.
    CCardElement plain;
    EXPECT_EQ(InkCount(Render(plain, 50, 50), QRect(0, 0, 50, 50)), 0);
    for (const ElementClass& c : AllClasses()) {
        SCOPED_TRACE(c.name);
        // Both drag points are the same, giving a rectangle without width or height. The angle and
        // shadow are set so that turning and shadow drawing meet it too; the picture is not
        // checked, the drawing just has to finish.
        auto e = c.make(CPoint(20, 20), CPoint(20, 20));
        e->m_nAngle = 30;
        e->m_bShadow = 1;
        Render(*e, 50, 50);
    }
}

} // namespace

namespace {

TEST(Placement, ColumnRowGapsAndOffsetsInInches)
{
    // Text and figure share the same placement arithmetic, so both are held to one expected
    // position.
    for (bool text : {false, true}) {
        SCOPED_TRACE(text ? "text" : "rectangle");
        std::unique_ptr<CCardElement> e;
        if (text) {
            e = std::make_unique<CTextElement>(CPoint(10, 10), CPoint(90, 50));
            e->m_strText = QStringLiteral("Hi");
        } else {
            e = std::make_unique<CRectElement>(CPoint(10, 10), CPoint(30, 30));
            // A black fill makes the ink start at the rectangle's edge.
            e->m_fillColor1 = 0xFF000000u;
        }
        QImage image(400, 300, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            // The offsets and gaps are inches at 100 pixels each: 0.5 is 50 and -0.05 is -5. The
            // row gap, 0.1, comes before the column gap, 0.25, and the card's width and height in
            // pixels come last.
            QPainter painter(&image);
            // X = 10 + (2 - 1) * (100 + 25) + 50 = 185; Y = 10 + (2 - 1) * (50 + 10) - 5 = 65.
            e->DrawPlacedToDC(&painter, 2, 2, 0.5f, -0.05f, 0.1f, 0.25f, 100, 50);
        }
        const QRect ink = InkBounds(image);
        EXPECT_NEAR(ink.left(), 185, 2);
        EXPECT_NEAR(ink.top(), 65, 4);
        // Placement applies to the drawing; the element's stored rectangle stays put.
        EXPECT_EQ(e->m_rect.left, 10);
    }
}

TEST(Placement, TheExportOffsetMovesTheCardCornerToTheOrigin)
{
    CRectElement e(CPoint(50, 50), CPoint(70, 70));
    e.m_fillColor1 = 0xFF000000u;
    // Keeps an outline from widening the ink, so the bounds can be compared exactly.
    e.m_nLineWidth = 0;
    QImage image(100, 100, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        Gdiplus::Graphics g(&image);
        // Column and row 1 add no card steps, which leaves the offset: -0.5 inch is -50 pixels,
        // taking the corner (50, 50) to (0, 0).
        e.Draw(&g, 1, 1, -0.5f, -0.5f, 0, 0, 0, 0);
    }
    EXPECT_EQ(InkBounds(image), QRect(0, 0, 20, 20));
}

TEST(Drawing, OntoAPainterLeavesItsStateAsItWas)
{
    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // A transform already on the painter, which the element must build upon and then restore.
    painter.translate(100, 0);
    CRectElement e(CPoint(10, 10), CPoint(50, 50));
    e.m_nAngle = 30;
    e.m_fillColor1 = 0xFF000000u;
    e.DrawToDC(&painter);
    // Checked while the painter is still active, since ending it gives up its state.
    EXPECT_EQ(painter.worldTransform(), QTransform::fromTranslate(100, 0));
    painter.end();
    // Drawn through the painter's own transform, turned about its own centre.
    EXPECT_TRUE(Near(image.pixel(130, 30), qRgb(0, 0, 0)));
    // The centre (30, 30) lands at (130, 30) with the painter's shift. Ink at (30, 30) would mean
    // that the shift had been replaced instead of combined.
    EXPECT_TRUE(Near(image.pixel(30, 30), qRgb(255, 255, 255)));
}

} // namespace

// Values a hostile file can hold in any element: rectangles spanning the
// whole int range either way round, extreme angles, shadow offsets and
// styles no dialog makes. Every element is drawn, hit-tested, moved and
// resized without undefined behaviour (the sanitizer build stops on any).
TEST(CardElementHostileValues, EveryClassDrawsAndMovesWithExtremeFields)
{
    // The first two are the full range in both directions, with a width of 2^32 - 1 that does not
    // fit an int; the third is a small box in a far corner.
    const CRect rects[] = {CRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX),
                           CRect(INT_MAX, INT_MAX, INT_MIN, INT_MIN),
                           CRect(INT_MAX - 5, INT_MIN, INT_MAX, INT_MIN + 5)};
    const int extremes[] = {INT_MIN, -1, INT_MAX};
    for (const ElementClass& c : AllClasses()) {
        for (const CRect& rect : rects) {
            for (const int extreme : extremes) {
                SCOPED_TRACE(testing::Message() << c.name << " " << rect.left << " " << extreme);
                // Negating INT_MIN overflows, so INT_MAX stands for its opposite.
                const int opposite = extreme == INT_MIN ? INT_MAX : -extreme;
                auto e = c.make(CPoint(10, 10), CPoint(40, 30));
                const CPoint far(extreme, opposite);
                // Added before the rectangle is overwritten, so classes that keep points hold an
                // extreme one too.
                e->AddPoint(&far);
                // Written straight to the fields, past MoveTo and ResizeTo, so nothing has had a
                // chance to normalise the values.
                e->m_rect = rect;
                e->m_nAngle = extreme;
                e->m_nDashStyle = extreme;
                e->m_nFillStyle = extreme;
                e->m_bShadow = 1;
                e->m_nShadowDX = extreme;
                e->m_nShadowDY = opposite;
                e->m_nShadowAlpha = extreme;
                QImage image(16, 16, QImage::Format_ARGB32);
                Gdiplus::Graphics g(&image);
                // At 100 pixels per inch 1e9 becomes 1e11, far outside int, and column and row 2
                // bring the gaps and the card size into the sum.
                e->Draw(&g, 2, 2, 1e9f, -1e9f, 1e9f, -1e9f, INT_MAX, INT_MIN);
                e->DrawDefault(&g);
                e->HitTest(&far);
                CCardElement::GetRotatedBounds(rect.left, rect.top, rect.right, rect.bottom, extreme);
                e->ResizeTo(CRect(INT_MIN, 0, INT_MAX, 1));
                // Leaves an empty rectangle, so the resize that follows starts from a width and
                // height of zero, where a ratio of new to old size has no divisor.
                e->MoveTo(CRect(INT_MAX, INT_MAX, INT_MAX, INT_MAX));
                e->ResizeTo(rect);
                // The one result checked here; the calls above pass by finishing.
                EXPECT_NE(e->Clone(), nullptr);
            }
        }
    }
}
