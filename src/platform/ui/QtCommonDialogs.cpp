/*
 * Passes file and colour requests to Qt's modal dialogs and converts between COLORREF and QColor.
 */
#include "platform/ui/QtCommonDialogs.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QFileDialog>

QString CQtCommonDialogs::GetOpenFileName(const QString& caption, const QString& folder,
                                          const QString& filter)
{
    // A cancelled dialog gives a null string, so callers can test for an empty result.
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, folder, filter);
}

QString CQtCommonDialogs::GetSaveFileName(const QString& caption, const QString& path, const QString& filter,
                                          QString* selectedFilter)
{
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), caption, path, filter, selectedFilter);
}

std::optional<COLORREF> CQtCommonDialogs::GetColor(COLORREF initial, const QString& caption)
{
    const QColor start(GetRValue(initial), GetGValue(initial), GetBValue(initial));
    const QColor chosen = QColorDialog::getColor(start, QApplication::activeWindow(), caption);
    // Cancel gives an invalid colour, which keeps it apart from a chosen black, RGB(0, 0, 0).
    if (!chosen.isValid()) return std::nullopt;
    return RGB(chosen.red(), chosen.green(), chosen.blue());
}
