#pragma once

#include "document/SpellSuggester.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QString>
#include <QtCore/QStringList>

class CCardDoc;
class CCardElement;
class CSpellEngine;
class CSpellEngineLibrary;

// The spelling check of a card: every word of every text element of every
// panel, in list order, goes to the spelling engine; a word it does not know
// is put to the user with its suggestions, and a chosen suggestion replaces
// the word in that element's text. A check that changes anything takes one
// undo snapshot before its first correction and marks the card modified.
class CCardSpellCheck {
    Q_DECLARE_TR_FUNCTIONS(CCardSpellCheck)
public:
    CCardSpellCheck(CCardDoc& doc, CSpellEngineLibrary& library, CSpellSuggester& suggester);
    ~CCardSpellCheck();
    CCardSpellCheck(const CCardSpellCheck&) = delete;
    CCardSpellCheck& operator=(const CCardSpellCheck&) = delete;

    // The whole check, ending with a message: complete, stopped, or why it
    // could not run (no dictionary, an engine failure).
    void CheckSpelling();

    // The text that stands between words, and in place of a word not to be checked.
    static QString SeparatorText();
    // The word without the punctuation around it and without a possessive
    // "'s"; the separator for a word without a letter.
    static QString CleanSpellWord(const QString& word);
    // The separator for an ordinal number ("21st"), a mail address or a web
    // address; otherwise the word.
    static QString FilterSpellWord(const QString& word);
    // Appends the non-empty pieces of text between the separators to pieces.
    static void SplitString(const QString& text, const QString& separator, QStringList& pieces);
    // text with every whole-word occurrence of word replaced by replacement.
    static QString ReplaceWord(const QString& text, const QString& word, const QString& replacement);

    // The user's word list, in the user's data folder.
    static QString WordListPath();
    // Where dictionaries beside the program are looked for first.
    QString DictionaryFolder() const;

    // The word list the engine loads; WordListPath() unless a test points it elsewhere.
    QString m_strWordListPath;

private:
    // The user's answer for word, or Ignore when the engine accepts it.
    SpellChoice CheckSpellWord(const QString& context, const QString& word, CSpellEngine& engine);
    // The one place the check changes the card: element's text becomes text.
    void ApplyCorrection(CCardElement& element, const QString& text);
    void SetWaitCursor(bool shown);

    CCardDoc& m_doc;
    CSpellEngineLibrary& m_library;
    CSpellSuggester& m_suggester;
    bool m_bCorrected = false;
    bool m_bWaitCursor = false;
};
