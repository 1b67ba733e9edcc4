/*
 * Drives the view settings page by itself, without a sheet or a document. The page's public
 * members are filled first, OnInitDialog carries them into the controls, and UpdateData(true)
 * carries the controls back. The tests check that round trip, the controls that follow the grid
 * box, and values the lists do not contain.
 */
#include "properties/ViewSettingsPage.h"

#include "controls/ColorComboBox.h"

#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>

#include <gtest/gtest.h>

TEST(ViewSettingsPage, TheGridListsFollowTheGridBox)
{
    CViewSettingsPage page;
    page.m_bShowGrid = 0;
    page.OnInitDialog();
    page.show();
    EXPECT_FALSE(page.m_comboGridColor->isEnabled());
    EXPECT_FALSE(page.m_comboSpacing->isEnabled());
    EXPECT_TRUE(page.m_comboPageColor->isEnabled());
    // Clicks near the left edge, because a check box reacts only over its box and label, and the
    // middle of a wide one can miss both.
    QTest::mouseClick(page.m_btnShowGrid, Qt::LeftButton, {}, QPoint(5, page.m_btnShowGrid->height() / 2));
    ASSERT_TRUE(page.m_btnShowGrid->isChecked());
    EXPECT_TRUE(page.m_comboGridColor->isEnabled());
    EXPECT_TRUE(page.m_comboSpacing->isEnabled());
}

TEST(ViewSettingsPage, ExchangesEveryMemberBothWays)
{
    CViewSettingsPage page;
    // 40 is the spacing a new page has before anything is set.
    EXPECT_EQ(page.m_strSpacing, QStringLiteral("40"));
    page.m_crGrid = 0xFFE6E6E6u;
    page.m_crPage = 0xFF123456u;
    page.m_bShowGrid = 1;
    page.m_bShowMargin = 1;
    page.m_nLineStyle = 1;
    page.m_strSpacing = QStringLiteral("20");
    page.OnInitDialog();
    EXPECT_TRUE(page.m_btnSolidLines->isChecked());
    EXPECT_FALSE(page.m_btnLineStyle->isChecked());
    EXPECT_EQ(page.m_comboSpacing->currentIndex(), 1);
    EXPECT_EQ(page.m_comboGridColor->currentIndex(), 2);
    // The page colour is not one of the list's entries, so the entry for more colours is chosen
    // and has to remember the exact value.
    EXPECT_EQ(page.m_comboPageColor->currentIndex(), CColorComboBox::MORE_COLORS_INDEX);

    page.m_btnLineStyle->setChecked(true);
    page.m_btnMargin->setChecked(false);
    // Entry 1 was 20 above; entry 4 is 100, as the text read back shows.
    page.m_comboSpacing->setCurrentIndex(4);
    ASSERT_TRUE(page.UpdateData(true));
    EXPECT_EQ(page.m_nLineStyle, 0);
    EXPECT_EQ(page.m_bShowMargin, 0);
    EXPECT_EQ(page.m_strSpacing, QStringLiteral("100"));
    EXPECT_EQ(page.m_crGrid, 0xFFE6E6E6u);
    EXPECT_EQ(page.m_crPage, 0xFF123456u);
}

TEST(ViewSettingsPage, ASpacingOutsideTheListIsKept)
{
    CViewSettingsPage page;
    page.m_strSpacing = QStringLiteral("37");
    page.OnInitDialog();
    // No entry matches, so the index is -1 and the number lives only in the combo box's text.
    // Reading back by index would lose it.
    EXPECT_EQ(page.m_comboSpacing->currentIndex(), -1);
    EXPECT_EQ(page.m_comboSpacing->currentText(), QStringLiteral("37"));
    ASSERT_TRUE(page.UpdateData(true));
    EXPECT_EQ(page.m_strSpacing, QStringLiteral("37"));

    struct Case {
        const char* text;
        int spacing;
    };
    // The number at the start of the text counts and the rest is dropped, so "25 units" gives 25.
    // A text that does not start with a digit gives 0.
    for (const Case c : {Case{"37", 37}, Case{"25 units", 25}, Case{"", 0}, Case{"x5", 0}})
        EXPECT_EQ(CViewSettingsPage::SpacingFromText(QString::fromLatin1(c.text)), c.spacing) << c.text;
}
