/*
 * Tests the colour list by driving it the way a dialog page, a user and the painter would.
 * ColorPage is both the widget and the exchange host, so UpdateData(false) pushes its colour
 * member into the box and UpdateData(true) reads it back through DDX_ColorCombo. Choices made by a
 * user are imitated by emitting activated, with scripted answers standing in for the colour
 * dialog. Painting is judged from a single pixel of a grabbed image.
 */
#include "controls/ColorComboBox.h"

#include "platform/ui/DataExchange.h"
#include "platform/ui/ScriptedCommonDialogs.h"

#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>

#include <gtest/gtest.h>

namespace {

// A page with one colour list exchanged with one member.
struct ColorPage : QWidget, CDataExchangeHost {
    CColorComboBox* combo = new CColorComboBox(this);
    ARGB color = 0;

    ColorPage() { combo->resize(200, 24); }
    void DoDataExchange(CDataExchange& dx) override { DDX_ColorCombo(dx, combo, color); }
    QWidget& ExchangeWidget() override { return *this; }
    ARGB RoundTrip(ARGB in)
    {
        color = in;
        EXPECT_TRUE(UpdateData(false));
        // Cleared between the two exchanges, so the returned colour can only have come out of the
        // box and not be left over from the way in.
        color = 0;
        EXPECT_TRUE(UpdateData(true));
        return color;
    }
};

// The pixel at the middle of the swatch of the box's shown item.
QColor SwatchPixel(CColorComboBox& combo)
{
    const QImage image = combo.grab().toImage();
    // For a box 200 wide this is 2 + 4 + 12 = 18, so the probe moves right as the box grows.
    const int x = 2 + 4 + combo.width() / 16; // inside the swatch of the edit field
    return image.pixelColor(x, image.height() / 2);
}

} // namespace

TEST(ColorComboBox, HoldsTheTenColoursAndMoreColoursWithTheFirstSelected)
{
    CColorComboBox combo;
    ASSERT_EQ(combo.count(), 11);
    EXPECT_EQ(combo.currentIndex(), 0);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(combo.ItemColor(i), ColorRefFromArgb(g_colorComboTable[std::size_t(i)].color)) << i;
    EXPECT_EQ(combo.itemText(10), CColorComboBox::MoreColorsText());
    EXPECT_EQ(combo.ItemColor(10), RGB(0x6F, 0x6F, 0x6F));
    // With nothing selected the box reports 0xFFFFFFFF, the same number as opaque white, so the
    // value alone cannot tell the two apart.
    combo.setCurrentIndex(-1);
    EXPECT_EQ(combo.GetColor(), 0xFFFFFFFFu);
}

TEST(ColorComboBox, ATableColourSelectsItsEntryAnyOtherGoesToMoreColours)
{
    ColorPage page;
    for (std::size_t i = 0; i < g_colorComboTable.size(); ++i) {
        EXPECT_EQ(page.RoundTrip(g_colorComboTable[i].color), g_colorComboTable[i].color);
        EXPECT_EQ(page.combo->currentIndex(), int(i));
    }
    struct Case {
        ARGB in;
        ARGB out;
        int index;
    };
    const Case cases[] = {
        {0xFF123456u, 0xFF123456u, 10},
        // A table colour with another alpha shows as more colours, then reads back opaque.
        {0x80FF0000u, 0xFFFF0000u, 4},
        {0x00000000u, 0xFF000000u, 0},
    };
    for (const Case& c : cases) {
        page.color = c.in;
        ASSERT_TRUE(page.UpdateData(false));
        EXPECT_EQ(page.combo->currentIndex(), 10) << std::hex << c.in;
        EXPECT_EQ(page.combo->ItemColor(10), ColorRefFromArgb(c.in));
        // Reading back may also move the selection. 0x80FF0000 goes in under entry 10, comes out
        // as 0xFFFF0000 and leaves entry 4 selected, while 0xFF123456 matches no entry and stays
        // at 10.
        ASSERT_TRUE(page.UpdateData(true));
        EXPECT_EQ(page.color, c.out) << std::hex << c.in;
        EXPECT_EQ(page.combo->currentIndex(), c.index) << std::hex << c.in;
    }
}

TEST(ColorComboBox, MoreColoursAsksForAColourAndCancelKeepsThePreviousOne)
{
    CScriptedCommonDialogs dialogs;
    CColorComboBox combo;
    dialogs.AnswerColor(std::nullopt);
    combo.setCurrentIndex(10);
    // setCurrentIndex does not emit activated, which Qt keeps for choices by the user, so the test
    // emits it by hand to bring up the colour request.
    emit combo.activated(10);
    ASSERT_EQ(dialogs.Requests().size(), 1);
    EXPECT_EQ(dialogs.Requests()[0].kind, CScriptedCommonDialogs::Color);
    EXPECT_EQ(combo.GetColor(), CColorComboBox::MORE_COLORS_START);

    dialogs.AnswerColor(RGB(10, 20, 30));
    emit combo.activated(10);
    EXPECT_EQ(combo.GetColor(), MakeARGB(255, 10, 20, 30));
    // A named colour asks nothing.
    combo.setCurrentIndex(3);
    emit combo.activated(3);
    // Still two requests, the cancelled one and the answered one; entry 3 added none.
    EXPECT_EQ(dialogs.Requests().size(), 2);
}

TEST(ColorComboBox, DrawsTheSwatchOfItsColourAndTheDisabledColourWhileDisabled)
{
    CColorComboBox combo;
    combo.resize(200, 26);
    combo.setCurrentIndex(4); // red
    EXPECT_EQ(SwatchPixel(combo), QColor(255, 0, 0));
    combo.setEnabled(false);
    EXPECT_EQ(SwatchPixel(combo), combo.palette().color(QPalette::Disabled, QPalette::Text));
}
