/*
 * Puts the rulers, corner, caption and navigation strip around a FakeCanvas in one window and
 * checks that they agree with it. The rulers follow the canvas's mapping, so a grab of the whole
 * window must show long ticks and red inch lines in the same pixel columns and rows. The strip
 * passes clicks on to the canvas and the caption. FakeCanvas records the calls it gets, and the
 * frame adds the strip's commands to the same list, so that their order can be compared.
 */
#include "FakeCanvas.h"

#include "document/CardDoc.h"
#include "views/CornerView.h"
#include "views/PanelCaptionView.h"
#include "views/PanelNavView.h"
#include "views/RulerView.h"

#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QGridLayout>

#include <gtest/gtest.h>

namespace {

// The six panes as the card window lays them out: caption and corner above
// the navigation strip and the vertical ruler, the horizontal ruler above the canvas.
struct PaneFrame {
    // Declared before window, so that it outlives the panes made from it.
    CCardDoc doc;
    QWidget window;
    // No delete is needed for this and the panes below: adding them to the layout on window makes
    // window their parent, and it destroys them.
    CPanelCaptionView* caption = new CPanelCaptionView(doc);
    CCornerView* corner = new CCornerView(doc);
    CRulerView* hruler = new CRulerView(doc, true);
    CPanelNavView* nav = new CPanelNavView(doc);
    CRulerView* vruler = new CRulerView(doc, false);
    FakeCanvas* canvas = new FakeCanvas;

