/*
 * Installs itself as the new-card chooser and answers Choose by running the dialog; cancelling
 * gives no settings, while a template that fails its check is only dropped, keeping the sheet and
 * layout.
 */
#include "output/DialogNewCardChooser.h"

#include "output/NewCardDlg.h"
#include "platform/core/IsSpecialFile.h"
#include "platform/core/Prompt.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtWidgets/QApplication>

CDialogNewCardChooser::CDialogNewCardChooser() : m_previous(CNewCardChooser::Install(this)) {}

CDialogNewCardChooser::~CDialogNewCardChooser()
{
    // Putting the previous chooser back works only if choosers are destroyed in the reverse order
    // of their creation.
    CNewCardChooser::Install(m_previous);
}

std::optional<NewCardSettings> CDialogNewCardChooser::Choose()
{
    CNewCardDlg dialog(QApplication::activeWindow());
    dialog.m_nLayout = 0;
    if (dialog.DoModal() != IDOK) return std::nullopt;
    NewCardSettings settings{CSize(dialog.m_nSheetWidth, dialog.m_nSheetHeight), dialog.m_nLayout,
                             dialog.m_strTemplatePath};
    // A template that cannot be opened: the card is begun blank.
    QFile file(settings.templatePath);
    // The file is opened only to see whether it can be, and closes on return; an empty path is not
    // tried, since it means no template.
    if (IsSpecialFile(settings.templatePath)) {
        AfxMessageBox(SpecialFileMessage(settings.templatePath), MB_ICONERROR);
        settings.templatePath.clear();
    } else if (!settings.templatePath.isEmpty() && !file.open(QIODevice::ReadOnly)) {
        AfxMessageBox(QObject::tr("The template %1 could not be opened: %2")
                          .arg(QDir::toNativeSeparators(settings.templatePath), file.errorString()),
                      MB_ICONERROR);
        settings.templatePath.clear();
    }
    return settings;
}
