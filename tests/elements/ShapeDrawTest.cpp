/*
 * Draws shape and line elements and probes single pixels or counts ink to check fill, outline,
 * shadow, rotation and size. One table gives each closed kind a point inside and a point outside
 * as fractions of its rectangle, and a helper turns these into pixels, also for a quarter turn.
 * The later tests skip drawing: they build the path of a figure from a rectangle and examine its
 * points and bounds.
 */
#include "ElementTestSupport.h"

#include "elements/LineElement.h"
#include "elements/RectElement.h"
#include "elements/RoundRectElement.h"
#include "elements/StarElement.h"
#include "platform/graphics/GraphicsPath.h"

#include <gtest/gtest.h>

using namespace ElementTest;

namespace {

constexpr QRgb kFill = qRgb(220, 30, 40);
constexpr QRgb kWhite = qRgb(255, 255, 255);

// A point of the figure and a point inside the rectangle that the figure
// leaves empty, as fractions of the rectangle, both clear of edges.
struct Probe {
    ElementKind kind;
    QPointF inside;
    // A fraction above 1 lies past the right edge, for figures probed outside their rectangle: 1.1
    // of a width of 200 starting at 150 is x = 370.
    QPointF outside;
};

// The moon is the odd one out: its centre is empty, and its body is probed near the left edge.
const std::vector<Probe> kProbes = {
    {KIND_RECT, {0.5, 0.5}, {1.1, 0.5}},           {KIND_ELLIPSE, {0.5, 0.5}, {0.04, 0.06}},
    {KIND_DIAMOND, {0.5, 0.5}, {0.1, 0.1}},        {KIND_ROUNDRECT, {0.5, 0.5}, {0.01, 0.02}},
    {KIND_TRIANGLE, {0.5, 0.7}, {0.1, 0.2}},       {KIND_FREEHAND_SHAPE, {0.5, 0.5}, {1.1, 0.5}},
    {KIND_CALLOUT_LEFT, {0.5, 0.5}, {0.02, 0.03}}, {KIND_CALLOUT_RIGHT, {0.5, 0.5}, {0.98, 0.03}},
    {KIND_HEART, {0.35, 0.5}, {0.05, 0.95}},       {KIND_SMILEY, {0.5, 0.5}, {0.04, 0.06}},
    {KIND_STAR, {0.5, 0.5}, {0.05, 0.05}},         {KIND_BURST, {0.5, 0.5}, {0.03, 0.03}},
    {KIND_MOON, {0.1, 0.5}, {0.5, 0.5}},           {KIND_ARROW, {0.5, 0.5}, {0.9, 0.1}},
    {KIND_SUN, {0.5, 0.5}, {0.04, 0.06}},
};

// The search result is used without a check for the end, so kind must be among AllClasses().
const ElementClass& ClassOf(ElementKind kind)
{
    return *std::find_if(AllClasses().begin(), AllClasses().end(),
                         [&](const ElementClass& c) { return c.kind == kind; });
}

// The pixel at a fraction of the rectangle, with the element turned by angle
// degrees anticlockwise about the rectangle's centre.
QPoint At(const QRectF& r, QPointF fraction, int angle)
{
    const QPointF c = r.center();
    QPointF d((fraction.x() - 0.5) * r.width(), (fraction.y() - 0.5) * r.height());
    // With y pointing down, (dx, dy) becomes (dy, -dx). On the rectangle (150, 150) of 200 x 100,
    // the fraction (1.1, 0.5) is (120, 0) from the centre (250, 200), which turns to (0, -120) and
    // gives (250, 80). Angles other than 90 count as 0.
    if (angle == 90) d = QPointF(d.y(), -d.x());
    return (c + d).toPoint();
}

class ClosedFigureProbes : public ::testing::TestWithParam<int> {};

TEST_P(ClosedFigureProbes, FillInsideAndBackgroundOutside)
{
    const int angle = GetParam();
    // Must match the two points given to make below, since the probes are computed from it.
    const QRectF rect(150, 150, 200, 100);
    for (const Probe& p : kProbes) {
        const ElementClass& c = ClassOf(p.kind);
        SCOPED_TRACE(c.name + " at " + std::to_string(angle));
        auto e = c.make(CPoint(150, 150), CPoint(350, 250));
        e->m_nFillStyle = 1;
        e->m_bNoFill = 0;
        e->m_fillColor1 = 0xFF000000u | kFill;
        e->m_nLineWidth = 0;
        e->m_nAngle = angle;
        const QImage image = Render(*e);
        const QPoint in = At(rect, p.inside, angle);
        const QPoint out = At(rect, p.outside, angle);
        EXPECT_TRUE(Near(image.pixel(in), kFill)) << "inside " << in.x() << "," << in.y();
        EXPECT_TRUE(Near(image.pixel(out), kWhite)) << "outside " << out.x() << "," << out.y();
    }
}

// At handles just these two angles, so a new one needs a new case there.
INSTANTIATE_TEST_SUITE_P(Angles, ClosedFigureProbes, ::testing::Values(0, 90));

TEST(ShapeDrawing, NoFillDrawsOnlyTheOutline)
{
    for (const Probe& p : kProbes) {
        const ElementClass& c = ClassOf(p.kind);
        SCOPED_TRACE(c.name);
        auto e = c.make(CPoint(150, 150), CPoint(350, 250));
        e->m_bNoFill = 1;
        e->m_nLineWidth = 3;
        const QImage image = Render(*e);
        EXPECT_TRUE(Near(image.pixel(At(QRectF(150, 150, 200, 100), p.inside, 0)), kWhite));
        // The white probe alone would also pass if nothing were drawn, so some ink is required.
        EXPECT_GT(InkCount(image, image.rect()), 100);
    }
}

TEST(ShapeDrawing, OutlineInTheLineColourAndWidth)
{
    CRectElement rect(CPoint(100, 100), CPoint(300, 200));
    rect.m_nLineWidth = 8;
    rect.m_lineColor = 0xFF0000FFu;
    const QImage image = Render(rect);
    // The pen is centred on the edge: 4 units either side.
    EXPECT_TRUE(Near(image.pixel(200, 98), qRgb(0, 0, 255)));
    EXPECT_TRUE(Near(image.pixel(200, 102), qRgb(0, 0, 255)));
    // This point is inside the rectangle, so the check also relies on the default fill showing
    // white.
    EXPECT_TRUE(Near(image.pixel(200, 108), kWhite));
    EXPECT_TRUE(Near(image.pixel(200, 92), kWhite));
}

struct LineCase {
    int orientation;
    QPoint onLine;
};

TEST(LineElement, FourOrientationsAndTheirShadows)
{
    // Rectangle (100, 100, 300, 200); probes a quarter of the way along each line.
    const std::vector<LineCase> cases = {
        {0, {150, 100}}, {1, {100, 125}}, {2, {150, 175}}, {3, {150, 125}}, {7, {150, 125}}};
    // All four probes are tested for each orientation, so a line drawn in the wrong place fails
    // twice: its own point is bare and another is inked. Orientation 7 must draw like 3.
    const std::vector<QPoint> all = {{150, 100}, {100, 125}, {150, 175}, {150, 125}};
    for (const LineCase& lc : cases) {
        SCOPED_TRACE(lc.orientation);
        CLineElement line(CPoint(100, 100), CPoint(300, 200));
        line.m_nOrientation = lc.orientation;
        line.m_nLineWidth = 5;
        line.m_lineColor = 0xFF0000FFu;
        line.m_bShadow = 1;
        line.m_nShadowDX = 0;
        // The line lies between y 100 and 200, so its shadow falls between 250 and 350 and the two
        // never overlap.
        line.m_nShadowDY = 150;
        line.m_shadowColor = RGB(0, 200, 0);
        const QImage image = Render(line);
        for (const QPoint& p : all) {
            const bool expected = p == lc.onLine;
            EXPECT_EQ(Near(image.pixel(p), qRgb(0, 0, 255), 20), expected) << p.x() << "," << p.y();
            EXPECT_EQ(Near(image.pixel(p + QPoint(0, 150)), qRgb(0, 200, 0), 20), expected) << "shadow";
        }
    }
}

// Both points have y 100, so the rectangle has no height either. The line is 200 long, and more
// than 150 inked pixels are expected around it.
TEST(LineElement, WidthZeroStillDraws)
{
    CLineElement line(CPoint(100, 100), CPoint(300, 100));
    line.m_nOrientation = 0;
    line.m_nLineWidth = 0;
    EXPECT_GT(InkCount(Render(line), QRect(100, 95, 200, 10)), 150);
}

TEST(LineElement, TurnedAQuarterStandsUpright)
{
    CLineElement line(CPoint(100, 100), CPoint(300, 200));
    line.m_nOrientation = 0;
    line.m_nLineWidth = 5;
    line.m_nAngle = 90;
    const QImage image = Render(line);
    // The top edge turned anticlockwise about (200, 150) runs down x = 150.
    EXPECT_FALSE(Near(image.pixel(150, 150), kWhite));
    // This point lies on the top edge before the turn, so it shows that the line has left its old
    // place.
    EXPECT_TRUE(Near(image.pixel(200, 100), kWhite));
}

TEST(RoundRectElement, CornerSizeHasAMinimum)
{
    Gdiplus::GraphicsPath small, large;
    CRoundRectElement().BuildFigure(&small, Gdiplus::RectF(0, 0, 8, 8));
    const Gdiplus::RectF b = small.GetBounds();
    // Corners larger than the rectangle stick out of it.
    EXPECT_GE(b.Width, 8.0f);
    // Here the corners fit, so the bounds must equal the rectangle.
    CRoundRectElement().BuildFigure(&large, Gdiplus::RectF(0, 0, 400, 200));
    EXPECT_NEAR(large.GetBounds().Width, 400.0f, 0.5f);
    EXPECT_NEAR(large.GetBounds().Height, 200.0f, 0.5f);
}

// The rectangle is 100 wide and 300 high, but the radius is 50, half the width. The lower points
// lie 50 * cos 36 = 40.5 below the centre, and the width is 2 * 50 * sin 72 = 95.1.
TEST(StarElement, WidthSetsTheSizeAndItPointsUp)
{
    auto e = ClassOf(KIND_STAR).make(CPoint(100, 50), CPoint(200, 350));
    e->m_nFillStyle = 1;
    e->m_fillColor1 = 0xFF000000u | kFill;
    e->m_nLineWidth = 0;
    const QImage image = Render(*e);
    const QRect ink = InkBounds(image);
    // Outer radius 50 about (150, 200): the top point at y 150, the lower points at about 200 + 40.
    EXPECT_NEAR(ink.top(), 150, 2);
    EXPECT_NEAR(ink.top() + ink.height(), 241, 3);
    EXPECT_NEAR(ink.width(), 95, 3);
}

// The rectangle is 80 high and ends at 180, so the tail ends at 180 + 40 = 220.
TEST(DecorativeShapes, ACalloutTailReachesHalfTheHeightBelow)
{
    for (ElementKind kind : {KIND_CALLOUT_LEFT, KIND_CALLOUT_RIGHT}) {
        auto e = ClassOf(kind).make(CPoint(100, 100), CPoint(300, 180));
        e->m_nFillStyle = 1;
        e->m_nLineWidth = 1;
        const QRect ink = InkBounds(Render(*e));
        EXPECT_NEAR(ink.top() + ink.height(), 220, 2);
    }
}

TEST(DecorativeShapes, SmileyFeaturesAndSunRaysShowAtWidthZero)
{
    auto smiley = ClassOf(KIND_SMILEY).make(CPoint(100, 100), CPoint(300, 300));
    smiley->m_nLineWidth = 0;
    smiley->m_bNoFill = 1;
    EXPECT_GT(InkCount(Render(*smiley), QRect(100, 100, 200, 200)), 50);

    // The radius is 50, so the ray spans x 262.5 to 282.5. The first strip, 266 to 280, lies
    // within it, and the second, 252 to 259, lies in the gap between the disc and the ray.
    auto sun = ClassOf(KIND_SUN).make(CPoint(150, 150), CPoint(250, 250));
    sun->m_nLineWidth = 0;
    const QImage image = Render(*sun);
    // The ray to the right runs from 1.25 to 1.65 radii off the centre (200, 200).
    EXPECT_GT(InkCount(image, QRect(266, 195, 15, 10)), 5);
    EXPECT_EQ(InkCount(image, QRect(252, 195, 8, 10)), 0);
}

} // namespace

