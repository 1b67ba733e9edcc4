/*
 * Tests the spelling dialog, from its list and buttons to the word list file it writes, and the
 * suggester that runs it modally. A round starts with Init, which empties the last answer, then
 * adds suggestions and calls OnInitDialog to fill the controls. A button click leaves the answer
 * and the replacement in the dialog's members, where the tests read them. Words added by the user
 * go to a file in a temporary folder, and one test hands that file to a real spelling engine.
 * Where the dialog stands on the screen is tested by numbers alone.
 */
#include "dialogs/SpellSuggestDlg.h"
#include "controls/StyledLabel.h"
#include "dialogs/DialogSpellSuggester.h"
#include "platform/core/ScriptedPrompt.h"
#include "platform/spelling/HunspellEngineLibrary.h"
#include "platform/spelling/SpellChecker.h"
#include "platform/spelling/SpellEngine.h"
#include "platform/spelling/SpellObjectHolder.h"
#include "platform/spelling/SpellSuggestionList.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace {

class SpellSuggestDlgTest : public ::testing::Test {
protected:
    QTemporaryDir home;
    CScriptedPrompt prompt;
    CSpellSuggestDlg dialog;

    // The data folder doesn't exist yet, so adding a word has to create it as well as the file.
    void SetUp() override { dialog.m_strWordListPath = home.filePath(QStringLiteral("data/words.txt")); }

    // Keeps to the order the dialog needs: Init would throw away suggestions added before it. The
    // words are numbered from 1, so row 0 holds word1.
    void Show(const QString& context, const QString& word, int suggestions)
    {
        dialog.Init(context, word);
        for (int i = 1; i <= suggestions; ++i)
            dialog.AddSuggestion(QStringLiteral("word%1").arg(i));
        dialog.OnInitDialog();
    }

    // Finds the control by its object name; renaming it in the dialog makes this return null.
    QListWidget* List() const { return dialog.findChild<QListWidget*>(QStringLiteral("suggestions")); }
    void Click(const char* button) const
    {
        dialog.findChild<QPushButton*>(QString::fromLatin1(button))->click();
    }
    // Tells that the dialog was accepted, which the buttons for ignore, stop and add do as well as
    // replace. The result stays until it is reset or the dialog closes again.
    bool Closed() const { return dialog.result() == QDialog::Accepted; }

    // A missing file and an empty one both give an empty array.
    QByteArray WordList() const
    {
        QFile file(dialog.m_strWordListPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

} // namespace

TEST_F(SpellSuggestDlgTest, ShowsTheTextTheRedBoldWordAndFifteenSuggestions)
{
    // One suggestion more than the dialog takes: word16 is dropped, and the last row, 14, holds
    // word15.
    Show(QStringLiteral("Happy Birthdy, dear Zoë"), QStringLiteral("Birthdy"), 16);
    EXPECT_EQ(dialog.m_nSuggestions, 15);
    ASSERT_EQ(List()->count(), 15);
    EXPECT_EQ(List()->item(14)->text(), QStringLiteral("word15"));
    EXPECT_EQ(List()->currentRow(), 0);
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("context"))->text(),
              QStringLiteral("Happy Birthdy, dear Zoë"));
    const auto* word = dialog.findChild<CStyledLabel*>(QStringLiteral("word"));
    EXPECT_EQ(word->Text(), QStringLiteral("Birthdy"));
    EXPECT_TRUE(word->LogFont().bold());
    EXPECT_EQ(word->LogFont().pointSize(), 10);

    // Init before the next word empties the suggestions and the answer.
    Click("replace");
    // Row 0 is selected from the start, so replace works without a choice by the user.
    EXPECT_EQ(dialog.m_nAnswer, SpellAnswer::Replace);
    dialog.Init(QStringLiteral("x"), QStringLiteral("y"));
    EXPECT_EQ(dialog.m_nSuggestions, 0);
    EXPECT_EQ(dialog.m_nAnswer, SpellAnswer::Ignore);
    EXPECT_TRUE(dialog.m_strResult.isEmpty());
}

TEST_F(SpellSuggestDlgTest, EachButtonGivesItsOwnAnswer)
{
    struct Case {
        const char* button;
        SpellAnswer answer;
        QString result;
    };
    const Case cases[] = {
        {"replace", SpellAnswer::Replace, QStringLiteral("word2")},
        {"ignore", SpellAnswer::Ignore, {}},
        {"stop", SpellAnswer::Stop, {}},
        {"add", SpellAnswer::Add, {}},
    };
    for (const Case& c : cases) {
        Show(QStringLiteral("Hapy"), QStringLiteral("Hapy"), 3);
        List()->setCurrentRow(1);
        // The dialog is reused, and the Accepted of the case before would make Closed true even if
        // this click did nothing.
        dialog.setResult(0);
        Click(c.button);
        EXPECT_TRUE(Closed()) << c.button;
        EXPECT_EQ(dialog.m_nAnswer, c.answer) << c.button;
        // Row 1 is selected in all four cases, yet just replace hands its text over.
        EXPECT_EQ(dialog.m_strResult, c.result) << c.button;
    }
    EXPECT_TRUE(prompt.Messages().isEmpty());
}

TEST_F(SpellSuggestDlgTest, ReplaceWithoutASuggestionExplainsAndStaysOpen)
{
    Show(QStringLiteral("Xqzt"), QStringLiteral("Xqzt"), 0);
    Click("replace");
    EXPECT_FALSE(Closed());
    ASSERT_EQ(prompt.Messages().size(), 1);

    Show(QStringLiteral("Hapy"), QStringLiteral("Hapy"), 2);
    // Takes away the selection but leaves the rows and the current row, so replace has to go by
    // what is selected.
    List()->clearSelection();
    Click("replace");
    EXPECT_FALSE(Closed());
    EXPECT_EQ(prompt.Messages().size(), 2);
    // The messages add up over both rounds; an empty list and a missing selection are explained in
    // different words.
    EXPECT_NE(prompt.Messages()[0].text, prompt.Messages()[1].text);
}

