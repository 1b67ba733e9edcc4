#pragma once

#include "dialogs/EffectDialog.h"

// Sets one to three values of a colour or filter effect with sliders while
// the picture shows the effect: each slider movement, once ended, previews
// it. Nothing is previewed when the dialog opens. OK takes the sliders'
// positions into the record.
class CAdjustEffectDlg : public CEffectDialog {
    Q_OBJECT
public:
    static constexpr int MAX_SLIDERS = 3;

    CAdjustEffectDlg(QWidget* parent, PreviewSender send);
    ~CAdjustEffectDlg() override;

    // How many sliders show, from 1 to 3; their set-ups by index.
    void SetSliderCount(int count) { m_nSliderCount = count; }
    int SliderCount() const { return m_nSliderCount; }
    void SetSetup(int index, const EffectSliderSetup& setup) { SetSliderSetup(index, setup); }

    void OnInitDialog() override;
    // The sliders' positions into the record, then closes.
    void OnOK() override;

private:
    int m_nSliderCount = 1;
};
