/*
 * Runs through the card's text elements, cuts each text into words, cleans and filters them and
 * asks the spelling engine about each. A word the engine rejects goes to the suggester, whose
 * answer decides whether the text changes. The separator, a single space, also serves as the mark
 * for "nothing to check": the cleaning steps return it and CheckSpellWord accepts it without
 * asking the engine. Replacements are made in a working copy of the text, which ApplyCorrection
 * then writes to the element through a CCardEdit.
 */
#include "document/CardSpellCheck.h"

#include "document/CardDoc.h"
#include "document/CardEdit.h"
#include "elements/CardElement.h"
#include "platform/core/Prompt.h"
#include "platform/spelling/SpellChecker.h"
#include "platform/spelling/SpellEngine.h"
#include "platform/spelling/SpellEngineLibrary.h"
#include "platform/spelling/SpellObjectHolder.h"
#include "platform/spelling/SpellSuggestionList.h"

#include <QtCore/QSet>
#include <QtCore/QStandardPaths>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>

#include <exception>
#include <stdexcept>

namespace {

// Longer words are taken as they are.
constexpr qsizetype kLongestWord = 250;

// Texts that part words as the separator does.
const QString kWordBreaks[] = {QStringLiteral("\r"), QStringLiteral("\n"), QStringLiteral("\t"),
                               QStringLiteral("\u00A0")};

// Possessive endings dropped before a word is checked.
const QString kPossessives[] = {QStringLiteral("'s"), QStringLiteral("\u2019s")};

// Ordinal endings: "1st", "22nd", "3rd", "4th" are numbers, not words.
const QString kOrdinals[] = {QStringLiteral("st"), QStringLiteral("nd"), QStringLiteral("rd"),
                             QStringLiteral("th")};

// Mail and web addresses end with one of these and are left alone.
const QString kAddressEndings[] = {QStringLiteral(".com"), QStringLiteral(".net"),  QStringLiteral(".org"),
                                   QStringLiteral(".edu"), QStringLiteral(".gov"),  QStringLiteral(".co.uk"),
                                   QStringLiteral(".biz"), QStringLiteral(".info"), QStringLiteral(".uk"),
                                   QStringLiteral(".us")};
// A prefix alone is not enough: the word must also end with one of the address endings to be
// skipped.
const QString kWebPrefixes[] = {QStringLiteral("http://"), QStringLiteral("https://"),
                                QStringLiteral("ftp://"), QStringLiteral("www.")};
constexpr QChar kMailAt = u'@';
constexpr QChar kMailDot = u'.';
constexpr qsizetype kShortestMailAddress = 7;

const QString kWordListName = QStringLiteral("/user-words.txt");
const QString kDictionaryFolder = QStringLiteral("/data/dictionaries");

// text ends with ending where the first occurrence of ending in it starts.
bool EndsWithFirst(const QString& text, const QString& ending)
{
    return text.indexOf(ending) == text.size() - ending.size();
}

bool EndsWithAddressEnding(const QString& text)
{
    for (const QString& ending : kAddressEndings) {
        if (EndsWithFirst(text, ending)) return true;
    }
    return false;
}

} // namespace

CCardSpellCheck::CCardSpellCheck(CCardDoc& doc, CSpellEngineLibrary& library, CSpellSuggester& suggester)
    : m_strWordListPath(WordListPath()), m_doc(doc), m_library(library), m_suggester(suggester)
{
}

CCardSpellCheck::~CCardSpellCheck()
{
    // Override cursors belong to the whole application, so one left in place would outlast this
    // object.
    SetWaitCursor(false);
}

QString CCardSpellCheck::SeparatorText()
{
    return QStringLiteral(" ");
}

QString CCardSpellCheck::WordListPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + kWordListName;
}

QString CCardSpellCheck::DictionaryFolder() const
{
    return m_doc.m_strProgramFolder + kDictionaryFolder;
}

// ---- words

