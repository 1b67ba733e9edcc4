// Draws the gallery pictures that ship with the program, each a PNG with a
// transparent surround, into the folder given on the command line:
//     pw_make_gallery data/gallery
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/GraphicsPath.h"
#include "platform/graphics/LinearGradientBrush.h"
#include "platform/graphics/PathGradientBrush.h"
#include "platform/graphics/Pen.h"
#include "platform/graphics/SolidBrush.h"

#include "OutputFolder.h"

#include <QtCore/QDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <numbers>
#include <vector>

using namespace Gdiplus;

namespace {

// Side of a picture in pixels. The drawing functions use plain numbers laid out for 200, so
// changing this alone crops or pads the pictures without scaling them.
constexpr int kSide = 200;
// Fully transparent. It clears the pad and also serves as the default line colour, where it means
// that no outline is drawn.
constexpr ARGB kNone = 0;
constexpr ARGB kInk = 0xFF3A2A20u;
constexpr ARGB kWhite = 0xFFFFFFFFu;

// Keeps the long point lists below readable.
PointF P(float x, float y)
{
    return PointF(x, y);
}

// A colour lighter by the share t (0-1) towards white, keeping its alpha.
ARGB Lighter(ARGB c, float t)
{
    // The conversion to int cuts off the fraction: 100 lightened by 0.5 is 100 + 155 * 0.5 =
    // 177.5, stored as 177. With t in range the result stays within 0-255.
    const auto mix = [t](int v) { return int(float(v) + (255.0f - float(v)) * t); };
    return MakeARGB(ArgbAlpha(c), mix(ArgbRed(c)), mix(ArgbGreen(c)), mix(ArgbBlue(c)));
}

// A colour darker by the share t (0-1) towards black.
ARGB Darker(ARGB c, float t)
{
    // For example 200 darkened by 0.25 gives 150; a t of 1 gives black.
    const auto mix = [t](int v) { return int(float(v) * (1.0f - t)); };
    return MakeARGB(ArgbAlpha(c), mix(ArgbRed(c)), mix(ArgbGreen(c)), mix(ArgbBlue(c)));
}

// Drawing on one gallery picture: kSide x kSide pixels, transparent at first.
class CPad {
public:
    CPad() : m_bitmap(kSide, kSide), m_g(&m_bitmap)
    {
        m_g.Clear(Color(kNone));
        m_g.SetSmoothingMode(SmoothingModeAntiAlias);
    }

    Graphics& G() { return m_g; }

