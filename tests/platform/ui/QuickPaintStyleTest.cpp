// The tiled style draws every pixel its base style draws.
#include "platform/ui/QuickPaintStyle.h"

#include <QtGui/QAction>
#include <QtGui/QPainter>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyleFactory>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolBar>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Gives a new instance on each call, owned by the caller. The tests need two: one to draw the
// expected picture, and one released to CQuickPaintStyle as its base.
std::unique_ptr<QStyle> Fusion()
{
    return std::unique_ptr<QStyle>(QStyleFactory::create(QStringLiteral("Fusion")));
}

std::unique_ptr<QWidget> ToolBar(Qt::Orientation orientation)
{
    auto bar = std::make_unique<QToolBar>();
    bar->setOrientation(orientation);
    for (int i = 0; i < 12; ++i)
        bar->addAction(QStringLiteral("Tool %1").arg(i));
    return bar;
}

std::unique_ptr<QWidget> ScrollBar(Qt::Orientation orientation, int value)
{
    auto bar = std::make_unique<QScrollBar>(orientation);
    // The range has to come before the value. With the default maximum of 99, a value of 777 would
    // be clamped.
    bar->setRange(0, 1000);
    // Range and page step together set the length of the slider, and the value sets its place in
    // the groove.
    bar->setPageStep(120);
    bar->setValue(value);
    return bar;
}

// Renders the widget off screen through grab, so it need not be shown. setStyle takes no
// ownership, so the style must outlive the widget; the caller creates its styles outside the loop
// for that reason.
QImage Drawn(QWidget& widget, QStyle* style, QSize size)
{
    widget.setStyle(style);
    widget.resize(size);
    return widget.grab().toImage();
}

TEST(QuickPaintStyle, ToolbarsTabFramesAndScrollBarsLookAsTheBaseStyleDrawsThem)
{
    struct WidgetCase {
        const char* name;
        std::function<std::unique_ptr<QWidget>()> make;
        QSize size;
    };
    // The sizes include odd lengths, very short and very long ones, and a bar wider than usual, so
    // that the drawn area is not a neat multiple of one tile. The scroll values put the slider at
    // both ends and between them.
    const WidgetCase cases[] = {
        {"horizontal toolbar", [] { return ToolBar(Qt::Horizontal); }, {746, 35}},
        {"vertical toolbar", [] { return ToolBar(Qt::Vertical); }, {36, 635}},
        {"tab frame", [] { return std::make_unique<QTabWidget>(); }, {235, 613}},
        {"small tab frame", [] { return std::make_unique<QTabWidget>(); }, {90, 95}},
        {"vertical scroll bar at its start", [] { return ScrollBar(Qt::Vertical, 0); }, {17, 600}},
        {"vertical scroll bar", [] { return ScrollBar(Qt::Vertical, 777); }, {17, 601}},
        {"vertical scroll bar at its end", [] { return ScrollBar(Qt::Vertical, 1000); }, {17, 333}},
        {"wide vertical scroll bar", [] { return ScrollBar(Qt::Vertical, 500); }, {40, 500}},
        {"horizontal scroll bar", [] { return ScrollBar(Qt::Horizontal, 123); }, {913, 17}},
    };
    const std::unique_ptr<QStyle> fusion = Fusion();
    CQuickPaintStyle tiled(Fusion().release());
    for (const WidgetCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QWidget> widget = c.make();
        // The same widget is drawn twice, so its content and state are equal and the style is the
        // one difference between the two pictures.
        const QImage expected = Drawn(*widget, fusion.get(), c.size);
        const QImage drawn = Drawn(*widget, &tiled, c.size);
        // Guards the comparison below, since two empty pictures would be equal too. The height may
        // exceed the size asked for when the screen has a device pixel ratio above 1.
        EXPECT_GE(drawn.height(), c.size.height());
        EXPECT_TRUE(drawn == expected);
    }
}

