#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

// What the user answers for a word the spelling engine does not know.
enum class SpellAnswer {
    Ignore,  // leave the word as it is
    Replace, // replace it with the chosen suggestion
    Stop,    // end the whole check
    Add,     // the word went into the user's word list: accept it from now on
};

struct SpellChoice {
    SpellAnswer answer = SpellAnswer::Ignore;
    QString replacement; // with Replace
};

// Asks the user about one unknown word: the program shows the spelling
// suggestion dialog, tests answer from a script.
class CSpellSuggester {
public:
    virtual ~CSpellSuggester();
    // context: the whole text the word stands in; suggestions: best first.
    virtual SpellChoice Suggest(const QString& context, const QString& word,
                                const QStringList& suggestions) = 0;
};
