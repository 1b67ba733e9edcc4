// The shadow dialog: offsets, transparency, colour, apply to all, preview.
#include "dialogs/ShadowDlg.h"

#include "controls/SpinButtonCtrl.h"
#include "platform/core/Prompt.h"
#include "platform/ui/ColorPickerButton.h"
#include "support/ModalDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSlider>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

namespace {

struct ShadowDialog : ::testing::Test {
    CShadowDlg dlg;

    // The parameters go in before OnInitDialog, which sets the controls from them. The braces in
    // the tests follow the order on flag, colour, alpha, dx, dy.
    void Open(const ShadowParams& params)
    {
        dlg.m_params = params;
        dlg.OnInitDialog();
    }
};

TEST_F(ShadowDialog, OffsetsStepWithinThirtyEitherWay)
{
    // Both offsets start one step from their limits: the first click up reaches 30 and the second
    // changes nothing.
    Open({1, 0x808080, 255, 29, -29});
    dlg.OffsetUpDown(0)->UpButton()->click();
    dlg.OffsetUpDown(0)->UpButton()->click();
    dlg.OffsetUpDown(1)->DownButton()->click();
    EXPECT_EQ(dlg.m_params.dx, 30);
    EXPECT_EQ(dlg.m_params.dy, -30);
    EXPECT_EQ(dlg.OffsetEdit(0)->text(), "30");
    EXPECT_EQ(dlg.OffsetEdit(1)->text(), "-30");
    dlg.OffsetUpDown(0)->DownButton()->click();
    EXPECT_EQ(dlg.m_params.dx, 29);
    // The edits show the offsets; they are not typed in.
    EXPECT_TRUE(dlg.OffsetEdit(0)->isReadOnly());
}

TEST_F(ShadowDialog, SliderRunsFromAlpha255To5AndAnUntouchedAlphaStays)
{
    // The slider holds 255 - alpha and stops at 250. Alpha 0 would need 255, so the slider shows
    // 250 while the stored alpha stays 0 until the slider is moved.
    Open({0, 0, 0, 4, 4});
    EXPECT_EQ(dlg.Slider()->value(), 250);
    EXPECT_TRUE(dlg.TransparencyLabel()->text().contains("250"));
    EXPECT_EQ(dlg.m_params.alpha, 0);
    QTest::keyClick(dlg.Slider(), Qt::Key_Home);
    EXPECT_EQ(dlg.m_params.alpha, 255);
    EXPECT_TRUE(dlg.TransparencyLabel()->text().contains("0"));
    // End puts the slider at 250 again, but this time by a user's action, so alpha becomes 255 -
    // 250 = 5 and the 0 from the start is gone.
    QTest::keyClick(dlg.Slider(), Qt::Key_End);
    EXPECT_EQ(dlg.Slider()->value(), 250);
    EXPECT_EQ(dlg.m_params.alpha, 5);
}

TEST_F(ShadowDialog, OkReportsApplyToAllAndPassesTheOnFlagThrough)
{
    for (int on : {0, 1}) {
        for (bool all : {false, true}) {
            // A new dialog for each pair, so no choice carries over from the round before.
            CShadowDlg run;
            run.m_params = {on, 0x123456, 200, 3, 4};
            // Set up before DoModal, which doesn't return until the dialog is closed; the closing
            // happens in this callback.
            WhenShown<CShadowDlg>([all](CShadowDlg& d) {
                EXPECT_EQ(d.m_bApplyToAll, 0);
                d.ColorButton()->Choose(CColorPickerButton::AUTOMATIC);
                d.ApplyToAllCheck()->setChecked(all);
                d.accept();
            });
            EXPECT_EQ(run.DoModal(), IDOK);
            EXPECT_EQ(run.m_bApplyToAll, all ? 1 : 0);
            EXPECT_EQ(run.m_params.bOn, on);
            // The automatic entry is black.
            EXPECT_EQ(run.m_params.color, 0u);
            EXPECT_EQ(run.m_params.alpha, 200);
        }
    }
    CShadowDlg cancelled;
    WhenShown<CShadowDlg>([](CShadowDlg& d) {
        d.ApplyToAllCheck()->setChecked(true);
        d.reject();
    });
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    // The box was ticked, but the member is not updated from it on cancel.
    EXPECT_EQ(cancelled.m_bApplyToAll, 0);
}

TEST_F(ShadowDialog, PreviewShowsAWhiteSquareOverItsShadow)
{
    // RGB keeps red in the lowest byte, while the picture's pixels keep it in the third, so this
    // same red is 0xFF0000 when read back below.
    Open({1, RGB(255, 0, 0), 255, 10, 10});
    dlg.show();
    const QImage shot = dlg.Preview()->grab().toImage();
    // The square is centred and its shadow moved by 10, 10. A point 25 right and down lies outside
    // the square but within the shadow if half the square's side is between 15 and 25. A change of
    // the square's size has to keep to that, or the point must move.
    const QPoint c(shot.width() / 2, shot.height() / 2);
    // The mask drops the alpha byte, so just the colour is compared.
    EXPECT_EQ(shot.pixel(c) & 0xFFFFFF, 0xFFFFFFu);
    // Below right of the square, inside its shadow.
    EXPECT_EQ(shot.pixel(c + QPoint(25, 25)) & 0xFFFFFF, 0xFF0000u);
    dlg.OffsetUpDown(0)->DownButton()->click();
    EXPECT_EQ(dlg.m_params.dx, 9);
}

} // namespace
