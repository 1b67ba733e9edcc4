/*
 * Lays out five numeric edits, a lock box, an info label and a halving button, and exchanges them
 * with the sheet's values. The constructor only builds and connects the widgets; OnInitDialog
 * brings in the values later. User changes leave through ApplyPropertyPage, which stores the
 * controls before the element is written.
 */
#include "properties/PositionPage.h"

#include "elements/ElementKindTable.h"
#include "properties/NumericFields.h"
#include "properties/PageExchange.h"
#include "properties/PageValues.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

CPositionPage::CPositionPage(PageValues& values)
    : CPropertyPage(tr("Position"), values), m_pLock(new QCheckBox(tr("Locked"))), m_pInfo(new QLabel),
      m_pHalve(new QPushButton(tr("Halve the picture's resolution")))
{
    for (QLineEdit*& edit : m_edits)
        edit = new QLineEdit;
    auto* place = new QGroupBox(tr("Position and size"));
    auto* grid = new QGridLayout(place);
    const QString captions[FIELD_COUNT] = {tr("Left"), tr("Top"), tr("Width"), tr("Height"), tr("Angle")};
    for (int i = 0; i < FIELD_COUNT; ++i) {
        grid->addWidget(new QLabel(captions[i]), i, 0);
        grid->addWidget(m_edits[i], i, 1);
    }
    grid->addWidget(m_pLock, FIELD_COUNT, 0, 1, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(place);
    layout->addWidget(m_pInfo);
    layout->addWidget(m_pHalve);
    layout->addStretch(1);

    NumericFields().AddPlace(m_edits);
    // QCheckBox does not emit clicked for setChecked, so loading a locked element does not come
    // back through here as a change.
    OnNotify(m_pLock, &QAbstractButton::clicked, [this] {
        EnablePositionEdits();
        ApplyChanges();
    });
    OnNotify(m_pHalve, &QAbstractButton::clicked, [this] { OnHalvePicture(); });
}

CPositionPage::~CPositionPage() = default;

// A locked element opens with its edits disabled; only a picture can be halved.
void CPositionPage::OnInitDialog()
{
    // The base call loads the values, so the lock box must already hold the element's state when
    // the edits are enabled from it.
    CPropertyPage::OnInitDialog();
    m_pLock->setFocus();
    EnablePositionEdits();
    // Decided at set-up and not in the exchange: a plain refresh by Activate leaves both widgets
    // as they are.
    const bool picture = CElementKindTable::Has(Values().kind, TRAIT_PICTURE);
    m_pHalve->setVisible(picture);
    m_pInfo->setVisible(picture);
}

void CPositionPage::DoDataExchange(CDataExchange& dx)
{
    PageValues& v = Values();
    DDX_Place(dx, m_edits, v);
    DDX_Check(dx, m_pLock, v.locked);
    // Only loading writes the info text; it is never read back into the values.
    if (!dx.m_bSaveAndValidate) {
        m_pInfo->setText(v.info);
        EnablePositionEdits();
    }
}

void CPositionPage::EnablePositionEdits()
{
    EnableUnlessLocked(m_pLock, m_edits);
}
