#pragma once

#include "document/SpellSuggester.h"

#include <QtCore/QList>

#include <deque>

// A spell suggester for tests: answers from a script (Ignore once it runs
// out) and records every word it was asked about.
class CScriptedSpellSuggester final : public CSpellSuggester {
public:
    struct Asked {
        QString context;
        QString word;
        QStringList suggestions;
        // Whether the wait cursor was showing while the user was asked.
        bool waitCursor;
    };

    void Answer(SpellAnswer answer, const QString& replacement = {})
    {
        m_answers.push_back({answer, replacement});
    }
    const QList<Asked>& AskedWords() const { return m_asked; }

    SpellChoice Suggest(const QString& context, const QString& word, const QStringList& suggestions) override;

private:
    std::deque<SpellChoice> m_answers;
    QList<Asked> m_asked;
};
