// The mail picture dialog: arrangements, panel choices, the size line, the
// attachment name and save-to-file path rules, and Browse.
#include "output/MailPictureDlg.h"
#include "document/FoldLayouts.h"
#include "output/CardPictures.h"
#include "platform/core/ScriptedPrompt.h"
#include "platform/ui/ScriptedCommonDialogs.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <gtest/gtest.h>

namespace {

// Works the dialog without showing it: tests change its child widgets, call its handlers directly
// and then read its members.
class MailPictureDialog : public ::testing::Test {
protected:
    MailPictureDialog()
    {
        // The panel size is set before OnInitDialog so that the size line is right from the start.
        // Two panels of 425 x 550 each way make the 850 x 1100 grid.
        dialog.m_nPanelWidth = 425;
        dialog.m_nPanelHeight = 550;
        dialog.OnInitDialog();
    }

    // Finds a widget by its object name, so renaming one in the dialog breaks the tests that use
    // it. A missing widget is recorded as a failure, and null is still returned.
    template <typename T> T* Child(const QString& name)
    {
        T* child = dialog.findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }
    QRadioButton* Radio(int arrangement)
    {
        // The object name ends in the number of the arrangement constant, which ties the radios to
        // those values.
        return Child<QRadioButton>(QStringLiteral("arrangement%1").arg(arrangement));
    }
    QString SizeLine() { return Child<QLabel>(QStringLiteral("pictureSize"))->text(); }
    void ChoosePanels(int entry)
    {
        auto* combo = Child<QComboBox>(QStringLiteral("panels"));
        combo->setCurrentIndex(entry);
        // Qt emits activated only when a user picks an entry, not for setCurrentIndex, so the
        // signal is sent by hand.
        emit combo->activated(entry);
    }
    // OK with the name typed; true when the dialog closed.
    bool OkWith(const QString& name, bool saveToFile = false)
    {
        // The box decides how OnOK judges the text: as an attachment name when clear, as a path
        // when checked.
        Child<QCheckBox>(QStringLiteral("saveToFile"))->setChecked(saveToFile);
        Child<QLineEdit>(QStringLiteral("fileName"))->setText(name);
        // Clears the result of an earlier OK. Without this, a refused name after an accepted one
        // would still read as accepted.
        dialog.setResult(0);
        dialog.OnOK();
        return dialog.result() == QDialog::Accepted;
    }

