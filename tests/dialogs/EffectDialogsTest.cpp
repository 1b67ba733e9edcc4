// The effect dialogs: their sliders as the page sets them up, where they
// open, and which previews they send as the user moves their controls.
#include "dialogs/AdjustEffectDlg.h"
#include "dialogs/EdgeEffectDlg.h"
#include "imaging/PictureEffect.h"
#include "platform/ui/ColorPickerButton.h"
#include "properties/PictureEffectsPage.h"
#include "support/EffectCalls.h"

#include <QtCore/QStringList>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Every preview a dialog sends, as EffectCall writes it.
struct Previews {
    QStringList sent;
    // The returned function writes into this object, so a Previews must outlive the dialog that
    // holds its sender. The tests declare it first, which makes it the last to be destroyed.
    CEffectDialog::PreviewSender Sender()
    {
        return [this](int effect, const EffectParams& p) { sent << EffectCall(effect, p); };
    }
};

// Builds a dialog the way the page does, from the page's own slider setups. Effect, slider count
// and setups must all be in place before OnInitDialog, which puts them on the controls. The dialog
// has no parent, so the returned pointer is its only owner.
std::unique_ptr<CAdjustEffectDlg> AdjustDialog(int effect, Previews& previews)
{
    auto dialog = std::make_unique<CAdjustEffectDlg>(nullptr, previews.Sender());
    const QList<EffectSliderSetup> setups = CPictureEffectsPage::SliderSetups(effect);
    dialog->SetEffect(effect);
    dialog->SetSliderCount(int(setups.size()));
    for (int i = 0; i < setups.size(); ++i)
        dialog->SetSetup(i, setups[i]);
    dialog->OnInitDialog();
    return dialog;
}

// Like AdjustDialog, but with a single slider, so only the first setup is used and the page must
// supply at least one for the effect. For soft edges the colour argument is ignored and the dialog
// keeps its initial colour.
std::unique_ptr<CEdgeEffectDlg> EdgeDialog(int effect, Previews& previews, COLORREF colour = RGB(0, 128, 255))
{
    auto dialog = std::make_unique<CEdgeEffectDlg>(nullptr, previews.Sender());
    dialog->SetEffect(effect);
    dialog->SetSetup(CPictureEffectsPage::SliderSetups(effect).front());
    if (effect != EFFECT_SOFT_EDGES) dialog->SetColor(colour);
    dialog->OnInitDialog();
    return dialog;
}

// Clicks a standard button as a user would, so the dialog's own accept path runs. The dialog must
// have a button box that contains that button.
void Press(QDialog& dialog, QDialogButtonBox::StandardButton which)
{
    dialog.findChild<QDialogButtonBox*>()->button(which)->click();
}

} // namespace

TEST(EffectDialogPlacement, OpensBelowTheCursorAwayFromTheRightAndBottomAndWhollyOnTheScreen)
{
    struct Case {
        QPoint cursor;
        QSize frame;
        QRect screen;
        QPoint expected;
    };
    const QRect screen(0, 0, 1600, 1000);
    // This screen spans x from 1600 to 2880. A cursor at 2800 is within 300 of the right side, so
    // the frame goes to 2880 - 300 = 2580. In the last case 1024 - 300 = 724 leaves too little
    // room for a height of 350, so the top becomes 1024 - 350 = 674.
    const QRect second(1600, 0, 1280, 1024);
    // The plain position is the cursor's x and 20 pixels below its y. With the 420 by 380 frame
    // the first step gives 1300, but 1300 + 420 passes 1600, so the left side becomes 1600 - 420 =
    // 1180, and the top likewise 1000 - 380 = 620. A frame larger than the screen would come out
    // negative and is held at the screen's origin.
    const Case cases[] = {
        {{400, 300}, {280, 200}, screen, {400, 320}},
        // Within 300 pixels of the right or the bottom: 300 pixels in from that side.
        {{1450, 300}, {280, 200}, screen, {1300, 320}},
        {{400, 900}, {280, 200}, screen, {400, 700}},
        {{1599, 999}, {280, 200}, screen, {1300, 700}},
        // Larger than that room: moved in until the whole frame is on the screen.
        {{1450, 900}, {420, 380}, screen, {1180, 620}},
        {{100, 100}, {2000, 1200}, screen, {0, 0}},
        // On a screen that does not start at the origin.
        {{2800, 40}, {280, 200}, second, {2580, 60}},
        {{1700, 1000}, {280, 350}, second, {1700, 674}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cursor.x() << "," << c.cursor.y());
        EXPECT_EQ(CEffectDialog::Placement(c.cursor, c.frame, c.screen), c.expected);
    }
}

