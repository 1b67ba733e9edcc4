#pragma once

#include "properties/PageExchange.h"
#include "properties/PropertyPage.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The place, size, rotation and lock of every kind but lines and text; for
// a picture also its size in pixels and a button that halves its pixels.
// Each edit is a numeric field whose accepted changes apply at once.
class CPositionPage : public CPropertyPage {
    Q_OBJECT
public:
    using enum PlaceField;
    using Field = PlaceField;

    explicit CPositionPage(PageValues& values);
    ~CPositionPage() override;

    QLineEdit* Edit(Field field) const { return m_edits[field]; }
    QCheckBox* LockCheck() const { return m_pLock; }
    QLabel* InfoLabel() const { return m_pInfo; }
    QPushButton* HalveButton() const { return m_pHalve; }

    // The five edits are disabled while the lock box is checked.
    void EnablePositionEdits();
    void ApplyChanges() { ApplyPropertyPage(APPLY_NORMAL); }
    void OnHalvePicture() { ApplyPropertyPage(APPLY_HALVE_PICTURE); }

protected:
    void OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    PlaceEdits m_edits; // children of the page
    QCheckBox* m_pLock;
    QLabel* m_pInfo;
    QPushButton* m_pHalve;
};
