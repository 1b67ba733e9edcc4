#pragma once

#include "platform/core/ColorTypes.h"
#include "properties/PropertyPage.h"

#include <QtCore/QList>

#include <array>

class CColorPickerButton;
class CSpinButtonCtrl;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

// The page of a line: width with its up-down, colour, dash style, which edge
// or diagonal of its rectangle it runs along, shadow, transparency, lock and
// the rectangle's four edges. Every change applies at once.
class CLinePage : public CPropertyPage {
    Q_OBJECT
public:
    enum Edge { EDGE_LEFT, EDGE_TOP, EDGE_RIGHT, EDGE_BOTTOM };
    // The colour the button's automatic entry stands for.
    static constexpr COLORREF AUTOMATIC_COLOR = 0x000000;

    explicit CLinePage(PageValues& values);
    ~CLinePage() override;

    QLineEdit* WidthEdit() const { return m_pWidth; }
    CSpinButtonCtrl* WidthUpDown() const { return m_pWidthUpDown; }
    CColorPickerButton* ColorButton() const { return m_pColorButton; }
    QComboBox* DashCombo() const { return m_pDashCombo; }
    const QList<QAbstractButton*>& OrientationButtons() const { return m_orientation; }
    QCheckBox* ShadowCheck() const { return m_pShadow; }
    QPushButton* ShadowButton() const { return m_pShadowButton; }
    QSlider* Slider() const { return m_pSlider; }
    QLabel* TransparencyLabel() const { return m_pTransparency; }
    QCheckBox* LockCheck() const { return m_pLock; }
    QLineEdit* EdgeEdit(Edge edge) const { return m_edges[edge]; }

    // False, after telling the user, when the four edge edits hold one value.
    bool ValidateEndpoints() override;
    // The edge edits are disabled while the lock box is checked.
    void EnableEndpointEdits();
    // One step of the width's up-down: -1 widens, anything else narrows,
    // within 1 to 30, from the width as last exchanged.
    void OnDeltaposWidth(int delta);

protected:
    void OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    void OnColorChanged(int color);

    QLineEdit* m_pWidth; // children of the page
    CSpinButtonCtrl* m_pWidthUpDown;
    CColorPickerButton* m_pColorButton;
    QComboBox* m_pDashCombo;
    QList<QAbstractButton*> m_orientation;
    QCheckBox* m_pShadow;
    QPushButton* m_pShadowButton;
    QSlider* m_pSlider;
    QLabel* m_pTransparency;
    QCheckBox* m_pLock;
    std::array<QLineEdit*, 4> m_edges;
};
