#pragma once

#include "platform/ui/DataExchange.h"
#include "properties/ShadowParams.h"

#include <QtWidgets/QDialog>

class CColorPickerButton;
class CSpinButtonCtrl;
class QCheckBox;
class QLabel;
class QLineEdit;
class QSlider;

// The shadow of an element: colour, transparency and the two offsets, with a
// preview of a white square over its shadow, and a box that gives every
// element of the card this shadow. The on/off flag passes through unchanged.
// Cancel leaves the caller's record alone.
class CShadowDlg : public QDialog, public CDataExchangeHost {
    Q_OBJECT
public:
    // The offsets stay within this many units either way.
    static constexpr int MAX_OFFSET = 30;
    // The colour button's automatic entry.
    static constexpr COLORREF AUTOMATIC_COLOR = 0x000000;

    explicit CShadowDlg(QWidget* parent = nullptr);
    ~CShadowDlg() override;

    // Fills the controls from m_params, then runs the dialog: IDOK or IDCANCEL.
    int DoModal();
    // Fills the controls from m_params; DoModal calls it, tests call it alone.
    void OnInitDialog();

    ShadowParams m_params;
    // 1 when the dialog was closed with OK while the apply-to-all box was checked.
    int m_bApplyToAll = 0;

    CColorPickerButton* ColorButton() const { return m_pColorButton; }
    QSlider* Slider() const { return m_pSlider; }
    QLabel* TransparencyLabel() const { return m_pTransparency; }
    QLineEdit* OffsetEdit(int axis) const { return axis == 0 ? m_pOffsetX : m_pOffsetY; }
    CSpinButtonCtrl* OffsetUpDown(int axis) const { return axis == 0 ? m_pUpDownX : m_pUpDownY; }
    QCheckBox* ApplyToAllCheck() const { return m_pApplyToAll; }
    QWidget* Preview() const { return m_pPreview; }

    // One step of an offset's up-down (-1 up: one more; +1 down: one less).
    void OnDeltaposOffset(int axis, int delta);

    void accept() override;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    QWidget& ExchangeWidget() override { return *this; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnColorChanged(int color);
    void OnTransparencyChanged();
    void PaintPreview();
    void ShowOffsets();

    CColorPickerButton* m_pColorButton; // children of the dialog
    QSlider* m_pSlider;
    QLabel* m_pTransparency;
    QLineEdit* m_pOffsetX;
    QLineEdit* m_pOffsetY;
    CSpinButtonCtrl* m_pUpDownX;
    CSpinButtonCtrl* m_pUpDownY;
    QCheckBox* m_pApplyToAll;
    QWidget* m_pPreview;
};
