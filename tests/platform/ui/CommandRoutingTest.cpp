// The command table and its routing: the first target along the route that
// handles a command runs it, update handlers decide enable, check and text,
// and a command nobody handles is disabled.
#include "platform/ui/CmdTarget.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/CommandRouter.h"
#include "platform/ui/CommandTable.h"

#include <QtGui/QAction>
#include <gtest/gtest.h>

#include <vector>

namespace {

enum { ID_A = 1, ID_B, ID_C, ID_D };

struct RouteFixture : ::testing::Test {
    RouteFixture() : router(table, [this] { return std::vector<CCmdTarget*>{view, &document, &frame}; })
    {
        for (const int id : {ID_A, ID_B, ID_C, ID_D})
            table.Add({id, QStringLiteral("Item"), {}, {}, false, {}});
    }

    CCommandTable table;
    CCmdTarget viewTarget;
    CCmdTarget* view = &viewTarget;
    CCmdTarget document;
    CCmdTarget frame;
    CCommandRouter router;
    std::vector<QString> ran;
};

TEST_F(RouteFixture, TheFirstTargetThatHandlesACommandRunsIt)
{
    document.OnCommand(ID_A, [this] { ran.push_back("document"); });
    frame.OnCommand(ID_A, [this] { ran.push_back("frame"); });
    frame.OnCommand(ID_B, [this] { ran.push_back("frame"); });

    router.UpdateAll(); // a disabled action cannot be triggered
    table.Action(ID_A)->trigger();
    EXPECT_TRUE(router.Execute(ID_B));
    EXPECT_FALSE(router.Execute(ID_C));
    EXPECT_EQ(ran, (std::vector<QString>{"document", "frame"}));

    // Without a view the route starts at the document.
    view = nullptr;
    viewTarget.OnCommand(ID_B, [this] { ran.push_back("view"); });
    router.Execute(ID_B);
    EXPECT_EQ(ran.back(), "frame");
}

TEST_F(RouteFixture, UpdateHandlersSetEnableCheckAndTextAndUnhandledCommandsAreDisabled)
{
    bool checked = true;
    viewTarget.OnCommand(
        ID_A, [] {},
        [&checked](CCmdUI& ui) {
            ui.SetCheck(checked ? 1 : 0);
            ui.SetText(QStringLiteral("Checked item"));
        });
    document.OnCommand(ID_B, [] {});
    // An update handler alone decides the state; the frame's handler runs the command.
    document.OnUpdateCommand(ID_C, [](CCmdUI& ui) { ui.Enable(false); });
    frame.OnCommand(ID_C, [] {});

    router.UpdateAll();
    EXPECT_TRUE(table.Action(ID_A)->isEnabled());
    EXPECT_TRUE(table.Action(ID_A)->isChecked());
    EXPECT_EQ(table.Action(ID_A)->text(), "Checked item");
    EXPECT_TRUE(table.Action(ID_B)->isEnabled());
    EXPECT_FALSE(table.Action(ID_C)->isEnabled());
    EXPECT_FALSE(table.Action(ID_D)->isEnabled());

    checked = false;
    router.Execute(ID_A); // a command refreshes every state afterwards
    EXPECT_FALSE(table.Action(ID_A)->isChecked());

    // A checked command whose handler is gone (the last card closed) is
    // neither enabled nor shown pressed.
    checked = true;
    router.UpdateAll();
    view = nullptr;
    router.UpdateAll();
    EXPECT_FALSE(table.Action(ID_A)->isEnabled());
    EXPECT_FALSE(table.Action(ID_A)->isChecked());
}

TEST(CommandTable, ActionsStartDisabledAndCarryTheirTexts)
{
    CCommandTable table;
    const QKeySequence save(QKeySequence::Save), keep(Qt::CTRL | Qt::Key_K);
    QAction* action =
        table.Add({7, QStringLiteral("&Save..."), QStringLiteral("Saves"), {save, keep}, false, {}});
    EXPECT_FALSE(action->isEnabled());
    EXPECT_EQ(action->toolTip(), "Save");
    EXPECT_EQ(action->statusTip(), "Saves");
    EXPECT_EQ(action->shortcut(), save);
    EXPECT_EQ(action->shortcuts(), (QList<QKeySequence>{save, keep}));
    EXPECT_EQ(table.Action(7), action);
    EXPECT_EQ(table.Action(8), nullptr);
    EXPECT_EQ(table.Ids(), QList<int>{7});
    // A key that a view takes itself is named after a tab, and left out of the tip.
    QAction* clear = table.Add({9, QStringLiteral("&Delete\tDel"), QStringLiteral("Deletes"), {}, false, {}});
    EXPECT_EQ(clear->toolTip(), "Delete");
    EXPECT_TRUE(clear->shortcut().isEmpty());
}

} // namespace
