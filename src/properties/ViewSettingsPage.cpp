/*
 * Lays out the grid and panel settings and exchanges them with the public members. OnInitDialog
 * fills the spacing list, copies the members into the controls and then enables or disables the
 * grid's lists, in that order. The spacing travels as text in both directions, and SpacingFromText
 * turns such a text into a number.
 */
#include "properties/ViewSettingsPage.h"

#include "controls/ColorComboBox.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

CViewSettingsPage::CViewSettingsPage(QWidget* parent)
    : QWidget(parent), m_comboGridColor(new CColorComboBox(this)), m_comboPageColor(new CColorComboBox(this)),
      m_comboSpacing(new QComboBox(this)), m_strSpacing(SpacingTexts().at(2)),
      m_btnShowGrid(new QCheckBox(tr("Show the &grid"), this)),
      m_btnMargin(new QCheckBox(tr("Show the &margin frame"), this)),
      m_btnLineStyle(new QRadioButton(tr("&Dotted lines"), this)),
      m_btnSolidLines(new QRadioButton(tr("&Solid lines"), this))
{
    // The box takes typed spacings too, and NoInsert keeps them from being added to the list.
    m_comboSpacing->setEditable(true);
    m_comboSpacing->setInsertPolicy(QComboBox::NoInsert);
    auto* lines = new QButtonGroup(this);
    lines->addButton(m_btnLineStyle, 0);
    lines->addButton(m_btnSolidLines, 1);

    auto* grid = new QGroupBox(tr("Grid"), this);
    auto* gridForm = new QFormLayout(grid);
    gridForm->addRow(m_btnShowGrid);
    gridForm->addRow(tr("Grid &colour:"), m_comboGridColor);
    gridForm->addRow(tr("Grid s&pacing:"), m_comboSpacing);
    auto* styles = new QHBoxLayout;
    styles->addWidget(m_btnLineStyle);
    styles->addWidget(m_btnSolidLines);
    gridForm->addRow(styles);

    auto* panel = new QGroupBox(tr("Panel"), this);
    auto* panelForm = new QFormLayout(panel);
    panelForm->addRow(tr("Panel c&olour:"), m_comboPageColor);
    panelForm->addRow(m_btnMargin);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid);
    layout->addWidget(panel);
    layout->addStretch(1);

    for (QComboBox* combo :
         {static_cast<QComboBox*>(m_comboGridColor), static_cast<QComboBox*>(m_comboPageColor)})
        combo->setMinimumWidth(180);
    // The clicked signal comes from the user's action and not from a state set in code, which is
    // why OnInitDialog calls the handler itself.
    connect(m_btnShowGrid, &QCheckBox::clicked, this, [this] { OnShowGridClicked(); });
}

QStringList CViewSettingsPage::SpacingTexts()
{
    return {QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("40"), QStringLiteral("50"),
            QStringLiteral("100")};
}

int CViewSettingsPage::SpacingFromText(const QString& text)
{
    int value = 0;
    for (const QChar c : text) {
        // Stops at the first character that is no digit, so "25 mm" gives 25, and "-5" or an empty
        // text gives 0.
        if (c < u'0' || c > u'9') break;
        value = value * 10 + (c.unicode() - u'0');
        // Tested after each digit, so the value stays at most 1000009 and cannot overflow an int.
        if (value > 100000) break; // far beyond any card
    }
    return value;
}

void CViewSettingsPage::DoDataExchange(CDataExchange& dx)
{
    DDX_ColorCombo(dx, m_comboGridColor, m_crGrid);
    DDX_ColorCombo(dx, m_comboPageColor, m_crPage);
    DDX_Radio(dx, {m_btnLineStyle, m_btnSolidLines}, m_nLineStyle);
    DDX_Check(dx, m_btnShowGrid, m_bShowGrid);
    DDX_Check(dx, m_btnMargin, m_bShowMargin);
    // The spacing: a text the list has selects its item; any other (a
    // spacing from the settings file, say) stays in the box as it is.
    if (dx.m_bSaveAndValidate) {
        m_strSpacing = m_comboSpacing->currentText();
    } else {
        // The order matters, because setting the index replaces the box's text. A spacing of "35"
        // is not found, so index -1 empties the box and the next line puts "35" back.
        m_comboSpacing->setCurrentIndex(m_comboSpacing->findText(m_strSpacing, Qt::MatchFixedString));
        m_comboSpacing->setEditText(m_strSpacing);
    }
}

bool CViewSettingsPage::OnInitDialog()
{
    // Initialising the page again must not double the list, and the items must exist before the
    // exchange looks for the spacing among them.
    if (m_comboSpacing->count() == 0) m_comboSpacing->addItems(SpacingTexts());
    UpdateData(false);
    OnShowGridClicked();
    return true;
}

void CViewSettingsPage::OnShowGridClicked()
{
    const bool on = m_btnShowGrid->checkState() != Qt::Unchecked;
    m_comboGridColor->setEnabled(on);
    m_comboSpacing->setEnabled(on);
}
