/*
 * Drives the new-card and card-layout dialogs without running their event loops: a test calls
 * OnInitDialog, works the child widgets by object name, calls OnOK and reads the result and the
 * public members. The helpers the dialogs rest on, for paper presets, typed sizes and working a
 * sheet back from a card, are checked on their own first. Sizes are whole hundredths of an inch,
 * so 850 is 8.5 inches. A CScriptedPrompt made before each dialog records the messages and
 * supplies queued answers.
 */
#include "document/FoldLayouts.h"
#include "output/CardLayoutDlg.h"
#include "output/NewCardDlg.h"
#include "output/PaperPresets.h"
#include "platform/core/ScriptedPrompt.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QRadioButton>

#include <gtest/gtest.h>

namespace {

// Finds a widget by the object name the dialog gave it, so renaming one there breaks the tests
// here. A missing widget is recorded as a failure under its name.
template <typename T> T* Child(QWidget& dialog, const char* name)
{
    T* child = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// click() sends the clicked signal as a user's press does; setChecked() would not.
void ChooseLayout(QWidget& dialog, int layout)
{
    Child<QRadioButton>(dialog, QStringLiteral("layout%1").arg(layout).toLatin1())->click();
}

// The custom row is chosen first because a preset disables the size boxes, and the unit comes
// before the numbers so that they are read in it.
void TypeCustomSize(QWidget& dialog, const QString& width, const QString& height, SizeUnit unit)
{
    Child<QListWidget>(dialog, "paperList")->setCurrentRow(PAPER_CUSTOM);
    Child<QComboBox>(dialog, "units")->setCurrentIndex(unit);
    Child<QLineEdit>(dialog, "customWidth")->setText(width);
    Child<QLineEdit>(dialog, "customHeight")->setText(height);
}

QString CardLine(QWidget& dialog)
{
    return Child<QLabel>(dialog, "cardLine")->text();
}

} // namespace

// The custom row has no size of its own and gives 0 x 0, as does an index outside the table.
TEST(PaperPresets, TableAndRange)
{
    EXPECT_EQ(PaperPresetSize(PAPER_LETTER), CSize(850, 1100));
    EXPECT_EQ(PaperPresetSize(PAPER_LEGAL), CSize(850, 1400));
    EXPECT_EQ(PaperPresetSize(PAPER_A4), CSize(827, 1169));
    EXPECT_EQ(PaperPresetSize(PAPER_6X8), CSize(600, 800));
    EXPECT_EQ(PaperPresetSize(PAPER_CUSTOM), CSize(0, 0));
    EXPECT_EQ(PaperPresetSize(11), CSize(0, 0));
    EXPECT_EQ(PaperPresetSize(-1), CSize(0, 0));

    // Both limits are themselves allowed, and each side is checked alone: one hundredth too little
    // in width or too much in height is enough to refuse the sheet.
    EXPECT_TRUE(IsSheetSizeAllowed({100, 2500}));
    EXPECT_FALSE(IsSheetSizeAllowed({99, 1100}));
    EXPECT_FALSE(IsSheetSizeAllowed({850, 2501}));
}

// 21 cm is 21 / 2.54 = 8.268 inches and becomes 827. Text that is no number gives 0, which the
// range check then refuses, and a huge number is held at 1000000 so that it still fits an int.
TEST(PaperPresets, TypedSidesRoundToTheNearestHundredth)
{
    struct Case {
        const char* text;
        SizeUnit unit;
        int hundredths;
    };
    for (const Case c :
         {Case{"5.85", UNIT_INCHES, 585}, Case{"8.5", UNIT_INCHES, 850}, Case{" 11 ", UNIT_INCHES, 1100},
          Case{"21", UNIT_CENTIMETRES, 827}, Case{"29.7", UNIT_CENTIMETRES, 1169},
          Case{"abc", UNIT_INCHES, 0}, Case{"", UNIT_INCHES, 0}, Case{"1e300", UNIT_INCHES, 1000000}})
        EXPECT_EQ(ParseSheetSide(QString::fromLatin1(c.text), c.unit), c.hundredths) << c.text;
    // Zeros at the end are dropped, and the point with them when nothing follows it.
    EXPECT_EQ(FormatSheetSide(850, UNIT_INCHES), QStringLiteral("8.5"));
    EXPECT_EQ(FormatSheetSide(1100, UNIT_INCHES), QStringLiteral("11"));
    EXPECT_EQ(FormatSheetSide(827, UNIT_INCHES), QStringLiteral("8.27"));
}

// Layouts 0 and 5 double both sides. Layouts 1 and 6 also swap them: 550 x 425 gives 2 * 425 by 2
// * 550. Layout 2 turns the card and doubles one side, 850 by 2 * 550; layout 3 doubles the height
// alone. Layout 4 is the whole sheet, and an unknown layout such as 9 hands the size back as it
// is.
TEST(PaperPresets, SheetWorkedBackFromTheCard)
{
    struct Case {
        int layout;
        CSize card;
        CSize sheet;
    };
    for (const Case c : {Case{0, {425, 550}, {850, 1100}}, Case{5, {425, 550}, {850, 1100}},
                         Case{1, {550, 425}, {850, 1100}}, Case{6, {550, 425}, {850, 1100}},
                         Case{2, {550, 850}, {850, 1100}}, Case{3, {850, 550}, {850, 1100}},
                         Case{4, {850, 1100}, {850, 1100}}, Case{9, {300, 400}, {300, 400}}})
        EXPECT_EQ(CFoldLayouts::SheetFromCard(c.card, c.layout), c.sheet) << "layout " << c.layout;
}

TEST(NewCardDlg, PresetsAndLayoutsGiveTheSheetAndCardLine)
{
    CScriptedPrompt prompt;
    CNewCardDlg dialog;
    dialog.OnInitDialog();
    EXPECT_TRUE(Child<QRadioButton>(dialog, "layout0")->isChecked());

    Child<QListWidget>(dialog, "paperList")->setCurrentRow(PAPER_A4);
    EXPECT_FALSE(Child<QLineEdit>(dialog, "customWidth")->isEnabled());
    EXPECT_EQ(dialog.m_nLayout, 0);
    // Half of 827 x 1169 is 413.5 x 584.5, and the halves are cut, not rounded up.
    EXPECT_TRUE(CardLine(dialog).contains(QStringLiteral("4.13 x 5.84 in")))
        << CardLine(dialog).toStdString();

    Child<QListWidget>(dialog, "paperList")->setCurrentRow(PAPER_LEGAL);
    ChooseLayout(dialog, 2);
    EXPECT_EQ(dialog.m_nLayout, 2);
    // Layout 2 turns the card: half the 14 inch height becomes its width and the full 8.5 inches
    // its height.
    EXPECT_TRUE(CardLine(dialog).contains(QStringLiteral("7.00 x 8.50 in")))
        << CardLine(dialog).toStdString();

    ChooseLayout(dialog, 4);
    EXPECT_TRUE(CardLine(dialog).contains(QStringLiteral("8.50 x 14.00 in")));
    ChooseLayout(dialog, 6);
    // Both sides halved and swapped: 1400 / 2 = 700 by 850 / 2 = 425.
    EXPECT_TRUE(CardLine(dialog).contains(QStringLiteral("7.00 x 4.25 in")));

    dialog.OnOK();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_nSheetWidth, 850);
    EXPECT_EQ(dialog.m_nSheetHeight, 1400);
    EXPECT_EQ(dialog.m_nLayout, 6);
}

