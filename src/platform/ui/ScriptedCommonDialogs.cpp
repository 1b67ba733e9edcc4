#include "platform/ui/ScriptedCommonDialogs.h"

CScriptedCommonDialogs::CScriptedCommonDialogs() : m_previous(CCommonDialogs::Install(this)) {}

CScriptedCommonDialogs::~CScriptedCommonDialogs()
{
    CCommonDialogs::Install(m_previous);
}

QString CScriptedCommonDialogs::GetOpenFileName(const QString& caption, const QString& folder,
                                                const QString& filter)
{
    m_shown.append({Open, caption, folder, filter});
    return NextFile();
}

QString CScriptedCommonDialogs::GetSaveFileName(const QString& caption, const QString& path,
                                                const QString& filter, QString* selectedFilter)
{
    m_shown.append({Save, caption, path, filter});
    const QString type = m_types.isEmpty() ? filter.section(QStringLiteral(";;"), 0, 0) : m_types.takeFirst();
    if (selectedFilter != nullptr) *selectedFilter = type;
    return NextFile();
}

std::optional<COLORREF> CScriptedCommonDialogs::GetColor(COLORREF initial, const QString& caption)
{
    m_shown.append({Color, caption, QString::number(initial, 16), QString()});
    return m_colors.isEmpty() ? std::nullopt : m_colors.takeFirst();
}

QString CScriptedCommonDialogs::NextFile()
{
    return m_files.isEmpty() ? QString() : m_files.takeFirst();
}
