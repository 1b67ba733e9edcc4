// Draws the strip of command pictures that ships with the program into the
// folder given on the command line (run it again whenever a picture
// changes; a test compares the strip with the pictures drawn today):
//     pw_make_toolbar_pictures data
#include "app/CardCommands.h"
#include "app/ToolbarPictures.h"

#include "OutputFolder.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString folder = OutputFolder(argc, argv);
    if (folder.isEmpty()) return 2;
    const QString path = folder + QLatin1Char('/') +
                         QFileInfo(QString::fromLatin1(CToolbarPictures::SHIPPED_STRIP)).fileName();
    QFile file(path);
    const QByteArray bytes = CToolbarPictures::ShippedStripFile(CCardCommands::PictureCommands());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}
