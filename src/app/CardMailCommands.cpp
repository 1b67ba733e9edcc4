#include "app/CardMailCommands.h"

#include "app/Resource.h"
#include "document/CardDoc.h"
#include "output/CardPictures.h"
#include "output/MailPictureDlg.h"
#include "platform/core/Prompt.h"
#include "platform/mail/MailAttachmentFolder.h"
#include "platform/mail/MailLauncher.h"
#include "platform/ui/CmdTarget.h"
#include "views/PathFunctions.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>

namespace {

constexpr float kMailPictureScale = 1.0f;

QString Tr(const char* text)
{
    return QCoreApplication::translate("CCardMailCommands", text);
}

} // namespace

void CCardMailCommands::Bind(CCardDoc& document, CCmdTarget& target)
{
    target.OnCommand(ID_FILE_SEND_MAIL, [&document] { OnSendCardByMail(document); });
}

void CCardMailCommands::OnSendCardByMail(CCardDoc& document)
{
    CMailPictureDlg dialog(QApplication::activeWindow());
    dialog.m_nPanelWidth = document.m_nCardWidth;
    dialog.m_nPanelHeight = document.m_nCardHeight;
    dialog.m_nLayout = document.m_nLayout;
    if (dialog.DoModal() != IDOK) return;
    const int arrangement = dialog.m_nArrangement;
    if (arrangement < ARRANGE_GRID || arrangement > ARRANGE_PANEL4) return;

    const QString extension = QString::fromLatin1(MAIL_PICTURE_EXTENSION);
    if (dialog.m_bSaveToFile) {
        // The extension comes from the file name alone, never from a dotted folder.
        document.m_strMailFile = dialog.m_strFileName;
        if (GetPathExtension(document.m_strMailFile).isEmpty()) document.m_strMailFile += extension;
    } else {
        // The attachment bears the name the user gave it, in a folder of its own.
        const QString folder = CMailAttachmentFolder::NewMessageFolder();
        if (folder.isEmpty()) {
            AfxMessageBox(Tr("No temporary folder could be made for the picture, so no mail was sent."),
                          MB_OK | MB_ICONERROR);
            return;
        }
        document.m_strMailFile = folder + QLatin1Char('/') + dialog.m_strFileName + extension;
    }

    // A picture that could not be written has been reported; nothing is sent then.
    if (!CCardPictures::SaveCardPicture(document, document.m_strMailFile, kMailPictureScale, arrangement))
        return;
    if (dialog.m_bSaveToFile) return;
    CMailLauncher::Current().Attach(document.m_strMailFile);
}
