/*
 * Grabs the primary screen through Qt as an image, or gives a null image without a screen.
 */
#include "dialogs/DesktopScreenSource.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>

QImage CDesktopScreenSource::GrabScreen()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return {};
    // Window 0 is the whole desktop.
    return screen->grabWindow(0).toImage();
}
