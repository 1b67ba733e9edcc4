#pragma once

#include "platform/core/ColorTypes.h"

#include <QtCore/QString>

#include <optional>

// The file and colour dialogs. The program uses the real Qt dialogs (the
// default); tests install a scripted set that records what was asked.
class CCommonDialogs {
public:
    virtual ~CCommonDialogs();

    // The chosen file, or empty when cancelled. filter is in Qt's form
    // ("Cards (*.pwc)"); folder or path says where the dialog opens.
    // selectedFilter, when given, names the file type shown first (one of
    // filter's ";;" parts) and receives the one chosen.
    virtual QString GetOpenFileName(const QString& caption, const QString& folder, const QString& filter) = 0;
    virtual QString GetSaveFileName(const QString& caption, const QString& path, const QString& filter,
                                    QString* selectedFilter = nullptr) = 0;
    // The chosen colour, or nothing when cancelled.
    virtual std::optional<COLORREF> GetColor(COLORREF initial, const QString& caption) = 0;

    // The dialogs in use; never null.
    static CCommonDialogs& Current();
    // Installs dialogs (not owned) and returns the ones they replace; null restores Qt's.
    static CCommonDialogs* Install(CCommonDialogs* dialogs);
    // The place for a save dialog that opens in folder with no name: the
    // folder with a closing separator, so that a folder that is gone is not
    // offered as the file's name.
    static QString InFolder(const QString& folder);
};
