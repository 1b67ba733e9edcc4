/*
 * Installs the tiled Fusion style and then a palette built from it, for the whole application.
 */
#include "platform/ui/VisualLook.h"

#include "platform/ui/QuickPaintStyle.h"

#include <QtGui/QPalette>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleFactory>

void CVisualLook::Apply()
{
    // Drawn in tiles where the toolkit would wait for its thread pool.
    QApplication::setStyle(new CQuickPaintStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    // Read after setStyle, so colours not replaced below are the new style's own; each setColor
    // covers the disabled and inactive groups too.
    QPalette palette = QApplication::style()->standardPalette();
    palette.setColor(QPalette::Window, QColor(236, 236, 236));
    palette.setColor(QPalette::Button, QColor(236, 236, 236));
    palette.setColor(QPalette::Highlight, QColor(48, 112, 192));
    palette.setColor(QPalette::Dark, QColor(160, 160, 160));
    QApplication::setPalette(palette);
}
