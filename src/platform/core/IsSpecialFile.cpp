/*
 * Tells special files from regular ones through QFileInfo, which follows links, so a dangling link
 * counts as absent.
 */
#include "platform/core/IsSpecialFile.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>

bool IsSpecialFile(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile();
}

QString SpecialFileMessage(const QString& path)
{
    return QCoreApplication::translate("IsSpecialFile", "%1 is not a regular file.")
        .arg(QFileInfo(path).fileName());
}