#include "elements/ArrowElement.h"
#include "elements/BurstElement.h"
#include "elements/CalloutLeftElement.h"
#include "elements/CalloutRightElement.h"
#include "elements/HeartElement.h"
#include "elements/MoonElement.h"
#include "elements/SmileyElement.h"
#include "elements/SunElement.h"

namespace {

using Builder = void (*)(Gdiplus::GraphicsPath*, const Gdiplus::RectF&);

// The figure of an element of class T.
template <class T> void BuildFigureOf(Gdiplus::GraphicsPath* path, const Gdiplus::RectF& r)
{
    // A default-constructed element is enough, as the figure is built from the rectangle passed
    // in.
    T().BuildFigure(path, r);
}

// The tests make exceptions by comparing these names, so renaming an entry here would switch its
// exception off.
const std::vector<std::pair<const char*, Builder>> kFigures = {
    {"RoundRect", &BuildFigureOf<CRoundRectElement>},
    {"CalloutLeft", &BuildFigureOf<CCalloutLeftElement>},
    {"CalloutRight", &BuildFigureOf<CCalloutRightElement>},
    {"Heart", &BuildFigureOf<CHeartElement>},
    {"Smiley", &BuildFigureOf<CSmileyElement>},
    {"Star", &BuildFigureOf<CStarElement>},
    {"Burst", &BuildFigureOf<CBurstElement>},
    {"Moon", &BuildFigureOf<CMoonElement>},
    {"Arrow", &BuildFigureOf<CArrowElement>},
    {"Sun", &BuildFigureOf<CSunElement>},
};

TEST(Figures, AZeroSizeRectangleCollapsesEveryFigureToItsCorner)
{
    for (const auto& [name, build] : kFigures) {
        if (std::string(name) == "RoundRect") continue; // its corners keep their minimum size
        SCOPED_TRACE(name);
        Gdiplus::GraphicsPath path;
        // The corner is away from the origin, so a figure that collapsed to (0, 0) would be
        // caught.
        build(&path, Gdiplus::RectF(40, 30, 0, 0));
        // Arcs of no size add nothing; every point there is lies on the corner.
        if (path.IsEmpty()) continue;
        const QPainterPath q = path.ToQPainterPath();
        // The elements include the control points of curves, not just the end points.
        for (int i = 0; i < q.elementCount(); ++i) {
            EXPECT_NEAR(q.elementAt(i).x, 40, 1e-3);
            EXPECT_NEAR(q.elementAt(i).y, 30, 1e-3);
        }
    }
}

TEST(Figures, EveryFigureStaysNearItsRectangleAtEveryAspectRatio)
{
    for (const auto& [name, build] : kFigures) {
        // Square, wide and tall, all starting at (0, 0), so the bounds can be compared directly
        // with width and height.
        for (const Gdiplus::RectF r :
             {Gdiplus::RectF(0, 0, 100, 100), Gdiplus::RectF(0, 0, 300, 60), Gdiplus::RectF(0, 0, 60, 300)}) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(r.Width) + "x" + std::to_string(r.Height));
            Gdiplus::GraphicsPath path;
            build(&path, r);
            const Gdiplus::RectF b = path.GetBounds();
            const std::string n = name;
            // The callouts' tails reach half a height below; the star's size follows the width.
            const float below = (n == "CalloutLeft" || n == "CalloutRight") ? r.Height / 2 : 0;
            // The burst's spikes take their length from the ellipse's radius at
            // the spike's parameter, so off the square they reach past the
            // short sides.
            if (n == "Burst" && r.Width != r.Height) continue;
            if (n == "Star") {
                // On 300 x 60 the star is about 285 wide and far taller than 60, so its vertical
                // extent is not checked.
                EXPECT_NEAR(b.X + b.Width / 2, r.Width / 2, r.Width * 0.1);
                EXPECT_LE(b.Width, r.Width + 0.5f);
                continue;
            }
            EXPECT_GE(b.X, -0.5f);
            EXPECT_GE(b.Y, -0.5f);
            EXPECT_LE(b.X + b.Width, r.Width + 0.5f);
            EXPECT_LE(b.Y + b.Height, r.Height + below + 0.5f);
            // And it fills a fair part of it.
            EXPECT_GT(b.Width * b.Height, 0.3f * r.Width * r.Height);
        }
    }
}

// The first point of the path must be at x = 10 + 200 and y = 20 + 80 / 2.
TEST(Figures, TheBurstStartsOnTheRightEdgeAtMidHeight)
{
    Gdiplus::GraphicsPath path;
    CBurstElement().BuildFigure(&path, Gdiplus::RectF(10, 20, 200, 80));
    const QPointF first = path.ToQPainterPath().elementAt(0);
    EXPECT_NEAR(first.x(), 210, 1e-3);
    EXPECT_NEAR(first.y(), 60, 1e-3);
}

} // namespace
