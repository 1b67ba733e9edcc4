#include "output/DialogNewCardChooser.h"

#include "output/NewCardDlg.h"
#include "platform/core/Prompt.h"

#include <QtWidgets/QApplication>

CDialogNewCardChooser::CDialogNewCardChooser() : m_previous(CNewCardChooser::Install(this)) {}

CDialogNewCardChooser::~CDialogNewCardChooser()
{
    CNewCardChooser::Install(m_previous);
}

std::optional<NewCardSettings> CDialogNewCardChooser::Choose()
{
    CNewCardDlg dialog(QApplication::activeWindow());
    dialog.m_nLayout = 0;
    if (dialog.DoModal() != IDOK) return std::nullopt;
    return NewCardSettings{CSize(dialog.m_nSheetWidth, dialog.m_nSheetHeight), dialog.m_nLayout,
                           dialog.m_strTemplatePath};
}
