// The fill-style list: its exchange and its swatches drawn by the program's fills.
#include "controls/FillStyleComboBox.h"

#include "platform/ui/DataExchange.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

namespace {

struct FillStyleList : ::testing::Test {
    QWidget dialog;
    CFillStyleComboBox* combo = new CFillStyleComboBox(&dialog);

    // Exchanges style into the list (false) or out of it (true).
    int Exchange(int style, bool save)
    {
        CDataExchange dx(dialog, save);
        DDX_FillStyle(dx, combo, style);
        return style;
    }
    QImage Item(int index)
    {
        QImage image(200, 24, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        combo->DrawItem(painter, image.rect(), index, false);
        return image;
    }
    // A pixel in the middle of the swatch (the item's right part).
    static QRgb SwatchCentre(const QImage& item) { return item.pixel(160, 12) & 0xFFFFFF; }
};

TEST_F(FillStyleList, HoldsTheFortyThreeStylesInOrder)
{
    ASSERT_EQ(combo->count(), 43);
    for (int i = 0; i < 43; ++i)
        EXPECT_EQ(combo->itemData(i).toInt(), i);
    EXPECT_EQ(combo->currentIndex(), 0);
}

TEST_F(FillStyleList, StylesRoundTripAndOutsideTheListSelectsNothing)
{
    for (int style : {0, 1, 26, 42}) {
        Exchange(style, false);
        EXPECT_EQ(combo->currentIndex(), style);
        EXPECT_EQ(Exchange(-7, true), style);
    }
    // A style a file brought from outside 0-42 selects nothing and stays.
    Exchange(57, false);
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(combo->GetSelectedStyle(), -1);
    EXPECT_EQ(Exchange(57, true), 57);
    Exchange(-1, false);
    EXPECT_EQ(combo->currentIndex(), -1);
}

TEST_F(FillStyleList, SwatchesFollowTheFillColoursAndStyleZeroShowsItsText)
{
    combo->SetSwatchColors(0xFFFF0000u, 0xFF0000FFu);
    EXPECT_EQ(SwatchCentre(Item(1)), 0xFF0000u);
    combo->SetSwatchColors(0xFF00FF00u, 0xFF0000FFu);
    EXPECT_EQ(SwatchCentre(Item(1)), 0x00FF00u);
    // A vertical gradient from the second colour at the top to the first.
    const QImage gradient = Item(28);
    const QRgb top = gradient.pixel(160, 3);
    const QRgb bottom = gradient.pixel(160, 18);
    EXPECT_GT(qBlue(top), qBlue(bottom));
    EXPECT_LT(qGreen(top), qGreen(bottom));
    // Style 0: black text and no fill colour in its swatch.
    const QImage none = Item(0);
    bool black = false;
    for (int x = 125; x < 195; ++x)
        for (int y = 4; y < 20; ++y) {
            const QRgb p = none.pixel(x, y) & 0xFFFFFF;
            EXPECT_NE(p, 0x00FF00u);
            black = black || qGray(p) < 80;
        }
    EXPECT_TRUE(black);
}

} // namespace
