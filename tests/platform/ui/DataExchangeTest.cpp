// The exchange between members and controls, with the framework's lockout.
#include "platform/ui/DataExchange.h"
#include "platform/core/ScriptedPrompt.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

namespace {

// The page is both the exchange host and the widget that holds the controls. UpdateData(false)
// runs DoDataExchange to copy the members into the controls and UpdateData(true) runs the same
// list to copy them back, so a control and its member are paired in one place.
class Page : public QWidget, public CDataExchangeHost {
public:
    Page()
    {
        // The position in this list is the value exchanged: m_nStyle 2 checks group[2]. The
        // buttons share one parent, so Qt keeps them exclusive and checking group[0] later clears
        // group[2].
        group = {new QRadioButton(this), new QRadioButton(this), new QRadioButton(this)};
        combo->addItems({"a", "b", "c"});
        // The slider's default maximum is 99, so without this range the 200 of m_nAlpha would be
        // clamped.
        slider->setRange(0, 255);
        connect(edit, &QLineEdit::textChanged, this, [this] { ++changes; });
        connect(slider, &QSlider::valueChanged, this, [this] { ++changes; });
    }

    QLineEdit* edit = new QLineEdit(this);
    QLineEdit* number = new QLineEdit(this);
    QCheckBox* box = new QCheckBox(this);
    QComboBox* combo = new QComboBox(this);
    QSlider* slider = new QSlider(this);
    QList<QAbstractButton*> group;
    int changes = 0;

    QString m_strText = QStringLiteral("Hello");
    int m_nWidth = 12;
    int m_bShadow = 1;
    int m_nStyle = 2;
    int m_nIndex = 1;
    int m_nAlpha = 200;

protected:
    void DoDataExchange(CDataExchange& dx) override
    {
        DDX_Text(dx, edit, m_strText);
        DDX_Text(dx, number, m_nWidth);
        DDX_Check(dx, box, m_bShadow);
        DDX_Radio(dx, group, m_nStyle);
        DDX_CBIndex(dx, combo, m_nIndex);
        DDX_Slider(dx, slider, m_nAlpha);
    }
    QWidget& ExchangeWidget() override { return *this; }
};

TEST(DataExchange, FillsTheControlsWithoutTheirSignalsReachingThePageAndReadsThemBack)
{
    Page page;
    ASSERT_TRUE(page.UpdateData(false));
    // Both counted controls did change here, the edit to "Hello" and the slider to 200, so a zero
    // shows that their signals were held back.
    EXPECT_EQ(page.changes, 0);
    EXPECT_EQ(page.edit->text(), "Hello");
    EXPECT_EQ(page.number->text(), "12");
    EXPECT_TRUE(page.box->isChecked());
    EXPECT_TRUE(page.group[2]->isChecked());
    EXPECT_EQ(page.combo->currentIndex(), 1);
    EXPECT_EQ(page.slider->value(), 200);

    page.edit->setText(QStringLiteral("Bye"));
    EXPECT_EQ(page.changes, 1); // outside an exchange the signals flow
    // The blanks are deliberate: the number has to read back as 7 in spite of them.
    page.number->setText(QStringLiteral(" 7 "));
    page.box->setChecked(false);
    page.group[0]->setChecked(true);
    page.combo->setCurrentIndex(0);
    page.slider->setValue(5);
    ASSERT_TRUE(page.UpdateData(true));
    EXPECT_EQ(page.m_strText, "Bye");
    EXPECT_EQ(page.m_nWidth, 7);
    EXPECT_EQ(page.m_bShadow, 0);
    EXPECT_EQ(page.m_nStyle, 0);
    EXPECT_EQ(page.m_nIndex, 0);
    EXPECT_EQ(page.m_nAlpha, 5);
}

TEST(DataExchange, ANumberThatDoesNotValidateTellsTheUserAndFails)
{
    CScriptedPrompt prompt;
    Page page;
    // Filling the page first leaves valid values in the other controls, so the number is the one
    // that can fail.
    page.UpdateData(false);
    page.number->setText(QStringLiteral("twelve"));
    EXPECT_FALSE(page.UpdateData(true));
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_EQ(prompt.Messages()[0].type & MB_ICONMASK, unsigned(MB_ICONWARNING));
    // The failed conversion leaves the member at its former 12.
    EXPECT_EQ(page.m_nWidth, 12);
}

} // namespace
