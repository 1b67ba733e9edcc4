// The line page on a real line: every control applies at once, each change
// is one undo level, and undo gives the line back exactly.
#include "SheetFixture.h"

#include "controls/SpinButtonCtrl.h"
#include "elements/LineElement.h"
#include "elements/RectElement.h"
#include "platform/ui/ColorPickerButton.h"
#include "properties/LinePage.h"
#include "properties/PageExchange.h"

#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QToolButton>

#include <functional>

namespace {

// Tests change a control on the page, then read both the element and the list of calls the canvas
// recorded. The list shows what the element alone cannot: whether a change was sent once, twice or
// not at all.
struct LinePage : LineFixture {
    // The line as the document now holds it (undo puts copies in its place).
    CCardElement* Line() const { return Only(); }
};

TEST_F(LinePage, EveryControlAppliesOnceAndOneUndoGivesTheLineBack)
{
    struct Case {
        const char* what;
        std::function<void(CLinePage*)> change;
        // Checks the value the control should have set. Without it, a control that changed nothing
        // would still pass the comparison after undo.
        std::function<bool(const CCardElement*)> changed;
    };
    // Every case starts from the same line, since the one before was undone. Its width is 3, so
    // one step up gives 4 and one step down gives 2.
    const Case cases[] = {
        {"width typed", [](CLinePage* p) { p->WidthEdit()->setText(QStringLiteral("12")); },
         [](const CCardElement* e) { return e->m_nLineWidth == 12; }},
        {"width up", [](CLinePage* p) { p->WidthUpDown()->UpButton()->click(); },
         [](const CCardElement* e) { return e->m_nLineWidth == 4; }},
        {"width key down", [](CLinePage* p) { QTest::keyClick(p->WidthEdit(), Qt::Key_Down); },
         [](const CCardElement* e) { return e->m_nLineWidth == 2; }},
        {"colour", [](CLinePage* p) { p->ColorButton()->Choose(int(RGB(255, 0, 0))); },
         [](const CCardElement* e) { return e->m_lineColor == 0xFFFF0000u; }},
        {"dash",
         [](CLinePage* p) {
             // As only a user's choice makes Qt emit activated, the test emits it after setting
             // the index.
             p->DashCombo()->setCurrentIndex(3);
             emit p->DashCombo()->activated(3);
         },
         [](const CCardElement* e) { return e->m_nDashStyle == 3; }},
        {"orientation", [](CLinePage* p) { p->OrientationButtons()[2]->click(); },
         [](const CCardElement* e) { return e->m_nOrientation == 2; }},
        {"shadow", [](CLinePage* p) { p->ShadowCheck()->click(); },
         [](const CCardElement* e) { return e->m_bShadow == 1; }},
        {"lock", [](CLinePage* p) { p->LockCheck()->click(); },
         [](const CCardElement* e) { return e->m_bLocked; }},
        {"edge", [](CLinePage* p) { p->EdgeEdit(CLinePage::EDGE_BOTTOM)->setText(QStringLiteral("400")); },
         [](const CCardElement* e) {
             CRect r;
             return *e->GetRect(&r) == CRect(100, 120, 300, 400);
         }},
        {"transparency key", [](CLinePage* p) { QTest::keyClick(p->Slider(), Qt::Key_End); },
         [](const CCardElement* e) { return e->m_nOpacity == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray before = Bytes(Line());
        // Undo has replaced the line with a copy, so the page must be loaded from the new one. The
        // calls are cleared after this, leaving only what the change itself sends.
        Select(Line());
        canvas.calls.clear();
        c.change(page);
        EXPECT_EQ(canvas.calls, QStringList{"apply 0"});
        EXPECT_TRUE(c.changed(Line()));
        doc.Undo();
        EXPECT_EQ(Bytes(Line()), before);
    }
    EXPECT_TRUE(prompt.Messages().isEmpty());
}

TEST_F(LinePage, WidthUpDownStaysWithinOneToThirty)
{
    page->WidthEdit()->setText(QStringLiteral("30"));
    // As with a spin control, a negative delta steps up and a positive one steps down, so this
    // tries to go past 30.
    page->OnDeltaposWidth(-1);
    EXPECT_EQ(page->WidthEdit()->text(), QStringLiteral("30"));
    EXPECT_EQ(line->m_nLineWidth, 30);
    page->WidthEdit()->setText(QStringLiteral("1"));
    page->OnDeltaposWidth(1);
    page->OnDeltaposWidth(7);
    EXPECT_EQ(page->WidthEdit()->text(), QStringLiteral("1"));
    EXPECT_EQ(line->m_nLineWidth, 1);
    // Typed widths beyond the steps are kept; the next step starts from them.
    page->WidthEdit()->setText(QStringLiteral("50"));
    EXPECT_EQ(line->m_nLineWidth, 50);
    page->OnDeltaposWidth(1);
    // One step down from 50 would be 49, which is still above the range, so the step lands on its
    // upper end.
    EXPECT_EQ(line->m_nLineWidth, 30);
}

TEST_F(LinePage, TheSliderShowsTransparencyAndAppliesWhenADragEnds)
{
    QSlider* slider = page->Slider();
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(page->TransparencyLabel()->text(), TransparencyText(0));
    // A drag applies once, at its end.
    slider->setSliderDown(true);
    // While the slider is held down only the label follows it. Applying at each position would
    // send four changes for one drag.
    for (int position : {10, 80, 200, 255})
        slider->setSliderPosition(position);
    EXPECT_TRUE(canvas.calls.isEmpty());
    EXPECT_EQ(page->TransparencyLabel()->text(), TransparencyText(255));
    slider->setSliderDown(false);
    EXPECT_EQ(canvas.calls, QStringList{"apply 0"});
    // 255 is opacity 0; the exchange of that apply shows the slider at 250.
    EXPECT_EQ(line->m_nOpacity, 0);
    EXPECT_EQ(slider->value(), 250);
    EXPECT_EQ(page->TransparencyLabel()->text(), TransparencyText(250));
    // Each keyboard step applies.
    canvas.calls.clear();
    QTest::keyClick(slider, Qt::Key_Home);
    EXPECT_EQ(line->m_nOpacity, 255);
    // Home sets transparency 0, opacity 255; one arrow step then adds 5 to the transparency,
    // leaving opacity 250.
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_EQ(line->m_nOpacity, 250);
    EXPECT_EQ(canvas.calls.size(), 2);
}

TEST_F(LinePage, AFreshPageShowsOpacityZeroAtTheSlidersEnd)
{
    line->m_nOpacity = 0;
    Select(line);
    // Loading gives the slider's full 255, unlike the exchange after an apply, which shows the
    // same opacity 0 at 250.
    EXPECT_EQ(page->Slider()->value(), 255);
    EXPECT_EQ(page->TransparencyLabel()->text(), TransparencyText(255));
}

TEST_F(LinePage, AutomaticColourIsOpaqueBlackAndLockDisablesTheEdges)
{
    // Starts half transparent, so the check shows that the automatic colour sets full alpha and
    // does not keep the 0x80.
    line->m_lineColor = 0x80FF0000u;
    Select(line);
    page->ColorButton()->Choose(CColorPickerButton::AUTOMATIC);
    EXPECT_EQ(line->m_lineColor, 0xFF000000u);
    page->LockCheck()->click();
    EXPECT_TRUE(line->m_bLocked);
    for (auto edge :
         {CLinePage::EDGE_LEFT, CLinePage::EDGE_TOP, CLinePage::EDGE_RIGHT, CLinePage::EDGE_BOTTOM})
        EXPECT_FALSE(page->EdgeEdit(edge)->isEnabled());
    // The lock box itself stays usable while the line is locked; otherwise the page could not
    // unlock it again.
    page->LockCheck()->click();
    EXPECT_FALSE(line->m_bLocked);
    EXPECT_TRUE(page->EdgeEdit(CLinePage::EDGE_TOP)->isEnabled());
    // The shadow button opens the shadow dialog.
    EXPECT_TRUE(page->ShadowButton()->isEnabled());
}

TEST_F(LinePage, ALockMadeElsewhereDisablesTheEdgesOfTheShownPage)
{
    // The toolbar's lock changes the element behind the page's back; the
    // page reloads in place and must not leave the edges open to moves.
    line->m_bLocked = true;
    // Writing the element's field tells the page nothing; the reload is what reads the lock again
    // and sets the edges to match.
    sheet->ReloadElement();
    EXPECT_TRUE(page->LockCheck()->isChecked());
    for (auto edge :
         {CLinePage::EDGE_LEFT, CLinePage::EDGE_TOP, CLinePage::EDGE_RIGHT, CLinePage::EDGE_BOTTOM})
        EXPECT_FALSE(page->EdgeEdit(edge)->isEnabled());
    line->m_bLocked = false;
    sheet->ReloadElement();
    EXPECT_TRUE(page->EdgeEdit(CLinePage::EDGE_LEFT)->isEnabled());
}

TEST_F(LinePage, ShadowDialogResultAppliesTheLineThenEveryElementInOneUndoLevel)
{
    page->ApplyShadowDialog({1, 0x0000FFu, 100, 6, 6}, true);
    // The order is part of the check: the line's own apply comes first, then the shadow for all.
    // The 255 is the colour 0x0000FF in decimal, as 65280 further down is 0x00FF00.
    EXPECT_EQ(canvas.calls, (QStringList{"apply 0", "shadow to all 255 1"}));
    EXPECT_EQ(line->m_shadowColor, 0x0000FFu);
    EXPECT_EQ(line->m_nShadowDX, 6);
    // The on/off flag is the check box's alone.
    EXPECT_EQ(line->m_bShadow, 0);
    // Nothing selected any more: the shadow for all takes its own undo level.
    canvas.calls.clear();
    doc.ClearSelection();
    page->ApplyShadowDialog({0, 0x00FF00u, 100, 6, 6}, true);
    EXPECT_EQ(canvas.calls, (QStringList{"apply 0", "shadow to all 65280 0"}));
    // With nothing selected the apply has no element to change, and this canvas only records the
    // shadow for all, so the line keeps the colour from the first call.
    EXPECT_EQ(line->m_shadowColor, 0x0000FFu);
}

} // namespace
