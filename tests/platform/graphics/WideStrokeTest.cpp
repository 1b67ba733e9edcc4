// Pens far wider than the surface: drawn with the width cut to what reaches
// across it, the stroke covers the same pixels as the toolkit's own stroke
// at the full width.
#include "platform/graphics/WideStroke.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Pen.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

QImage Surface()
{
    QImage image(64, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QPainterPath Zigzag()
{
    QPainterPath path;
    path.moveTo(-30, 10);
    const QPointF points[] = {{20, 40}, {25, 5}, {60, 30}, {58, 31}, {90, 70}, {40, 60}, {45, -20}};
    for (const QPointF& p : points)
        path.lineTo(p);
    return path;
}

// The largest difference of any channel of any pixel.
int Difference(const QImage& a, const QImage& b)
{
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return most;
}

TEST(WideStroke, DrawsWhatTheFullWidthDrawsForEveryDashJoinAndTransform)
{
    QPainterPath ellipse;
    ellipse.addEllipse(QRectF(10, 8, 30, 20));
    const struct {
        const char* what;
        QPainterPath path;
    } paths[] = {{"zigzag", Zigzag()}, {"ellipse", ellipse}};
    const QList<QList<qreal>> dashes = {{}, {3, 1}, {1, 1}, {3, 1, 1, 1}, {3, 1, 1, 1, 1, 1}};
    const QTransform transforms[] = {QTransform(), QTransform::fromScale(0.5, 0.5),
                                     QTransform().translate(30, 20).rotate(30).scale(0.2, 0.3)};
    for (const auto& p : paths)
        for (const QList<qreal>& dash : dashes)
            for (const Qt::PenJoinStyle join : {Qt::MiterJoin, Qt::RoundJoin})
                for (const QTransform& transform : transforms)
                    for (const qreal width : {700.0, 2500.0}) {
                        QPen pen(QColor(200, 30, 60), width);
                        pen.setCapStyle(Qt::FlatCap);
                        pen.setJoinStyle(join);
                        pen.setMiterLimit(10);
                        if (!dash.isEmpty()) pen.setDashPattern(dash);
                        QImage full = Surface(), limited = Surface();
                        QPainter direct(&full);
                        direct.setRenderHint(QPainter::Antialiasing);
                        direct.setTransform(transform);
                        direct.strokePath(p.path, pen);
                        direct.end();
                        const CWideStroke::Stroke stroke =
                            CWideStroke::Limited(pen, p.path, transform, QRectF(limited.rect()));
                        // The widest pens are cut under every transform here.
                        if (width > 2000) EXPECT_LT(stroke.pen.widthF(), width);
                        QPainter cut(&limited);
                        cut.setRenderHint(QPainter::Antialiasing);
                        cut.setTransform(transform);
                        cut.strokePath(stroke.path, stroke.pen);
                        cut.end();
                        EXPECT_LE(Difference(full, limited), 2)
                            << p.what << " dashes " << dash.size() << " join " << join << " width " << width
                            << " scale " << transform.m11() << " limited to " << stroke.pen.widthF();
                    }
}

TEST(WideStroke, LeavesPensThatFitTheSurfaceAsTheyAreAndCutsOthersToWhatReaches)
{
    QPen pen(Qt::black, 40);
    pen.setDashPattern({3, 1});
    const QPainterPath path = Zigzag();
    const CWideStroke::Stroke stroke = CWideStroke::Limited(pen, path, QTransform(), QRectF(0, 0, 64, 48));
    EXPECT_EQ(stroke.pen, pen);
    EXPECT_EQ(stroke.path, path);
    // At a small scale the width that reaches across is more than the
    // toolkit lets a pen's width be set to; the pen is made with it.
    const QPen wide(Qt::black, 5e7, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    const QTransform tiny = QTransform::fromScale(0.001, 0.001);
    const CWideStroke::Stroke cut = CWideStroke::Limited(wide, path, tiny, QRectF(0, 0, 64, 48));
    EXPECT_GT(cut.pen.widthF(), 32768);
    EXPECT_LT(cut.pen.widthF(), 1e6);
    // A cosmetic pen is a device width already.
    QPen cosmetic(Qt::black, 5000);
    cosmetic.setCosmetic(true);
    EXPECT_EQ(CWideStroke::Limited(cosmetic, path, QTransform(), QRectF(0, 0, 64, 48)).pen, cosmetic);
}

TEST(WideStroke, DashesRestartOnEverySubpathFromTheOffset)
{
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(10, 0);
    path.moveTo(0, 5);
    path.lineTo(10, 5);
    const QPainterPath dashes = CWideStroke::Dashes(path, {3, 1}, 1);
    // 0-2, 3-6, 7-10 on each line.
    const QList<QPolygonF> pieces = dashes.toSubpathPolygons();
    ASSERT_EQ(pieces.size(), 6);
    EXPECT_EQ(pieces[0], QPolygonF({QPointF(0, 0), QPointF(2, 0)}));
    EXPECT_EQ(pieces[1], QPolygonF({QPointF(3, 0), QPointF(6, 0)}));
    EXPECT_EQ(pieces[2], QPolygonF({QPointF(7, 0), QPointF(10, 0)}));
    EXPECT_EQ(pieces[3], QPolygonF({QPointF(0, 5), QPointF(2, 5)}));
}

// A freehand line of a width in the millions, as a card file may hold: the
// stroke through the program's graphics comes out as the full width would
// draw it, solid over the whole surface it crosses.
TEST(WideStroke, TheProgramsPenOfAHugeWidthCoversTheSurfaceItCrosses)
{
    QImage image(120, 90, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    Gdiplus::Graphics g(&image);
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    const Gdiplus::Pen pen(Gdiplus::Color(255, 0, 0, 255), 33554432.0f);
    const Gdiplus::PointF points[] = {{10, 10}, {60, 80}, {100, 20}};
    ASSERT_EQ(g.DrawLines(&pen, points, 3), Gdiplus::Ok);
    // The surface lies between the caps' perpendiculars at the two ends.
    EXPECT_EQ(image.pixel(60, 45), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(30, 5), qRgb(0, 0, 255));
}

} // namespace
