/*
 * Follows the grid and page colour settings between the stored profile, the canvas view, the
 * settings page and the card. LoadSettings brings stored values into a view, Fill copies a view's
 * state into a page, and Apply carries the page back to the view, the profile and the document.
 * Where controls are used, they must exist before they are touched, and UpdateData(true) has to
 * move their state into the page's fields before those are applied. The profile is shared by the
 * tests, so the grid entries are removed before and after each one.
 */
#include "app/ViewSettingsSheet.h"

#include "app/CanvasCommands.h"
#include "app/Resource.h"
#include "document/CardDoc.h"
#include "platform/ui/Profile.h"
#include "properties/ViewSettingsPage.h"
#include "views/CanvasView.h"

#include <QtCore/QSettings>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>

#include <gtest/gtest.h>

namespace {

const QString kKey = QString::fromLatin1(g_szSettingsKey);

// Brings the profile back to the state of a first run, as far as the grid is concerned.
void ForgetGridSettings()
{
    for (const char* entry : {"ShowGrid", "GridColor", "GridSolid", "GridSpacing"})
        CProfile::RemoveEntry(kKey, QString::fromLatin1(entry));
}

int Stored(const char* entry)
{
    // The fallback is a number that no test expects, so a missing entry fails the comparison
    // instead of passing as a real value.
    return CProfile::GetProfileInt(kKey, QString::fromLatin1(entry), -12345);
}

// The order of the members matters: the view is built on the document, so the document comes first
// and is destroyed last.
struct SheetFixture : ::testing::Test {
    CCardDoc doc;
    CCanvasView view{doc};
    void SetUp() override { ForgetGridSettings(); }
    void TearDown() override { ForgetGridSettings(); }
};

} // namespace

TEST_F(SheetFixture, TheFirstRunWritesTheDefaultsAndLaterRunsReadThem)
{
    view.LoadSettings(kKey);
    EXPECT_EQ(Stored("ShowGrid"), 0);
    EXPECT_EQ(Stored("GridColor"), 0x00E6E6E6);
    EXPECT_EQ(Stored("GridSolid"), 1);
    EXPECT_EQ(Stored("GridSpacing"), 40);

    // A number other than 0 or 1 shows that whatever is not zero counts as on.
    CProfile::WriteProfileInt(kKey, QStringLiteral("ShowGrid"), 5);
    // The profile keeps colours with red in the lowest byte, the view with alpha and red at the
    // top. RGB(1, 2, 3) is stored as 0x00030201 and comes back as 0xFF010203. The grey default
    // reads the same both ways and would not show a mix-up.
    CProfile::WriteProfileInt(kKey, QStringLiteral("GridColor"), int(RGB(1, 2, 3)));
    CProfile::WriteProfileInt(kKey, QStringLiteral("GridSolid"), 0);
    CProfile::WriteProfileInt(kKey, QStringLiteral("GridSpacing"), 37);
    CCanvasView other(doc);
    other.LoadSettings(kKey);
    EXPECT_TRUE(other.GridOptions().showGrid);
    EXPECT_EQ(other.GridOptions().gridColor, 0xFF010203u);
    EXPECT_FALSE(other.GridOptions().gridSolid);
    EXPECT_EQ(other.GridOptions().gridSpacing, 37);
    // The margin frame is not stored: every window starts with it shown.
    EXPECT_TRUE(other.GridOptions().showMargin);

    // A value missing leaves its default.
    CProfile::RemoveEntry(kKey, QStringLiteral("GridSpacing"));
    CCanvasView third(doc);
    third.LoadSettings(kKey);
    EXPECT_EQ(third.GridOptions().gridSpacing, 40);
    // The entries are read one by one: the missing spacing does not throw away the stored colour.
    EXPECT_EQ(third.GridOptions().gridColor, 0xFF010203u);
}

