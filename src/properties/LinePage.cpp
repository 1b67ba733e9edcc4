/*
 * Edits a line's width, colour, dash style, direction, edges, shadow, opacity and lock straight in
 * PageValues; the page's own members are just its widgets. The constructor lays out the controls
 * and routes them: the width and the four edges go through the numeric field table, while dash
 * style, direction, shadow and lock apply the page on a click or choice. DoDataExchange couples
 * the controls to their values in both directions. The table calls back into ValidateEndpoints to
 * keep the four edges from all holding one number.
 */
#include "properties/LinePage.h"

#include "controls/SpinButtonCtrl.h"
#include "platform/core/Prompt.h"
#include "platform/ui/ColorPickerButton.h"
#include "properties/NumericFields.h"
#include "properties/NumericText.h"
#include "properties/PageExchange.h"
#include "properties/PageValues.h"
#include "properties/PropertyTexts.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

CLinePage::CLinePage(PageValues& values)
    : CPropertyPage(tr("Line"), values), m_pWidth(new QLineEdit), m_pWidthUpDown(new CSpinButtonCtrl),
      m_pColorButton(new CColorPickerButton), m_pDashCombo(new QComboBox),
      m_pShadow(new QCheckBox(tr("Shadow"))), m_pShadowButton(new QPushButton(tr("Shadow settings..."))),
      m_pSlider(new QSlider), m_pTransparency(new QLabel), m_pLock(new QCheckBox(tr("Locked")))
{
    auto* line = new QGroupBox(tr("Line"));
    auto* lineGrid = new QGridLayout(line);
    auto* width = new QHBoxLayout;
    width->setSpacing(0);
    width->addWidget(m_pWidth);
    width->addWidget(m_pWidthUpDown);
    m_pWidthUpDown->SetBuddy(m_pWidth);
    lineGrid->addWidget(new QLabel(tr("Width")), 0, 0);
    lineGrid->addLayout(width, 0, 1);
    lineGrid->addWidget(new QLabel(tr("Colour")), 1, 0);
    lineGrid->addWidget(m_pColorButton, 1, 1);
    lineGrid->addWidget(new QLabel(tr("Style")), 2, 0);
    lineGrid->addWidget(m_pDashCombo, 2, 1);
    FillDashCombo(m_pDashCombo);
    m_pColorButton->EnableAutomaticEntry(true);
    m_pColorButton->SetAutomaticColor(AUTOMATIC_COLOR);

    auto* direction = new QGroupBox(tr("Direction"));
    auto* directionGrid = new QGridLayout(direction);
    const QStringList directions = {tr("Horizontal"), tr("Vertical"), tr("Rising"), tr("Falling")};
    for (int i = 0; i < directions.size(); ++i) {
        auto* button = new QRadioButton(directions[i]);
        // The exchange with the orientation value takes the buttons in this order, so reordering
        // the texts would tie them to other values.
        m_orientation.append(button);
        directionGrid->addWidget(button, i / 2, i % 2);
    }

    auto* place = new QGroupBox(tr("Position"));
    auto* placeGrid = new QGridLayout(place);
    const QStringList edges = {tr("Left"), tr("Top"), tr("Right"), tr("Bottom")};
    // i follows the Edge enum, which later picks the edits. Each edge takes a label column and an
    // edit column: Bottom, with i at 3, goes to row 1 with its label in column 2 and its edit in
    // column 3.
    for (int i = 0; i < 4; ++i) {
        m_edges[i] = new QLineEdit;
        placeGrid->addWidget(new QLabel(edges[i]), i / 2, (i % 2) * 2);
        placeGrid->addWidget(m_edges[i], i / 2, (i % 2) * 2 + 1);
    }
    placeGrid->addWidget(m_pLock, 2, 0, 1, 4);

    auto* shadow = new QHBoxLayout;
    shadow->addWidget(m_pShadow);
    shadow->addWidget(m_pShadowButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(line);
    layout->addWidget(direction);
    layout->addWidget(place);
    layout->addLayout(shadow);
    layout->addWidget(m_pTransparency);
    layout->addWidget(m_pSlider);
    layout->addStretch(1);

    NumericFields().Add(m_pWidth, NumericFieldRule::LineWidth());
    for (QLineEdit* edit : m_edges)
        NumericFields().Add(edit, NumericFieldRule::LineEdge());
    connect(m_pWidthUpDown, &CSpinButtonCtrl::DeltaPos, this, [this](int delta) {
        if (!NotificationsBlocked()) OnDeltaposWidth(delta);
    });
    connect(m_pColorButton, &CColorPickerButton::ColorChosen, this, [this](int color, int) {
        if (!NotificationsBlocked()) OnColorChanged(color);
    });
    // clicked and activated are not emitted when code sets a box or an index, so the exchange can
    // fill these controls without applying the page.
    const auto apply = [this] { ApplyPropertyPage(); };
    OnNotify(m_pDashCombo, &QComboBox::activated, apply);
    for (QAbstractButton* button : m_orientation)
        OnNotify(button, &QAbstractButton::clicked, apply);
    OnNotify(m_pShadow, &QAbstractButton::clicked, apply);
    OnNotify(m_pShadowButton, &QAbstractButton::clicked, [this] { OnShadowSettings(); });
    // The lock box also decides whether the edges can be edited, so they follow it before the page
    // is applied.
    OnNotify(m_pLock, &QAbstractButton::clicked, [this] {
        EnableEndpointEdits();
        ApplyPropertyPage();
    });
    BindTransparencySlider(m_pSlider, m_pTransparency, [this] {
        // The slider counts transparency and the value stores opacity: a slider at 55 stores 200.
        Values().opacity = std::uint8_t(255 - m_pSlider->value());
        ApplyPropertyPage();
    });
}

CLinePage::~CLinePage() = default;

void CLinePage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_pDashCombo->setCurrentIndex(Values().dashStyle);
    ShowTransparency(m_pSlider, m_pTransparency, Values().opacity, 255);
    EnableEndpointEdits();
}

