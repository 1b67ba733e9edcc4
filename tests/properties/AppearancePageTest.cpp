// The appearance page on real shapes: its slider, automatic colours, the
// enabling of each kind, the width's up-down and the shadow dialog, each
// change one apply and one undo level.
#include "SheetFixture.h"
#include "support/ModalDialogs.h"

#include "controls/FillStyleComboBox.h"
#include "controls/SpinButtonCtrl.h"
#include "dialogs/ShadowDlg.h"
#include "elements/FreehandLineElement.h"
#include "elements/HeartElement.h"
#include "elements/PictureElement.h"
#include "elements/RectElement.h"
#include "platform/ui/ColorPickerButton.h"
#include "properties/AppearancePage.h"

#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QToolButton>

#include <functional>

namespace {

struct AppearancePage : SheetFixture {
    CAppearancePage* page = nullptr;

    void SetUp() override
    {
        SheetFixture::SetUp();
        // Fetched again for each test, since the sheet belongs to the fixture and is set up by the
        // base call above, which must come first.
        page = static_cast<CAppearancePage*>(sheet->Page(CObjectPropSheet::PAGE_APPEARANCE));
    }
    CHeartElement* AddHeart()
    {
        return Add(std::make_unique<CHeartElement>(CPoint(100, 100), CPoint(260, 240)));
    }
    // The enabled state of shadow, no fill, fill colours and fill style.
    QList<bool> FillEnabling() const
    {
        // The order of these five values is the order of the lists that the tests compare with.
        return {page->ShadowCheck()->isEnabled(), page->NoFillCheck()->isEnabled(),
                page->ColorButton(CAppearancePage::TAG_FILL1)->isEnabled(),
                page->ColorButton(CAppearancePage::TAG_FILL2)->isEnabled(),
                page->FillStyleCombo()->isEnabled()};
    }
};

TEST_F(AppearancePage, EveryControlAppliesOnceAndOneUndoGivesTheShapeBack)
{
    // A known starting width: one step up must give 4, and the typed 7 is a real change.
    AddHeart()->m_nLineWidth = 3;
    struct Case {
        const char* what;
        std::function<void(CAppearancePage*)> change;
        std::function<bool(const CCardElement*)> changed;
    };
    // setCurrentIndex does not emit activated, the signal Qt sends for a choice made by the user,
    // so it is emitted by hand to stand for that choice.
    const auto activate = [](QComboBox* combo, int index) {
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    };
    // Each row changes one control and tells how to recognise the change in the element. The
    // picker's colours carry no alpha while the element stores it in the top byte, so RGB(0, 128,
    // 0) must arrive as 0xFF008000.
    const Case cases[] = {
        {"width typed",
         [](CAppearancePage* p) {
             p->WidthEdit()->selectAll();
             QTest::keyClicks(p->WidthEdit(), "7");
         },
         [](const CCardElement* e) { return e->m_nLineWidth == 7; }},
        {"width up", [](CAppearancePage* p) { p->WidthUpDown()->UpButton()->click(); },
         [](const CCardElement* e) { return e->m_nLineWidth == 4; }},
        {"dash", [&](CAppearancePage* p) { activate(p->DashCombo(), 1); },
         [](const CCardElement* e) { return e->m_nDashStyle == 1; }},
        {"line colour",
         [](CAppearancePage* p) { p->ColorButton(CAppearancePage::TAG_LINE)->Choose(int(RGB(0, 128, 0))); },
         [](const CCardElement* e) { return e->m_lineColor == 0xFF008000u; }},
        {"fill colour 1",
         [](CAppearancePage* p) { p->ColorButton(CAppearancePage::TAG_FILL1)->Choose(int(RGB(255, 0, 0))); },
         [](const CCardElement* e) { return e->m_fillColor1 == 0xFFFF0000u; }},
        {"fill colour 2",
         [](CAppearancePage* p) { p->ColorButton(CAppearancePage::TAG_FILL2)->Choose(int(RGB(0, 0, 128))); },
         [](const CCardElement* e) { return e->m_fillColor2 == 0xFF000080u; }},
        {"fill style", [&](CAppearancePage* p) { activate(p->FillStyleCombo(), 26); },
         [](const CCardElement* e) { return e->m_nFillStyle == 26; }},
        {"no fill", [](CAppearancePage* p) { p->NoFillCheck()->click(); },
         [](const CCardElement* e) { return e->m_bNoFill == 1; }},
        {"shadow", [](CAppearancePage* p) { p->ShadowCheck()->click(); },
         [](const CCardElement* e) { return e->m_bShadow == 1; }},
        {"transparency key", [](CAppearancePage* p) { QTest::keyClick(p->Slider(), Qt::Key_PageUp); },
         [](const CCardElement* e) { return e->m_nOpacity == 245; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The element is asked for through Only() at each step, so no pointer to it is kept across
        // the Undo below.
        const QByteArray before = Bytes(Only());
        Select(Only());
        // Cleared after the selection, so that what follows counts the calls of this change and
        // nothing before it.
        canvas.calls.clear();
        c.change(page);
        // One call exactly: a second would mean that updating the controls had itself triggered
        // another apply.
        ASSERT_EQ(canvas.calls.size(), 1);
        EXPECT_TRUE(canvas.calls[0].startsWith("apply"));
        EXPECT_TRUE(c.changed(Only()));
        // A single Undo must bring back the same bytes, which shows that the change made one
        // level. It also gives the next row the same starting shape.
        doc.Undo();
        EXPECT_EQ(Bytes(Only()), before);
    }
    EXPECT_TRUE(prompt.Messages().isEmpty());
}

TEST_F(AppearancePage, SliderShowsAtMost250AndItsEndsGiveOpacity255And5)
{
    auto* heart = AddHeart();
    // The slider shows 255 minus the opacity, so 3 would be 252, which is beyond its end and is
    // shown as 250.
    heart->m_nOpacity = 3;
    Select(heart);
    EXPECT_EQ(page->Slider()->value(), 250);
    EXPECT_TRUE(page->TransparencyLabel()->text().contains("250"));
    QTest::keyClick(page->Slider(), Qt::Key_Home);
    EXPECT_EQ(heart->m_nOpacity, 255);
    // The list holds just the apply of the key press, so showing 250 for an opacity of 3 did not
    // write anything to the element.
    EXPECT_EQ(canvas.calls, QStringList{"apply 1"});
    EXPECT_TRUE(page->TransparencyLabel()->text().contains("0"));
    QTest::keyClick(page->Slider(), Qt::Key_End);
    // The end of the slider gives 255 - 250 = 5, so a shape cannot be made wholly invisible from
    // here.
    EXPECT_EQ(heart->m_nOpacity, 5);
    EXPECT_EQ(page->Slider()->value(), 250);
}

TEST_F(AppearancePage, AutomaticColoursAreTheOpaqueElementDefaults)
{
    auto* heart = AddHeart();
    // Half-transparent starting colours, so the expected values also prove that the automatic
    // choice resets the alpha to opaque.
    heart->m_lineColor = 0x80123456u;
    heart->m_fillColor1 = 0x80123456u;
    heart->m_fillColor2 = 0x80123456u;
    Select(heart);
    page->ColorButton(CAppearancePage::TAG_LINE)->Choose(CColorPickerButton::AUTOMATIC);
    page->ColorButton(CAppearancePage::TAG_FILL1)->Choose(CColorPickerButton::AUTOMATIC);
    page->ColorButton(CAppearancePage::TAG_FILL2)->Choose(CColorPickerButton::AUTOMATIC);
    // The stored form is 0xAARRGGBB, so the defaults are a black line, a white first fill and a
    // blue second fill.
    EXPECT_EQ(heart->m_lineColor, 0xFF000000u);
    EXPECT_EQ(heart->m_fillColor1, 0xFFFFFFFFu);
    EXPECT_EQ(heart->m_fillColor2, 0xFF0000FFu);
}

TEST_F(AppearancePage, EachKindEnablesItsControls)
{
    const QList<bool> all = {true, true, true, true, true};
    // A shape: no fill turns the fill and the shadow off, and applies.
    auto* heart = AddHeart();
    Select(heart);
    EXPECT_EQ(FillEnabling(), all);
    page->NoFillCheck()->click();
    // The no fill box itself stays enabled, or the user could not turn the fill on again.
    EXPECT_EQ(FillEnabling(), (QList<bool>{false, true, false, false, false}));
    EXPECT_FALSE(page->FillGroup()->isEnabled());
    EXPECT_EQ(heart->m_bNoFill, 1);
    page->NoFillCheck()->click();
    EXPECT_EQ(FillEnabling(), all);
    // Two clicks, two applies. The selection before them added no call to the list.
    EXPECT_EQ(canvas.calls, (QStringList{"apply 0", "apply 0"}));

    // A freehand line has no fill whatever its box says.
    auto* freehand = Add(std::make_unique<CFreehandLineElement>(CPoint(10, 10), CPoint(50, 50)));
    Select(freehand);
    // Just the shadow box is left for a freehand line; the no fill box is disabled too, as there
    // is no fill to remove.
    const QList<bool> stroke = {true, false, false, false, false};
    EXPECT_EQ(FillEnabling(), stroke);
    EXPECT_FALSE(page->FillGroup()->isEnabled());
    page->ShadowCheck()->click();
    EXPECT_EQ(freehand->m_bShadow, 1);
    // Applying the shadow refreshes the enabling, and that must not bring the fill controls back.
    EXPECT_EQ(FillEnabling(), stroke);

    // A picture: the boxes keep its proportions and apply nothing by themselves.
    QImage pixels(40, 20, QImage::Format_ARGB32);
    pixels.fill(Qt::red);
    auto* picture = Add(std::make_unique<CPictureElement>(CPoint(10, 10), pixels, 1000, 1000, false));
    Select(picture);
    // A picture opens on its effects; the appearance page comes second.
    sheet->SetActivePage(1);
    ASSERT_EQ(sheet->ActivePage(), page);
    // The first two boxes are the shadow and no fill boxes, which serve a picture as its width and
    // height options. That is why they are enabled here while the fill controls are not.
    EXPECT_EQ(FillEnabling(), (QList<bool>{true, true, false, false, false}));
    EXPECT_FALSE(page->FillGroup()->isEnabled());
    EXPECT_FALSE(page->PictureNote()->isHidden());
    // A picture takes no shadow from the page.
    EXPECT_TRUE(page->ShadowButton()->isHidden());
    EXPECT_TRUE(page->ShadowCheck()->text().contains("width"));
    EXPECT_TRUE(page->NoFillCheck()->text().contains("height"));
    // The earlier clicks on the heart and the freehand line left applies in the list, so it is
    // emptied before checking that the picture's boxes add none.
    canvas.calls.clear();
    page->ShadowCheck()->click();
    page->NoFillCheck()->click();
    EXPECT_TRUE(canvas.calls.isEmpty());

    // The next shape has its own captions back.
    Select(heart);
    // The same check box was showing a caption about the width a moment ago, so the page has to
    // restore text and visibility on each selection.
    EXPECT_EQ(page->ShadowCheck()->text(), "Shadow");
    EXPECT_TRUE(page->PictureNote()->isHidden());
    EXPECT_FALSE(page->ShadowButton()->isHidden());
    EXPECT_TRUE(page->FillGroup()->isEnabled());
}

TEST_F(AppearancePage, WidthUpDownStaysWithinZeroToTwenty)
{
    auto* heart = AddHeart();
    // A delta of -1 raises the width and 1 lowers it: 19 becomes 20 and 1 becomes 0. At the limits
    // 20 and 0 stay put. A width of 30, already out of range, would step to 29 and is brought back
    // to 20.
    for (auto [from, delta, to] : {std::tuple{20, -1, 20}, {0, 1, 0}, {19, -1, 20}, {1, 1, 0}, {30, 1, 20}}) {
        heart->m_nLineWidth = from;
        Select(heart);
        page->OnDeltaposWidth(delta);
        EXPECT_EQ(heart->m_nLineWidth, to) << from << " " << delta;
        // The edit must show the limited width, not the one that was asked for.
        EXPECT_EQ(page->WidthEdit()->text(), QString::number(to));
    }
}

TEST_F(AppearancePage, ShadowDialogAppliesTheElementThenEveryElementInOneUndoLevel)
{
    auto* heart = AddHeart();
    heart->m_bShadow = 1;
    Select(heart);
    canvas.calls.clear();
    // The steps are registered before the click, because the click runs the dialog and they act on
    // it while it is open.
    WhenShown<CShadowDlg>([](CShadowDlg& dlg) {
        dlg.OnDeltaposOffset(0, -1);
        dlg.ColorButton()->Choose(int(RGB(0, 0, 255)));
        // With this box checked, accepting leads to a second call for the other elements, after
        // the apply for the selected one.
        dlg.ApplyToAllCheck()->setChecked(true);
        dlg.accept();
    });
    page->ShadowButton()->click();
    // The order counts: first the element's own apply, then the call that carries its colour and
    // shadow flag to the rest.
    EXPECT_EQ(canvas.calls,
              (QStringList{"apply 0", QStringLiteral("shadow to all %1 1").arg(RGB(0, 0, 255))}));
    // The shadow colour is kept in the picker's form without alpha, unlike the line and fill
    // colours of the same element.
    EXPECT_EQ(heart->m_shadowColor, RGB(0, 0, 255));
    EXPECT_EQ(heart->m_nShadowDX, 5);
    EXPECT_EQ(heart->m_bShadow, 1);

    // Cancel changes nothing.
    canvas.calls.clear();
    WhenShown<CShadowDlg>([](CShadowDlg& dlg) {
        // The offset is moved in the dialog before it is rejected, so the 5 below shows that the
        // element is written on accept and not while the dialog is being used.
        dlg.OnDeltaposOffset(0, -1);
        dlg.reject();
    });
    page->ShadowButton()->click();
    EXPECT_TRUE(canvas.calls.isEmpty());
    EXPECT_EQ(heart->m_nShadowDX, 5);
}

TEST_F(AppearancePage, FillStyleFromAFileOutsideTheListKeepsTheElementsStyle)
{
    auto* heart = AddHeart();
    // A style number that has no entry in the combo box, so the combo ends up with no selection,
    // index -1.
    heart->m_nFillStyle = 57;
    Select(heart);
    EXPECT_EQ(page->FillStyleCombo()->currentIndex(), -1);
    page->ColorButton(CAppearancePage::TAG_FILL1)->Choose(int(RGB(255, 0, 0)));
    // Applying the colour goes through the same page whose combo has no selection. The -1 must not
    // reach the element, so its style stays 57.
    EXPECT_EQ(heart->m_nFillStyle, 57);
    // The swatches follow the fill colours.
    EXPECT_EQ(page->FillStyleCombo()->m_swatchColor1, 0xFFFF0000u);
    // The second swatch takes the element's own colour, which this test has not changed.
    EXPECT_EQ(page->FillStyleCombo()->m_swatchColor2, heart->m_fillColor2);
}

} // namespace
