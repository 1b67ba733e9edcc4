/*
 * Stands in for the installed dialogs from construction to destruction, logging each request
 * before taking the next queued answer.
 */
#include "platform/ui/ScriptedCommonDialogs.h"

CScriptedCommonDialogs::CScriptedCommonDialogs() : m_previous(CCommonDialogs::Install(this)) {}

CScriptedCommonDialogs::~CScriptedCommonDialogs()
{
    // Nested instances must end in reverse order, or a destroyed one could be installed again.
    CCommonDialogs::Install(m_previous);
}

QString CScriptedCommonDialogs::GetOpenFileName(const QString& caption, const QString& folder,
                                                const QString& filter)
{
    m_shown.append({Open, caption, folder, filter, QString()});
    return NextFile();
}

QString CScriptedCommonDialogs::GetSaveFileName(const QString& caption, const QString& path,
                                                const QString& filter, QString* selectedFilter)
{
    m_shown.append({Save, caption, path, filter, selectedFilter ? *selectedFilter : QString()});
    const QString fileType = m_fileTypes.isEmpty() ? QString() : m_fileTypes.first();
    // The type is read before NextFile drops it, and is left alone when the answer will be Cancel.
    if (selectedFilter && !fileType.isEmpty() && !m_files.isEmpty()) *selectedFilter = fileType;
    return NextFile();
}

std::optional<COLORREF> CScriptedCommonDialogs::GetColor(COLORREF initial, const QString& caption)
{
    m_shown.append({Color, caption, QString::number(initial, 16), QString(), QString()});
    // A queued empty colour is a Cancel too, and uses up its place.
    return m_colors.isEmpty() ? std::nullopt : m_colors.takeFirst();
}

QString CScriptedCommonDialogs::NextFile()
{
    // AnswerFile fills both queues together, so both advance together, even for an open request
    // that ignores the type.
    if (!m_fileTypes.isEmpty()) m_fileTypes.removeFirst();
    return m_files.isEmpty() ? QString() : m_files.takeFirst();
}
