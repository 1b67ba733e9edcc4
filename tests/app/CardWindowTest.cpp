// The card window with its six panes, and the commands as a card opens and closes.
#include "AppFixture.h"

#include "app/ChildFrame.h"
#include "app/Resource.h"
#include "app/ThinSplitterWnd.h"
#include "controls/InPlaceEdit.h"
#include "elements/RectElement.h"
#include "elements/TextElement.h"
#include "output/CardLayoutDlg.h"
#include "output/MailPictureDlg.h"
#include "platform/ui/CommandRouter.h"
#include "platform/ui/CommandTable.h"
#include "platform/ui/DocManager.h"
#include "platform/ui/FrameMenuBar.h"
#include "platform/ui/FrameStatusBar.h"
#include "platform/ui/FrameToolBar.h"
#include "views/CanvasView.h"
#include "views/PanelCaptionView.h"
#include "views/PanelNavView.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QRadioButton>

#include <QtTest/QTest>

#include <map>
#include <set>

namespace {

using CardWindow = AppFixture;

// Null when no card window is active or the active window is of another class, so tests check the
// result before using it where a card should be open.
CChildFrame* ActiveChild(CMainFrame& frame)
{
    return qobject_cast<CChildFrame*>(frame.MDIGetActive());
}

// Walks the menu tree depth first, leaving out separators and the popups' own ids. It adds to what
// the set already holds, so several menus can be gathered in one set, and an id found in two
// places counts once.
void CollectIds(const QList<CMenuItem>& items, std::set<int>& ids)
{
    for (const CMenuItem& item : items) {
        if (item.IsPopup())
            CollectIds(item.items, ids);
        else if (!item.IsSeparator())
            ids.insert(item.id);
    }
}

TEST_F(CardWindow, OpensMaximisedWithItsPanesInTheirSizesAndTheCanvasActive)
{
    ASSERT_TRUE(Start());
    CChildFrame* child = ActiveChild(*Frame());
    ASSERT_NE(child, nullptr);
    // The panes get their final sizes only once the pending layout events have run.
    QApplication::processEvents();
    EXPECT_TRUE(child->isMaximized());
    EXPECT_EQ(child->GetActiveView(), child->GetPane(CChildFrame::PANE_CANVAS));
    // The canvas is reached both by its pane constant and by row 1, column 2; both must give the
    // same view.
    EXPECT_EQ(child->GetPane(CChildFrame::PANE_CANVAS), child->GetPane(1, 2));
    EXPECT_EQ(child->GetPane(1, 2)->GetDocument(), ActiveCard());

    // Run before and after the resize. The first two columns are 80 and 20 wide and the first row
    // 20 high; the sizes that may change are only compared with their neighbours, so the caption
    // stays as wide as the canvas.
    const auto expectFixedPanes = [child] {
        EXPECT_EQ(child->GetPane(0, 0)->size(), QSize(80, 20));
        EXPECT_EQ(child->GetPane(0, 1)->size(), QSize(20, 20));
        EXPECT_EQ(child->GetPane(0, 2)->height(), 20);
        EXPECT_EQ(child->GetPane(1, 0)->width(), 80);
        EXPECT_EQ(child->GetPane(1, 1)->width(), 20);
        EXPECT_EQ(child->GetPane(0, 2)->width(), child->GetPane(1, 2)->width());
        EXPECT_EQ(child->GetPane(1, 1)->height(), child->GetPane(1, 2)->height());
    };
    expectFixedPanes();
    const QSize canvas = child->GetPane(1, 2)->size();
    Frame()->resize(Frame()->width() + 100, Frame()->height() + 60);
    QApplication::processEvents();
    expectFixedPanes();
    // The fixed row and columns take none of the growth, so all 100 units of width and 60 of
    // height go to the canvas.
    EXPECT_EQ(child->GetPane(1, 2)->size(), canvas + QSize(100, 60));
}

TEST_F(CardWindow, CommandsFollowTheOpenCard)
{
    ASSERT_TRUE(Start());
    CMainFrame& frame = *Frame();
    CCommandTable& table = frame.Commands();
    frame.Router().UpdateAll();
    // The number of top-level entries tells which menu is in place: the card menu here, the main
    // menu after the card has closed.
    EXPECT_EQ(frame.GetMenuBar()->actions().size(), CCardCommands::CardMenu().size());
    EXPECT_TRUE(table.Action(ID_FILE_SAVE)->isEnabled());
    EXPECT_TRUE(table.Action(ID_TOOL_SELECT)->isChecked());
    // Commands whose work is not there yet stay disabled.
    EXPECT_FALSE(table.Action(ID_EDIT_CUT)->isEnabled());

    ASSERT_TRUE(frame.Router().Execute(ID_TOOL_STAR));
    EXPECT_EQ(ActiveCard()->m_nCurrentTool, KIND_STAR);
    // Read with no UpdateAll in between, so running the command must itself bring the check marks
    // up to date.
    EXPECT_TRUE(table.Action(ID_TOOL_STAR)->isChecked());
    EXPECT_FALSE(table.Action(ID_TOOL_SELECT)->isChecked());

    ASSERT_TRUE(frame.Router().Execute(ID_FILE_CLOSE));
    // A window removed with deleteLater can outlive a plain processEvents; ProcessDeferred
    // delivers that deletion too, so the states below are those without a card.
    ProcessDeferred();
    frame.Router().UpdateAll();
    EXPECT_EQ(frame.GetMenuBar()->actions().size(), CCardCommands::MainMenu().size());
    EXPECT_FALSE(table.Action(ID_FILE_SAVE)->isEnabled());
    EXPECT_FALSE(table.Action(ID_TOOL_STAR)->isEnabled());
    // New needs no open card, unlike Save and the tools.
    EXPECT_TRUE(table.Action(ID_FILE_NEW)->isEnabled());
}

TEST_F(CardWindow, EveryPlacedCommandIsInTheTableAndEveryCommandIsPlaced)
{
    ASSERT_TRUE(Start());
    std::set<int> placed;
    CollectIds(CCardCommands::CardMenu(), placed);
    // Everything outside the card menu: the menu shown without a card, the two popups and the
    // toolbars. It is kept apart so that each of these ids can be looked up in the card menu.
    std::set<int> elsewhere;
    CollectIds(CCardCommands::MainMenu(), elsewhere);
    CollectIds(CCardCommands::SelectionPopup(), elsewhere);
    CollectIds(CCardCommands::CanvasPopup(), elsewhere);
    for (int bar = 0; bar < CCardCommands::TOOLBAR_COUNT; ++bar) {
        // An id of 0 in a button list stands for no command and is left out.
        for (const int id : CCardCommands::ToolbarButtons(CCardCommands::Toolbar(bar)))
            if (id != 0) elsewhere.insert(id);
    }
    // The first and third loops together make the card menu and the table hold exactly the same
    // ids; the second allows no command that is only on a popup, a toolbar or the main menu.
    const QList<int> ids = Frame()->Commands().Ids();
    for (const int id : placed)
        EXPECT_TRUE(ids.contains(id)) << id;
    for (const int id : elsewhere)
        EXPECT_TRUE(placed.count(id) == 1) << id << " is not in the menus";
    for (const int id : ids)
        EXPECT_TRUE(placed.count(id) == 1) << id << " is in no menu";
    // Every toolbar button has its picture.
    for (int bar = 0; bar < CCardCommands::TOOLBAR_COUNT; ++bar) {
        for (QAction* action : Frame()->GetToolBar(CCardCommands::Toolbar(bar))->actions()) {
            // Separators are actions too, but they carry no picture.
            if (!action->isSeparator()) {
                EXPECT_FALSE(action->icon().isNull()) << action->text().toStdString();
            }
        }
    }
}

TEST_F(CardWindow, EveryShortcutBelongsToOneCommand)
{
    ASSERT_TRUE(Start());
    QApplication::processEvents();
    // Maps each key to the texts of all the actions that take it. A list of two or more is a
    // clash, and the failure message then names the actions.
    std::map<QString, QStringList> owners;
    std::set<QAction*> commands;
    for (const int id : Frame()->Commands().Ids()) {
        QAction* action = Frame()->Commands().Action(id);
        commands.insert(action);
        // All the keys of an action are taken, not only its first, since a clash on a second key
        // is just as bad.
        for (const QKeySequence& key : action->shortcuts())
            owners[key.toString()] << action->text();
    }
    // Nothing else in the window (the card window's own menu) takes a key of a command.
    for (QAction* action : Frame()->findChildren<QAction*>()) {
        // The search through the window can also find the table's own actions. They were counted
        // above, and counting them twice would report every key as a clash.
        if (commands.count(action) != 0) continue;
        for (const QKeySequence& key : action->shortcuts())
            owners[key.toString()] << action->text();
    }
    for (const auto& [key, actions] : owners)
        EXPECT_EQ(actions.size(), 1) << key.toStdString() << ": " << actions.join(u',').toStdString();

    // Ctrl+W closes the card.
    QWidget* canvas = ActiveChild(*Frame())->GetPane(CChildFrame::PANE_CANVAS);
    // The key is pressed with the focus in the canvas, so the shortcut has to work from where a
    // card is edited.
    canvas->setFocus();
    QTest::keyClick(canvas, Qt::Key_W, Qt::ControlModifier);
    ProcessDeferred();
    // The card was never changed, so it closes without a question, and no document stays open.
    EXPECT_EQ(app->GetDocManager()->GetOpenDocumentCount(), 0);
}

// The usual keys hold whichever desktop the program runs on: some of Qt's
// standard keys (Save As among them) exist only under a few desktops.
TEST_F(CardWindow, TheUsualKeysHoldOnEveryDesktop)
{
    ASSERT_TRUE(Start());
    const struct {
        int id;
        const char* key;
    } cases[] = {
        {ID_FILE_NEW, "Ctrl+N"},  {ID_FILE_OPEN, "Ctrl+O"},          {ID_FILE_CLOSE, "Ctrl+W"},
        {ID_FILE_SAVE, "Ctrl+S"}, {ID_FILE_SAVE_AS, "Ctrl+Shift+S"}, {ID_FILE_PRINT, "Ctrl+P"},
        {ID_APP_EXIT, "Ctrl+Q"},  {ID_EDIT_UNDO, "Ctrl+Z"},          {ID_EDIT_REDO, "Ctrl+Y"},
        {ID_EDIT_CUT, "Ctrl+X"},  {ID_EDIT_COPY, "Ctrl+C"},          {ID_EDIT_PASTE, "Ctrl+V"},
        {ID_TEXT_BOLD, "Ctrl+B"}, {ID_TEXT_ITALIC, "Ctrl+I"},        {ID_TEXT_UNDERLINE, "Ctrl+U"},
        {ID_ZOOM_OUT, "Ctrl+-"},  {ID_HELP_USER_GUIDE, "F1"},
    };
    for (const auto& c : cases) {
        QStringList keys;
        // toString() gives Qt's portable text, so the comparison does not depend on the user's
        // language.
        for (const QKeySequence& key : Frame()->Commands().Action(c.id)->shortcuts())
            keys << key.toString();
        // The key only has to be among the command's shortcuts, because a desktop may add others
        // of its own.
        EXPECT_TRUE(keys.contains(QString::fromLatin1(c.key)))
            << c.key << " has " << keys.join(u',').toStdString();
    }
}

// A command from a key or a toolbar leaves the focus in an open in-place
// edit: the edit ends first, so the command works on the text as typed.
TEST_F(CardWindow, ACommandEndsAnOpenTextEditFirst)
{
    ASSERT_TRUE(Start());
    CCardDoc* card = ActiveCard();
    ASSERT_NE(card, nullptr);
    auto* canvas = dynamic_cast<CCanvasView*>(ActiveChild(*Frame())->GetPane(CChildFrame::PANE_CANVAS));
    ASSERT_NE(canvas, nullptr);
    auto text = std::make_unique<CTextElement>(CPoint(100, 100), CPoint(300, 200));
    text->m_nPanel = card->m_nCurrentPanel;
    // Taken before the document gets ownership. Moving the unique_ptr leaves the element where it
    // is, so the pointer stays valid.
    CTextElement* e = text.get();
    card->m_elements.push_back(std::move(text));
    canvas->EditTextInPlace(e);
    CInPlaceEdit* edit = canvas->InPlaceEdit();
    ASSERT_NE(edit, nullptr);
    // So far the text is only in the edit control; the element gets it when the edit ends.
    edit->setPlainText(QStringLiteral("As typed"));
    ASSERT_TRUE(Frame()->Router().Execute(ID_TEXT_BOLD));
    EXPECT_TRUE(edit->isHidden());
    EXPECT_EQ(e->m_strText, QStringLiteral("As typed"));
    // 700 is the bold value of lfWeight, where normal text has 400.
    EXPECT_EQ(e->m_font->lfWeight, 700) << "and the command ran on it";
}

TEST_F(CardWindow, TheStripAndTheCaptionFollowThePanelAndTheLayoutWhateverChangesThem)
{
    ASSERT_TRUE(Start());
    CChildFrame* child = ActiveChild(*Frame());
    auto* strip = static_cast<CPanelNavView*>(child->GetPane(CChildFrame::PANE_NAVIGATION));
    auto* caption = static_cast<CPanelCaptionView*>(child->GetPane(CChildFrame::PANE_CAPTION));
    auto* canvas = static_cast<CCanvasView*>(child->GetPane(CChildFrame::PANE_CANVAS));
    CCardDoc& card = *ActiveCard();
    // The document, the strip and the caption are each asked for the panel, so a view that missed
    // a change shows up. The words in when name the step that failed.
    const auto expectPanel = [&](int panel, const char* when) {
        EXPECT_EQ(card.m_nCurrentPanel, panel) << when;
        EXPECT_EQ(strip->Panel(), panel) << when;
        EXPECT_EQ(caption->Panel(), panel) << when;
    };
    // Clicks the middle of a rectangle given in the strip's own coordinates.
    const auto click = [strip](const CRect& r) {
        const CPoint c = r.CenterPoint();
        QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(c.x, c.y));
    };

