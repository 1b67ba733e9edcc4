// The position page: its numeric fields' bounds and replacements as the
// element receives them, the lock, halving and a picture's kept proportions.
#include "SheetFixture.h"

#include "elements/PictureElement.h"
#include "elements/RectElement.h"
#include "properties/AppearancePage.h"
#include "properties/PositionPage.h"
#include "properties/PropertyTexts.h"

#include <QtCore/QSignalBlocker>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

namespace {

using Page = CPositionPage;

struct PositionPage : SheetFixture {
    CRectElement* rect = nullptr;
    CPositionPage* page = nullptr;

    void SetUp() override
    {
        SheetFixture::SetUp();
        rect = Add(std::make_unique<CRectElement>(CPoint(100, 100), CPoint(300, 200)));
        page = static_cast<CPositionPage*>(sheet->Page(CObjectPropSheet::PAGE_POSITION));
        ShowPosition(rect);
    }
    void ShowPosition(CCardElement* e)
    {
        Select(e);
        // The index is looked up among the pages shown for this element, so it has to be taken
        // after the selection. Clearing the calls last leaves a test with just those it causes
        // itself.
        sheet->SetActivePage(sheet->ShownPages().indexOf(page));
        canvas.calls.clear();
    }
    static CRect RectOf(const CCardElement* e)
    {
        CRect r;
        return *e->GetRect(&r);
    }
    // Leaves the edit as the focus moving on would.
    void Leave(Page::Field field)
    {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        // Sent straight to the edit, the event is handled before this returns and needs neither
        // real focus nor an active window.
        QApplication::sendEvent(page->Edit(field), &out);
    }
    // The element's changes go to a fresh copy after an undo.
    CCardElement* Element() const { return Only(); }
};

TEST_F(PositionPage, CoordinatesOutOfRangeAreReplacedAndApplied)
{
    struct Case {
        const char* typed;
        const char* shown;
        int left;
    };
    // -100 and 2000 are the last values taken as typed; one further on either side gives 100. That
    // 100 is a fixed replacement: when -101 is typed, the element still stands at 2000 from the
    // case before.
    for (const Case& c :
         {Case{"-100", "-100", -100}, {"2000", "2000", 2000}, {"-101", "100", 100}, {"2001", "100", 100}}) {
        SCOPED_TRACE(c.typed);
        ShowPosition(Element());
        page->Edit(Page::FIELD_X)->setText(c.typed);
        EXPECT_EQ(page->Edit(Page::FIELD_X)->text(), c.shown);
        EXPECT_EQ(RectOf(Element()), CRect(c.left, 100, c.left + 200, 200));
        // Replacing the text changes the edit a second time, yet the element may receive a single
        // apply, even for 2001, where it already stands at 100.
        ASSERT_EQ(canvas.calls.size(), 1);
        EXPECT_TRUE(canvas.calls[0].startsWith("apply 0"));
    }
}

TEST_F(PositionPage, SizeAboveTheMaximumBecomesItAndBelowOneWaitsForTheMinimum)
{
    page->Edit(Page::FIELD_WIDTH)->setText("2001");
    EXPECT_EQ(page->Edit(Page::FIELD_WIDTH)->text(), "2000");
    EXPECT_EQ(RectOf(rect).Width(), 2000);
    canvas.calls.clear();

    // Width 0 reaches nothing, not even through another control's apply.
    page->Edit(Page::FIELD_WIDTH)->setText("0");
    EXPECT_TRUE(canvas.calls.isEmpty());
    // The width edit still holds 0 while the height applies; the element keeps the 2000 it had,
    // which puts its right side at 100 + 2000 = 2100.
    page->Edit(Page::FIELD_HEIGHT)->setText("50");
    EXPECT_EQ(RectOf(rect), CRect(100, 100, 2100, 150));
    // Leaving it puts the minimum in, and that applies.
    canvas.calls.clear();
    Leave(Page::FIELD_WIDTH);
    EXPECT_EQ(page->Edit(Page::FIELD_WIDTH)->text(), PropertyTexts::kMinimumSizeText);
    EXPECT_EQ(RectOf(rect).Width(), 8);
    EXPECT_EQ(canvas.calls.size(), 1);
    EXPECT_TRUE(prompt.Messages().isEmpty());
}

TEST_F(PositionPage, AngleRulesOnChangeAndOnLeaving)
{
    struct Case {
        const char* typed;
        bool leave;
        const char* shown;
    };
    // On change, -999 and 1000 stay as typed and one further on either side becomes 0; 400 is not
    // reduced while typing. Leaving brings the number into one turn and keeps its sign: 5000 - 13
    // * 360 = 320 and -400 + 360 = -40. The letter at the end is dropped.
    for (const Case& c : {Case{"1000", false, "1000"},
                          {"-999", false, "-999"},
                          {"1001", false, "0"},
                          {"-1000", false, "0"},
                          {"400", false, "400"},
                          {"5000x", true, "320"},
                          {"-400x", true, "-40"}}) {
        SCOPED_TRACE(c.typed);
        ShowPosition(Element());
        if (c.leave) {
            // A text the change handler has not seen (typing would have
            // replaced 5000 on its way in): what leaving the edit makes of it.
            const QSignalBlocker blocker(page->Edit(Page::FIELD_ANGLE));
            page->Edit(Page::FIELD_ANGLE)->setText(c.typed);
        } else {
            page->Edit(Page::FIELD_ANGLE)->setText(c.typed);
        }
        // The blocker ended with its branch, so the edit can signal again when it is left.
        if (c.leave) Leave(Page::FIELD_ANGLE);
        EXPECT_EQ(page->Edit(Page::FIELD_ANGLE)->text(), c.shown);
        EXPECT_EQ(Element()->m_nAngle, QString(c.shown).toInt());
    }
}

TEST_F(PositionPage, LockDisablesTheEditsAndALockedElementOpensSo)
{
    page->LockCheck()->click();
    EXPECT_TRUE(rect->m_bLocked);
    for (int f = 0; f < Page::FIELD_COUNT; ++f)
        EXPECT_FALSE(page->Edit(Page::Field(f))->isEnabled());
    // Showing the locked element afresh checks the state as it is loaded, not as the click left
    // it. The lock box itself must stay enabled, or the next click could not unlock.
    ShowPosition(rect);
    EXPECT_FALSE(page->Edit(Page::FIELD_X)->isEnabled());
    page->LockCheck()->click();
    EXPECT_FALSE(rect->m_bLocked);
    EXPECT_TRUE(page->Edit(Page::FIELD_ANGLE)->isEnabled());
    // Only a picture can be halved.
    EXPECT_TRUE(page->HalveButton()->isHidden());
}

struct PicturePosition : PositionPage {
    CPictureElement* AddPicture(int width, int height)
    {
        QImage pixels(width, height, QImage::Format_ARGB32);
        pixels.fill(Qt::blue);
        // The rectangle added by SetUp is still on the card, so a test works through the pointer
        // returned here.
        return Add(std::make_unique<CPictureElement>(CPoint(50, 50), pixels, 5000, 5000, false));
    }
};

TEST_F(PicturePosition, HalvingKeepsTheRectangleAndHalvesThePixels)
{
    auto* picture = AddPicture(640, 480);
    ShowPosition(picture);
    EXPECT_FALSE(page->HalveButton()->isHidden());
    EXPECT_TRUE(page->InfoLabel()->text().contains("640"));
    const CRect before = RectOf(picture);
    page->HalveButton()->click();
    // A single apply is sent, with the code 111; the rectangle stays as it was while 640 by 480
    // pixels become 320 by 240.
    EXPECT_EQ(canvas.calls, QStringList{"apply 111"});
    EXPECT_EQ(RectOf(picture), before);
    EXPECT_EQ(picture->PixelWidth(), 320);
    EXPECT_EQ(picture->PixelHeight(), 240);
}

TEST_F(PicturePosition, KeepProportionsByWidthSetsTheHeight)
{
    auto* picture = AddPicture(200, 100);
    Select(picture);
    auto* appearance = static_cast<CAppearancePage*>(sheet->Page(CObjectPropSheet::PAGE_APPEARANCE));
    sheet->SetActivePage(sheet->ShownPages().indexOf(appearance));
    // This box is clicked before the width is typed, and the height is then expected to follow the
    // picture's 2 to 1 shape: 300 * 100 / 200 = 150.
    appearance->ShadowCheck()->click();
    sheet->SetActivePage(sheet->ShownPages().indexOf(page));
    page->Edit(Page::FIELD_WIDTH)->setText("300");
    EXPECT_EQ(RectOf(picture).Width(), 300);
    EXPECT_EQ(RectOf(picture).Height(), 150);
    // The height edit keeps what it showed.
    EXPECT_EQ(page->Edit(Page::FIELD_HEIGHT)->text(), "100");
}

} // namespace