TEST(QuickPaintStyle, MovedScaledAndClippedPaintersDrawTheSame)
{
    struct PainterCase {
        const char* name;
        std::function<void(QPainter&)> set;
    };
    // Tiles are easy to place when one unit is one pixel. Part-pixel moves and scaling break that
    // match, and a clip cuts through the drawing, so these cases would show seams or shifted
    // tiles.
    const PainterCase cases[] = {
        {"plain", [](QPainter&) {}},
        {"moved by whole pixels", [](QPainter& p) { p.translate(7, 13); }},
        {"moved by part of a pixel", [](QPainter& p) { p.translate(0.5, 0.25); }},
        {"scaled", [](QPainter& p) { p.scale(1.5, 0.75); }},
        {"clipped", [](QPainter& p) { p.setClipRect(QRect(30, 50, 200, 170)); }},
    };
    const auto draw = [](QStyle& style, const PainterCase& c) {
        QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        // The transform or clip is set before anything is drawn, so it applies to the frame and to
        // both bars. When scaled, the vertical bar starts at 310 * 1.5 = 465 and falls outside the
        // 400 pixel image, while the horizontal one starts at 250 * 0.75 = 187.5 and stays in it.
        c.set(painter);
        QStyleOptionTabWidgetFrame frame;
        // The frame covers columns 3 to 292 and rows 4 to 243. The clip of columns 30 to 229 and
        // rows 50 to 219 lies wholly inside it, so in that case both bars are cut away.
        frame.rect = QRect(3, 4, 290, 240);
        frame.state = QStyle::State_Enabled;
        style.drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter);
        QStyleOptionToolBar bar;
        bar.rect = QRect(310, 2, 36, 280);
        // Without State_Horizontal the bar is drawn as a vertical one; the flag is added below for
        // the second bar, which reuses the same option.
        bar.state = QStyle::State_Enabled;
        bar.toolBarArea = Qt::LeftToolBarArea;
        style.drawControl(QStyle::CE_ToolBar, &bar, &painter);
        bar.rect = QRect(10, 250, 380, 35);
        bar.state |= QStyle::State_Horizontal;
        bar.toolBarArea = Qt::TopToolBarArea;
        style.drawControl(QStyle::CE_ToolBar, &bar, &painter);
        return image;
    };
    const std::unique_ptr<QStyle> fusion = Fusion();
    CQuickPaintStyle tiled(Fusion().release());
    for (const PainterCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(draw(tiled, c) == draw(*fusion, c));
    }
}

TEST(QuickPaintStyle, StandardPicturesAreTheBaseStylesWhenDrawn)
{
    const std::unique_ptr<QStyle> fusion = Fusion();
    CQuickPaintStyle quick(Fusion().release());
    QToolBar owner;
    QStyleOption option;
    option.initFrom(&owner);
    // The direction differs from the usual left to right, so a picture that depends on it shows
    // whether the option was taken into account.
    option.direction = Qt::RightToLeft;
    // Asking for the pixmap forces the icon to draw, so icons are compared by what they show and
    // not by how they are stored.
    const auto pixels = [](const QIcon& icon, QIcon::Mode mode) {
        return icon.pixmap(QSize(16, 16), mode).toImage();
    };
    // The values of this enumeration are consecutive, so counting from the first to
    // SP_RestoreDefaultsButton covers the pictures between them.
    for (int which = QStyle::SP_TitleBarMenuButton; which <= QStyle::SP_RestoreDefaultsButton; ++which) {
        SCOPED_TRACE(which);
        const auto standard = QStyle::StandardPixmap(which);
        const QIcon expected = fusion->standardIcon(standard, nullptr, &owner);
        const QIcon deferred = quick.standardIcon(standard, nullptr, &owner);
        // Emptiness and sizes are asked before the first pixmap, so the icon has to answer them
        // correctly without having been drawn.
        EXPECT_EQ(deferred.isNull(), expected.isNull());
        EXPECT_EQ(deferred.availableSizes(), expected.availableSizes());
        EXPECT_EQ(pixels(deferred, QIcon::Normal), pixels(expected, QIcon::Normal));
        EXPECT_EQ(pixels(deferred, QIcon::Disabled), pixels(expected, QIcon::Disabled));
        EXPECT_EQ(deferred.name(), expected.name());
        // An option asked with is read when the picture is drawn.
        const QIcon turned = quick.standardIcon(standard, &option, &owner);
        EXPECT_EQ(pixels(turned, QIcon::Normal),
                  pixels(fusion->standardIcon(standard, &option, &owner), QIcon::Normal));
    }
    // A picture added to one is kept with the base's.
    QPixmap red(16, 16);
    // Red is added for the Active mode alone: that mode must then show it, while Normal must still
    // give the base style's picture.
    red.fill(Qt::red);
    QIcon expected = fusion->standardIcon(QStyle::SP_DialogOkButton, nullptr, &owner);
    QIcon deferred = quick.standardIcon(QStyle::SP_DialogOkButton, nullptr, &owner);
    expected.addPixmap(red, QIcon::Active);
    deferred.addPixmap(red, QIcon::Active);
    EXPECT_EQ(pixels(deferred, QIcon::Active), pixels(expected, QIcon::Active));
    EXPECT_EQ(pixels(deferred, QIcon::Normal), pixels(expected, QIcon::Normal));
}

} // namespace