TEST(AdjustEffectDlg, ShowsOneSliderPerValueWithItsSetupAndSendsNothingOnOpening)
{
    Previews previews;
    auto balance = AdjustDialog(EFFECT_COLOR_BALANCE, previews);
    const QStringList captions = {QStringLiteral("Red"), QStringLiteral("Green"), QStringLiteral("Blue")};
    for (int i = 0; i < 3; ++i) {
        const CEffectDialog::SliderGroup& group = balance->Sliders()[i];
        // isHidden tells whether the widget itself was hidden, which works although the dialog is
        // never shown here. isVisible would be false for all of them.
        EXPECT_FALSE(group.slider->isHidden());
        EXPECT_EQ(group.caption->text(), captions[i]);
        EXPECT_EQ(group.slider->minimum(), -250);
        EXPECT_EQ(group.slider->maximum(), 250);
        EXPECT_EQ(group.slider->tickInterval(), 20);
        EXPECT_EQ(group.slider->pageStep(), 10);
        EXPECT_EQ(group.value->text(), QStringLiteral("0"));
    }
    auto blackWhite = AdjustDialog(EFFECT_BLACK_WHITE, previews);
    EXPECT_FALSE(blackWhite->Sliders()[0].slider->isHidden());
    EXPECT_EQ(blackWhite->Sliders()[0].slider->value(), 100);
    EXPECT_EQ(blackWhite->Sliders()[0].value->text(), QStringLiteral("100"));
    // The effect has one value, so the other two groups must vanish whole, caption and number
    // included.
    for (int i = 1; i < 3; ++i) {
        EXPECT_TRUE(blackWhite->Sliders()[i].slider->isHidden());
        EXPECT_TRUE(blackWhite->Sliders()[i].caption->isHidden());
        EXPECT_TRUE(blackWhite->Sliders()[i].value->isHidden());
    }
    // Both dialogs report to the same list, so this covers the two openings at once. Setting the
    // starting positions must not count as a movement.
    EXPECT_TRUE(previews.sent.isEmpty());
}

TEST(AdjustEffectDlg, AKeyMovesOneStepAndPreviewsWhenLetGo)
{
    Previews previews;
    auto emboss = AdjustDialog(EFFECT_EMBOSS, previews);
    QSlider* slider = emboss->Sliders()[0].slider;
    // keyClick is a press followed by a release, so it makes one step and one preview. The slider
    // started at 3.
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_EQ(slider->value(), 4);
    EXPECT_EQ(emboss->Sliders()[0].value->text(), QStringLiteral("4"));
    EXPECT_EQ(previews.sent, QStringList{QStringLiteral("effect 2009 4")});
    // A key held down moves on each repeat and previews once, when let go.
    for (int i = 0; i < 3; ++i)
        QTest::keyPress(slider, Qt::Key_Right);
    QTest::keyRelease(slider, Qt::Key_Right);
    EXPECT_EQ(slider->value(), 7);
    // One preview from the first key click and one from this release; the three presses between
    // them sent none.
    EXPECT_EQ(previews.sent.size(), 2);
    // The range holds; Home and End go to its ends as everywhere in the toolkit.
    QTest::keyClick(slider, Qt::Key_PageUp);
    QTest::keyClick(slider, Qt::Key_PageUp);
    QTest::keyClick(slider, Qt::Key_PageUp);
    QTest::keyClick(slider, Qt::Key_PageUp);
    // Four page steps up from 7 stop at the maximum of 10.
    EXPECT_EQ(slider->value(), 10);
    QTest::keyClick(slider, Qt::Key_Home);
    EXPECT_EQ(slider->value(), 2);
    QTest::keyClick(slider, Qt::Key_End);
    EXPECT_EQ(previews.sent.last(), QStringLiteral("effect 2009 10"));
    // A key that does not move the slider previews nothing.
    const qsizetype sent = previews.sent.size();
    QTest::keyClick(slider, Qt::Key_A);
    EXPECT_EQ(previews.sent.size(), sent);
}

TEST(AdjustEffectDlg, AMouseMovementPreviewsWhenTheButtonIsReleasedAndOkTakesThePositions)
{
    Previews previews;
    auto balance = AdjustDialog(EFFECT_COLOR_BALANCE, previews);
    balance->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(balance.get()));
    QSlider* green = balance->Sliders()[1].slider;
    // The handle, in the middle at 0, dragged to the right.
    const QPoint handle(green->width() / 2, green->height() / 2);
    const QPoint dropped(green->width() * 3 / 4, green->height() / 2);
    QTest::mousePress(green, Qt::LeftButton, {}, handle);
    QTest::mouseMove(green, dropped);
    // The drag is still going on, so nothing may have been sent yet.
    EXPECT_TRUE(previews.sent.isEmpty());
    QTest::mouseRelease(green, Qt::LeftButton, {}, dropped);
    EXPECT_GT(green->value(), 0);
    // The exact position depends on the slider's width and style, so the expected text is built
    // from the value reached instead of a fixed number.
    EXPECT_EQ(previews.sent, QStringList{QStringLiteral("effect 2002 0 %1 0").arg(green->value())});
    // One key step in this effect is 10, against 1 for emboss, so the blue value ends at -10.
    QTest::keyClick(balance->Sliders()[2].slider, Qt::Key_Left);
    Press(*balance, QDialogButtonBox::Ok);
    EXPECT_EQ(balance->result(), QDialog::Accepted);
    EXPECT_EQ(balance->Params().value1, 0);
    EXPECT_EQ(balance->Params().value2, green->value());
    EXPECT_EQ(balance->Params().value3, -10);
}

