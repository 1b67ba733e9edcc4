// The status bar's panes and the progress control in pane 0.
#include "AppFixture.h"

#include "app/Resource.h"
#include "platform/ui/CommandRouter.h"
#include "platform/ui/FrameStatusBar.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QApplication>

namespace {

using Progress = AppFixture;

// A control that has no window yet must accept the whole set of calls quietly, so code that
// reports progress need not ask first. Reposition answers false because there is nothing to place.
TEST_F(Progress, WithoutAWindowNothingHappens)
{
    CStatusProgressCtrl progress;
    progress.SetPos(3);
    progress.StepIt();
    progress.Clear();
    EXPECT_FALSE(progress.HasWindow());
    EXPECT_FALSE(progress.Reposition());
}

TEST_F(Progress, TheStatusBarHasSixPanesWithTheirWidths)
{
    ASSERT_TRUE(Start());
    // Lets the pending layout run first; the pane rectangles are measured below.
    QApplication::processEvents();
    CFrameStatusBar* bar = Frame()->GetStatusBar();
    ASSERT_EQ(bar->GetCount(), 6);
    EXPECT_EQ(bar->GetItemRect(STATUS_PANE_POSITION).width(), 110);
    EXPECT_EQ(bar->GetItemRect(STATUS_PANE_SIZE).width(), 80);
    EXPECT_EQ(bar->GetItemRect(STATUS_PANE_ZOOM).width(), 80);
    // The command's index and the pane constant must agree, since panes are addressed by both.
    EXPECT_EQ(bar->CommandToIndex(ID_INDICATOR_ZOOM), STATUS_PANE_ZOOM);
    Frame()->SetStatusPaneText(STATUS_PANE_ZOOM, QStringLiteral("75%"));
    EXPECT_EQ(bar->GetPaneText(STATUS_PANE_ZOOM), "75%");

    // The card's panes are emptied when the last card closes.
    Frame()->SetStatusPaneText(STATUS_PANE_POSITION, QStringLiteral("Pos 1, 2"));
    Frame()->SetStatusPaneText(STATUS_PANE_SIZE, QStringLiteral("3 x 4"));
    ASSERT_TRUE(Frame()->Router().Execute(ID_FILE_CLOSE));
    // The panes are emptied in work that is deferred by the close, so it has to run before they
    // are read.
    ProcessDeferred();
    for (const int pane : {STATUS_PANE_POSITION, STATUS_PANE_SIZE, STATUS_PANE_ZOOM})
        EXPECT_TRUE(bar->GetPaneText(pane).isEmpty()) << pane << bar->GetPaneText(pane).toStdString();
}

TEST_F(Progress, ShowsInPaneZeroRightOfItsTextWhileWorkRunsAndClearsToTheIdleText)
{
    ASSERT_TRUE(Start());
    QApplication::processEvents();
    CStatusProgressCtrl& progress = Frame()->m_wndProgress;
    ASSERT_TRUE(progress.HasWindow());
    EXPECT_FALSE(progress.GetWindow()->isVisible());

    // The first step is enough to show the hidden bar, and it starts counting at 1.
    ASSERT_TRUE(Frame()->StepProgress());
    QProgressBar* window = progress.GetWindow();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->value(), 1);
    CFrameStatusBar* bar = Frame()->GetStatusBar();
    EXPECT_EQ(bar->GetPaneText(0), progress.m_strPaneText);

    // Right of the text and four blanks, half of the rest, a tenth of the height in at top and bottom.
    const QRect pane = bar->GetItemRect(0);
    const QFontMetrics metrics(bar->font());
    const int left = pane.left() + metrics.horizontalAdvance(progress.m_strPaneText) +
                     4 * metrics.horizontalAdvance(QLatin1Char(' '));
    // One past the last pixel, unlike QRect::right(), so that right - left is the full width left
    // over.
    const int right = pane.left() + pane.width();
    // Written with the same integer steps as the placement, so rounding agrees. With 301 pixels
    // left over, 50 * 301 / 100 is 150, which leaves a width of 151.
    const int width = (right - left) - (100 - 50) * (right - left) / 100;
    // The inset is cut to whole pixels before it is doubled: a pane 22 high gives 2 at the top and
    // 2 at the bottom, so the bar is 18 high.
    const QRect expected(left, pane.top() + pane.height() / 10, width,
                         pane.height() - 2 * (pane.height() / 10));
    EXPECT_EQ(window->geometry(), expected);
    // The control remembers the rectangle it last applied.
    EXPECT_EQ(progress.m_rcPlaced, expected);

    // A wider window places it again.
    Frame()->resize(Frame()->width() + 200, Frame()->height());
    QApplication::processEvents();
    EXPECT_GT(window->geometry().width(), expected.width());

    progress.SetPos(6);
    EXPECT_EQ(window->value(), 6);
    progress.Clear();
    EXPECT_FALSE(window->isVisible());
    // Clearing also puts the idle text back, with one blank behind it.
    EXPECT_EQ(bar->GetPaneText(0), CFrameStatusBar::IdleMessage() + QLatin1Char(' '));
}

// With no text the four blanks are dropped as well, so nothing is left in front of the bar. At 100
// percent the part taken off is (100 - 100) * rest / 100 = 0, and the bar fills the pane to its
// right edge.
TEST_F(Progress, AnEmptyMessagePutsTheBarAtThePanesLeftEdge)
{
    ASSERT_TRUE(Start());
    QApplication::processEvents();
    CStatusProgressCtrl& progress = Frame()->m_wndProgress;
    // Text and percentage are changed before SetPos, which shows the bar and places it with them.
    progress.m_strPaneText.clear();
    progress.m_nWidthPercent = 100;
    progress.SetPos(2);
    const QRect pane = Frame()->GetStatusBar()->GetItemRect(0);
    EXPECT_EQ(progress.GetWindow()->geometry().left(), pane.left());
    EXPECT_EQ(progress.GetWindow()->geometry().right(), pane.right());
}

// LongWork marks the frame as busy for as long as it lives. A close in that time is refused but
// remembered, and PumpMessages turns from true to false to tell the work about it.
TEST_F(Progress, ClosingDuringLongWorkWaitsUntilTheWorkHasEnded)
{
    ASSERT_TRUE(Start());
    {
        CMainFrame::LongWork work(*Frame());
        EXPECT_TRUE(PumpMessages());
        EXPECT_FALSE(Frame()->close());
        EXPECT_TRUE(Frame()->isVisible());
        EXPECT_TRUE(Frame()->IsCloseRequested());
        EXPECT_FALSE(PumpMessages()); // the work may stop early
        EXPECT_TRUE(Frame()->isVisible());
    }
    // The remembered close is carried out from the event loop once the LongWork object is gone, so
    // the loop has to run before the window is checked.
    QApplication::processEvents();
    EXPECT_FALSE(Frame()->isVisible());
}

} // namespace