    // Fills first and strokes second, so the pen, which straddles the edge, lies over the fill on
    // its inner half. With the default line colour the shape has no outline.
    void Fill(ARGB fill, const GraphicsPath& path, ARGB line = kNone, float width = 2.0f)
    {
        const SolidBrush brush{Color(fill)};
        m_g.FillPath(&brush, &path);
        Outline(path, line, width);
    }
    void Outline(const GraphicsPath& path, ARGB line, float width = 2.0f)
    {
        // Compares the whole value, so a colour with zero alpha but other bits set would still go
        // through the pen.
        if (line == kNone) return;
        const Pen pen(Color(line), width);
        m_g.DrawPath(&pen, &path);
    }
    void Ellipse(ARGB fill, float x, float y, float w, float h, ARGB line = kNone, float width = 2.0f)
    {
        GraphicsPath path;
        path.AddEllipse(x, y, w, h);
        Fill(fill, path, line, width);
    }
    // An ellipse lit from its upper left: a light centre fading to the colour.
    void Shaded(ARGB colour, float x, float y, float w, float h, ARGB line = kNone)
    {
        GraphicsPath path;
        path.AddEllipse(x, y, w, h);
        PathGradientBrush brush(&path);
        // The bright spot sits 35% across and 30% down. For the sun's disc, a box of 120 at (40,
        // 40), that is (82, 76) instead of the middle (100, 100).
        brush.SetCenterPoint(P(x + w * 0.35f, y + h * 0.3f));
        brush.SetCenterColor(Color(Lighter(colour, 0.55f)));
        const Color edge(colour);
        // SetSurroundColors takes the count by pointer, hence a variable. One colour serves for
        // the whole edge.
        int count = 1;
        brush.SetSurroundColors(&edge, &count);
        m_g.FillPath(&brush, &path);
        Outline(path, line);
    }
    void Polygon(ARGB fill, std::initializer_list<PointF> points, ARGB line = kNone, float width = 2.0f)
    {
        GraphicsPath path;
        // An initializer_list stores its points side by side, so begin() can be passed as an
        // array. The list lives until the call ends, long enough for the path to be built.
        path.AddPolygon(points.begin(), int(points.size()));
        Fill(fill, path, line, width);
    }
    void Rect(ARGB fill, float x, float y, float w, float h, ARGB line = kNone, float width = 2.0f)
    {
        GraphicsPath path;
        path.AddRectangle(RectF(x, y, w, h));
        Fill(fill, path, line, width);
    }
    // A box shaded from top to bottom.
    void Gradient(ARGB top, ARGB bottom, float x, float y, float w, float h, ARGB line = kNone)
    {
        // The brush gets the same rectangle as the fill, so the two colours fall on the top and
        // bottom edges of the box.
        const LinearGradientBrush brush(RectF(x, y, w, h), Color(top), Color(bottom),
                                        LinearGradientModeVertical);
        m_g.FillRectangle(&brush, x, y, w, h);
        if (line != kNone) {
            const Pen pen(Color(line), 2.0f);
            m_g.DrawRectangle(&pen, x, y, w, h);
        }
    }
    void Line(ARGB colour, float width, float x1, float y1, float x2, float y2)
    {
        const Pen pen(Color(colour), width);
        m_g.DrawLine(&pen, x1, y1, x2, y2);
    }
    void Curve(ARGB colour, float width, PointF a, PointF b, PointF c, PointF d)
    {
        const Pen pen(Color(colour), width);
        m_g.DrawBezier(&pen, a, b, c, d);
    }
    // Angles are in degrees and run clockwise from the right-hand side. A start of 180 with a
    // sweep of 180 draws the upper half, and 0 with 180 the lower half.
    void Arc(ARGB colour, float width, float x, float y, float w, float h, float start, float sweep)
    {
        const Pen pen(Color(colour), width);
        m_g.DrawArc(&pen, RectF(x, y, w, h), start, sweep);
    }
    // A star of n points about (cx, cy), the first pointing up.
    void Star(ARGB fill, float cx, float cy, float outer, float inner, int n = 5, ARGB line = kNone,
              float turn = 0.0f)
    {
        std::vector<PointF> points;
        // Outer and inner corners alternate, giving 2n points at steps of pi / n: 36 degrees for
        // five points. Subtracting 0.5 starts at -90 degrees, which is straight up because y grows
        // downwards. The turn is in radians, unlike the angles of Arc.
        for (int i = 0; i < 2 * n; ++i) {
            const float r = i % 2 == 0 ? outer : inner;
            const float a = float(std::numbers::pi) * (float(i) / float(n) - 0.5f) + turn;
            points.push_back(P(cx + r * std::cos(a), cy + r * std::sin(a)));
        }
        GraphicsPath path;
        path.AddPolygon(points.data(), int(points.size()));
        Fill(fill, path, line);
    }
    // A heart in the box (x, y, w, h). Its outline is drawn curve by curve,
    // so the pen leaves no spike at the dip and the tip.
    void Heart(ARGB fill, float x, float y, float w, float h, ARGB line = kNone)
    {
        const float cx = x + w / 2;
        // Four curves, each starting where the one before ended: dip to left side, left side to
        // tip, tip to right side, right side to dip. The upper control points lie 2% above the
        // box, but a curve does not reach its control points; halfway along it is about 7% of h
        // below the top.
        const PointF curves[4][4] = {
            {P(cx, y + h * 0.3f), P(cx - w * 0.08f, y - h * 0.02f), P(x, y), P(x, y + h * 0.32f)},
            {P(x, y + h * 0.32f), P(x, y + h * 0.6f), P(cx - w * 0.12f, y + h * 0.78f), P(cx, y + h)},
            {P(cx, y + h), P(cx + w * 0.12f, y + h * 0.78f), P(x + w, y + h * 0.6f), P(x + w, y + h * 0.32f)},
            {P(x + w, y + h * 0.32f), P(x + w, y), P(cx + w * 0.08f, y - h * 0.02f), P(cx, y + h * 0.3f)},
        };
        GraphicsPath path;
        for (const auto& c : curves)
            path.AddBezier(c[0], c[1], c[2], c[3]);
        path.CloseFigure();
        // Filled without a line, since Outline would stroke the joined path with its corners at
        // dip and tip.
        Fill(fill, path);
        if (line != kNone) {
            for (const auto& c : curves)
                Curve(line, 2.0f, c[0], c[1], c[2], c[3]);
        }
        // A translucent white spot, drawn last so that it lies on the heart as a gleam.
        Ellipse(0x70FFFFFFu, x + w * 0.14f, y + h * 0.12f, w * 0.18f, h * 0.12f);
    }
    // A flower of n round petals about (cx, cy).
    void Flower(float cx, float cy, float r, int n, ARGB petal, ARGB heart)
    {
        // Petal centres lie 0.62 r out with a radius of 0.42 r, so the petals reach from 0.2 r to
        // 1.04 r, slightly beyond r. The centre disc has a radius of 0.36 r and is drawn last to
        // cover their inner ends.
        for (int i = 0; i < n; ++i) {
            const float a = 2.0f * float(std::numbers::pi) * float(i) / float(n);
            const float px = cx + r * 0.62f * std::cos(a);
            const float py = cy + r * 0.62f * std::sin(a);
            Shaded(petal, px - r * 0.42f, py - r * 0.42f, r * 0.84f, r * 0.84f, Darker(petal, 0.25f));
        }
        Shaded(heart, cx - r * 0.36f, cy - r * 0.36f, r * 0.72f, r * 0.72f, Darker(heart, 0.3f));
    }
    // A candle flame standing on (cx, base).
    void Flame(float cx, float base, float w, float h)
    {
        // One curve climbs the left side to the tip and the other comes down the right. The sides
        // bulge to about half of w, so w is close to the full width. The inner flame has the same
        // foot, half the width and 0.6 of the height.
        GraphicsPath outer;
        outer.AddBezier(P(cx, base), P(cx - w, base - h * 0.2f), P(cx - w * 0.3f, base - h * 0.6f),
                        P(cx, base - h));
        outer.AddBezier(P(cx, base - h), P(cx + w * 0.3f, base - h * 0.6f), P(cx + w, base - h * 0.2f),
                        P(cx, base));
        Fill(0xFFFF9A1Eu, outer);
        GraphicsPath inner;
        inner.AddBezier(P(cx, base), P(cx - w * 0.5f, base - h * 0.15f), P(cx - w * 0.15f, base - h * 0.4f),
                        P(cx, base - h * 0.6f));
        inner.AddBezier(P(cx, base - h * 0.6f), P(cx + w * 0.15f, base - h * 0.4f),
                        P(cx + w * 0.5f, base - h * 0.15f), P(cx, base));
        Fill(0xFFFFF08Au, inner);
    }
    // A balloon with its knot and string, the top of the string at (cx, bottom).
    void Balloon(ARGB colour, float x, float y, float w, float h, PointF stringEnd)
    {
        const float cx = x + w / 2;
        const float bottom = y + h;
        // The order hides the joints: the string starts at bottom + 6, inside the knot, which ends
        // at bottom + 8, and the balloon then covers the knot's top. stringEnd is a point on the
        // pad, not an offset from the balloon.
        Curve(0xFF7A7A7Au, 1.5f, P(cx, bottom + 6), P(cx + 12, bottom + 40),
              P(stringEnd.X - 12, stringEnd.Y - 40), stringEnd);
        Polygon(Darker(colour, 0.15f), {P(cx, bottom - 2), P(cx - 6, bottom + 8), P(cx + 6, bottom + 8)});
        Shaded(colour, x, y, w, h, Darker(colour, 0.3f));
        Ellipse(0x90FFFFFFu, x + w * 0.22f, y + h * 0.16f, w * 0.16f, h * 0.2f);
    }
    // A six-armed snowflake about (cx, cy).
    void Snowflake(ARGB colour, float cx, float cy, float r, float width)
    {
        for (int i = 0; i < 6; ++i) {
            // Arms are 60 degrees apart, the first pointing up.
            const float a = float(std::numbers::pi) * float(i) / 3.0f - float(std::numbers::pi) / 2.0f;
            const float ex = cx + r * std::cos(a);
            const float ey = cy + r * std::sin(a);
            Line(colour, width, cx, cy, ex, ey);
            for (float at : {0.45f, 0.72f}) {
                const float bx = cx + r * at * std::cos(a);
                const float by = cy + r * at * std::sin(a);
                // The inner pair of twigs is longer than the outer. With r = 90 they start 40.5
                // and 64.8 from the centre and measure 25.2 and 18.
                const float twig = r * (at < 0.5f ? 0.28f : 0.2f);
                for (float side : {-1.0f, 1.0f}) {
                    // Branches off 45 degrees to either side of the arm, leaning outwards.
                    const float b = a + side * float(std::numbers::pi) / 4.0f;
                    Line(colour, width * 0.8f, bx, by, bx + twig * std::cos(b), by + twig * std::sin(b));
                }
            }
        }
        // A disc three line widths across covers the place where the six arms meet.
        Ellipse(colour, cx - width * 1.5f, cy - width * 1.5f, width * 3, width * 3);
    }
    // A bow of two loops and two tails about (cx, cy).
    void Bow(ARGB colour, float cx, float cy, float size)
    {
        const ARGB dark = Darker(colour, 0.3f);
        // Tails go first, loops over them, and the dark knot last over the point where all four
        // pieces meet.
        Polygon(colour,
                {P(cx, cy), P(cx - size * 0.5f, cy + size * 0.9f), P(cx - size * 0.2f, cy + size * 0.8f)},
                dark);
        Polygon(colour,
                {P(cx, cy), P(cx + size * 0.5f, cy + size * 0.9f), P(cx + size * 0.2f, cy + size * 0.8f)},
                dark);
        for (float side : {-1.0f, 1.0f}) {
            GraphicsPath loop;
            // The curve starts and ends at the centre, so a single one makes a closed loop; side
            // mirrors it to the left or right.
            loop.AddBezier(P(cx, cy), P(cx + side * size * 0.2f, cy - size * 1.0f),
                           P(cx + side * size * 1.3f, cy - size * 0.2f), P(cx, cy));
            Fill(colour, loop, dark);
        }
        Ellipse(dark, cx - size * 0.15f, cy - size * 0.15f, size * 0.3f, size * 0.3f);
    }

