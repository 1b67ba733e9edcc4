#pragma once

#include "platform/core/ColorTypes.h"
#include "properties/PropertyPage.h"

class CColorPickerButton;
class CFillStyleComboBox;
class CSpinButtonCtrl;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

// The look of every kind but lines and text: outline width, dash and colour,
// the two fill colours and the fill style, no fill, shadow and transparency.
// A freehand line has no fill; on a picture the page edits the border and
// the transparency, and the no-fill and shadow boxes become the two boxes
// that keep the picture's proportions when its size changes on the position
// page. Every change applies at once.
class CAppearancePage : public CPropertyPage {
    Q_OBJECT
public:
    // The tags the colour buttons report with.
    enum ColorTag { TAG_LINE = 1, TAG_FILL1 = 2, TAG_FILL2 = 3 };
    // The colours of the buttons' automatic entries: the element defaults.
    static constexpr COLORREF AUTOMATIC_LINE = 0x000000;
    static constexpr COLORREF AUTOMATIC_FILL1 = 0xFFFFFF;
    static constexpr COLORREF AUTOMATIC_FILL2 = 0xFF0000;
    // The up-down keeps the width within these.
    static constexpr int WIDTH_STEP_MIN = 0;
    static constexpr int WIDTH_STEP_MAX = 20;

    explicit CAppearancePage(PageValues& values);
    ~CAppearancePage() override;

    QLineEdit* WidthEdit() const { return m_pWidth; }
    CSpinButtonCtrl* WidthUpDown() const { return m_pWidthUpDown; }
    QComboBox* DashCombo() const { return m_pDashCombo; }
    CColorPickerButton* ColorButton(ColorTag tag) const;
    CFillStyleComboBox* FillStyleCombo() const { return m_pFillStyleCombo; }
    QCheckBox* NoFillCheck() const { return m_pNoFill; }
    QCheckBox* ShadowCheck() const { return m_pShadow; }
    QPushButton* ShadowButton() const { return m_pShadowButton; }
    QSlider* Slider() const { return m_pSlider; }
    QLabel* TransparencyLabel() const { return m_pTransparency; }
    // The fill group (disabled for pictures) and the note on the
    // keep-proportions boxes (shown for pictures only).
    QGroupBox* FillGroup() const { return m_pFillGroup; }
    QLabel* PictureNote() const { return m_pPictureNote; }

    // The enabling of the kinds.
    void EnableAllControls();
    void EnableFillControls();
    void EnableForFreehandLine();
    void EnableForPicture();

    // One step of the width's up-down: -1 widens, anything else narrows,
    // within 0 to 20.
    void OnDeltaposWidth(int delta);
    void ApplyChanges(int mode) { ApplyPropertyPage(mode); }

protected:
    void OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    void OnNoFillClicked();
    void OnShadowClicked();
    void OnColorChanged(int color, int tag);
    void OnTransparencyChanged();
    // The enabling that follows the no-fill box for the loaded kind: a kind
    // without fill (the freehand line) as a freehand line.
    void EnableForKind();
    bool IsPicture() const;
    bool HasFill() const;

    QLineEdit* m_pWidth; // children of the page
    CSpinButtonCtrl* m_pWidthUpDown;
    QComboBox* m_pDashCombo;
    CColorPickerButton* m_pLineColorButton;
    CColorPickerButton* m_pFillColor1Button;
    CColorPickerButton* m_pFillColor2Button;
    CFillStyleComboBox* m_pFillStyleCombo;
    QGroupBox* m_pFillGroup;
    QCheckBox* m_pNoFill;
    QCheckBox* m_pShadow;
    QPushButton* m_pShadowButton;
    QLabel* m_pPictureNote;
    QSlider* m_pSlider;
    QLabel* m_pTransparency;
};
