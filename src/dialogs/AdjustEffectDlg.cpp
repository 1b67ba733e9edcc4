/*
 * Builds three slider rows once in the constructor, then shows and sets up only as many as the
 * slider count asks for when the dialog is initialised. The count and the set-ups must therefore
 * be given before DoModal.
 */
#include "dialogs/AdjustEffectDlg.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

CAdjustEffectDlg::CAdjustEffectDlg(QWidget* parent, PreviewSender send)
    : CEffectDialog(parent, std::move(send))
{
    setWindowTitle(tr("Adjust the picture"));
    auto* grid = new QGridLayout;
    // Three rows are made whatever the count, since OnOK reads the first three sliders without
    // checking how many there are.
    for (int i = 0; i < MAX_SLIDERS; ++i) {
        const SliderGroup group = MakeSliderGroup();
        grid->addWidget(group.caption, i, 0);
        grid->addWidget(group.slider, i, 1);
        grid->addWidget(group.value, i, 2);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(MakeButtons());
}

CAdjustEffectDlg::~CAdjustEffectDlg() = default;

void CAdjustEffectDlg::OnInitDialog()
{
    // A count outside the range is pulled in: 0 shows one slider, 5 shows three.
    const int shown = std::clamp(m_nSliderCount, 1, MAX_SLIDERS);
    for (int i = 0; i < MAX_SLIDERS; ++i) {
        const SliderGroup& group = Sliders()[i];
        const bool show = i < shown;
        group.slider->setVisible(show);
        group.caption->setVisible(show);
        group.value->setVisible(show);
        if (!show) continue;
        SetUpSlider(i);
        group.caption->setText(SliderSetup(i).caption);
    }
    PlaceNearCursor();
}

void CAdjustEffectDlg::OnOK()
{
    // A slider that was never set up gives QSlider's initial 0.
    m_params.value1 = Sliders()[0].slider->value();
    m_params.value2 = Sliders()[1].slider->value();
    m_params.value3 = Sliders()[2].slider->value();
    accept();
}
