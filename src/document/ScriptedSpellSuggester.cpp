/*
 * Logs each question before looking for an answer, so those asked after the script has run out are
 * recorded too. Answers are used up in the order they were queued.
 */
#include "document/ScriptedSpellSuggester.h"

#include <QtGui/QGuiApplication>

SpellChoice CScriptedSpellSuggester::Suggest(const QString& context, const QString& word,
                                             const QStringList& suggestions)
{
    m_asked << Asked{context, word, suggestions, QGuiApplication::overrideCursor() != nullptr};
    if (m_answers.empty()) return {};
    const SpellChoice answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}
