/*
 * Checks the sheet sizes and panel numbers of the fold layouts against worked values for one card
 * size. The first test takes the card to its printed sheet and picture sheet and back again, so
 * each pair of conversions must be inverse, and then checks the caption and the panels placed. The
 * second covers where a panel goes when the layout changes and what it is called.
 */
#include "document/FoldLayouts.h"

#include <gtest/gtest.h>

namespace {

// The 425 x 550 card of every layout: its printed sheet, the sheet its
// pictures show, and the caption above it on the canvas.
TEST(FoldLayouts, SheetsPicturesAndCaptionsOfEveryLayout)
{
    // Sizes are in hundredths of an inch, as the captions show: 425 x 550 is 4.25 x 5.50 in.
    const CSize card(425, 550);
    struct Case {
        int layout;
        int panels;
        CSize printed;
        CSize picture;
        const char* caption;
    };
    // The wide quarter fold prints on 1100 x 850, twice 550 by twice 425, so the card lies turned
    // there, while its picture is upright at 850 x 1100. Captions follow the printed size.
    const Case cases[] = {
        {LAYOUT_QUARTER_FOLD_TALL, 4, {850, 1100}, {850, 1100}, "Quarter fold, tall: 8.50 x 11.00 in sheet"},
        {LAYOUT_QUARTER_FOLD_WIDE, 4, {1100, 850}, {850, 1100}, "Quarter fold, wide: 11.00 x 8.50 in sheet"},
        {LAYOUT_HALF_FOLD_SIDE, 4, {550, 850}, {850, 550}, "Half fold, side: 5.50 x 8.50 in sheet"},
        {LAYOUT_HALF_FOLD_TOP, 4, {425, 1100}, {425, 1100}, "Half fold, top: 4.25 x 11.00 in sheet"},
        {LAYOUT_FLAT, 2, {425, 550}, {425, 550}, "Flat card: 4.25 x 5.50 in sheet"},
        {LAYOUT_TWO_UP_TALL, 4, {850, 1100}, {850, 1100}, "Two up, tall: 8.50 x 11.00 in sheet"},
        {LAYOUT_TWO_UP_WIDE, 4, {1100, 850}, {1100, 850}, "Two up, wide: 11.00 x 8.50 in sheet"},
        // Anything else is the flat card.
        {9, 2, {425, 550}, {425, 550}, "Flat card: 4.25 x 5.50 in sheet"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CFoldLayouts::Get(c.layout).panelCount, c.panels) << c.layout;
        EXPECT_EQ(CFoldLayouts::SheetFromCard(card, c.layout), c.printed) << c.layout;
        EXPECT_EQ(CFoldLayouts::PictureSheetFromCard(card, c.layout), c.picture) << c.layout;
        EXPECT_EQ(CFoldLayouts::CardFromSheet(c.printed, c.layout), card) << c.layout;
        EXPECT_EQ(CFoldLayouts::CardFromPictureSheet(c.picture, c.layout), card) << c.layout;
        EXPECT_EQ(CFoldLayouts::SheetCaption(c.layout, card), QString::fromLatin1(c.caption));
        // Every panel of the layout is placed on a sheet, and no other.
        int placed = 0;
        for (const auto& sheet : CFoldLayouts::Get(c.layout).sheets)
            for (const FoldPlace& place : sheet) {
                EXPECT_GE(place.panel, 1);
                EXPECT_LE(place.panel, c.panels);
                placed |= 1 << place.panel;
            }
        // For four panels, bits 1 to 4 give 2 + 4 + 8 + 16 = 30, which is (1 << 5) - 2; for two
        // panels it is 6.
        EXPECT_EQ(placed, (1 << (c.panels + 1)) - 2) << c.layout;
    }
}

TEST(FoldLayouts, PanelNamesAndWherePanelsGo)
{
    // The flat card has two panels: 4 becomes its back, 2, while 3 has no place there and gives 0,
    // a number without a name.
    EXPECT_EQ(CFoldLayouts::PanelOnChange(LAYOUT_FLAT, 4), 2);
    EXPECT_EQ(CFoldLayouts::PanelOnChange(LAYOUT_FLAT, 3), 0);
    EXPECT_EQ(CFoldLayouts::PanelOnChange(LAYOUT_FLAT, 1), 1);
    EXPECT_EQ(CFoldLayouts::PanelOnChange(LAYOUT_TWO_UP_WIDE, 3), 3);
    EXPECT_EQ(CFoldLayouts::PanelOnChange(LAYOUT_FLAT, 7), 7) << "a panel outside 1-4 is left alone";
    EXPECT_EQ(CFoldLayouts::PanelName(1), QStringLiteral("Front"));
    EXPECT_EQ(CFoldLayouts::PanelName(3), QStringLiteral("Inside 2"));
    EXPECT_EQ(CFoldLayouts::PanelName(LAYOUT_FLAT, 2), QStringLiteral("Back"));
    EXPECT_TRUE(CFoldLayouts::PanelName(LAYOUT_FLAT, 3).isEmpty());
    EXPECT_TRUE(CFoldLayouts::PanelName(0).isEmpty());
    EXPECT_TRUE(CFoldLayouts::PanelName(5).isEmpty());
}

} // namespace
