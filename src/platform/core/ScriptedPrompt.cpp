/*
 * Swaps itself in as the current prompt and puts the previous one back when destroyed, so nested
 * instances must end in reverse order of construction.
 */
#include "platform/core/ScriptedPrompt.h"

CScriptedPrompt::CScriptedPrompt() : m_previous(CPrompt::Install(this)) {}

CScriptedPrompt::~CScriptedPrompt() { CPrompt::Install(m_previous); }

int CScriptedPrompt::MessageBox(const QString& text, unsigned type, const QString&)
{
    m_shown.append({text, type});
    if (!m_answers.isEmpty()) return m_answers.takeFirst();
    switch (type & MB_TYPEMASK) {
    case MB_YESNO:
    case MB_YESNOCANCEL:
        return IDYES;
    default:
        return IDOK;
    }
}