void CLinePage::DoDataExchange(CDataExchange& dx)
{
    PageValues& v = Values();
    DDX_Text(dx, m_pWidth, v.lineWidth);
    DDX_Text(dx, m_edges[EDGE_LEFT], v.left);
    DDX_Text(dx, m_edges[EDGE_TOP], v.top);
    DDX_Text(dx, m_edges[EDGE_RIGHT], v.right);
    DDX_Text(dx, m_edges[EDGE_BOTTOM], v.bottom);
    DDX_Check(dx, m_pLock, v.locked);
    DDX_Check(dx, m_pShadow, v.shadow.bOn);
    DDX_CBIndexKept(dx, m_pDashCombo, v.dashStyle);
    DDX_ColorButton(dx, m_pColorButton, v.lineColor);
    DDX_RadioKept(dx, m_orientation, v.orientation);
    DDX_Transparency(dx, m_pSlider, m_pTransparency, v.opacity);
    // A lock set elsewhere (the toolbar) reaches the edges when the page reloads.
    if (!dx.m_bSaveAndValidate) EnableEndpointEdits();
}

void CLinePage::EnableEndpointEdits()
{
    EnableUnlessLocked(m_pLock, m_edges);
}

bool CLinePage::ValidateEndpoints()
{
    // The edges are compared with the left one: 10, 10, 10, 10 fails and 10, 10, 10, 11 passes. On
    // false the numeric fields write the handled edit's number plus 5, here 15, so the message
    // comes before the correction.
    const double left = LeadingNumber(m_edges[EDGE_LEFT]->text());
    for (QLineEdit* edit : m_edges) {
        if (LeadingNumber(edit->text()) != left) return true;
    }
    ShowMessage(tr(PropertyTexts::kSameEndpoints), MB_OK);
    return false;
}

void CLinePage::OnDeltaposWidth(int delta)
{
    // The write into the edit and the step are one change.
    ApplyBatch batch(*this);
    // From a width of 4, a delta of -1 gives 5 and any other gives 3.
    const int width = Values().lineWidth + (delta == -1 ? 1 : -1);
    // A text that differs fires textChanged, whose handler applies the page inside this call. At a
    // limit the text stays the same and nothing fires, so only the apply below runs.
    m_pWidth->setText(QString::number(
        std::max(PropertyTexts::kLineWidthStepMin, std::min(width, PropertyTexts::kLineWidthStepMax))));
    SetModified(true);
    ApplyPropertyPage();
}

void CLinePage::OnColorChanged(int color)
{
    // The automatic entry arrives as a marker rather than a colour and has to be replaced before
    // ArgbFromColorRef sees it.
    const COLORREF chosen = color == CColorPickerButton::AUTOMATIC ? AUTOMATIC_COLOR : COLORREF(color);
    Values().lineColor = ArgbFromColorRef(chosen);
    ApplyPropertyPage();
}