QString CCardSpellCheck::CleanSpellWord(const QString& word)
{
    // Letters beyond ASCII count: "café" and "Zoë" are words of their own.
    qsizetype first = -1;
    qsizetype last = -1;
    bool hasLetter = false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (word[i].isLetter()) hasLetter = true;
        if (word[i].isLetterOrNumber()) {
            if (first < 0) first = i;
            last = i;
        }
    }
    // Numbers such as "2024" and bare punctuation stop here. Past this line there is at least one
    // letter, so first and last are valid indexes.
    if (!hasLetter) return SeparatorText();
    // Only the outside is trimmed, so marks inside a word stay: "(don't)," becomes "don't", while
    // "(Anna's)," becomes "Anna's" and then loses its ending to give "Anna". The span starts with
    // a letter or digit, so dropping the ending never empties it.
    QString span = word.mid(first, last - first + 1);
    const QString ending = span.right(2).toLower();
    for (const QString& possessive : kPossessives) {
        if (span.size() >= 2 && ending == possessive) {
            span.chop(2);
            break;
        }
    }
    return span;
}

QString CCardSpellCheck::FilterSpellWord(const QString& word)
{
    const QString l = word.toLower();
    const QString ending = l.right(2);
    for (const QString& ordinal : kOrdinals) {
        if (word.size() < 2 || ending != ordinal) continue;
        // What is left after taking out the ending and the digits decides: "21st" leaves nothing
        // and is skipped, while "best" leaves "be" and goes on to the address tests.
        QString rest = l;
        rest.remove(ordinal);
        rest.removeIf([](QChar c) { return c >= u'0' && c <= u'9'; });
        if (rest.trimmed().isEmpty()) return SeparatorText();
        break;
    }
    if (l.size() >= kShortestMailAddress && l.indexOf(kMailAt) >= 1 && l.indexOf(kMailDot) >= 2 &&
        EndsWithAddressEnding(l))
        return SeparatorText();
    for (const QString& prefix : kWebPrefixes) {
        if (l.startsWith(prefix) && EndsWithAddressEnding(l)) return SeparatorText();
    }
    return word;
}

void CCardSpellCheck::SplitString(const QString& text, const QString& separator, QStringList& pieces)
{
    for (const QString& piece : text.split(separator, Qt::SkipEmptyParts))
        pieces << piece;
}

QString CCardSpellCheck::ReplaceWord(const QString& text, const QString& word, const QString& replacement)
{
    if (word.isEmpty()) return text;
    const auto isWordChar = [&](qsizetype i) {
        return i >= 0 && i < text.size() && text[i].isLetterOrNumber();
    };
    QString result;
    qsizetype from = 0;
    // The search moves on by one character, so a hit rejected for its neighbours cannot hide an
    // overlapping one; from keeps hits out of text already replaced. With "cat" to "dog", "cat
    // concat cat" becomes "dog concat dog", as the hit at index 7 follows a letter. Replacements
    // go to result and are not searched again. Case must match.
    for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
        if (at < from || isWordChar(at - 1) || isWordChar(at + word.size())) continue;
        result += QStringView(text).mid(from, at - from);
        result += replacement;
        from = at + word.size();
    }
    result += QStringView(text).mid(from);
    return result;
}

// ---- the check