    PaneFrame()
    {
        auto* grid = new QGridLayout(&window);
        grid->setContentsMargins(1, 1, 1, 1);
        grid->setSpacing(1);
        grid->addWidget(caption, 0, 0);
        grid->addWidget(corner, 0, 1);
        grid->addWidget(hruler, 0, 2);
        grid->addWidget(nav, 1, 0);
        grid->addWidget(vruler, 1, 1);
        grid->addWidget(canvas, 1, 2);
        grid->setColumnMinimumWidth(1, CRulerView::THICKNESS);
        grid->setRowMinimumHeight(0, CRulerView::THICKNESS);
        caption->setFixedSize(CPanelNavView::WIDTH, CRulerView::THICKNESS);
        corner->setFixedSize(CRulerView::THICKNESS, CRulerView::THICKNESS);
        hruler->SetCanvas(canvas);
        vruler->SetCanvas(canvas);
        nav->SetCanvas(canvas);
        nav->SetCaption(caption);
        QObject::connect(nav, &CPanelNavView::CommandClicked, [this](CPanelNavView::Command command) {
            // The command's value is the index, so the names must stay in the order of
            // CPanelNavView::Command.
            static const char* const kNames[] = {"gallery", "phrase", "picture", "layout", "mail"};
            canvas->calls << QString::fromLatin1(kNames[command]);
        });
        window.resize(700, 620);
        window.show();
        // The ASSERT macros of gtest cannot be used in a constructor, so a window that fails to
        // show is reported here and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // The whole window is grabbed, so that pixels of different panes can be compared in one
    // coordinate system.
    QImage Grab() { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // Window pixel of a widget's local point.
    QPoint At(QWidget* widget, QPoint local) { return widget->mapTo(&window, local); }
};

QPoint Center(const CRect& r)
{
    const CPoint c = r.CenterPoint();
    return {c.x, c.y};
}

bool IsRed(QRgb c)
{
    // Limits rather than exact values let a slightly blended pixel pass; orange is told from red
    // by its green, above 90 against below 60.
    return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60;
}

bool IsBlack(QRgb c)
{
    return qRed(c) < 60 && qGreen(c) < 60 && qBlue(c) < 60;
}

bool IsOrange(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) > 90 && qGreen(c) < 170 && qBlue(c) < 60;
}

} // namespace

TEST(RulerView, LongTicksStandOnTheInchesTheCanvasDraws)
{
    PaneFrame frame;
    for (const float zoom : {0.5f, 1.0f, 3.0f}) {
        frame.canvas->zoom = zoom;
        // Only zoom 3 is scrolled. Inch 1, canvas 150, is then at 150 x 1275 / 525 = 364, less 37,
        // so tick and line belong at pixel 327.
        frame.canvas->scroll = zoom > 2 ? QPoint(37, 91) : QPoint(0, 0);
        frame.hruler->SetScale(true, zoom);
        frame.vruler->SetScale(false, zoom);
        const QImage image = frame.Grab();

        // Horizontal: each long tick lies in the column of a red inch line below it.
        int matched = 0;
        for (const CRulerView::STick& tick : frame.hruler->Ticks()) {
            const QPoint onRuler = frame.At(frame.hruler, QPoint(tick.pixel, 1));
            // Short and long ticks alike must be black at row 16 of the ruler; a long one must be
            // black at row 1 as well.
            ASSERT_TRUE(IsBlack(image.pixel(onRuler.x(), onRuler.y() + 15))) << "zoom " << zoom;
            if (!tick.major) continue;
            EXPECT_TRUE(IsBlack(image.pixel(onRuler))) << "a long tick runs across the ruler";
            // The canvas draws lines from inch 0 to the card's end only, so ticks over the margin
            // have nothing to match.
            if (tick.cardUnits < 0 || tick.cardUnits > frame.canvas->cardWidth) continue;
            const QPoint below = frame.At(frame.canvas, QPoint(0, 5));
            EXPECT_TRUE(IsRed(image.pixel(onRuler.x(), below.y())))
                << "zoom " << zoom << " inch " << tick.cardUnits / 100 << " at " << onRuler.x();
            ++matched;
        }
        // Guards against a loop that passes because no tick was compared.
        EXPECT_GE(matched, 2) << "zoom " << zoom;

        // Vertical: the same with rows.
        matched = 0;
        for (const CRulerView::STick& tick : frame.vruler->Ticks()) {
            if (!tick.major || tick.cardUnits < 0 || tick.cardUnits > frame.canvas->cardHeight) continue;
            const QPoint onRuler = frame.At(frame.vruler, QPoint(1, tick.pixel));
            EXPECT_TRUE(IsBlack(image.pixel(onRuler)));
            const QPoint right = frame.At(frame.canvas, QPoint(5, 0));
            EXPECT_TRUE(IsRed(image.pixel(right.x(), onRuler.y())))
                << "zoom " << zoom << " inch " << tick.cardUnits / 100;
            ++matched;
        }
        EXPECT_GE(matched, 1) << "zoom " << zoom;
    }
}

TEST(RulerView, TicksCountFromTheCardCornerEveryQuarterInch)
{
    PaneFrame frame;
    frame.canvas->zoom = 1.0f;
    frame.canvas->scroll = QPoint(0, 0);
    const auto ticks = frame.hruler->Ticks();
    ASSERT_GE(ticks.size(), 10u);
    // Pixel 0 shows canvas coordinate 0, half a card margin left of the corner.
    EXPECT_EQ(ticks.front().cardUnits, -50);
    for (size_t i = 1; i < ticks.size(); ++i) {
        EXPECT_EQ(ticks[i].cardUnits - ticks[i - 1].cardUnits, CRulerView::TICK_SPACING);
        EXPECT_GT(ticks[i].pixel, ticks[i - 1].pixel);
        // In C++ -50 % 100 is -50, not 0, so the first tick has to be a short one.
        EXPECT_EQ(ticks[i].major, ticks[i].cardUnits % 100 == 0);
    }
}

TEST(RulerView, MarkerFollowsThePointerAndAReleaseLeavesItStanding)
{
    PaneFrame frame;
    // MarkPosition takes canvas pixels while MarkerPixels gives ruler pixels; this is the distance
    // between the two left edges.
    const int offset =
        frame.canvas->mapTo(&frame.window, QPoint()).x() - frame.hruler->mapTo(&frame.window, QPoint()).x();
    frame.hruler->MarkPosition(100, 40, true, false);
    EXPECT_EQ(frame.hruler->MarkerPixels(), std::vector<int>{100 + offset});
    frame.hruler->MarkPosition(120, 40, true, false);
    EXPECT_EQ(frame.hruler->MarkerPixels(), std::vector<int>{120 + offset}) << "the old marker is wiped";
    // The last argument tells of a release: the marker at 130 then stays, and the next move adds
    // one at 150 instead of replacing it.
    frame.hruler->MarkPosition(130, 40, true, true);
    frame.hruler->MarkPosition(150, 40, true, false);
    EXPECT_EQ(frame.hruler->MarkerPixels(), (std::vector<int>{130 + offset, 150 + offset}));

    const QImage image = frame.Grab();
    const QPoint bar = frame.At(frame.hruler, QPoint(150 + offset, 9));
    EXPECT_NE(image.pixel(bar), image.pixel(bar + QPoint(4, 0))) << "the marker bar is drawn";

    frame.hruler->SetScale(true, 0.75f);
    EXPECT_TRUE(frame.hruler->MarkerPixels().empty()) << "a rescale repaints the ruler clean";
}

TEST(PanelNavView, ClickingPanelThreeSwitchesCanvasCaptionAndMark)
{
    PaneFrame frame;
    const QPoint three = Center(CPanelNavView::PanelRect(3));
    QTest::mouseClick(frame.nav, Qt::LeftButton, {}, three);
    EXPECT_EQ(frame.nav->Panel(), 3);
    EXPECT_EQ(frame.canvas->currentPanel, 3);
    EXPECT_EQ(frame.caption->Panel(), 3);
    EXPECT_EQ(frame.canvas->calls, (QStringList{QStringLiteral("panel 3"), QStringLiteral("activate")}));

    const QImage image = frame.Grab();
    const CRect r3 = CPanelNavView::PanelRect(3);
    const CRect r1 = CPanelNavView::PanelRect(1);
    // The mark is an orange edge: looked for 20 pixels down the button's left side, it must be on
    // 3 and not on 1, the starting panel.
    EXPECT_TRUE(IsOrange(image.pixel(frame.At(frame.nav, QPoint(r3.left, r3.top + 20)))));
    EXPECT_FALSE(IsOrange(image.pixel(frame.At(frame.nav, QPoint(r1.left, r1.top + 20)))));
}

TEST(PanelNavView, OnAFlatCardTheThirdAndFourthPlacesIgnoreClicks)
{
    PaneFrame frame;
    // The layout changes after the panes were made and without a word to them, so the strip has to
    // look it up when it is clicked and painted.
    frame.doc.m_nLayout = LAYOUT_FLAT;
    // Panel 2 is chosen first, so that an ignored click can be told from a return to the starting
    // panel 1.
    QTest::mouseClick(frame.nav, Qt::LeftButton, {}, Center(CPanelNavView::PanelRect(2)));
    ASSERT_EQ(frame.nav->Panel(), 2);
    for (int place : {3, 4}) {
        QTest::mouseClick(frame.nav, Qt::LeftButton, {}, Center(CPanelNavView::PanelRect(place)));
        EXPECT_EQ(frame.nav->Panel(), 2);
        EXPECT_EQ(frame.canvas->currentPanel, 2) << "the current panel is applied again";
    }
    EXPECT_EQ(frame.caption->Panel(), 2);
    EXPECT_EQ(CFoldLayouts::PanelName(LAYOUT_FLAT, 2), CFoldLayouts::PanelName(4))
        << "the second panel of a flat card is its back";
    // Nothing is drawn where the missing buttons would be.
    const QImage image = frame.Grab();
    const CRect r3 = CPanelNavView::PanelRect(3);
    const QRgb background = image.pixel(frame.At(frame.nav, QPoint(r3.left + 5, r3.top + 5)));
    EXPECT_EQ(QColor(background), QColor(0xC0, 0xFA, 0xFA));
}

TEST(PanelNavView, CommandButtonsRunBeforeThePanelIsApplied)
{
    PaneFrame frame;
    struct Case {
        CRect rect;
        const char* call;
    };
    for (const Case c :
         {Case{CPanelNavView::GalleryRect(), "gallery"}, Case{CPanelNavView::PhraseRect(), "phrase"},
          Case{CPanelNavView::PictureRect(), "picture"}, Case{CPanelNavView::LayoutRect(), "layout"},
          Case{CPanelNavView::MailRect(), "mail"}}) {
        // Starts each button with an empty record, since the clicks before it also logged their
        // panel and activate calls.
        frame.canvas->calls.clear();
        QTest::mouseClick(frame.nav, Qt::LeftButton, {}, Center(c.rect));
        EXPECT_EQ(frame.canvas->calls, (QStringList{QString::fromLatin1(c.call), QStringLiteral("panel 1"),
                                                    QStringLiteral("activate")}));
    }
    frame.canvas->calls.clear();
    QTest::mouseClick(frame.nav, Qt::LeftButton, {}, QPoint(70, 470));
    EXPECT_EQ(frame.canvas->calls, (QStringList{QStringLiteral("panel 1"), QStringLiteral("activate")}))
        << "an empty spot re-applies the current panel";
}

TEST(PanelCaptionView, ShowsThePanelNameOnWhite)
{
    PaneFrame frame;
    // Counts the pixels darker than mid grey, which on the white caption are those of the
    // lettering.
    auto darkPixels = [&] {
        const QImage image = frame.caption->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += qGray(image.pixel(x, y)) < 128;
        return count;
    };
    EXPECT_GT(darkPixels(), 10);
    // 0 and 5 lie just outside panels 1 to 4 and leave the caption without text.
    for (int panel : {0, 5}) {
        frame.caption->SetPanel(panel);
        EXPECT_EQ(darkPixels(), 0) << panel;
    }
    EXPECT_EQ(CFoldLayouts::PanelName(4), QStringLiteral("Back"));
}

TEST(PanelNavView, TheHandCursorShowsOverCommandButtonsOnly)
{
    PaneFrame frame;
    QTest::mouseMove(frame.nav, Center(CPanelNavView::LayoutRect()));
    EXPECT_EQ(frame.nav->cursor().shape(), Qt::PointingHandCursor);
    // Panel buttons take clicks too, yet they keep the arrow.
    QTest::mouseMove(frame.nav, Center(CPanelNavView::PanelRect(1)));
    EXPECT_EQ(frame.nav->cursor().shape(), Qt::ArrowCursor);
}
