/*
 * Builds one slider, four edge boxes, a shadow box and a colour button, and gathers their state
 * into the effect record. Opening the dialog, ending a slider movement, clicking a box and
 * choosing a colour all lead to SendPreview, which refills the record from the controls and then
 * sends it. OK adds nothing to the record, so it stays as the last of these steps left it.
 */
#include "dialogs/EdgeEffectDlg.h"

#include "imaging/PictureEffect.h"
#include "platform/ui/ColorPickerButton.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>
#include <QtWidgets/QVBoxLayout>

namespace {

// After the slider's caption.
constexpr char kCaptionSuffix[] = ":";

} // namespace

CEdgeEffectDlg::CEdgeEffectDlg(QWidget* parent, PreviewSender send)
    : CEffectDialog(parent, std::move(send)), m_pShadow(new QCheckBox(tr("Drop shadow"), this)),
      m_pColorButton(new CColorPickerButton(this))
{
    setWindowTitle(tr("Picture edges"));
    const SliderGroup group = MakeSliderGroup();
    auto* strength = new QHBoxLayout;
    strength->addWidget(group.caption);
    strength->addWidget(group.slider, 1);
    strength->addWidget(group.value);

    auto* edges = new QGroupBox(tr("Edges"), this);
    auto* edgeGrid = new QGridLayout(edges);
    const QString names[] = {tr("Left"), tr("Top"), tr("Right"), tr("Bottom")};
    for (int i = 0; i < 4; ++i) {
        // The names and the boxes follow the order of the Edge enum, because SendPreview picks the
        // boxes by those values. Two to a row, index 2 (Right) lands in row 1, column 0.
        m_edges[i] = new QCheckBox(names[i], edges);
        edgeGrid->addWidget(m_edges[i], i / 2, i % 2);
        connect(m_edges[i], &QCheckBox::clicked, this, &CEdgeEffectDlg::OnEdgeCheck);
    }
    connect(m_pShadow, &QCheckBox::clicked, this, &CEdgeEffectDlg::OnEdgeCheck);

    auto* colour = new QHBoxLayout;
    colour->addWidget(new QLabel(tr("Colour of the cut-away parts"), this));
    colour->addWidget(m_pColorButton);
    colour->addStretch(1);
    m_pColorButton->EnableAutomaticEntry(true);
    connect(m_pColorButton, &CColorPickerButton::ColorChosen, this,
            [this](int color, int) { OnColorChanged(color); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(strength);
    layout->addWidget(edges);
    layout->addWidget(m_pShadow);
    layout->addLayout(colour);
    layout->addWidget(MakeButtons());
}

CEdgeEffectDlg::~CEdgeEffectDlg() = default;

QSlider* CEdgeEffectDlg::Slider() const
{
    return Sliders()[0].slider;
}

QLabel* CEdgeEffectDlg::Caption() const
{
    return Sliders()[0].caption;
}

void CEdgeEffectDlg::OnInitDialog()
{
    // The automatic entry stands for the colour the dialog was opened with.
    m_pColorButton->SetAutomaticColor(m_color & 0xFFFFFFu);
    m_pColorButton->SetColor(m_color & 0xFFFFFFu);
    SetUpSlider(0);
    Caption()->setText(SliderSetup(0).caption + QString::fromLatin1(kCaptionSuffix));
    const bool soft = m_nEffect == EFFECT_SOFT_EDGES;
    m_pColorButton->setEnabled(!soft);
    for (QCheckBox* box : m_edges) {
        box->setEnabled(!soft);
        // Boxes are ticked even when disabled, so soft edges are sent with four true edges.
        // Ticking from code emits no clicked signal, so no preview goes out while the controls are
        // half set up.
        box->setChecked(true);
    }
    m_pShadow->setEnabled(!soft && m_nEffect != EFFECT_FADE_EDGES_PAGE && m_nEffect != EFFECT_FADE_EDGES);
    PlaceNearCursor();
    // This comes last because the preview reads the slider and the boxes, which must hold their
    // starting values by now.
    SendPreview();
}

void CEdgeEffectDlg::SendPreview()
{
    m_params.effectId = m_nEffect;
    m_params.value1 = Slider()->value();
    m_params.left = m_edges[EDGE_BOX_LEFT]->isChecked();
    m_params.top = m_edges[EDGE_BOX_TOP]->isChecked();
    m_params.right = m_edges[EDGE_BOX_RIGHT]->isChecked();
    m_params.bottom = m_edges[EDGE_BOX_BOTTOM]->isChecked();
    m_params.shadow = m_pShadow->isChecked();
    // The colour goes in with its top byte: an initial 0xFFFFFFFF is sent unchanged, although the
    // button was given 0xFFFFFF.
    m_params.colour = m_color;
    Preview();
}

void CEdgeEffectDlg::OnColorChanged(int color)
{
    if (color != CColorPickerButton::AUTOMATIC) m_color = COLORREF(color);
    // The button shows the colour that is used.
    m_pColorButton->SetColor(m_color & 0xFFFFFFu);
    SendPreview();
}