TEST(NewCardDlg, CustomSizesInBothUnitsRefreshTheLinesWhileTyping)
{
    CScriptedPrompt prompt;
    CNewCardDlg dialog;
    dialog.OnInitDialog();
    TypeCustomSize(dialog, QStringLiteral("5.85"), QStringLiteral("8.27"), UNIT_INCHES);
    EXPECT_TRUE(Child<QLabel>(dialog, "sheetLine")->text().contains(QStringLiteral("5.85 x 8.27 in")));
    // 585 / 2 and 827 / 2 drop their halves: 292 and 413.
    EXPECT_TRUE(CardLine(dialog).contains(QStringLiteral("2.92 x 4.13 in")));

    TypeCustomSize(dialog, QStringLiteral("21"), QStringLiteral("29.7"), UNIT_CENTIMETRES);
    EXPECT_TRUE(Child<QLabel>(dialog, "sheetLine")->text().contains(QStringLiteral("8.27 x 11.69 in")))
        << "centimetres are converted for the lines too";
    // A preset ignores the unit.
    Child<QListWidget>(dialog, "paperList")->setCurrentRow(PAPER_A5);
    // The units box still says centimetres here. A preset wrongly converted would give a width of
    // 582 / 2.54 = 229.
    dialog.OnOK();
    EXPECT_EQ(dialog.m_nSheetWidth, 582);
    EXPECT_EQ(dialog.m_nSheetHeight, 827);
}