    click(CPanelNavView::PanelRect(3));
    expectPanel(3, "the strip's own click");

    // The Card menu's layout change to flat maps panel 3 onto the front.
    canvas->ChangeCardLayout(CSize(850, 1100), LAYOUT_FLAT);
    expectPanel(1, "going flat");
    // A click on no button keeps it there.
    click(CRect(2, 280, 78, 290));
    // The rectangle's middle is at (40, 285), where no button lies, so the click must change
    // neither the document nor the two views.
    expectPanel(1, "a click between the buttons");

    click(CPanelNavView::PanelRect(2));
    expectPanel(2, "the flat card's back");
    // The name depends on the layout as well as the number: panel 2 is the back only while the
    // card is flat.
    EXPECT_EQ(CFoldLayouts::PanelName(card.m_nLayout, caption->Panel()), QStringLiteral("Back"));

    // The strip's own Layout button, back to a folded card.
    bool shown = false;
    // Queued before the click, because the click does not return until the layout dialog has been
    // closed.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CCardLayoutDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = true;
        dialog->findChild<QRadioButton*>(QStringLiteral("layout0"))->click();
        dialog->OnOK();
    });
    click(CPanelNavView::LayoutRect());
    // Fails if the click opened no layout dialog; the checks below would then say nothing about
    // the button.
    ASSERT_TRUE(shown);
    EXPECT_EQ(card.m_nLayout, LAYOUT_QUARTER_FOLD_TALL);
    // The back is panel 2 on the flat card and panel 4 on the folded one, so the current panel is
    // carried over by its side and not by its number.
    expectPanel(4, "the back of the folded card");
}

