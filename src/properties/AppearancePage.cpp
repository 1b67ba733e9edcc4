/*
 * Edits the appearance values of the loaded element kind and applies them as the user works. The
 * constructor builds the controls and connects them once; OnInitDialog then fits captions,
 * visibility and enabling to each kind loaded. Most edits travel through DoDataExchange, while
 * colours and opacity are written straight into the shared PageValues before applying. The no-fill
 * and shadow boxes change meaning for a picture, so their handlers and the enabling code ask for
 * the kind each time.
 */
#include "properties/AppearancePage.h"

#include "controls/FillStyleComboBox.h"
#include "controls/SpinButtonCtrl.h"
#include "elements/ElementKindTable.h"
#include "platform/ui/ColorPickerButton.h"
#include "properties/PageExchange.h"
#include "properties/PageValues.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {

// The slider's highest position: opacity 5.
constexpr int kHighestPosition = 250;

} // namespace

// The widgets start without a parent. Placing them in layouts that end at a group box or the page
// gives them one, and that parent deletes them.
CAppearancePage::CAppearancePage(PageValues& values)
    : CPropertyPage(tr("Appearance"), values), m_pWidth(new QLineEdit), m_pWidthUpDown(new CSpinButtonCtrl),
      m_pDashCombo(new QComboBox), m_pLineColorButton(new CColorPickerButton),
      m_pFillColor1Button(new CColorPickerButton), m_pFillColor2Button(new CColorPickerButton),
      m_pFillStyleCombo(new CFillStyleComboBox), m_pFillGroup(new QGroupBox(tr("Fill"))),
      m_pNoFill(new QCheckBox), m_pShadow(new QCheckBox),
      m_pShadowButton(new QPushButton(tr("Shadow settings..."))),
      m_pPictureNote(new QLabel(tr("The two boxes keep the picture's proportions when its size is changed "
                                   "on the Position page."))),
      m_pSlider(new QSlider), m_pTransparency(new QLabel)
{
    auto* outline = new QGroupBox(tr("Outline"));
    auto* outlineGrid = new QGridLayout(outline);
    auto* width = new QHBoxLayout;
    width->setSpacing(0);
    width->addWidget(m_pWidth);
    width->addWidget(m_pWidthUpDown);
    m_pWidthUpDown->SetBuddy(m_pWidth);
    outlineGrid->addWidget(new QLabel(tr("Width")), 0, 0);
    outlineGrid->addLayout(width, 0, 1);
    outlineGrid->addWidget(new QLabel(tr("Colour")), 1, 0);
    outlineGrid->addWidget(m_pLineColorButton, 1, 1);
    outlineGrid->addWidget(new QLabel(tr("Style")), 2, 0);
    outlineGrid->addWidget(m_pDashCombo, 2, 1);
    FillDashCombo(m_pDashCombo);

    auto* fillGrid = new QGridLayout(m_pFillGroup);
    fillGrid->addWidget(new QLabel(tr("Colour 1")), 0, 0);
    fillGrid->addWidget(m_pFillColor1Button, 0, 1);
    fillGrid->addWidget(new QLabel(tr("Colour 2")), 1, 0);
    fillGrid->addWidget(m_pFillColor2Button, 1, 1);
    fillGrid->addWidget(new QLabel(tr("Style")), 2, 0);
    fillGrid->addWidget(m_pFillStyleCombo, 2, 1);

    auto* shadow = new QHBoxLayout;
    shadow->addWidget(m_pShadow);
    shadow->addWidget(m_pShadowButton);
    m_pPictureNote->setWordWrap(true);
    // The note wraps to the page's width; it never widens the page.
    m_pPictureNote->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(outline);
    layout->addWidget(m_pFillGroup);
    layout->addWidget(m_pNoFill);
    layout->addLayout(shadow);
    layout->addWidget(m_pPictureNote);
    layout->addWidget(m_pTransparency);
    layout->addWidget(m_pSlider);
    layout->addStretch(1);

    // Each button carries its tag, so one handler serves all three and OnColorChanged can tell
    // which value to set.
    const struct {
        CColorPickerButton* button;
        COLORREF automatic;
        ColorTag tag;
    } buttons[] = {{m_pLineColorButton, AUTOMATIC_LINE, TAG_LINE},
                   {m_pFillColor1Button, AUTOMATIC_FILL1, TAG_FILL1},
                   {m_pFillColor2Button, AUTOMATIC_FILL2, TAG_FILL2}};
    for (const auto& b : buttons) {
        b.button->EnableAutomaticEntry(true);
        b.button->SetAutomaticColor(b.automatic);
        b.button->SetTag(b.tag);
        connect(b.button, &CColorPickerButton::ColorChosen, this, [this](int color, int tag) {
            // These direct connections test for blocked notifications themselves, so a change
            // signalled while they are blocked is not applied.
            if (!NotificationsBlocked()) OnColorChanged(color, tag);
        });
    }
    connect(m_pWidthUpDown, &CSpinButtonCtrl::DeltaPos, this, [this](int delta) {
        if (!NotificationsBlocked()) OnDeltaposWidth(delta);
    });
    // A width being retyped waits while its edit is empty.
    OnNotify(m_pWidth, &QLineEdit::textEdited, [this] {
        if (!m_pWidth->text().trimmed().isEmpty()) ApplyPropertyPage(APPLY_NORMAL, m_pWidth);
    });
    const auto apply = [this] { ApplyChanges(APPLY_NORMAL); };
    // Qt sends activated and clicked for the user's choice, not when code sets the index or the
    // check mark, so filling the controls does not apply anything through them.
    OnNotify(m_pDashCombo, &QComboBox::activated, apply);
    OnNotify(m_pFillStyleCombo, &QComboBox::activated, apply);
    OnNotify(m_pNoFill, &QAbstractButton::clicked, [this] { OnNoFillClicked(); });
    OnNotify(m_pShadow, &QAbstractButton::clicked, [this] { OnShadowClicked(); });
    OnNotify(m_pShadowButton, &QAbstractButton::clicked, [this] { OnShadowSettings(); });
    BindTransparencySlider(m_pSlider, m_pTransparency, [this] { OnTransparencyChanged(); });
    // Qt's default maximum of 99 would keep the slider from showing opacities below 156.
    m_pSlider->setRange(0, kHighestPosition);
}