TEST_F(SheetFixture, OkGivesTheCanvasItsSettingsAndKeepsAnOddSpacing)
{
    view.GridOptions().gridSpacing = 37;
    view.GridOptions().gridSolid = true;
    CViewSettingsPage page;
    CViewSettingsSheet::Fill(page, view);
    EXPECT_EQ(page.m_nLineStyle, 1);
    EXPECT_EQ(page.m_strSpacing, QStringLiteral("37"));
    // Creates the controls from the fields that Fill has set, so it comes after Fill and before
    // the first use of a button.
    page.OnInitDialog();
    page.m_btnShowGrid->setChecked(true);
    // Fill gave style 1 for the solid grid; checking this button selects the other style, which
    // ends as gridSolid false.
    page.m_btnLineStyle->setChecked(true);
    ASSERT_TRUE(page.UpdateData(true));
    // The colour is set in the field itself, without going through a control.
    page.m_crGrid = 0xFFFF0000u;
    CViewSettingsSheet::Apply(page, view);

    EXPECT_TRUE(view.GridOptions().showGrid);
    EXPECT_FALSE(view.GridOptions().gridSolid);
    EXPECT_EQ(view.GridOptions().gridSpacing, 37);
    EXPECT_EQ(view.GridOptions().gridColor, 0xFFFF0000u);
    EXPECT_EQ(Stored("ShowGrid"), 1);
    // Red sits in the lowest byte here, so the stored number is 255, while the view holds
    // 0xFFFF0000.
    EXPECT_EQ(Stored("GridColor"), int(RGB(255, 0, 0)));
    EXPECT_EQ(Stored("GridSpacing"), 37);
    // The grid is the user's, not the card's.
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(SheetFixture, APanelColourChangeMarksTheCardModified)
{
    // Panels are counted from 1 and the colour array from 0, so panel 3 is m_panelColors[2].
    doc.m_nCurrentPanel = 3;
    CViewSettingsPage page;
    // Fill comes first because Apply takes over the grid values too, not just the colour changed
    // here. No controls are needed, since both work on the fields.
    CViewSettingsSheet::Fill(page, view);
    EXPECT_EQ(page.m_crPage, 0xFFFFFFFFu);
    page.m_crPage = 0xFFFFFF00u;
    CViewSettingsSheet::Apply(page, view);
    EXPECT_EQ(doc.m_panelColors[2], 0xFFFFFF00u);
    EXPECT_EQ(doc.m_panelColors[0], 0xFFFFFFFFu);
    EXPECT_TRUE(doc.IsModified());
    // The change marks the card but leaves no undo step.
    EXPECT_FALSE(doc.CanUndo());
}

TEST_F(SheetFixture, ADoubleClickOnTheBackgroundOpensTheSheet)
{
    CCanvasCommands::Bind(view);
    CCanvasCommands::Connect(view);
    view.resize(600, 700);
    view.OnInitialUpdate();
    view.show();
    // Mouse input needs a window that is really on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    bool shown = false;
    // Queued ahead of the double click, because the sheet is modal and holds up the call that
    // opens it.
    QTimer::singleShot(0, [&] {
        auto* sheet = qobject_cast<CViewSettingsSheet*>(QApplication::activeModalWidget());
        // Leaves shown false, so a sheet that did not open is reported below without a null
        // pointer being used.
        if (sheet == nullptr) return;
        shown = true;
        sheet->Page().m_btnShowGrid->setChecked(true);
        sheet->Page().m_comboSpacing->setCurrentIndex(0);
        sheet->Page().UpdateData(true);
        sheet->accept();
    });
    // Converted from card to window coordinates, so the click hits the same spot of the card at
    // any zoom or scroll position. The card is empty, so background lies there.
    const CPoint p = view.LogicalToDevice(CPoint(300, 400));
    QTest::mouseDClick(&view, Qt::LeftButton, {}, QPoint(p.x, p.y));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(view.GridOptions().showGrid);
    // The first entry of the spacing list is 10.
    EXPECT_EQ(view.GridOptions().gridSpacing, 10);
}