TEST(EdgeEffectDlg, OpensWithFourEdgesCheckedAndOnePreview)
{
    Previews previews;
    auto torn = EdgeDialog(EFFECT_TORN_EDGES, previews, RGB(0, 128, 255));
    for (int e = 0; e < 4; ++e) {
        EXPECT_TRUE(torn->EdgeBox(CEdgeEffectDlg::Edge(e))->isChecked());
        EXPECT_TRUE(torn->EdgeBox(CEdgeEffectDlg::Edge(e))->isEnabled());
    }
    EXPECT_EQ(torn->Slider()->value(), 15);
    EXPECT_EQ(torn->Caption()->text(), QStringLiteral("Depth in pixels:"));
    EXPECT_EQ(torn->ColorButton()->GetColor(), RGB(0, 128, 255));
    // Unlike the slider dialog, this one sends a preview on opening. Edges 15 is all four edge
    // bits set. The colour prints as a COLORREF in hex, blue first: RGB(0, 128, 255) gives ff, 80,
    // 00.
    EXPECT_EQ(previews.sent, QStringList{QStringLiteral("effect 2027 15 edges 15 shadow 0 colour ff8000")});
}

TEST(EdgeEffectDlg, SoftEdgesEnableOnlyTheSliderAndFadedEdgesNoShadow)
{
    Previews previews;
    auto soft = EdgeDialog(EFFECT_SOFT_EDGES, previews);
    EXPECT_TRUE(soft->Slider()->isEnabled());
    EXPECT_FALSE(soft->ColorButton()->isEnabled());
    EXPECT_FALSE(soft->ShadowBox()->isEnabled());
    for (int e = 0; e < 4; ++e)
        EXPECT_FALSE(soft->EdgeBox(CEdgeEffectDlg::Edge(e))->isEnabled());
    // Its colour is none the page gave.
    EXPECT_EQ(previews.sent, QStringList{QStringLiteral("effect 2031 12 edges 15 shadow 0 colour ffffffff")});
    auto fade = EdgeDialog(EFFECT_FADE_EDGES_PAGE, previews);
    EXPECT_FALSE(fade->ShadowBox()->isEnabled());
    EXPECT_TRUE(fade->ColorButton()->isEnabled());
    EXPECT_TRUE(fade->EdgeBox(CEdgeEffectDlg::EDGE_BOX_TOP)->isEnabled());
    auto wave = EdgeDialog(EFFECT_WAVE_EDGES, previews);
    EXPECT_TRUE(wave->ShadowBox()->isEnabled());
}

TEST(EdgeEffectDlg, EveryChangePreviewsAndTheAutomaticColourKeepsTheColour)
{
    Previews previews;
    auto saw = EdgeDialog(EFFECT_SAWTOOTH_EDGES, previews, RGB(10, 20, 30));
    // Drops the preview sent on opening, so that the list below holds only what the five actions
    // cause.
    previews.sent.clear();
    saw->EdgeBox(CEdgeEffectDlg::EDGE_BOX_TOP)->click();
    saw->ShadowBox()->click();
    saw->ColorButton()->Choose(int(RGB(255, 0, 0)));
    saw->ColorButton()->Choose(CColorPickerButton::AUTOMATIC);
    QTest::keyClick(saw->Slider(), Qt::Key_Left);
    // One entry for each action, in order. Unchecking the top edge takes 2 from 15 and leaves 13.
    // RGB(10, 20, 30) prints as 1e140a, and red prints as plain ff because leading zeros are not
    // written. The automatic choice sends a preview too, but with the colour unchanged.
    EXPECT_EQ(previews.sent, (QStringList{
                                 QStringLiteral("effect 2028 15 edges 13 shadow 0 colour 1e140a"),
                                 QStringLiteral("effect 2028 15 edges 13 shadow 1 colour 1e140a"),
                                 QStringLiteral("effect 2028 15 edges 13 shadow 1 colour ff"),
                                 QStringLiteral("effect 2028 15 edges 13 shadow 1 colour ff"),
                                 QStringLiteral("effect 2028 14 edges 13 shadow 1 colour ff"),
                             }));
    // The button shows the colour that is used.
    EXPECT_EQ(saw->ColorButton()->GetColor(), RGB(255, 0, 0));
    // OK keeps the values of the last preview.
    Press(*saw, QDialogButtonBox::Ok);
    EXPECT_EQ(saw->Params().value1, 14);
    EXPECT_EQ(saw->Params().EdgeFlags(), 13);
    EXPECT_EQ(saw->Params().shadow, 1);
    EXPECT_EQ(saw->Params().colour, RGB(255, 0, 0));
    // Closing with OK sent no preview of its own.
    EXPECT_EQ(previews.sent.size(), 5);
}