CAppearancePage::~CAppearancePage() = default;

// Any tag other than the two fill tags gives the line button.
CColorPickerButton* CAppearancePage::ColorButton(ColorTag tag) const
{
    switch (tag) {
    case TAG_FILL1:
        return m_pFillColor1Button;
    case TAG_FILL2:
        return m_pFillColor2Button;
    default:
        return m_pLineColorButton;
    }
}

// Set up for the kind just loaded: the usual captions, then the kind's enabling.
void CAppearancePage::OnInitDialog()
{
    // The page is reused between kinds, and a picture renames these boxes, hides the shadow button
    // and shows the note. All of that is undone here before the new kind is looked at.
    m_pNoFill->setText(tr("No fill"));
    m_pShadow->setText(tr("Shadow"));
    CPropertyPage::OnInitDialog();
    ShowTransparency(m_pSlider, m_pTransparency, Values().opacity, kHighestPosition);
    m_pPictureNote->hide();
    m_pShadowButton->show();
    // The order matters: everything is enabled, then the no-fill state is applied, then a picture
    // or a kind without fill overrides both.
    EnableAllControls();
    EnableFillControls();
    if (IsPicture()) {
        EnableForPicture();
    } else if (!HasFill()) {
        EnableForFreehandLine();
    }
}

bool CAppearancePage::IsPicture() const
{
    return CElementKindTable::Has(Values().kind, TRAIT_PICTURE);
}

bool CAppearancePage::HasFill() const
{
    return CElementKindTable::Has(Values().kind, TRAIT_FILL);
}

void CAppearancePage::DoDataExchange(CDataExchange& dx)
{
    PageValues& v = Values();
    DDX_Text(dx, m_pWidth, v.lineWidth);
    // For a picture these two values hold the keep-proportions choices, by height and by width,
    // since the boxes are shared.
    DDX_Check(dx, m_pNoFill, v.noFill);
    DDX_Check(dx, m_pShadow, v.shadow.bOn);
    DDX_CBIndexKept(dx, m_pDashCombo, v.dashStyle);
    DDX_FillStyle(dx, m_pFillStyleCombo, v.fillStyle);
    m_pFillStyleCombo->SetSwatchColors(v.fillColor1, v.fillColor2);
    DDX_ColorButton(dx, m_pLineColorButton, v.lineColor);
    DDX_ColorButton(dx, m_pFillColor1Button, v.fillColor1);
    DDX_ColorButton(dx, m_pFillColor2Button, v.fillColor2);
    DDX_Transparency(dx, m_pSlider, m_pTransparency, v.opacity);
    // Runs after the no-fill box has been exchanged, because the enabling reads the box and not
    // the value. A picture is left out, as its ticked box does not mean "no fill" and must not
    // disable the shadow box.
    if (!IsPicture()) EnableForKind();
}

void CAppearancePage::EnableForKind()
{
    if (!HasFill()) {
        EnableForFreehandLine();
    } else {
        EnableFillControls();
    }
}

