/*
 * Pins the arithmetic of the rectangle, colour and Windows-1252 helpers by comparing results with
 * constants worked out by hand. The rectangle tests move from ordinary boxes to the ends of the
 * int range, where results are expected to clamp. Several of them carry one rectangle through
 * successive steps, so an early failure also upsets the later expectations. The colour and text
 * tests check conversions in both directions.
 */
#include "platform/core/ColorTypes.h"
#include "platform/core/Rect.h"
#include "platform/core/Windows1252.h"

#include <gtest/gtest.h>

#include <climits>

TEST(RectTest, RightAndBottomAreExclusive)
{
    const CRect r(10, 20, 30, 60);
    EXPECT_EQ(r.Width(), 20);
    EXPECT_EQ(r.Height(), 40);
    EXPECT_TRUE(r.PtInRect({10, 20}));
    EXPECT_TRUE(r.PtInRect({29, 59}));
    EXPECT_FALSE(r.PtInRect({30, 30}));
    EXPECT_FALSE(r.PtInRect({15, 60}));
    // An unnormalised rectangle holds no point.
    EXPECT_FALSE(CRect(30, 60, 10, 20).PtInRect({15, 30}));
}

TEST(RectTest, NormalizeInflateOffset)
{
    CRect r(30, 60, 10, 20);
    r.NormalizeRect();
    EXPECT_EQ(r, CRect(10, 20, 30, 60));
    // Each edge moves outwards, so the size grows by twice the argument: 10 - 2 = 8 and 30 + 2 =
    // 32.
    r.InflateRect(2, 3);
    EXPECT_EQ(r, CRect(8, 17, 32, 63));
    r.OffsetRect(-8, 3);
    EXPECT_EQ(r, CRect(0, 20, 24, 66));
    EXPECT_EQ(CRect::FromQRect(r.ToQRect()), r);
}

TEST(RectTest, IntersectAndUnion)
{
    CRect out;
    EXPECT_TRUE(out.IntersectRect(CRect(0, 0, 10, 10), CRect(5, 5, 20, 20)));
    EXPECT_EQ(out, CRect(5, 5, 10, 10));
    // Touching rectangles do not overlap.
    EXPECT_FALSE(out.IntersectRect(CRect(0, 0, 10, 10), CRect(10, 0, 20, 10)));
    // A failed intersection overwrites the earlier result with the empty rectangle.
    EXPECT_EQ(out, CRect());
    EXPECT_TRUE(out.UnionRect(CRect(0, 0, 10, 10), CRect(5, 5, 20, 20)));
    EXPECT_EQ(out, CRect(0, 0, 20, 20));
    // The empty rectangle adds nothing to a union; counting its corner (0, 0) would give (0, 0,
    // 20, 20).
    EXPECT_TRUE(out.UnionRect(CRect(), CRect(5, 5, 20, 20)));
    EXPECT_EQ(out, CRect(5, 5, 20, 20));
}

// A hostile file's rectangle can span the whole int range: sizes and moves
// stop at its ends instead of overflowing.
TEST(RectTest, ArithmeticStopsAtTheEndsOfTheIntRange)
{
    const CRect all(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    EXPECT_EQ(all.Width(), INT_MAX);
    EXPECT_EQ(CRect(INT_MAX, 0, INT_MIN, 0).Width(), INT_MIN);
    // The exact middle is -0.5, which rounds to 0.
    EXPECT_EQ(all.CenterPoint(), CPoint(0, 0));
    EXPECT_EQ(CRect(INT_MAX, INT_MAX, INT_MAX, INT_MAX).CenterPoint(), CPoint(INT_MAX, INT_MAX));
    CRect r = all;
    r.InflateRect(1, 1);
    EXPECT_EQ(r, all);
    // Each edge clamps by itself: left and bottom are already at their limits, while top and right
    // still move by 5.
    r.OffsetRect(-5, 5);
    EXPECT_EQ(r, CRect(INT_MIN, INT_MIN + 5, INT_MAX - 5, INT_MAX));
    r.MoveToXY(INT_MAX, 0);
    EXPECT_EQ(r, CRect(INT_MAX, 0, INT_MAX, INT_MAX));
    EXPECT_EQ(CRect(CPoint(INT_MAX, INT_MIN), CSize(10, -10)), CRect(INT_MAX, INT_MIN, INT_MAX, INT_MIN));
}

TEST(ColorTest, ConversionsKeepChannels)
{
    const COLORREF c = RGB(0x12, 0x34, 0x56);
    EXPECT_EQ(c, 0x00563412u);
    EXPECT_EQ(ArgbFromColorRef(c), 0xFF123456u);
    // A COLORREF has no alpha, so the 0x80 is dropped.
    EXPECT_EQ(ColorRefFromArgb(0x80123456u), c);
    EXPECT_EQ(OpaqueArgb(0x00FFFFFFu), 0xFFFFFFFFu);
    EXPECT_EQ(WithAlpha(0xFF123456u, 0x40), 0x40123456u);
    // Transparent white survives a round trip through QColor.
    EXPECT_EQ(ArgbFromQColor(QColorFromArgb(0x00FFFFFFu)), 0x00FFFFFFu);
}

TEST(Windows1252Test, RoundTripsEveryByte)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(char(b));
    const QString text = Windows1252::Decode(all);
    // Bytes 0x80 to 0x9F are where Windows-1252 departs from Latin-1; 0xE9 below maps to itself.
    EXPECT_EQ(text.at(0x80), QChar(0x20AC));
    EXPECT_EQ(text.at(0x9F), QChar(0x0178));
    EXPECT_EQ(text.at(0xE9), QChar(0xE9));
    bool ok = false;
    EXPECT_EQ(Windows1252::Encode(text, &ok), all);
    EXPECT_TRUE(ok);
}

TEST(Windows1252Test, TellsWhatItCannotHold)
{
    EXPECT_TRUE(Windows1252::CanEncode(QStringLiteral("Caf\u00E9 \u20AC5 \u2014 ok")));
    const QString greek = QStringLiteral("\u03A9mega");
    EXPECT_FALSE(Windows1252::CanEncode(greek));
    // Starts as true so that the false below can only come from Encode.
    bool ok = true;
    EXPECT_EQ(Windows1252::Encode(greek, &ok), QByteArray("?mega"));
    EXPECT_FALSE(ok);
}