TEST_F(SpellSuggestDlgTest, EscLeavesTheWord)
{
    Show(QStringLiteral("Hapy"), QStringLiteral("Hapy"), 2);
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.m_nAnswer, SpellAnswer::Ignore);
    EXPECT_TRUE(dialog.m_strResult.isEmpty());
    EXPECT_TRUE(WordList().isEmpty());
}

TEST_F(SpellSuggestDlgTest, AddingAWordTwiceWritesTwoLinesAndTheEngineThenAcceptsIt)
{
    for (int i = 0; i < 2; ++i) {
        Show(QStringLiteral("dear Zoë"), QStringLiteral("Zoë"), 1);
        Click("add");
    }
    // The file is UTF-8, with the two bytes C3 AB for the last letter, and a line feed ends each
    // word. A word already in the file is written again.
    EXPECT_EQ(WordList(), QByteArray("Zo\xc3\xab\nZo\xc3\xab\n"));
    EXPECT_TRUE(prompt.Messages().isEmpty());

    CHunspellEngineLibrary library(QStringLiteral("en_US"), {});
    // The engine is given the word list before it is opened.
    library.SpellEngineInit(dialog.m_strWordListPath);
    // The holders are destroyed in reverse order, so the list, the checker and the engine go
    // before the library they came from.
    SpellObjectHolder<CSpellEngine> engine(
        library.SpellEngineOpen(QStringLiteral(PW_TEST_DATA_DIR "/spelling")));
    ASSERT_TRUE(engine);
    SpellObjectHolder<CSpellChecker> checker(library.SpellEngineCreateChecker(engine.Get(), 0));
    SpellObjectHolder<CSpellSuggestionList> list;
    EXPECT_EQ(checker->Check(QStringLiteral("Zoë"), list.Free()), CSpellChecker::SPELL_CORRECT);
}

TEST_F(SpellSuggestDlgTest, AWordListThatCannotBeWrittenIsReported)
{
    // The word list's folder is a file.
    QFile blocker(home.filePath(QStringLiteral("data")));
    // With a file in the place of the folder, neither the folder nor the word list in it can be
    // created.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Show(QStringLiteral("Zoë"), QStringLiteral("Zoë"), 0);
    Click("add");
    // A failed write doesn't keep the dialog open, unlike replace without a suggestion.
    EXPECT_TRUE(Closed());
    EXPECT_EQ(dialog.m_nAnswer, SpellAnswer::Add) << "accepted for the rest of the check";
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_EQ(prompt.Messages()[0].type, unsigned(MB_ICONERROR));
}

TEST(SpellSuggestDlg, StandsNearTheBottomRightAndStaysOnTheScreen)
{
    struct Case {
        QRect screen;
        QSize frame;
        std::optional<QPoint> corner;
    };
    // The corners fit a point 420 left of the right edge and 460 above the bottom: 1600 - 420 =
    // 1180 and 1000 - 460 = 540. A frame too large for that moves back to the edge, 1600 - 500 =
    // 1100, and not above the top, where 500 - 600 becomes 0. In the last two rows 420 - 420 and
    // 460 - 460 leave 0, and no corner is given.
    const Case cases[] = {
        {{0, 0, 1600, 1000}, {400, 300}, QPoint(1180, 540)},
        {{0, 0, 1600, 1000}, {500, 600}, QPoint(1100, 400)},
        {{1600, 0, 1280, 1024}, {400, 300}, QPoint(2460, 564)},
        {{0, 0, 800, 500}, {500, 600}, QPoint(300, 0)},
        {{0, 0, 420, 1000}, {400, 300}, std::nullopt},
        {{0, 0, 1000, 460}, {400, 300}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CSpellSuggestDlg::Placement(c.screen, c.frame), c.corner)
            << c.screen.width() << "x" << c.screen.height();
}

TEST(DialogSpellSuggester, HandsTheDialogsAnswerBack)
{
    QTemporaryDir home;
    CDialogSpellSuggester suggester(nullptr, home.filePath(QStringLiteral("words.txt")));
    QStringList offered;
    for (int i = 0; i < 20; ++i)
        offered << QStringLiteral("s%1").arg(i);
    // Stays -1 if the callback never gets to the list, so the check after the call fails.
    int shown = -1;
    // Suggest blocks while its dialog is open, so the answer is queued first and runs in the
    // dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CSpellSuggestDlg*>(QApplication::activeModalWidget());
        // Leaves just the callback, not the test.
        ASSERT_NE(dialog, nullptr);
        shown = dialog->findChild<QListWidget*>(QStringLiteral("suggestions"))->count();
        dialog->findChild<QListWidget*>(QStringLiteral("suggestions"))->setCurrentRow(2);
        dialog->findChild<QPushButton*>(QStringLiteral("replace"))->click();
    });
    // The suggester offers 20 words and the dialog shows 15. They are numbered from 0, so row 2 is
    // s2.
    const SpellChoice choice = suggester.Suggest(QStringLiteral("text"), QStringLiteral("word"), offered);
    EXPECT_EQ(shown, 15);
    EXPECT_EQ(choice.answer, SpellAnswer::Replace);
    EXPECT_EQ(choice.replacement, QStringLiteral("s2"));
}
