/*
 * Checks where arcs start and end, how the pieces of a path join, which overlaps a fill leaves out
 * and how copies move apart. The arc tests mostly convert the path to a QPainterPath and measure
 * its points, while the fill tests paint on a transparent bitmap and probe single pixels. Angles
 * are in degrees and grow clockwise, because y points down.
 */
#include "platform/graphics/GraphicsPath.h"

#include "PixelProbe.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/SolidBrush.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace Gdiplus;

namespace {

// A negative sweep turns anticlockwise: {45, -120} ends at -75, the same ray as 285.
struct ArcCase {
    float start;
    float sweep;
};

// The angle of the ray from the centre to p, clockwise from +x on the y-down surface.
double RayAngle(QPointF centre, QPointF p)
{
    // atan2 gives -180 to 180, and negative results move up by a turn: a point straight above the
    // centre gives -90, so 270.
    double a = std::atan2(p.y() - centre.y(), p.x() - centre.x()) * 180 / std::numbers::pi;
    return a < 0 ? a + 360 : a;
}

// The difference of two angles, in (-180, 180].
double Turn(double a, double b)
{
    // fmod leaves a value between -360 and 360, so one correction is enough: Turn(10, 350) goes
    // from -340 to 20.
    double d = std::fmod(a - b, 360.0);
    if (d <= -180) d += 360;
    if (d > 180) d -= 360;
    return d;
}

} // namespace

TEST(GraphicsPathArc, EndsOnTheRayOfItsAngleOnAFlatEllipse)
{
    const RectF box(10, 20, 200, 80);
    const QPointF centre(110, 60);
    // With half axes of 100 and 40 the ray's angle differs from the ellipse's parameter: taking 60
    // as the parameter would end near 35 degrees.
    for (const ArcCase& c :
         {ArcCase{0, 60}, {30, 100}, {180, 90}, {270, 90}, {45, -120}, {350, 30}, {90, 180}}) {
        GraphicsPath path;
        path.AddArc(box, c.start, c.sweep);
        const QPainterPath q = path.ToQPainterPath();
        const QPointF first(q.elementAt(0).x, q.elementAt(0).y);
        const QPointF last = q.currentPosition();
        EXPECT_NEAR(Turn(RayAngle(centre, first), c.start), 0, 1e-3) << c.start << " " << c.sweep;
        // Turn makes whole turns vanish, so 350 + 30 = 380 matches a measured 20.
        EXPECT_NEAR(Turn(RayAngle(centre, last), c.start + c.sweep), 0, 1e-3) << c.start << " " << c.sweep;
        // And on the ellipse.
        const double ex = (last.x() - centre.x()) / 100, ey = (last.y() - centre.y()) / 40;
        EXPECT_NEAR(ex * ex + ey * ey, 1.0, 1e-3);
    }
}

TEST(GraphicsPathArc, FullTurnIsTheWholeEllipse)
{
    GraphicsPath path;
    // Start and end coincide here, yet the arc must not shrink to nothing.
    path.AddArc(0, 0, 100, 50, 0, 360);
    path.CloseFigure();
    const RectF bounds = path.GetBounds();
    EXPECT_NEAR(bounds.X, 0, 0.01);
    EXPECT_NEAR(bounds.Width, 100, 0.01);
    EXPECT_NEAR(bounds.Height, 50, 0.01);
}

TEST(GraphicsPathArc, PositiveSweepTurnsClockwiseOnScreen)
{
    // From the right (0) sweeping 90 reaches the bottom, through the lower right quarter.
    GraphicsPath path;
    path.AddArc(0, 0, 100, 100, 0, 90);
    const QPointF mid = path.ToQPainterPath().pointAtPercent(0.5);
    EXPECT_GT(mid.x(), 50);
    EXPECT_GT(mid.y(), 50);
}

TEST(GraphicsPathPieces, JoinWithLinesAndCloseFigures)
{
    // A rounded rectangle: arcs joined by straight edges fills its middle
    // and its straight sides, not its outer corners.
    GraphicsPath path;
    const float d = 20;
    // Runs from (0, 10) to (10, 0). The next arc starts at (80 + 10, 0), and the gap becomes the
    // top edge.
    path.AddArc(0, 0, d, d, 180, 90);
    path.AddArc(100 - d, 0, d, d, 270, 90);
    path.AddArc(100 - d, 60 - d, d, d, 0, 90);
    path.AddArc(0, 60 - d, d, d, 90, 90);
    // Supplies the left edge, from (0, 50) back to (0, 10).
    path.CloseFigure();
    auto b = std::make_unique<Bitmap>(100, 60, PixelFormat32bppARGB);
    {
        Graphics g(b.get());
        SolidBrush ink{Color(0xFF000000)};
        g.FillPath(&ink, &path);
    }
    EXPECT_EQ(PixelAt(*b, 50, 30), 0xFF000000);
    EXPECT_EQ(PixelAt(*b, 50, 0), 0xFF000000);
    EXPECT_EQ(PixelAt(*b, 0, 30), 0xFF000000);
    // The pixel's centre is about 13.4 from the corner circle's centre (10, 10), beyond its radius
    // of 10.
    EXPECT_EQ(PixelAt(*b, 0, 0), 0x00000000u);
    EXPECT_EQ(PixelAt(*b, 99, 59), 0x00000000u);
}

TEST(GraphicsPathPieces, AlternateModeLeavesOverlapsEmpty)
{
    GraphicsPath path;
    path.AddRectangle(RectF(0, 0, 10, 10));
    path.AddRectangle(RectF(2, 2, 6, 6));
    EXPECT_EQ(path.GetFillMode(), FillModeAlternate);
    auto b = std::make_unique<Bitmap>(10, 10, PixelFormat32bppARGB);
    {
        Graphics g(b.get());
        SolidBrush ink{Color(0xFF000000)};
        g.FillPath(&ink, &path);
    }
    EXPECT_EQ(PixelAt(*b, 1, 1), 0xFF000000);
    // Inside both rectangles, so the outline is crossed an even number of times and the point
    // counts as outside.
    EXPECT_EQ(PixelAt(*b, 5, 5), 0x00000000u);
}

TEST(GraphicsPathCopies, CloneIsIndependentAndTranslateMoves)
{
    GraphicsPath path;
    path.AddEllipse(RectF(0, 0, 10, 20));
    const auto copy = path.Clone();
    Matrix m;
    m.Translate(5, 7);
    copy->Transform(m);
    EXPECT_NEAR(copy->GetBounds().X, 5, 1e-4);
    EXPECT_NEAR(copy->GetBounds().Y, 7, 1e-4);
    EXPECT_NEAR(path.GetBounds().X, 0, 1e-4);
    // Moving an ellipse keeps it recognisable as one.
    ASSERT_TRUE(copy->EllipseShape().has_value());
    EXPECT_FLOAT_EQ(copy->EllipseShape()->X, 5);
    path.Translate(-1, 0);
    EXPECT_NEAR(path.GetBounds().X, -1, 1e-4);
    // A turned ellipse is no longer an upright one.
    copy->Transform([] {
        Matrix r;
        r.Rotate(30);
        return r;
    }());
    EXPECT_FALSE(copy->EllipseShape().has_value());
}
