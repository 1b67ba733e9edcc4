#pragma once

#include "platform/ui/CommonDialogs.h"

#include <QtCore/QList>
#include <QtCore/QString>

// File and colour dialogs for tests: each request is recorded and answered
// from a queue (an empty file name or no colour, that is Cancel, when the
// queue is empty). Installs itself for its lifetime.
class CScriptedCommonDialogs final : public CCommonDialogs {
public:
    enum Kind { Open, Save, Color };
    struct Shown {
        Kind kind;
        QString caption;
        QString place; // the folder or path the dialog opened at
        QString filter;
        QString selectedFilter; // the file type a save dialog showed first
    };

    CScriptedCommonDialogs();
    ~CScriptedCommonDialogs() override;
    CScriptedCommonDialogs(const CScriptedCommonDialogs&) = delete;
    CScriptedCommonDialogs& operator=(const CScriptedCommonDialogs&) = delete;

    // A save dialog's answer also chooses the file type fileType when it is not empty.
    void AnswerFile(const QString& path, const QString& fileType = {})
    {
        m_files.append(path);
        m_fileTypes.append(fileType);
    }
    void AnswerColor(std::optional<COLORREF> color) { m_colors.append(color); }
    const QList<Shown>& Requests() const { return m_shown; }

    QString GetOpenFileName(const QString& caption, const QString& folder, const QString& filter) override;
    QString GetSaveFileName(const QString& caption, const QString& path, const QString& filter,
                            QString* selectedFilter = nullptr) override;
    std::optional<COLORREF> GetColor(COLORREF initial, const QString& caption) override;

private:
    QString NextFile();

    QList<QString> m_files;
    QList<QString> m_fileTypes;
    QList<std::optional<COLORREF>> m_colors;
    QList<Shown> m_shown;
    CCommonDialogs* m_previous;
};
