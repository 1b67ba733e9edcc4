/*
 * Names the folder for test pictures, taken from PW_TEST_OUTPUT or else under the temporary
 * folder, and creates it.
 */
#include "TestPictures.h"

#include <QtCore/QDir>

namespace TestPictures {

QString OutputFolder()
{
    const QByteArray env = qgetenv("PW_TEST_OUTPUT");
    const QString folder = env.isEmpty() ? QDir::tempPath() + QStringLiteral("/plaitwork-pictures") : QString::fromLocal8Bit(env);
    QDir().mkpath(folder);
    return folder;
}

} // namespace TestPictures