TEST_F(CardWindow, TheRecentFilesAreListedInTheFileMenu)
{
    const QString path = WriteCard("recent.pwc");
    // Opening the file from the start-up arguments is enough to put it first in the list.
    ASSERT_TRUE(Start({path}));
    CCommandTable& table = Frame()->Commands();
    Frame()->Router().UpdateAll();
    EXPECT_TRUE(table.Action(ID_FILE_MRU_FILE1)->isVisible());
    EXPECT_TRUE(table.Action(ID_FILE_MRU_FILE1)->text().endsWith(QStringLiteral("recent.pwc")));
    // The fixture cleared the settings, so this file is the only entry and the second place stays
    // hidden.
    EXPECT_FALSE(table.Action(ID_FILE_MRU_FILE2)->isVisible());

    Frame()->Router().Execute(ID_FILE_CLOSE);
    // The card has to be gone first, so that the recent entry really opens the file again.
    ProcessDeferred();
    Frame()->Router().Execute(ID_FILE_MRU_FILE1);
    EXPECT_EQ(ActiveCard()->GetPathName(), path);
}

TEST_F(CardWindow, ClosingAChangedCardAsksFirst)
{
    ASSERT_TRUE(Start());
    ActiveCard()->SetModifiedFlag();
    // Answers are scripted ahead, since close() asks its question before it returns.
    prompt.Answer(IDCANCEL);
    // Cancel makes close() return false, and the card stays open.
    EXPECT_FALSE(Frame()->close());
    EXPECT_EQ(prompt.Messages().size(), 1);
    EXPECT_EQ(app->GetDocManager()->GetOpenDocumentCount(), 1);

    // Yes saves through the save dialog.
    prompt.Answer(IDYES);
    // This close needs two answers: Yes to the question, then a file name, because the new card
    // has never been saved. The name has no extension, and the file must appear as kept.pwc.
    dialogs.AnswerFile(dir.filePath(QStringLiteral("kept")));
    EXPECT_TRUE(Frame()->close());
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("kept.pwc"))));
}

} // namespace