// The limits are met exactly in both units: 2.54 x 63.5 cm is 100 x 2500 and passes, while 2.5 cm
// is 98 and does not. A refusal shows one message and leaves the dialog unaccepted.
TEST(NewCardDlg, SheetsBelowOneOrAboveTwentyFiveInchesAreRefused)
{
    struct Case {
        const char* width;
        const char* height;
        SizeUnit unit;
        bool accepted;
    };
    for (const Case c :
         {Case{"0.99", "11", UNIT_INCHES, false}, Case{"8.5", "25.01", UNIT_INCHES, false},
          Case{"x", "11", UNIT_INCHES, false}, Case{"1", "25", UNIT_INCHES, true},
          Case{"2.5", "20", UNIT_CENTIMETRES, false}, Case{"2.54", "63.5", UNIT_CENTIMETRES, true}}) {
        CScriptedPrompt prompt;
        CNewCardDlg dialog;
        dialog.OnInitDialog();
        // Drops anything said while opening, so the count below is of OK's messages alone.
        prompt.Clear();
        TypeCustomSize(dialog, QString::fromLatin1(c.width), QString::fromLatin1(c.height), c.unit);
        dialog.OnOK();
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted) << c.width << " x " << c.height;
        // An ASSERT, because the first message is read further down and must exist.
        ASSERT_EQ(prompt.Messages().size(), c.accepted ? 0 : 1);
        if (c.accepted) continue;
        // The range is given in the unit the sizes are typed in.
        const QString range = c.unit == UNIT_INCHES ? QStringLiteral("between 1 and 25 inches")
                                                    : QStringLiteral("between 2.54 and 63.5 centimetres");
        EXPECT_TRUE(prompt.Messages()[0].text.contains(range)) << prompt.Messages()[0].text.toStdString();
    }
}

// The card members are input only until OnInitDialog: it replaces them with the sheet worked back
// from them, here 850 x 1100 from a 550 x 850 card in layout 2. The caller reads the sheet members
// after OK.
TEST(CardLayoutDlg, WorksTheSheetBackFromTheCard)
{
    CScriptedPrompt prompt;
    CCardLayoutDlg dialog;
    dialog.m_nCardWidth = 550;
    dialog.m_nCardHeight = 850;
    dialog.m_nLayout = 2;
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.m_nCardWidth, 850);
    EXPECT_EQ(dialog.m_nCardHeight, 1100);
    EXPECT_TRUE(Child<QRadioButton>(dialog, "layout2")->isChecked());
    EXPECT_EQ(Child<QLineEdit>(dialog, "customWidth")->text(), QStringLiteral("8.5"));
    EXPECT_EQ(Child<QLineEdit>(dialog, "customHeight")->text(), QStringLiteral("11"));

    dialog.OnOK();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(CSize(dialog.m_nSheetWidth, dialog.m_nSheetHeight), CSize(850, 1100));
    EXPECT_EQ(dialog.m_nLayout, 2);
    EXPECT_FALSE(dialog.IsChanged()) << "OK without a change";
    EXPECT_TRUE(prompt.Messages().isEmpty());
}

// Layout 4 is the flat card. Each of the other six asks before changing to it, and a card that is
// flat already has nothing to ask.
TEST(CardLayoutDlg, GoingFlatFromAnyFourPanelLayoutAsksFirst)
{
    for (int from : {0, 1, 2, 3, 5, 6, 4}) {
        CScriptedPrompt prompt;
        CCardLayoutDlg dialog;
        dialog.m_nCardWidth = 425;
        dialog.m_nCardHeight = 550;
        dialog.m_nLayout = from;
        dialog.OnInitDialog();
        ChooseLayout(dialog, 4);
        // The answer is queued before OnOK because the question is asked and answered inside that
        // call.
        prompt.Answer(IDNO);
        dialog.OnOK();
        const bool asks = from != 4;
        EXPECT_EQ(prompt.Messages().size(), asks ? 1 : 0) << "from " << from;
        EXPECT_EQ(dialog.result() == QDialog::Accepted, !asks) << "No keeps the dialog open";
        if (asks) {
            EXPECT_EQ(prompt.Messages()[0].type, unsigned(MB_YESNO | MB_ICONWARNING));
            prompt.Answer(IDYES);
            // After No the same dialog can be confirmed again, and the question comes a second
            // time.
            dialog.OnOK();
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_EQ(dialog.m_nLayout, 4);
            EXPECT_TRUE(dialog.IsChanged());
        }
    }
}

// With no button checked there is no card size to show, so the line ends after its label. OK still
// accepts, keeps layout 9 and uses the card's own size as the sheet.
TEST(CardLayoutDlg, ALayoutOutsideTheTableChecksNothingAndComesBackUnchanged)
{
    CScriptedPrompt prompt;
    CCardLayoutDlg dialog;
    dialog.m_nCardWidth = 425;
    dialog.m_nCardHeight = 550;
    dialog.m_nLayout = 9;
    dialog.OnInitDialog();
    for (int layout = 0; layout < 7; ++layout)
        EXPECT_FALSE(
            Child<QRadioButton>(dialog, QStringLiteral("layout%1").arg(layout).toLatin1())->isChecked());
    EXPECT_EQ(CardLine(dialog), QStringLiteral("Card: "));
    dialog.OnOK();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_nLayout, 9);
    EXPECT_EQ(CSize(dialog.m_nSheetWidth, dialog.m_nSheetHeight), CSize(425, 550));
}