void CCardSpellCheck::CheckSpelling()
{
    try {
        m_library.SpellEngineInit(m_strWordListPath);
        SpellObjectHolder<CSpellEngine> engine(m_library.SpellEngineOpen(DictionaryFolder()));
        if (!engine) {
            AfxMessageBox(tr("No spelling dictionary was found, so the spelling cannot be checked.\n"
                             "Install a Hunspell dictionary for your language or for US English "
                             "(the package hunspell-en-us) and try again."),
                          MB_ICONERROR);
            return;
        }
        for (const auto& element : m_doc.m_elements) {
            if (element->m_nKind != KIND_TEXT) continue;
            // text keeps its line breaks and tabs and is what gets corrected; source is a
            // flattened copy used only to find the words.
            QString text = element->m_strText;
            QString source = text;
            for (const QString& wordBreak : kWordBreaks)
                source.replace(wordBreak, SeparatorText());
            QStringList words;
            SplitString(source, SeparatorText(), words);
            SetWaitCursor(true);
            // A word replaced once is replaced everywhere in the text: its later occurrences are gone.
            QSet<QString> replaced;
            for (const QString& piece : words) {
                // Cleaning comes first so that the filter sees the true end of the word: "(21st),"
                // is recognised only once it is "21st".
                const QString word = FilterSpellWord(CleanSpellWord(piece.trimmed()));
                if (replaced.contains(word)) continue;
                // The suggester gets the text as corrected so far. Only replaced words are
                // remembered, so an ignored word is checked again at its next occurrence.
                const SpellChoice choice = CheckSpellWord(text, word, *engine);
                if (choice.answer == SpellAnswer::Stop) {
                    SetWaitCursor(false);
                    AfxMessageBox(tr("The spelling check was stopped."), MB_ICONWARNING);
                    return;
                }
                if (choice.answer != SpellAnswer::Replace || choice.replacement.isEmpty()) continue;
                const QString corrected = ReplaceWord(text, word, choice.replacement);
                replaced.insert(word);
                // No edit is made for an unchanged text, so choosing the same word again neither
                // takes a snapshot nor marks the card modified.
                if (corrected == text) continue;
                text = corrected;
                ApplyCorrection(*element, text);
            }
            SetWaitCursor(false);
        }
        AfxMessageBox(tr("The spelling check is complete."), MB_ICONINFORMATION);
    } catch (const std::exception& e) {
        // Elements corrected before the failure keep their new text.
        SetWaitCursor(false);
        AfxMessageBox(QString::fromUtf8(e.what()) + u'\n' + tr("The spelling check was ended."));
    }
}

SpellChoice CCardSpellCheck::CheckSpellWord(const QString& context, const QString& word, CSpellEngine& engine)
{
    if (word.isEmpty() || word == SeparatorText() || word.size() > kLongestWord) return {};
    SpellObjectHolder<CSpellChecker> checker(m_library.SpellEngineCreateChecker(&engine, 0));
    if (!checker) throw std::runtime_error(tr("The spelling checker could not be started.").toStdString());

    const QString lower = word.toLower();
    const QString capital = word.left(1).toUpper() + lower.mid(1);
    // One accepted form is enough: "HOUSE" passes as "house", and "PARIS" passes as "Paris" even
    // if the engine rejects "paris". Suggestions from these tries are dropped.
    for (const QString& form : {lower, capital, word}) {
        SpellObjectHolder<CSpellSuggestionList> list;
        if (checker->Check(form, list.Free()) == CSpellChecker::SPELL_CORRECT) return {};
    }
    checker->Prepare();
    SpellObjectHolder<CSpellSuggestionList> list;
    const int result = checker->Check(word, list.Free());
    // Only a definite misspelling reaches the user; any other result counts as accepted.
    if (result != CSpellChecker::SPELL_MISSPELT) return {};

    QStringList suggestions;
    // Without a list the loop is skipped, and the word is still put to the user with no
    // suggestions.
    for (int i = 0; list && i < list->Count(); ++i)
        suggestions << list->Item(i, 0);
    list = nullptr;

    // The wait cursor is taken off while the user decides and put back for the words that follow.
    SetWaitCursor(false);
    const SpellChoice choice = m_suggester.Suggest(context, word, suggestions);
    SetWaitCursor(true);
    if (choice.answer == SpellAnswer::Add) engine.AddWord(word);
    return choice;
}

void CCardSpellCheck::ApplyCorrection(CCardElement& element, const QString& text)
{
    // One undo step for every correction of the check.
    CCardEdit edit(m_doc, m_bCorrected ? CCardEdit::Undo::None : CCardEdit::Undo::Snapshot,
                   CCardEdit::Modified::Mark);
    // Never reset, so later corrections by this object take no snapshot and a single undo goes
    // back to before the first one. The edit above had to be made before the text changes, and it
    // commits on leaving the function, once the new text is in place.
    m_bCorrected = true;
    edit.Changed(&element, CCardEdit::Appearance);
    element.m_strText = text;
}

void CCardSpellCheck::SetWaitCursor(bool shown)
{
    // Qt stacks override cursors, so repeated calls are dropped to keep each set matched by one
    // restore. Without a GUI application there is no cursor to change.
    if (shown == m_bWaitCursor || qGuiApp == nullptr) return;
    if (shown)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::restoreOverrideCursor();
    m_bWaitCursor = shown;
}
