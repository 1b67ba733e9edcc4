/*
 * Turns an existing card's panel size back into its sheet, lets the user change sheet and fold
 * layout, and keeps the opening pair so that IsChanged can compare. The caller sets the card size
 * and m_nLayout before OnInitDialog runs, since the first values shown are derived from them. OnOK
 * closes the dialog only when the size passes and any loss of inside panels has been accepted.
 */
#include "output/CardLayoutDlg.h"

#include "document/CardDoc.h"
#include "platform/core/Prompt.h"

#include <QtWidgets/QListWidget>

namespace {

const std::array<QString, PAPER_PRESET_COUNT> kPaperTexts = {
    QStringLiteral("Custom size"),
    QStringLiteral("US Letter sheet (8.5 x 11 in)"),
    QStringLiteral("US Legal sheet (8.5 x 14 in)"),
    QStringLiteral("Executive (7.25 x 10.5 in)"),
    QStringLiteral("A4 (21 x 29.7 cm)"),
    QStringLiteral("A5 (14.8 x 21 cm)"),
    QStringLiteral("B5 (18.2 x 25.7 cm)"),
    QStringLiteral("5.85 x 8.27 in"),
    QStringLiteral("5.83 x 7.87 in"),
    QStringLiteral("7 x 10 in"),
    QStringLiteral("6 x 8 in"),
};

bool HasFourPanels(int layout)
{
    // IsValid guards Get, because the layout the caller gave reaches this test as it is.
    return CFoldLayouts::IsValid(layout) && CFoldLayouts::Get(layout).panelCount == 4;
}

} // namespace

CCardLayoutDlg::CCardLayoutDlg(QWidget* parent) : CCardFormatDlg(tr("Card Layout"), kPaperTexts, parent) {}

CCardLayoutDlg::~CCardLayoutDlg() = default;

void CCardLayoutDlg::OnInitDialog()
{
    CCardFormatDlg::OnInitDialog();

    m_nOpeningLayout = m_nLayout;
    m_openingSheet = CFoldLayouts::SheetFromCard({m_nCardWidth, m_nCardHeight}, m_nLayout);
    m_nCardWidth = m_openingSheet.cx;
    m_nCardHeight = m_openingSheet.cy;
    // UpdateFoldInfo stores the checked radio as the layout, so radio and size must be set before
    // it.
    CheckLayoutRadio(m_nLayout);
    SetCustomSize(m_openingSheet);
    UpdateFoldInfo();
}

void CCardLayoutDlg::OnOK()
{
    if (!ReadAndCheckSheet()) return;
    // The flat layout has two panels: the inside of a folded card would be lost.
    if (HasFourPanels(m_nOpeningLayout) && CheckedLayout() == LAYOUT_FLAT &&
        AfxMessageBox(tr("A flat card has only a front and a back. The inside panels and everything on "
                         "them will be removed. Go on?"),
                      MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    accept();
}

bool CCardLayoutDlg::IsChanged() const
{
    return m_nLayout != m_nOpeningLayout || CSize(m_nSheetWidth, m_nSheetHeight) != m_openingSheet;
}