TEST_F(CardWindow, TheCanvasReachesTheStatusBarAndTheStripRunsItsCommandsThroughTheTable)
{
    ASSERT_TRUE(Start());
    CChildFrame* child = ActiveChild(*Frame());
    ASSERT_NE(child, nullptr);
    QApplication::processEvents();
    auto* canvas = static_cast<CCanvasView*>(child->GetPane(CChildFrame::PANE_CANVAS));
    ASSERT_TRUE(Frame()->Router().Execute(ID_ZOOM_150));
    EXPECT_EQ(Frame()->GetStatusBar()->GetPaneText(STATUS_PANE_ZOOM), QStringLiteral("Zoom 150%"));
    // The point goes through the canvas's own mapping, so the test holds at 150% zoom without
    // knowing the scale or the scroll position.
    QTest::mouseMove(canvas, QPoint(canvas->LogicalToDevice(CPoint(150, 250)).x,
                                    canvas->LogicalToDevice(CPoint(150, 250)).y));
    // The pane shows 50 less each way than the logical point: 150 - 50 = 100 and 250 - 50 = 200.
    EXPECT_EQ(Frame()->GetStatusBar()->GetPaneText(STATUS_PANE_POSITION), QStringLiteral("Pos 100, 200"));

    // An edit brings the commands' states up to date at once.
    Frame()->Router().UpdateAll();
    CCommandTable& table = Frame()->Commands();
    EXPECT_FALSE(table.Action(ID_EDIT_UNDO)->isEnabled());
    CCardDoc& card = *ActiveCard();
    // Put straight into the document's list, without a command, so that the nudge below is the
    // edit that gives Undo something to take back.
    card.m_elements.push_back(std::make_unique<CRectElement>(CPoint(100, 100), CPoint(200, 200)));
    card.m_elements.back()->m_nPanel = 1;
    card.SelectOnly(card.m_elements.back().get());
    EXPECT_TRUE(table.Action(ID_BRING_TO_FRONT)->isEnabled()) << "the selection is followed";
    canvas->NudgeSelection(Qt::Key_Right, false);
    EXPECT_TRUE(table.Action(ID_EDIT_UNDO)->isEnabled());

    // The strip's Mail button runs File > Send: its dialog opens (and is cancelled).
    int mails = 0;
    // Queued first, as the dialog holds up the click. It is rejected because this fixture, unlike
    // the one for the mail tests, installs no recording launcher.
    QTimer::singleShot(0, [&mails] {
        if (auto* dialog = qobject_cast<CMailPictureDlg*>(QApplication::activeModalWidget())) {
            ++mails;
            dialog->reject();
        }
    });
    const CRect mail = CPanelNavView::MailRect();
    QTest::mouseClick(child->GetPane(CChildFrame::PANE_NAVIGATION), Qt::LeftButton, {},
                      QPoint((mail.left + mail.right) / 2, (mail.top + mail.bottom) / 2));
    // Stays 0 if the click opened no mail dialog.
    EXPECT_EQ(mails, 1);
}
