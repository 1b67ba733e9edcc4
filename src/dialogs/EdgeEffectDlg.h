#pragma once

#include "dialogs/EffectDialog.h"
#include "platform/core/ColorTypes.h"

#include <array>

class CColorPickerButton;
class QCheckBox;

// Sets an edge effect while the picture shows it: the depth or band on a
// slider, which of the four edges it cuts, a drop shadow and the colour of
// what is cut away. The picture shows the effect as the dialog opens and
// again after every change; OK keeps the values of the last preview.
//
// The colour button's automatic entry keeps the colour as it was. Soft
// edges use neither edges nor colour, and soft and faded edges no shadow:
// those controls are disabled.
class CEdgeEffectDlg : public CEffectDialog {
    Q_OBJECT
public:
    enum Edge { EDGE_BOX_LEFT, EDGE_BOX_TOP, EDGE_BOX_RIGHT, EDGE_BOX_BOTTOM };

    CEdgeEffectDlg(QWidget* parent, PreviewSender send);
    ~CEdgeEffectDlg() override;

    void SetSetup(const EffectSliderSetup& setup) { SetSliderSetup(0, setup); }
    void SetColor(COLORREF color) { m_color = color; }
    COLORREF Color() const { return m_color; }

    QSlider* Slider() const;
    QLabel* Caption() const;
    QCheckBox* EdgeBox(Edge edge) const { return m_edges[edge]; }
    QCheckBox* ShadowBox() const { return m_pShadow; }
    CColorPickerButton* ColorButton() const { return m_pColorButton; }

    void OnInitDialog() override;
    // The record from the controls, sent as a preview.
    void SendPreview();
    void OnEdgeCheck() { SendPreview(); }
    // A colour from the button, or CColorPickerButton::AUTOMATIC.
    void OnColorChanged(int color);

protected:
    void OnEndScroll() override { SendPreview(); }

private:
    std::array<QCheckBox*, 4> m_edges; // children of the dialog
    QCheckBox* m_pShadow;
    CColorPickerButton* m_pColorButton;
    COLORREF m_color = 0xFFFFFFFFu;
};
