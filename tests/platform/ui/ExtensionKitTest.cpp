// The bar kit: toolbar pictures from a strip, status panes, the docking
// pane's close control and the colour-picker button.
#include "platform/ui/CmdTarget.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/ColorPickerButton.h"
#include "platform/ui/CommandRouter.h"
#include "platform/ui/CommandTable.h"
#include "platform/ui/DockingPaneBar.h"
#include "platform/ui/FrameStatusBar.h"
#include "platform/ui/FrameToolBar.h"
#include "platform/ui/PopupMenuWnd.h"
#include "platform/ui/ScriptedCommonDialogs.h"

#include <QtCore/QPointer>
#include <QtGui/QAction>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>
#include <gtest/gtest.h>

namespace {

TEST(FrameToolBar, CutsTheStripIntoPicturesWithTheKeyColourTransparent)
{
    // The strip is 32 by 16 pixels, which makes two cells of 16 by 16. One marked pixel in each
    // tells them apart.
    QImage strip(32, 16, QImage::Format_RGB32);
    strip.fill(qRgb(192, 192, 192));
    strip.setPixel(3, 4, qRgb(255, 0, 0));
    // Column 21 of the strip is column 5 of the second cell, the place where the blue pixel is
    // looked for below.
    strip.setPixel(16 + 5, 6, qRgb(0, 0, 255));
    CCommandTable table;
    table.Add({1, QStringLiteral("One"), {}, {}, false, {}});
    table.Add({2, QStringLiteral("Two"), {}, {}, false, {}});

    QMainWindow frame;
    auto* bar = new CFrameToolBar;
    ASSERT_TRUE(bar->Create(QStringLiteral("Bar"), frame, 0xE800));
    // An id of 0 is a separator and uses no cell, so this list needs three pictures from a strip
    // that has two, and the load is refused.
    EXPECT_FALSE(bar->LoadToolBar(strip, 0xC0C0C0, {1, 0, 2, 2}, table)); // three buttons, two cells
    ASSERT_TRUE(bar->LoadToolBar(strip, 0xC0C0C0, {1, 0, 2}, table));
    // The object name carries the bar's id in decimal: 0xE800 is 59392.
    EXPECT_EQ(bar->objectName(), "ToolBar59392");
    // Two buttons and the separator make three actions, so nothing of the refused load is left in
    // the bar.
    EXPECT_EQ(bar->actions().size(), 3);

    // Command 2 is third in the list but takes the second cell, because the separator before it is
    // skipped. ARGB32 makes the alpha readable.
    const QImage second =
        table.Action(2)->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(second.pixel(0, 0)), 0);
    // qRgb sets alpha to 255, so this also checks that a pixel of another colour than the key
    // stays opaque.
    EXPECT_EQ(second.pixel(5, 6), qRgb(0, 0, 255));
}

TEST(FrameStatusBar, PanesHaveTheirWidthsAndTexts)
{
    QMainWindow frame;
    auto* bar = new CFrameStatusBar;
    ASSERT_TRUE(bar->Create(frame, 0xE801));
    ASSERT_TRUE(bar->SetIndicators({0, 130, 0xE705}));
    bar->SetPaneInfo(1, 130, SBPS_NORMAL, 110);
    bar->SetPaneInfo(2, 0xE705, SBPS_NORMAL, 80);
    // The panes get their rectangles from a layout, so the frame is given a size, shown and its
    // events processed before any rectangle is asked for.
    frame.resize(800, 400);
    frame.show();
    QApplication::processEvents();

    // Pane 0 has had no text set, so it shows the idle message.
    EXPECT_EQ(bar->GetPaneText(0), CFrameStatusBar::IdleMessage());
    bar->SetPaneText(1, QStringLiteral("12, 34"));
    EXPECT_EQ(bar->GetPaneText(1), "12, 34");
    EXPECT_EQ(bar->GetItemRect(1).width(), 110);
    EXPECT_EQ(bar->GetItemRect(2).width(), 80);
    EXPECT_LT(bar->GetItemRect(0).right(), bar->GetItemRect(1).left());
    EXPECT_EQ(bar->CommandToIndex(0xE705), 2);
    EXPECT_EQ(bar->CommandToIndex(5), -1);
}

