#include "platform/mail/MailAttachmentFolder.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

#include <memory>

QString CMailAttachmentFolder::NewMessageFolder()
{
    // Made with the user's permissions alone; removed with everything in it at exit.
    static const auto base =
        std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/plaitwork-mail-XXXXXX"));
    static int messages = 0;
    if (!base->isValid()) return {};
    const QString folder = base->filePath(QString::number(++messages));
    return QDir().mkdir(folder) ? folder : QString();
}
