// The five toolbars, their toggles, and the properties bar.
#include "AppFixture.h"

#include "app/Resource.h"
#include "platform/ui/CommandRouter.h"
#include "platform/ui/CommandTable.h"
#include "platform/ui/DockingPaneBar.h"
#include "platform/ui/FrameToolBar.h"

#include <QtGui/QAction>
#include <QtWidgets/QApplication>

namespace {

using Bars = AppFixture;
using T = CCardCommands;

// Checks areas and floating state even for hidden bars, but compares positions only where the bars
// are visible, because Qt gives a hidden toolbar no current geometry.
void ExpectDefaultArrangement(CMainFrame& frame)
{
    // Qt redoes the window's layout on posted events, so without this pass x() and y() below could
    // still be those from before a bar was moved.
    QApplication::processEvents();
    CFrameToolBar* main = frame.GetToolBar(T::TOOLBAR_MAIN);
    CFrameToolBar* top = frame.GetToolBar(T::TOOLBAR_TOP2);
    CFrameToolBar* left1 = frame.GetToolBar(T::TOOLBAR_LEFT1);
    CFrameToolBar* left2 = frame.GetToolBar(T::TOOLBAR_LEFT2);
    EXPECT_EQ(frame.toolBarArea(main), Qt::TopToolBarArea);
    EXPECT_EQ(frame.toolBarArea(top), Qt::TopToolBarArea);
    EXPECT_EQ(frame.toolBarArea(left1), Qt::LeftToolBarArea);
    EXPECT_EQ(frame.toolBarArea(left2), Qt::LeftToolBarArea);
    EXPECT_EQ(frame.toolBarArea(frame.GetToolBar(T::TOOLBAR_BOTTOM)), Qt::BottomToolBarArea);
    for (CFrameToolBar* bar : {main, top, left1, left2})
        EXPECT_FALSE(bar->isFloating());
    // The text and view bar on the main bar's row, to its right; the two palettes side by side.
    if (main->isVisible() && top->isVisible()) {
        EXPECT_EQ(top->y(), main->y());
        EXPECT_GT(top->x(), main->x());
    }
    // The break before left2 is what starts a second column in the left area. Without it left2
    // would lie below left1 and the x comparison would fail.
    EXPECT_TRUE(frame.toolBarBreak(left2));
    if (left1->isVisible()) {
        EXPECT_GT(left2->x(), left1->x());
    }
}

TEST_F(Bars, TheToolbarsStartInTheirPlacesWithTheirButtons)
{
    ASSERT_TRUE(Start());
    ExpectDefaultArrangement(*Frame());
    // actions() returns separators along with buttons, so the nine counts both kinds.
    EXPECT_EQ(Frame()->GetToolBar(T::TOOLBAR_LEFT2)->actions().size(), 9);
    // QMainWindow's saveState and restoreState match toolbars by object name, so a changed name
    // would cut a bar off from an arrangement saved under the old one.
    EXPECT_EQ(Frame()->GetToolBar(T::TOOLBAR_LEFT1)->objectName(), "ToolBar130");
    EXPECT_EQ(Frame()->GetToolBar(T::TOOLBAR_MAIN)->objectName(), "ToolBar59392");
}

TEST_F(Bars, EveryToggleShowsOrHidesItsBarsAndPutsAllBackInTheirPlaces)
{
    ASSERT_TRUE(Start());
    CMainFrame& frame = *Frame();
    CCommandTable& table = frame.Commands();
    // The user has moved two bars.
    frame.addToolBar(Qt::BottomToolBarArea, frame.GetToolBar(T::TOOLBAR_TOP2));
    frame.addToolBar(Qt::RightToolBarArea, frame.GetToolBar(T::TOOLBAR_LEFT2));

    // This command shows or hides only the main bar, yet the two bars moved above must return as
    // well, which is what the arrangement check after it proves.
    ASSERT_TRUE(frame.Router().Execute(ID_VIEW_MAIN_TOOLBAR));
    // isVisibleTo asks about the bar's own state, so the answer does not depend on whether the
    // frame itself is on screen.
    EXPECT_FALSE(frame.GetToolBar(T::TOOLBAR_MAIN)->isVisibleTo(&frame));
    EXPECT_FALSE(table.Action(ID_VIEW_MAIN_TOOLBAR)->isChecked());
    ExpectDefaultArrangement(frame);

    frame.Router().Execute(ID_VIEW_MAIN_TOOLBAR);
    EXPECT_TRUE(table.Action(ID_VIEW_MAIN_TOOLBAR)->isChecked());

    frame.Router().Execute(ID_VIEW_LEFT_TOOLBARS);
    EXPECT_FALSE(frame.GetToolBar(T::TOOLBAR_LEFT1)->isVisibleTo(&frame));
    EXPECT_FALSE(frame.GetToolBar(T::TOOLBAR_LEFT2)->isVisibleTo(&frame));
    EXPECT_FALSE(table.Action(ID_VIEW_LEFT_TOOLBARS)->isChecked());

    // Hidden and shown again, so the top bar ends as it began and its place beside the main bar
    // can be compared below.
    frame.Router().Execute(ID_VIEW_TOP_TOOLBAR);
    frame.Router().Execute(ID_VIEW_TOP_TOOLBAR);
    EXPECT_TRUE(frame.GetToolBar(T::TOOLBAR_TOP2)->isVisibleTo(&frame));
    frame.Router().Execute(ID_VIEW_BOTTOM_TOOLBAR);
    EXPECT_FALSE(table.Action(ID_VIEW_BOTTOM_TOOLBAR)->isChecked());
    // The left bars are hidden by now, so their x comparison is skipped, but they must still
    // belong to the left area and the hidden bottom bar to the bottom one.
    ExpectDefaultArrangement(frame);
}

TEST_F(Bars, TheArrangementIsKeptButThePropertiesBarIsDockedRightAtEveryStart)
{
    ASSERT_TRUE(Start());
    CDockingPaneBar* properties = Frame()->m_pPropertiesBar;
    ASSERT_NE(properties, nullptr);
    EXPECT_EQ(Frame()->dockWidgetArea(properties), Qt::RightDockWidgetArea);
    EXPECT_EQ(properties->windowTitle(), "Properties");
    // The user moves the arranging bar to the top and the properties bar away.
    Frame()->addToolBar(Qt::TopToolBarArea, Frame()->GetToolBar(T::TOOLBAR_BOTTOM));
    Frame()->addDockWidget(Qt::LeftDockWidgetArea, properties);
    // Floating comes on top of the changed area, so the next start has two departures to undo.
    properties->setFloating(true);
    // Closing writes the settings. The fixture clears them only in its constructor, so the second
    // Start finds what this run saved.
    Stop();

    ASSERT_TRUE(Start());
    // The second start builds a window of its own, so the pointer is fetched again and not carried
    // over.
    properties = Frame()->m_pPropertiesBar;
    EXPECT_EQ(Frame()->toolBarArea(Frame()->GetToolBar(T::TOOLBAR_BOTTOM)), Qt::TopToolBarArea);
    EXPECT_EQ(Frame()->dockWidgetArea(properties), Qt::RightDockWidgetArea);
    EXPECT_FALSE(properties->isFloating());
    EXPECT_TRUE(properties->isVisibleTo(Frame()));
}

TEST_F(Bars, ThePropertiesBarsCloseControlHidesIt)
{
    ASSERT_TRUE(Start());
    Frame()->m_pPropertiesBar->close();
    EXPECT_TRUE(Frame()->m_pPropertiesBar->isHidden());
}

} // namespace