// Counts the calls that arrive through the virtual function and then passes them to the base, so
// that the bar's own handling of a close still takes place.
class ClosingBar : public CDockingPaneBar {
public:
    int closes = 0;

protected:
    void OnCloseBar() override
    {
        ++closes;
        CDockingPaneBar::OnCloseBar();
    }
};

TEST(DockingPaneBar, TheCloseControlReachesTheDerivedBarAndHidesIt)
{
    QMainWindow frame;
    auto* bar = new ClosingBar;
    bar->Create(QStringLiteral("Pane"), frame, 123);
    frame.addDockWidget(Qt::RightDockWidgetArea, bar);
    bar->SetSizes(QSize(225, 300), QSize(235, 850), QSize(225, 355));
    frame.show();
    QApplication::processEvents();

    // Of the three sizes given above, the middle one is the preferred size that the layout asks
    // for.
    EXPECT_EQ(bar->sizeHint(), QSize(235, 850));
    bar->close();
    EXPECT_EQ(bar->closes, 1);
    EXPECT_TRUE(bar->isHidden());
    EXPECT_EQ(frame.dockWidgetArea(bar), Qt::RightDockWidgetArea); // hidden, not gone
}

TEST(ColorPickerButton, ReportsTheChoiceWithItsTag)
{
    CScriptedCommonDialogs dialogs;
    CColorPickerButton button;
    button.EnableAutomaticEntry(true);
    button.SetAutomaticColor(RGB(0, 0, 255));
    button.SetColor(RGB(10, 20, 30));
    button.SetTag(3);
    QList<std::pair<int, int>> chosen;
    // The list is captured by reference and the signal arrives during Choose, so both calls below
    // have filled it by the time it is read.
    QObject::connect(&button, &CColorPickerButton::ColorChosen, [&chosen](int color, int tag) {
        chosen.append({color, tag});
    });

    button.Choose(CColorPickerButton::AUTOMATIC);
    EXPECT_TRUE(button.IsAutomatic());
    // The button holds the automatic state apart from the colour: GetColor resolves it to the blue
    // set above, while the signal reports -1.
    EXPECT_EQ(button.GetColor(), RGB(0, 0, 255));
    button.Choose(int(RGB(255, 0, 0)));
    EXPECT_EQ(button.GetColor(), RGB(255, 0, 0));
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_EQ(chosen[0], std::make_pair(-1, 3));
    EXPECT_EQ(chosen[1], std::make_pair(int(RGB(255, 0, 0)), 3));
    EXPECT_EQ(CColorPickerButton::PaletteColors().size(), 40);
}

TEST(PopupMenuWnd, RunsTheUpdateHandlersBeforeItShowsAndFreesItselfOnceClosed)
{
    CCommandTable table;
    for (const int id : {1, 2, 3})
        table.Add({id, QStringLiteral("Item"), {}, {}, false, {}});
    // The owner handles 1 and 3 and leaves 2 without a handler, and the update handler of 3
    // disables it. The submenu, made of 2 and 3, therefore has nothing that can run.
    CCmdTarget owner;
    owner.OnCommand(1, [] {});
    owner.OnCommand(
        3, [] {}, [](CCmdUI& ui) { ui.Enable(false); });
    CCommandRouter router(table, [&owner] { return std::vector<CCmdTarget*>{&owner}; });
    QWidget window;

    // The menu deletes itself, so the test holds a QPointer, which turns null when that happens,
    // and does not delete the menu.
    QPointer<CPopupMenuWnd> menu = new CPopupMenuWnd;
    ASSERT_TRUE(menu->LoadMenu(
        window,
        {CMenuItem::Command(1), CMenuItem::Separator(),
         CMenuItem::Popup(QStringLiteral("More"), {CMenuItem::Command(2), CMenuItem::Command(3)})},
        table, router));
    // The update handlers run inside this call, which is why the table's actions can be checked
    // straight after it.
    menu->ShowAt(QPoint(10, 10));
    EXPECT_TRUE(table.Action(1)->isEnabled());
    EXPECT_FALSE(table.Action(3)->isEnabled());
    const QList<QAction*> items = menu->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_FALSE(items[2]->isEnabled()); // nothing in the submenu can run
    menu->close();
    // The deletion is deferred so that a closing menu is not destroyed under its own call. With no
    // event loop running, it has to be delivered here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(menu.isNull());
}

} // namespace