// Clears what an earlier kind disabled. The no-fill box depends on this, since EnableFillControls
// does not enable it again.
void CAppearancePage::EnableAllControls()
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_pShadow, m_pNoFill, m_pFillColor1Button,
                                                      m_pFillColor2Button, m_pFillStyleCombo})
        w->setEnabled(true);
    m_pShadowButton->setEnabled(true);
    m_pFillGroup->setEnabled(true);
}

void CAppearancePage::EnableFillControls()
{
    // The no-fill box itself is left alone, so the user can still untick it.
    const bool filled = m_pNoFill->checkState() == Qt::Unchecked;
    for (QWidget* w : std::initializer_list<QWidget*>{m_pShadow, m_pFillColor1Button, m_pFillColor2Button,
                                                      m_pFillStyleCombo})
        w->setEnabled(filled);
    // A closed figure drops no shadow while it is not filled.
    m_pShadowButton->setEnabled(filled);
    m_pFillGroup->setEnabled(filled);
}

void CAppearancePage::EnableForFreehandLine()
{
    // Enabled whatever the no-fill box says, because EnableFillControls may just have disabled
    // both for a ticked box that has no meaning here.
    m_pShadow->setEnabled(true);
    m_pShadowButton->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{m_pNoFill, m_pFillColor1Button, m_pFillColor2Button,
                                                      m_pFillStyleCombo})
        w->setEnabled(false);
    m_pFillGroup->setEnabled(false);
}

void CAppearancePage::EnableForPicture()
{
    // EnableFillControls disables this box when the other is ticked, but on a picture the two are
    // independent.
    m_pShadow->setEnabled(true);
    m_pShadow->setText(tr("Keep proportions by width"));
    m_pNoFill->setEnabled(true);
    m_pNoFill->setText(tr("Keep proportions by height"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_pFillColor1Button, m_pFillColor2Button, m_pFillStyleCombo})
        w->setEnabled(false);
    m_pFillGroup->setEnabled(false);
    // A picture takes no shadow from this page.
    m_pShadowButton->hide();
    m_pPictureNote->show();
}

void CAppearancePage::OnNoFillClicked()
{
    // On a picture the box is a proportions setting, so a click neither changes the enabling nor
    // applies anything by itself.
    if (IsPicture()) return;
    EnableForKind();
    ApplyChanges(APPLY_NORMAL);
}

void CAppearancePage::OnShadowClicked()
{
    if (IsPicture()) return;
    // A filled kind needs no new enabling here, as its controls follow the no-fill box alone.
    if (!HasFill()) EnableForFreehandLine();
    ApplyChanges(APPLY_NORMAL);
}

void CAppearancePage::OnColorChanged(int color, int tag)
{
    PageValues& v = Values();
    // The automatic entry reports a marker, not a colour, so it is replaced by the default for its
    // button before the conversion below. Fill 2, for example, becomes 0xFF0000, which is blue in
    // a COLORREF.
    if (color == CColorPickerButton::AUTOMATIC) {
        color = int(tag == TAG_FILL1 ? AUTOMATIC_FILL1 : tag == TAG_FILL2 ? AUTOMATIC_FILL2 : AUTOMATIC_LINE);
    }
    const ARGB chosen = ArgbFromColorRef(COLORREF(color));
    if (tag <= TAG_LINE) {
        v.lineColor = chosen;
    } else if (tag == TAG_FILL1) {
        v.fillColor1 = chosen;
    } else if (tag == TAG_FILL2) {
        v.fillColor2 = chosen;
    }
    ApplyChanges(APPLY_NORMAL);
}

void CAppearancePage::OnTransparencyChanged()
{
    // The slider runs opposite to opacity: position 0 gives 255, 55 gives 200 and the top position
    // 250 gives 5, so an element cannot be made wholly invisible here.
    Values().opacity = std::uint8_t(255 - m_pSlider->value());
    ApplyChanges(APPLY_OPACITY);
}

void CAppearancePage::OnDeltaposWidth(int delta)
{
    // The write into the edit and the step are one change.
    ApplyBatch batch(*this);
    // A delta of -1 widens: 3 becomes 4, and 20 becomes 21, which is clamped back to 20. A width
    // above the range drops straight to 20 on either step.
    const int width = Values().lineWidth + (delta == -1 ? 1 : -1);
    m_pWidth->setText(QString::number(std::clamp(width, WIDTH_STEP_MIN, WIDTH_STEP_MAX)));
    SetModified(true);
    // Setting the text from code does not send textEdited, so the step has to apply itself.
    ApplyChanges(APPLY_NORMAL);
}
