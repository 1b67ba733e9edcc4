// The text and font pages on a real text element.
#include "SheetFixture.h"

#include "elements/TextElement.h"
#include "platform/graphics/Graphics.h"
#include "platform/ui/ColorPickerButton.h"
#include "properties/FontPage.h"
#include "properties/TextPage.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QSlider>

#include <QtCore/QSet>

namespace {

// One fixture serves both test groups through the two aliases below. It has a selected text
// element with its text and font pages at hand.
struct TextFixture : SheetFixture {
    CTextElement* text = nullptr;
    CTextPage* page = nullptr;
    CFontPage* font = nullptr;

    void SetUp() override
    {
        // The base builds the sheet and shows it, so it has to run before a page can be asked for.
        SheetFixture::SetUp();
        text = Add(std::make_unique<CTextElement>(CPoint(100, 100), CPoint(400, 200)));
        text->m_strText = QStringLiteral("Happy\r\nBirthday");
        // Both pages are made before the selection, so both exist when the element is loaded and
        // the pointers hold for the whole test.
        page = static_cast<CTextPage*>(sheet->Page(CObjectPropSheet::PAGE_TEXT));
        font = static_cast<CFontPage*>(sheet->Page(CObjectPropSheet::PAGE_FONT));
        Select(text);
        canvas.calls.clear();
    }
    QStringList Captions(const QList<QAbstractButton*>& buttons) const
    {
        QStringList captions;
        for (QAbstractButton* b : buttons)
            captions << b->text();
        return captions;
    }
    // The captions of the line-alignment group, then the horizontal one's.
    QStringList Wording() const
    {
        // Read from the widgets themselves, so a group whose title changed without its buttons, or
        // the other way round, fails the comparison.
        return QStringList{page->LineAlignGroup()->title()} + Captions(page->LineAlignButtons()) +
               QStringList{page->HorizontalAlignGroup()->title()} + Captions(page->HorizontalAlignButtons());
    }
    // In horizontal writing the lines stack downwards, so the line-alignment group bears the
    // vertical wording and comes first in Wording.
    static QStringList Horizontal()
    {
        return QStringList{CTextPage::VerticalGroupCaption()} + CTextPage::VerticalPositions() +
               QStringList{CTextPage::HorizontalGroupCaption()} + CTextPage::HorizontalPositions();
    }
    // In vertical writing the lines stack sideways, so the two groups trade wording while the
    // widgets keep their places.
    static QStringList Vertical()
    {
        return QStringList{CTextPage::HorizontalGroupCaption()} + CTextPage::HorizontalPositions() +
               QStringList{CTextPage::VerticalGroupCaption()} + CTextPage::VerticalPositions();
    }
    // Tab 1 is the font page, since a text's set is text, then font. The calls are cleared so that
    // the test counts only its own.
    void ShowFont()
    {
        sheet->SetActivePage(1);
        canvas.calls.clear();
    }
};

using TextPage = TextFixture;
using FontPage = TextFixture;

TEST_F(TextPage, VerticalWritingSwapsTheCaptionsAndAVerticalTextOpensSo)
{
    EXPECT_EQ(Wording(), Horizontal());
    page->VerticalCheck()->click();
    EXPECT_EQ(Wording(), Vertical());
    EXPECT_EQ(text->m_bVertical, 1);
    page->VerticalCheck()->click();
    EXPECT_EQ(Wording(), Horizontal());
    EXPECT_EQ(text->m_bVertical, 0);
    EXPECT_EQ(canvas.calls, (QStringList{"apply 0", "apply 0"}));

    // A vertical text opens vertical, the next horizontal one horizontal.
    text->m_bVertical = 1;
    // The flag was changed on the element alone, and the page learns of it by being loaded again.
    Select(text);
    EXPECT_EQ(Wording(), Vertical());
    auto* other = Add(std::make_unique<CTextElement>(CPoint(10, 10), CPoint(90, 60)));
    Select(other);
    EXPECT_EQ(Wording(), Horizontal());
}

TEST_F(TextPage, TypedWordsApplyAsOneChangeWithTheirLineBreaks)
{
    // The edit control separates lines with a bare line feed, while the element stores a carriage
    // return and a line feed. The page has to convert both ways.
    EXPECT_EQ(page->TextEdit()->toPlainText(), "Happy\nBirthday");
    // Another control's apply leaves the text's own line breaks alone.
    page->ShadowCheck()->click();
    EXPECT_EQ(text->m_strText, "Happy\r\nBirthday");
    canvas.calls.clear();
    // With everything selected, the first key replaces the old words, so the result holds the
    // typed text alone.
    page->TextEdit()->selectAll();
    QTest::keyClicks(page->TextEdit(), "Hi");
    QTest::keyClick(page->TextEdit(), Qt::Key_Return);
    QTest::keyClicks(page->TextEdit(), "Mum");
    // Looked up afresh through the document, because an undo puts a new object in place of the
    // element that text points to.
    EXPECT_EQ(Only()->m_strText, "Hi\r\nMum");
    // The first keystroke takes the undo level; the canvas joins the others to it.
    EXPECT_EQ(canvas.calls.first(), "apply 0");
    // filter matches plain text here, so the plus is a literal character: every call but the first
    // has to carry the typing mark.
    EXPECT_EQ(canvas.calls.filter("apply 0+").size(), canvas.calls.size() - 1);
}

TEST_F(TextPage, LockedTextOpensWithItsEditsDisabledAndSizesBelowOneWait)
{
    text->m_bLocked = true;
    Select(text);
    for (int f = 0; f < CTextPage::FIELD_COUNT; ++f)
        EXPECT_FALSE(page->Edit(CTextPage::Field(f))->isEnabled());
    page->LockCheck()->click();
    EXPECT_TRUE(page->Edit(CTextPage::FIELD_WIDTH)->isEnabled());
    canvas.calls.clear();
    // A width of 0 is what the edit passes through while a number is being retyped, so it is held
    // back and no call reaches the canvas.
    page->Edit(CTextPage::FIELD_WIDTH)->setText("0");
    EXPECT_TRUE(canvas.calls.isEmpty());
    page->Edit(CTextPage::FIELD_X)->setText("2001");
    CRect r;
    // Neither the width of 0 nor the x of 2001 got through: the left edge is still 100 and the
    // width still 300.
    EXPECT_EQ(*text->GetRect(&r), CRect(100, 100, 400, 200));
}

TEST_F(TextPage, OpacityZeroShows255UntilTheNextApply)
{
    text->m_nOpacity = 0;
    Select(text);
    EXPECT_EQ(page->Slider()->value(), 255);
    page->ShadowCheck()->click();
    EXPECT_EQ(page->Slider()->value(), 250);
    EXPECT_EQ(text->m_nOpacity, 0);
}

TEST_F(FontPage, SizeIsStoredAsItsPointsWithinTheListsEnds)
{
    ShowFont();
    text->m_font->lfHeight = 16;
    Select(text);
    // Called again after the selection, so that the font page is in front whichever tab the load
    // chose.
    ShowFont();
    EXPECT_EQ(font->SizeCombo()->currentText(), "16");
    struct Case {
        const char* typed;
        int height;
    };
    // 12 and 1500 are stored as typed and 2000 is cut to 1500. Zero, an empty text and letters all
    // end at 8, the smallest size.
    for (const Case& c : {Case{"12", 12}, {"2000", 1500}, {"0", 8}, {"", 8}, {"abc", 8}, {"1500", 1500}}) {
        SCOPED_TRACE(c.typed);
        font->SizeCombo()->setEditText(c.typed);
        // setEditText does not count as a choice from the list, so the handler is called directly.
        font->OnFontChange();
        EXPECT_EQ(text->m_font->lfHeight, c.height);
        // The size shown stays as typed.
        EXPECT_EQ(font->SizeCombo()->currentText(), c.typed);
    }
    EXPECT_EQ(CFontPage::SizeTexts().size(), 34);
    EXPECT_TRUE(prompt.Messages().isEmpty());
}

// Checks the font size from the page to the ink: the points have to come out at their real height
// on a device of another resolution.
TEST_F(FontPage, TwelvePointsPrintTwelvePointsHigh)
{
    ShowFont();
    font->SizeCombo()->setEditText("12");
    font->OnFontChange();
    // A capital H has a flat top and nothing below the baseline, so the height of the ink is the
    // height of the capitals.
    text->m_strText = QStringLiteral("HHHH");
    // Paper: world units of 1/100 inch, here at 200 dots per inch.
    QImage paper(900, 400, QImage::Format_ARGB32);
    paper.fill(Qt::white);
    {
        // The block ends the drawing before the pixels are read.
        Gdiplus::Graphics g(&paper);
        // Two pixels to a unit: the text's rectangle, 100 to 400 by 100 to 200, covers pixels 200
        // to 800 by 200 to 400 and fits on the paper.
        g.SetBaseTransform(QTransform::fromScale(2, 2));
        // Tells the font code that an inch is 100 units: 12 points are 12/72 inch, or 16.7 units,
        // which the transform doubles to 33 pixels.
        g.SetDpi(100, 100);
        text->DrawDefault(&g);
    }
    // The start values are crossed, so the first inked pixel sets both. A blank page would give
    // -400 and fail the check.
    int top = paper.height(), bottom = -1;
    for (int y = 0; y < paper.height(); ++y)
        for (int x = 0; x < paper.width(); ++x)
            if ((paper.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // 12 points at 200 dots per inch: 33 pixels to the em, a capital H about 24 high.
    EXPECT_NEAR(bottom - top + 1, 24, 3);
}

TEST_F(FontPage, StyleNamesSetWeightAndItalic)
{
    ShowFont();
    struct Case {
        QString style;
        int weight;
        int italic;
    };
    // The names come from the page's own members, so the test holds whatever wording those have.
    for (const Case& c : {Case{font->m_strBoldItalic, 700, 1},
                          {font->m_strItalic, 400, 1},
                          {font->m_strBold, 700, 0},
                          {font->m_strRegular, 400, 0},
                          {"", 400, 0}}) {
        SCOPED_TRACE(c.style.toStdString());
        font->m_strStyle = c.style;
        // Puts the name into the combo box, where OnFontChange will look for it.
        font->UpdateData(false);
        font->OnFontChange();
        EXPECT_EQ(text->m_font->lfWeight, c.weight);
        EXPECT_EQ(text->m_font->lfItalic, c.italic);
    }
    // An empty name is found in no style.
    font->m_strItalic.clear();
    font->StyleCombo()->setCurrentIndex(0);
    font->OnFontChange();
    EXPECT_EQ(text->m_font->lfItalic, 0);
    EXPECT_EQ(text->m_font->lfWeight, 400);
}

TEST_F(FontPage, FacesAreListedOnceAndCutTo31)
{
    ShowFont();
    QSet<QString> seen;
    for (int i = 0; i < font->FaceCombo()->count(); ++i)
        EXPECT_FALSE(seen.contains(font->FaceCombo()->itemText(i).toLower())) << i;
    // Stops the test here if the list is empty, since the next lines need a first entry.
    ASSERT_GT(font->FaceCombo()->count(), 0);
    const QString face = font->FaceCombo()->itemText(0);
    font->FaceCombo()->setCurrentIndex(0);
    // Setting the index from code does not fire activated, which Qt keeps for a choice by the
    // user, so it is sent by hand.
    emit font->FaceCombo()->activated(0);
    EXPECT_EQ(text->m_font->lfFaceName, face);
    font->FaceCombo()->setEditText(QString(40, QChar('F')));
    font->OnFontChange();
    // A LOGFONT face name has room for 32 characters with the closing zero, which leaves 31 of the
    // 40.
    EXPECT_EQ(text->m_font->lfFaceName, QString(31, QChar('F')));
}

TEST_F(FontPage, StrikeUnderlineColourAndTheAutomaticBlack)
{
    ShowFont();
    font->UnderlineCheck()->click();
    font->StrikeOutCheck()->click();
    EXPECT_EQ(text->m_font->lfUnderline, 1);
    EXPECT_EQ(text->m_font->lfStrikeOut, 1);
    font->ColorButton()->Choose(int(RGB(255, 0, 0)));
    // RGB keeps red in its lowest byte, while the element stores alpha, red, green, blue from the
    // top. The red byte therefore has to move, and full alpha is added.
    EXPECT_EQ(text->m_textColor, 0xFFFF0000u);
    font->ColorButton()->Choose(CColorPickerButton::AUTOMATIC);
    EXPECT_EQ(text->m_textColor, 0xFF000000u);
    // Two check boxes and two colours: one apply for each action, including the automatic colour.
    EXPECT_EQ(canvas.calls.size(), 4);
}

} // namespace
