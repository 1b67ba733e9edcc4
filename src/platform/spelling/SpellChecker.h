#pragma once

#include <QtCore/QString>

class CSpellSuggestionList;

// Checks single words against the engine's dictionary.
class CSpellChecker {
public:
    // What Check answers.
    enum Result : int { SPELL_ERROR = 0, SPELL_CORRECT = 1, SPELL_MISSPELT = 2 };

    virtual ~CSpellChecker() = default;
    // Checks word. After Prepare() the next check of a word it does not know
    // leaves the suggestions for it in *suggestions (which must be empty).
    virtual int Check(const QString& word, CSpellSuggestionList** suggestions) = 0;
    // Asks for suggestions from the next check.
    virtual void Prepare() = 0;
};
