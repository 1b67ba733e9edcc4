#pragma once

#include "platform/ui/CommonDialogs.h"

// The Qt file and colour dialogs, over the active window.
class CQtCommonDialogs final : public CCommonDialogs {
public:
    QString GetOpenFileName(const QString& caption, const QString& folder, const QString& filter) override;
    QString GetSaveFileName(const QString& caption, const QString& path, const QString& filter,
                            QString* selectedFilter = nullptr) override;
    std::optional<COLORREF> GetColor(COLORREF initial, const QString& caption) override;
};