    bool Save(const QString& folder, const char* name)
    {
        // The name becomes the file name with its spaces kept, as in "Heart Balloon.png". PNG
        // keeps the alpha of the surround. The result is false if the file cannot be written.
        return m_bitmap.Image().save(folder + u'/' + QString::fromLatin1(name) + QStringLiteral(".png"));
    }

private:
    // Must stay declared before m_g, which is constructed on its address; members are built in
    // this order and destroyed in the reverse one.
    Bitmap m_bitmap;
    Graphics m_g;
};

// This and the functions after it draw one picture each on a fresh pad. They paint from back to
// front, so the order of calls decides what overlaps what.
void Balloon(CPad& pad)
{
    pad.Balloon(0xFFE8303Au, 52, 12, 96, 120, P(96, 196));
}

// The strings end within two pixels of (98, 196), as if held in one hand. The middle balloon comes
// last and overlaps the other two.
void Balloons(CPad& pad)
{
    pad.Balloon(0xFF3C8CE8u, 18, 30, 70, 88, P(98, 196));
    pad.Balloon(0xFF4CB848u, 112, 26, 70, 88, P(100, 196));
    pad.Balloon(0xFFF0C020u, 64, 6, 72, 90, P(99, 196));
}

void HeartBalloon(CPad& pad)
{
    // The string starts at y = 128, just above the heart's tip at 22 + 110 = 132, and the heart
    // then covers the joint.
    pad.Curve(0xFF7A7A7Au, 1.5f, P(100, 128), P(112, 150), P(88, 170), P(100, 196));
    pad.Heart(0xFFE02858u, 40, 22, 120, 110, 0xFF9A1038u);
}

void BirthdayCake(CPad& pad)
{
    // The plate is first, so the lower tier, which ends at 178, stands on it. The upper tier
    // reaches down to 116, past the lower one's top at 112, leaving no gap.
    pad.Ellipse(0xFFD0D0D8u, 14, 172, 172, 20);
    pad.Gradient(0xFFF6C8D8u, 0xFFE890B0u, 28, 112, 144, 66, 0xFFB05878u);
    pad.Gradient(0xFFFFF0D8u, 0xFFF0D0A8u, 46, 72, 108, 44, 0xFFB08858u);
    // Seven drops at steps of 20.5 run from 28 to 171, just inside the lower tier, and hide the
    // seam between the tiers.
    for (int i = 0; i < 7; ++i)
        pad.Ellipse(0xFFFFFFFFu, 28 + float(i) * 20.5f, 106, 20, 14);
    for (int i = 0; i < 5; ++i)
        pad.Ellipse(0xFFE8303Au, 44 + float(i) * 26, 140, 8, 8);
    for (float x : {70.0f, 96.0f, 122.0f}) {
        pad.Rect(0xFF5AA0E8u, x, 40, 8, 34, 0xFF2A6AB0u, 1.0f);
        // The flame is centred on the candle, 8 wide, and stands 2 above its top.
        pad.Flame(x + 4, 38, 7, 24);
    }
}

void Cupcake(CPad& pad)
{
    pad.Polygon(0xFF6CB8E8u, {P(46, 110), P(154, 110), P(138, 190), P(62, 190)}, 0xFF2A78B0u);
    // The steps are 17 at the top and 14 at the bottom, so the pleats draw together with the
    // narrowing case.
    for (int i = 0; i < 6; ++i)
        pad.Line(0xFF2A78B0u, 2, 58 + float(i) * 17, 112, 66 + float(i) * 14, 188);
    pad.Shaded(0xFFF4A8C8u, 36, 70, 128, 56, 0xFFC06890u);
    pad.Shaded(0xFFF4A8C8u, 52, 40, 96, 50, 0xFFC06890u);
    pad.Shaded(0xFFD8203Cu, 86, 14, 28, 28, 0xFF900020u);
    pad.Curve(0xFF3A7A20u, 2, P(100, 16), P(102, 8), P(108, 4), P(114, 2));
}

void Gift(CPad& pad)
{
    pad.Gradient(0xFF58A8F0u, 0xFF2A70C0u, 30, 86, 140, 104, 0xFF1A4A88u);
    // The lid overhangs the box by 8 on both sides and covers its top edge. The ribbon then runs
    // from the lid's top at 64 to the box's foot at 190.
    pad.Gradient(0xFF70B8F8u, 0xFF4088D8u, 22, 64, 156, 26, 0xFF1A4A88u);
    pad.Rect(0xFFE8303Au, 90, 64, 20, 126);
    pad.Bow(0xFFE8303Au, 100, 62, 44);
}

void Gifts(CPad& pad)
{
    // The smaller box is drawn complete before the larger one, which covers a strip 10 wide. Both
    // stand on y = 190.
    pad.Gradient(0xFF8ED068u, 0xFF4E9A30u, 104, 104, 84, 86, 0xFF2E6A18u);
    pad.Rect(0xFFFFD040u, 140, 104, 12, 86);
    pad.Bow(0xFFFFD040u, 146, 102, 26);
    pad.Gradient(0xFFF890B8u, 0xFFD04880u, 14, 76, 100, 114, 0xFF902050u);
    pad.Rect(0xFFFFFFFFu, 56, 76, 16, 114);
    pad.Bow(0xFFFFFFFFu, 64, 74, 32);
}

void Daisy(CPad& pad)
{
    pad.Curve(0xFF3E8A2Au, 6, P(100, 110), P(96, 140), P(106, 170), P(100, 198));
    pad.Ellipse(0xFF4CA838u, 104, 148, 40, 16);
    // Drawn last, so that the petals hide the upper end of the stem.
    pad.Flower(100, 78, 72, 10, 0xFFFFFFFFu, 0xFFF8C020u);
}

void Tulip(CPad& pad)
{
    pad.Line(0xFF3E8A2Au, 6, 100, 100, 100, 198);
    GraphicsPath leaf;
    leaf.AddBezier(P(100, 196), P(60, 170), P(50, 130), P(58, 110));
    leaf.AddBezier(P(58, 110), P(80, 130), P(96, 160), P(100, 196));
    pad.Fill(0xFF4CA838u, leaf, 0xFF2E6A18u);
    GraphicsPath cup;
    cup.AddBezier(P(60, 30), P(56, 80), P(70, 110), P(100, 112));
    cup.AddBezier(P(100, 112), P(130, 110), P(144, 80), P(140, 30));
    cup.AddLine(P(140, 30), P(120, 56));
    cup.AddLine(P(120, 56), P(100, 24));
    cup.AddLine(P(100, 24), P(80, 56));
    // Closing the figure draws the last edge of the zigzag rim, from (80, 56) back to (60, 30).
    cup.CloseFigure();
    pad.Fill(0xFFE83868u, cup, 0xFF981838u);
}

void Bouquet(CPad& pad)
{
    for (float x : {70.0f, 100.0f, 130.0f})
        pad.Line(0xFF3E8A2Au, 5, x, 80, 100, 170);
    // The wrapper covers the lower stems and the point (100, 170) where they meet.
    pad.Polygon(0xFFF8E8C8u, {P(62, 120), P(138, 120), P(112, 196), P(88, 196)}, 0xFFB09060u);
    pad.Bow(0xFFE8303Au, 100, 140, 22);
    pad.Flower(60, 66, 46, 6, 0xFFF070A0u, 0xFFF8D040u);
    pad.Flower(140, 66, 46, 6, 0xFFA070E0u, 0xFFF8D040u);
    pad.Flower(100, 46, 50, 7, 0xFFFFB040u, 0xFFC04020u);
}

void Heart(CPad& pad)
{
    pad.Heart(0xFFE0203Cu, 16, 24, 168, 156, 0xFF900018u);
}

void TwoHearts(CPad& pad)
{
    pad.Heart(0xFFF070A0u, 12, 30, 112, 104, 0xFFB03868u);
    pad.Heart(0xFFE0203Cu, 76, 72, 112, 104, 0xFF900018u);
}

void Candle(CPad& pad)
{
    pad.Ellipse(0xFFD0B070u, 52, 178, 96, 16, 0xFF907040u);
    pad.Gradient(0xFFFFF4E0u, 0xFFF0D8B0u, 76, 70, 48, 116, 0xFFB09870u);
    pad.Line(kInk, 2, 100, 70, 100, 58);
    // The flame's foot at 60 overlaps the wick's tip at 58, so the two join.
    pad.Flame(100, 60, 18, 52);
}

void Candles(CPad& pad)
{
    const ARGB colours[] = {0xFFE8303Au, 0xFFF0C020u, 0xFF3C8CE8u};
    for (int i = 0; i < 3; ++i) {
        const float x = 40 + float(i) * 50;
        // The middle candle is 30 shorter: the tops are 60, 90 and 60. A height of 190 - top puts
        // all three on the same base.
        const float top = 60 + float(i % 2) * 30;
        pad.Gradient(Lighter(colours[i], 0.3f), colours[i], x, top, 30, 190 - top, Darker(colours[i], 0.35f));
        pad.Line(kInk, 2, x + 15, top, x + 15, top - 10);
        pad.Flame(x + 15, top - 8, 12, 40);
    }
}

void Star(CPad& pad)
{
    pad.Star(0xFFFFC820u, 100, 106, 94, 40, 5, 0xFFC08000u);
    pad.Star(0x60FFFFFFu, 92, 92, 30, 13);
}

void Stars(CPad& pad)
{
    pad.Star(0xFFFFC820u, 66, 70, 52, 22, 5, 0xFFC08000u);
    pad.Star(0xFFFFE070u, 146, 50, 34, 14, 5, 0xFFC09000u);
    pad.Star(0xFFF8A820u, 140, 140, 44, 18, 5, 0xFFB07000u);
    pad.Star(0xFFFFE070u, 52, 160, 26, 11, 5, 0xFFC09000u);
}

void ShootingStar(CPad& pad)
{
    const ARGB trail[] = {0xFFF04040u, 0xFFF8A020u, 0xFF40A0F0u};
    // The three stripes start 14 apart and end 4 apart, at 92, 88 and 84, so the trail narrows
    // towards the star that covers its end.
    for (int i = 0; i < 3; ++i)
        pad.Curve(trail[i], 6, P(14, 190 - float(i) * 14), P(60, 170 - float(i) * 14),
                  P(90, 120 - float(i) * 8), P(126, 92 - float(i) * 4));
    // A turn of 0.3 radians tilts the star about 17 degrees clockwise.
    pad.Star(0xFFFFC820u, 140, 70, 56, 24, 5, 0xFFC08000u, 0.3f);
}

void Snowflake(CPad& pad)
{
    pad.Snowflake(0xFF5AA8E8u, 100, 100, 90, 7);
}

void ChristmasTree(CPad& pad)
{
    pad.Rect(0xFF8A5A30u, 88, 164, 24, 30, 0xFF5A3A18u);
    // Tiers go from the lowest up, so each higher one overlaps the top of the one below. The
    // trunk's upper end is hidden too.
    pad.Polygon(0xFF2E8A3Au, {P(100, 60), P(170, 170), P(30, 170)}, 0xFF1A5A22u);
    pad.Polygon(0xFF38A048u, {P(100, 36), P(156, 122), P(44, 122)}, 0xFF1A5A22u);
    pad.Polygon(0xFF44B856u, {P(100, 16), P(140, 80), P(60, 80)}, 0xFF1A5A22u);
    const ARGB baubles[] = {0xFFE8303Au, 0xFFF0C020u, 0xFF3C8CE8u, 0xFFE8303Au, 0xFFF0C020u};
    // Matched by index with the colours above: both arrays need an entry for each round of the
    // loop. The places are centres, hence the 7 taken off below.
    const PointF places[] = {P(76, 70), P(118, 100), P(70, 140), P(128, 150), P(98, 124)};
    for (int i = 0; i < 5; ++i)
        pad.Shaded(baubles[i], places[i].X - 7, places[i].Y - 7, 14, 14);
    pad.Star(0xFFFFC820u, 100, 16, 18, 8, 5, 0xFFC08000u);
}

void Bauble(CPad& pad)
{
    pad.Arc(0xFF909090u, 3, 88, 4, 24, 26, 180, 180);
    pad.Gradient(0xFFF0D070u, 0xFFB08828u, 84, 20, 32, 20, 0xFF806010u);
    pad.Shaded(0xFFD02040u, 24, 36, 152, 152, 0xFF800018u);
    // The lower half of a flat ellipse makes the band seem to curve round the front of the ball.
    pad.Arc(0xFFFFE070u, 5, 30, 70, 140, 60, 0, 180);
    pad.Arc(0xFFFFE070u, 5, 30, 96, 140, 60, 0, 180);
    pad.Ellipse(0xA0FFFFFFu, 56, 62, 26, 20);
}

void Bell(CPad& pad)
{
    GraphicsPath bell;
    // The right half mirrors the left about x = 100, so an x of 54 answers to 146. Moving one
    // side's points means moving the other's to match.
    bell.AddBezier(P(100, 24), P(60, 24), P(56, 70), P(54, 110));
    bell.AddBezier(P(54, 110), P(52, 140), P(30, 150), P(26, 160));
    bell.AddLine(P(26, 160), P(174, 160));
    bell.AddBezier(P(174, 160), P(170, 150), P(148, 140), P(146, 110));
    bell.AddBezier(P(146, 110), P(144, 70), P(140, 24), P(100, 24));
    bell.CloseFigure();
    pad.Fill(0xFFF0C030u, bell, 0xFFA07810u, 3);
    pad.Shaded(0xFFD09820u, 86, 154, 28, 28, 0xFFA07810u);
    pad.Bow(0xFFE8303Au, 100, 22, 30);
}

void Sun(CPad& pad)
{
    for (int i = 0; i < 12; ++i) {
        const float a = float(std::numbers::pi) * float(i) / 6.0f;
        const float c = std::cos(a);
        const float s = std::sin(a);
        // The ray's foot lies 60 from the centre and 12 to either side of its axis, the tip 94
        // out. For i = 0 the corners are (160, 112), (194, 100) and (160, 88). The disc of radius
        // 60 then covers the feet.
        pad.Polygon(0xFFF8A820u,
                    {P(100 + 60 * c - 12 * s, 100 + 60 * s + 12 * c), P(100 + 94 * c, 100 + 94 * s),
                     P(100 + 60 * c + 12 * s, 100 + 60 * s - 12 * c)});
    }
    pad.Shaded(0xFFFFC820u, 40, 40, 120, 120, 0xFFD08000u);
    // From 30 to 150 degrees passes through the bottom, since angles run clockwise, which gives a
    // smile.
    pad.Arc(kInk, 4, 70, 70, 60, 60, 30, 120);
    pad.Ellipse(kInk, 76, 78, 10, 14);
    pad.Ellipse(kInk, 114, 78, 10, 14);
}

void MoonAndStars(CPad& pad)
{
    GraphicsPath moon;
    moon.AddArc(20, 20, 160, 160, 60, 240);
    // The negative sweep runs back along the left of a second, smaller circle, leaving a crescent
    // between the arcs. AddArc links the first arc's end to this one's start with a straight line.
    moon.AddArc(60, 10, 140, 140, 235, -170);
    moon.CloseFigure();
    pad.Fill(0xFFFFE890u, moon, 0xFFC0A030u);
    pad.Star(0xFFFFD040u, 150, 130, 22, 9, 5, 0xFFC09000u);
    pad.Star(0xFFFFD040u, 172, 70, 14, 6, 5, 0xFFC09000u);
}

void Rainbow(CPad& pad)
{
    const ARGB bands[] = {0xFFE8303Au, 0xFFF8901Eu, 0xFFF8D820u, 0xFF4CB848u, 0xFF3C8CE8u, 0xFF8A50C8u};
    for (int i = 0; i < 6; ++i) {
        // The step equals the pen width of 11, so neighbouring bands touch without a gap. The arcs
        // share the centre (100, 140): the outermost box is 180 x 200 at (10, 40).
        const float inset = 10 + float(i) * 11;
        pad.Arc(bands[i], 11, inset, 30 + inset, 200 - 2 * inset, 220 - 2 * inset, 180, 180);
    }
    // The clouds are drawn over the ends of the bands at y = 140.
    for (float x : {2.0f, 132.0f}) {
        pad.Ellipse(kWhite, x, 128, 40, 34, 0xFFC8D8E8u);
        pad.Ellipse(kWhite, x + 22, 116, 44, 44, 0xFFC8D8E8u);
        pad.Ellipse(kWhite, x + 26, 134, 40, 30);
    }
}

void Butterfly(CPad& pad)
{
    for (float side : {-1.0f, 1.0f}) {
        GraphicsPath upper;
        upper.AddBezier(P(100, 96), P(100 + side * 40, 10), P(100 + side * 110, 20), P(100 + side * 86, 96));
        upper.CloseFigure();
        pad.Fill(0xFFF07828u, upper, 0xFF803010u, 3);
        GraphicsPath lower;
        lower.AddBezier(P(100, 100), P(100 + side * 90, 100), P(100 + side * 80, 180),
                        P(100 + side * 30, 160));
        lower.CloseFigure();
        pad.Fill(0xFFF8B040u, lower, 0xFF803010u, 3);
        // Subtracting 10 turns the spot's centre into the left edge of its box. It is not
        // multiplied by side, because the box extends to the right on both wings.
        pad.Ellipse(kWhite, 100 + side * 52 - 10, 54, 20, 20, 0xFF803010u);
        pad.Curve(kInk, 2, P(100, 64), P(100 + side * 6, 40), P(100 + side * 16, 28), P(100 + side * 26, 22));
    }
    // Drawn after both wings to cover the line where they meet.
    pad.Ellipse(0xFF4A3020u, 92, 60, 16, 110);
}

void PartyHat(CPad& pad)
{
    pad.Polygon(0xFF8A50C8u, {P(100, 14), P(164, 176), P(36, 176)}, 0xFF50288Au, 3);
    // The corners follow the hat's slope: at y = 60 its right side is at 100 + 64 * 46 / 162,
    // about 118. Changing the hat's outline means recomputing both bands.
    pad.Polygon(0xFFF0C020u, {P(82, 60), P(118, 60), P(126, 80), P(74, 80)});
    pad.Polygon(0xFFF0C020u, {P(62, 112), P(138, 112), P(146, 132), P(54, 132)});
    for (float x : {44.0f, 68.0f, 92.0f, 116.0f, 140.0f})
        pad.Ellipse(0xFFF070A0u, x, 168, 22, 20);
    pad.Shaded(0xFFE8303Au, 86, 2, 28, 28);
}

void WeddingRings(CPad& pad)
{
    pad.Arc(0xFFC89828u, 12, 22, 60, 100, 100, 0, 360);
    // A short, light arc at the upper left, from 200 to 300 degrees, gives the metal its shine.
    pad.Arc(0xFFF0D070u, 4, 26, 62, 92, 92, 200, 100);
    pad.Arc(0xFFB8B8C8u, 12, 80, 60, 100, 100, 0, 360);
    pad.Arc(0xFFF0F0F8u, 4, 84, 62, 92, 92, 200, 100);
    pad.Polygon(0xFFD8F0FFu, {P(118, 30), P(142, 30), P(152, 42), P(130, 62), P(108, 42)}, 0xFF80A8C8u);
}

void ToastGlasses(CPad& pad)
{
    for (float side : {-1.0f, 1.0f}) {
        const float cx = 100 + side * 38;
        // Shifts the rim but not the foot, so the glasses lean away from each other. The left rim
        // spans 24-80 and the right one 120-176.
        const float tilt = side * 10;
        pad.Polygon(0xC0F8E8A0u,
                    {P(cx - 28 + tilt, 30), P(cx + 28 + tilt, 30), P(cx + 6, 110), P(cx - 6, 110)},
                    0xFF908060u);
        pad.Line(0xFF908060u, 4, cx, 110, cx, 176);
        pad.Ellipse(0xFFE0E0E8u, cx - 26, 172, 52, 12, 0xFF908060u);
        // Bubbles rise in a slanted row, moved by half the tilt to stay inside the leaning glass.
        for (int i = 0; i < 3; ++i)
            pad.Ellipse(kWhite, cx - 8 + float(i) * 6 + tilt * 0.5f, 50 + float(i) * 16, 5, 5);
    }
    pad.Star(0xFFFFD040u, 100, 18, 16, 6, 4);
}

void BabyRattle(CPad& pad)
{
    // The handle starts inside the ball, about 57 from its centre against a radius of 60, so the
    // ball hides that end.
    pad.Line(0xFF60A8E8u, 12, 122, 118, 176, 186);
    pad.Ellipse(0xFF60A8E8u, 164, 172, 28, 24, 0xFF2A70B0u);
    pad.Shaded(0xFFF8A8C8u, 22, 18, 120, 120, 0xFFC06890u);
    pad.Star(kWhite, 60, 62, 16, 7);
    pad.Star(kWhite, 104, 94, 12, 5);
    pad.Heart(kWhite, 88, 40, 28, 26);
}

void Pumpkin(CPad& pad)
{
    pad.Rect(0xFF5A7A20u, 92, 24, 16, 30, 0xFF3A5010u);
    // Outer ribs first, then the inner pair, and the middle one after the loop, so the nearer ribs
    // overlap the farther.
    for (float x : {24.0f, 116.0f, 46.0f, 94.0f})
        pad.Shaded(0xFFF08020u, x, 50, 60, 138, 0xFFA04800u);
    pad.Shaded(0xFFF89030u, 66, 48, 68, 142, 0xFFA04800u);
    pad.Curve(0xFF4CA838u, 4, P(108, 40), P(130, 20), P(150, 40), P(160, 28));
}

void AutumnLeaf(CPad& pad)
{
    GraphicsPath leaf;
    leaf.AddBezier(P(100, 16), P(40, 50), P(20, 120), P(100, 176));
    leaf.AddBezier(P(100, 176), P(180, 120), P(160, 50), P(100, 16));
    pad.Fill(0xFFE06020u, leaf, 0xFF903010u, 3);
    pad.Line(0xFF903010u, 4, 100, 30, 100, 196);
    for (float y : {70.0f, 100.0f, 130.0f}) {
        pad.Line(0xFF903010u, 2, 100, y, 60, y - 24);
        pad.Line(0xFF903010u, 2, 100, y, 140, y - 24);
    }
}

void Crown(CPad& pad)
{
    pad.Polygon(0xFFF0C030u,
                {P(20, 60), P(60, 110), P(100, 40), P(140, 110), P(180, 60), P(166, 170), P(34, 170)},
                0xFFA07810u, 3);
    pad.Rect(0xFFD8A020u, 34, 150, 132, 20, 0xFFA07810u);
    // These are the three tips of the outline above, repeated by hand; the jewels must move with
    // them.
    for (const PointF& p : {P(20, 60), P(100, 40), P(180, 60)})
        pad.Shaded(0xFFE8303Au, p.X - 10, p.Y - 10, 20, 20);
    pad.Shaded(0xFF3C8CE8u, 90, 118, 20, 20);
}

void Confetti(CPad& pad)
{
    const ARGB colours[] = {0xFFE8303Au, 0xFF3C8CE8u, 0xFFF0C020u, 0xFF4CB848u, 0xFFF070A0u, 0xFF8A50C8u};
    // A fixed seed gives the same scatter on each run, so the shipped picture can be reproduced.
    unsigned seed = 7;
    const auto next = [&seed](unsigned range) {
        // A linear congruential step that relies on unsigned wrap-around. The low bits of such a
        // generator repeat quickly, so the upper ones are used. With 32 bits the seed 7 gives
        // 52332 after the shift, and 52332 % 170 = 142, so the first x is 152.
        seed = seed * 1103515245u + 12345u;
        return float((seed >> 16) % range);
    };
    for (int i = 0; i < 34; ++i) {
        // x and y lie in 10-179, and the widest piece adds 18, which keeps the confetti on the
        // pad. Separate statements fix the order of the two draws.
        const float x = 10 + next(170);
        const float y = 10 + next(170);
        const ARGB c = colours[i % 6];
        // The shape repeats every 3 pieces and the colour every 6, so each shape gets two fixed
        // colours: discs take entries 0 and 3.
        if (i % 3 == 0) {
            pad.Ellipse(c, x, y, 12, 12);
        } else if (i % 3 == 1) {
            pad.Polygon(c, {P(x, y), P(x + 16, y + 4), P(x + 12, y + 12), P(x - 4, y + 8)});
        } else {
            pad.Curve(c, 3, P(x, y), P(x + 6, y - 8), P(x + 10, y + 8), P(x + 18, y));
        }
    }
}

// The name is used as the file name, so two entries with the same name would overwrite one
// another.
struct Picture {
    const char* name;
    void (*draw)(CPad&);
};

constexpr Picture kPictures[] = {
    {"Balloon", Balloon},
    {"Balloons", Balloons},
    {"Heart Balloon", HeartBalloon},
    {"Birthday Cake", BirthdayCake},
    {"Cupcake", Cupcake},
    {"Gift", Gift},
    {"Gifts", Gifts},
    {"Daisy", Daisy},
    {"Tulip", Tulip},
    {"Bouquet", Bouquet},
    {"Heart", Heart},
    {"Two Hearts", TwoHearts},
    {"Candle", Candle},
    {"Candles", Candles},
    {"Star", Star},
    {"Stars", Stars},
    {"Shooting Star", ShootingStar},
    {"Snowflake", Snowflake},
    {"Christmas Tree", ChristmasTree},
    {"Bauble", Bauble},
    {"Bell", Bell},
    {"Sun", Sun},
    {"Moon and Stars", MoonAndStars},
    {"Rainbow", Rainbow},
    {"Butterfly", Butterfly},
    {"Party Hat", PartyHat},
    {"Wedding Rings", WeddingRings},
    {"Toast", ToastGlasses},
    {"Baby Rattle", BabyRattle},
    {"Pumpkin", Pumpkin},
    {"Autumn Leaf", AutumnLeaf},
    {"Crown", Crown},
    {"Confetti", Confetti},
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString folder = OutputFolder(argc, argv);
    // Exit code 2 means that there is no folder to write to; 1 means that a picture could not be
    // saved.
    if (folder.isEmpty()) return 2;
    for (const Picture& picture : kPictures) {
        // A new pad for each picture, so nothing is carried over from the one before.
        CPad pad;
        picture.draw(pad);
        // Stops at the first failure. Pictures saved before it stay in the folder.
        if (!pad.Save(folder, picture.name)) {
            std::fprintf(stderr, "%s could not be written into %s\n", picture.name, argv[1]);
            return 1;
        }
    }
    return 0;
}