    // Declared before the dialog, so it is in place when the dialog is built and outlives it.
    CScriptedPrompt prompt;
    CMailPictureDlg dialog;
};

TEST_F(MailPictureDialog, StartsOnTheGridOfAllPanelsWithItsSize)
{
    EXPECT_TRUE(Radio(ARRANGE_GRID)->isChecked());
    EXPECT_EQ(dialog.m_nArrangement, ARRANGE_GRID);
    EXPECT_FALSE(dialog.m_bSaveToFile);
    EXPECT_EQ(Child<QComboBox>(QStringLiteral("panels"))->count(), 6);
    EXPECT_EQ(Child<QComboBox>(QStringLiteral("panels"))->currentIndex(), 0);
    EXPECT_EQ(SizeLine(), "Picture size: 850 x 1100 pixels");
    // isHidden tells whether the button itself was hidden; isVisible would be false for each
    // child, as the dialog is not shown.
    EXPECT_TRUE(Child<QPushButton>(QStringLiteral("browse"))->isHidden());
}

TEST_F(MailPictureDialog, EachArrangementShowsItsPictureSize)
{
    // Worked from a panel of 425 x 550: both grids are 2 x 2, a row is 4 x 425 = 1700 wide, and a
    // column is 4 x 550 = 2200 high.
    const struct {
        int arrangement;
        const char* size;
    } cases[] = {
        {ARRANGE_GRID, "850 x 1100"},
        {ARRANGE_GRID_BY_COLUMN, "850 x 1100"},
        {ARRANGE_ROW, "1700 x 550"},
        {ARRANGE_COLUMN, "425 x 2200"},
    };
    for (const auto& c : cases) {
        Radio(c.arrangement)->click();
        EXPECT_EQ(SizeLine(), QStringLiteral("Picture size: %1 pixels").arg(QLatin1String(c.size)));
        ASSERT_TRUE(OkWith(QStringLiteral("card")));
        EXPECT_EQ(dialog.m_nArrangement, c.arrangement);
    }
}

TEST_F(MailPictureDialog, OnePanelDisablesTheRadiosAndGivesItsArrangement)
{
    // Not the default radio, so the end of the test can tell a remembered choice from a fall back
    // to the grid.
    Radio(ARRANGE_ROW)->click();
    // The entries after the first: the current panel, then panels 1 to 4
    // (the fifth entry, panel 3, gives 8), whatever radio is checked.
    const int expected[] = {ARRANGE_CURRENT_PANEL, ARRANGE_PANEL1, ARRANGE_PANEL2, ARRANGE_PANEL3,
                            ARRANGE_PANEL4};
    for (int entry = 1; entry <= 5; ++entry) {
        ChoosePanels(entry);
        EXPECT_FALSE(Radio(ARRANGE_GRID)->isEnabled());
        EXPECT_FALSE(Radio(ARRANGE_COLUMN)->isEnabled());
        EXPECT_EQ(SizeLine(), "Picture size: 425 x 550 pixels");
        ASSERT_TRUE(OkWith(QStringLiteral("card")));
        EXPECT_EQ(dialog.m_nArrangement, expected[entry - 1]) << "entry " << entry;
    }

    // Back to all panels: the radios and the size of the checked one return.
    ChoosePanels(0);
    EXPECT_TRUE(Radio(ARRANGE_GRID)->isEnabled());
    EXPECT_EQ(SizeLine(), "Picture size: 1700 x 550 pixels");
    ASSERT_TRUE(OkWith(QStringLiteral("card")));
    EXPECT_EQ(dialog.m_nArrangement, ARRANGE_ROW);
}

TEST_F(MailPictureDialog, AttachmentNameRules)
{
    // The longest name accepted has 50 characters. Blanks at the ends are trimmed first, so a name
    // of blanks alone counts as empty and is refused. The other refusals each hold one character
    // that is not allowed, the apostrophe among them.
    const struct {
        QString name;
        bool accepted;
    } cases[] = {
        {QString(50, QLatin1Char('a')), true},
        {QString(51, QLatin1Char('a')), false},
        {QStringLiteral("  birthday card  "), true},
        {QStringLiteral("Anna's card"), false},
        {QStringLiteral("cards/anna"), false},
        {QStringLiteral("a\\b"), false},
        {QStringLiteral("a:b"), false},
        {QStringLiteral("a*b"), false},
        {QStringLiteral("a?b"), false},
        {QStringLiteral("a\"b"), false},
        {QStringLiteral("a<b"), false},
        {QStringLiteral("a>b"), false},
        {QStringLiteral("a|b"), false},
        {QStringLiteral("   "), false},
    };
    for (const auto& c : cases) {
        prompt.Clear();
        EXPECT_EQ(OkWith(c.name), c.accepted) << c.name.toStdString();
        // A refusal shows exactly one message, and an accepted name shows none.
        EXPECT_EQ(prompt.Messages().size(), c.accepted ? 0 : 1) << c.name.toStdString();
        if (c.accepted) {
            // The member gets the trimmed name, while the edit box keeps the blanks.
            EXPECT_EQ(dialog.m_strFileName, c.name.trimmed());
        }
        // A refused name stays as it was typed.
        EXPECT_EQ(Child<QLineEdit>(QStringLiteral("fileName"))->text(), c.name);
    }
    // The too-long name has a message of its own.
    prompt.Clear();
    // Both names are refused, the first for its length and the second for its apostrophe, so the
    // two messages can be compared in order.
    OkWith(QString(51, QLatin1Char('a')));
    OkWith(QStringLiteral("a'b"));
    ASSERT_EQ(prompt.Messages().size(), 2);
    EXPECT_NE(prompt.Messages()[0].text, prompt.Messages()[1].text);
}

TEST_F(MailPictureDialog, SaveToFileNeedsAFolderAndAFileName)
{
    // A path needs a slash with something after the last one: "card" lacks the folder and
    // "/home/anna/" lacks the file name. The root and a relative folder both count as folders, and
    // an apostrophe, refused in an attachment name, is accepted here.
    const struct {
        const char* path;
        bool accepted;
    } cases[] = {
        {"/home/anna/card", true}, {"/card", true}, {"pictures/card", true}, {"card", false},
        {"/home/anna/", false},    {"", false},     {"Anna's/card", true},
    };
    for (const auto& c : cases) {
        prompt.Clear();
        EXPECT_EQ(OkWith(QString::fromUtf8(c.path), true), c.accepted) << c.path;
        EXPECT_EQ(prompt.Messages().size(), c.accepted ? 0 : 1) << c.path;
        if (c.accepted) {
            EXPECT_TRUE(dialog.m_bSaveToFile);
        }
    }
    // The caption and Browse follow the check box.
    auto* caption = Child<QLabel>(QStringLiteral("fileCaption"));
    // The box is still checked from the last case of the loop, so this is the caption for saving
    // to a file.
    const QString saveCaption = caption->text();
    Child<QCheckBox>(QStringLiteral("saveToFile"))->setChecked(false);
    EXPECT_NE(caption->text(), saveCaption);
    EXPECT_TRUE(Child<QPushButton>(QStringLiteral("browse"))->isHidden());
    Child<QCheckBox>(QStringLiteral("saveToFile"))->setChecked(true);
    EXPECT_FALSE(Child<QPushButton>(QStringLiteral("browse"))->isHidden());
}

TEST_F(MailPictureDialog, BrowseAppendsTheChosenTypesExtensionUnlessThePathHasAPictureOne)
{
    CScriptedCommonDialogs files;
    // An extension is added unless the path already ends in a picture one, in upper or lower case,
    // even if the chosen type differs: card.JPEG stays as it is with the PNG type. The .txt of
    // notes.txt is no picture extension, so .gif follows it. A type with several patterns gives
    // its first, and an empty type gives .png. The dot in the folder anna.d is not taken for an
    // extension.
    const struct {
        const char* chosen;
        const char* type;
        const char* written;
    } cases[] = {
        {"/home/anna/card", "JPEG picture (*.jpg *.jpeg)", "/home/anna/card.jpg"},
        {"/home/anna/card", "", "/home/anna/card.png"},
        {"/home/anna/notes.txt", "GIF picture (*.gif)", "/home/anna/notes.txt.gif"},
        {"/home/anna/card.JPEG", "PNG picture (*.png)", "/home/anna/card.JPEG"},
        {"/home/anna/card.tiff", "PNG picture (*.png)", "/home/anna/card.tiff"},
        {"/home/anna.d/card", "Bitmap picture (*.bmp)", "/home/anna.d/card.bmp"},
    };
    // Browse is hidden until this box is checked.
    Child<QCheckBox>(QStringLiteral("saveToFile"))->setChecked(true);
    for (const auto& c : cases) {
        files.AnswerFile(QString::fromUtf8(c.chosen), QString::fromUtf8(c.type));
        Child<QPushButton>(QStringLiteral("browse"))->click();
        EXPECT_EQ(Child<QLineEdit>(QStringLiteral("fileName"))->text(), QString::fromUtf8(c.written));
    }
    ASSERT_EQ(files.Requests().size(), std::size(cases));
    EXPECT_EQ(files.Requests()[0].kind, CScriptedCommonDialogs::Save);
    EXPECT_EQ(files.Requests()[0].filter.count(QStringLiteral(";;")), 4); // five picture types

    // Cancel leaves the path alone.
    Child<QPushButton>(QStringLiteral("browse"))->click();
    // No answer was queued for this click, which counts as Cancel, so the path from the last case
    // remains.
    EXPECT_EQ(Child<QLineEdit>(QStringLiteral("fileName"))->text(), "/home/anna.d/card.bmp");
}

TEST_F(MailPictureDialog, AFlatCardNamesItsSecondPanelTheBack)
{
    // The layout has to be set before OnInitDialog, which the fixture's own dialog has already
    // been through, so the test makes a second one.
    CMailPictureDlg flat;
    flat.m_nPanelWidth = 850;
    flat.m_nPanelHeight = 1100;
    flat.m_nLayout = LAYOUT_FLAT;
    flat.OnInitDialog();
    auto* combo = flat.findChild<QComboBox*>(QStringLiteral("panels"));
    ASSERT_NE(combo, nullptr);
    // Entry 0 is all panels, 1 the current panel and 2 panel 1, so entry 3 is panel 2 and entry 5
    // is panel 4.
    EXPECT_TRUE(combo->itemText(3).contains(QStringLiteral("Back")));
    EXPECT_FALSE(combo->itemText(5).contains(QStringLiteral("Back")));
    // The grid holds four panels for a flat card too: 2 x 850 by 2 x 1100.
    EXPECT_EQ(flat.findChild<QLabel*>(QStringLiteral("pictureSize"))->text(),
              "Picture size: 1700 x 2200 pixels");
}

} // namespace
