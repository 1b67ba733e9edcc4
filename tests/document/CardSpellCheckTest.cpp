/*
 * Runs a spelling check over a small card and compares what the engine was asked, what the user
 * was asked and what became of the text. A typical test adds text elements, sets the words
 * RecordingLibrary knows, scripts the suggester's answers in the order they will be used and calls
 * Run. The engine and checkers made during a run write into the library's one call list, which
 * shows the order of opening, checking and release. Results are read after Run from the library,
 * suggester, prompt and doc.
 */
#include "document/CardSpellCheck.h"
#include "document/CardDoc.h"
#include "document/CardEdit.h"
#include "document/ScriptedSpellSuggester.h"
#include "elements/RectElement.h"
#include "elements/TextElement.h"
#include "platform/core/ScriptedPrompt.h"
#include "platform/spelling/SpellChecker.h"
#include "platform/spelling/SpellEngine.h"
#include "platform/spelling/SpellEngineLibrary.h"
#include "platform/spelling/SpellSuggestionList.h"

#include <QtGui/QGuiApplication>

#include <gtest/gtest.h>

#include <iterator>
#include <stdexcept>

namespace {

// A spelling engine that knows a fixed set of words and writes down every
// call it gets, in order.
class RecordingLibrary final : public CSpellEngineLibrary {
public:
    // Matched exactly, case included: with "london" in the set, a check of "London" still fails.
    QSet<QString> known;
    QStringList suggestions;
    bool hasDictionary = true;
    // A check of this word throws.
    QString failOn;
    QStringList calls;
    // Engines, checkers and suggestion lists not yet deleted. A list writes nothing to calls when
    // it goes, so a leaked one shows only here.
    int liveObjects = 0;

    void SpellEngineInit(const QString& path) override { calls << QStringLiteral("init ") + path; }
    CSpellEngine* SpellEngineOpen(const QString& folder) override
    {
        // Noted even when null is returned. A returned engine belongs to the caller, which has to
        // delete it.
        calls << QStringLiteral("open ") + folder;
        return hasDictionary ? new Engine(*this) : nullptr;
    }
    CSpellChecker* SpellEngineCreateChecker(CSpellEngine*, int reserved) override
    {
        calls << QStringLiteral("create %1").arg(reserved);
        return new Checker(*this);
    }

private:
    // Base of the objects handed out, counting each one in and out of liveObjects. It holds a
    // reference, so the library has to outlive them.
    struct Counted {
        explicit Counted(RecordingLibrary& l) : library(l) { ++library.liveObjects; }
        virtual ~Counted() { --library.liveObjects; }
        RecordingLibrary& library;
    };
    struct Engine final : CSpellEngine, Counted {
        using Counted::Counted;
        ~Engine() override { library.calls << QStringLiteral("release engine"); }
        void AddWord(const QString& word) override
        {
            library.calls << QStringLiteral("add ") + word;
            library.known.insert(word);
        }
    };
    struct List final : CSpellSuggestionList, Counted {
        using Counted::Counted;
        int Count() const override { return int(library.suggestions.size()); }
        QString Item(int index, int) const override { return library.suggestions.value(index); }
    };
    struct Checker final : CSpellChecker, Counted {
        using Counted::Counted;
        ~Checker() override { library.calls << QStringLiteral("release checker"); }
        int Check(const QString& word, CSpellSuggestionList** out) override
        {
            library.calls << QStringLiteral("check ") + word;
            if (word == library.failOn) throw std::runtime_error("The dictionary is damaged.");
            if (library.known.contains(word)) return SPELL_CORRECT;
            // A list is made only after Prepare, and the caller then owns it. Before that, *out is
            // left as it was.
            if (prepared) *out = new List(library);
            return SPELL_MISSPELT;
        }
        void Prepare() override
        {
            library.calls << QStringLiteral("prepare");
            prepared = true;
        }
        bool prepared = false;
    };
};

class CardSpellCheckTest : public ::testing::Test {
protected:
    CScriptedPrompt prompt;
    CCardDoc doc;
    RecordingLibrary library;
    CScriptedSpellSuggester suggester;

    CCardElement* AddText(const QString& text, int panel = 1)
    {
        auto e = std::make_unique<CTextElement>(CPoint(60, 60), CPoint(200, 100));
        e->m_strText = text;
        e->m_nPanel = panel;
        doc.m_elements.push_back(std::move(e));
        // Taken from the doc because e is empty after the move. The doc keeps ownership, so the
        // pointer is good only while the element stays there.
        return doc.m_elements.back().get();
    }

    QString Text(int index) const { return (*std::next(doc.m_elements.begin(), index))->m_strText; }

    // The check object is gone when Run returns, so anything its destructor releases is already
    // counted when a test looks at liveObjects.
    void Run()
    {
        CCardSpellCheck check(doc, library, suggester);
        check.m_strWordListPath = QStringLiteral("/words.txt");
        check.CheckSpelling();
    }

    // The words the engine was asked about, once each.
    QStringList CheckedWords() const
    {
        QStringList words;
        for (const QString& call : library.calls) {
            if (call.startsWith(u"check ") && !words.contains(call.mid(6))) words << call.mid(6);
        }
        return words;
    }

    QStringList Messages() const
    {
        QStringList texts;
        for (const auto& m : prompt.Messages())
            texts << m.text;
        return texts;
    }
};

} // namespace

// "Birthdy" is tried in lower case, capitalised and as typed; the last two are the same string
// here, hence the repeated call. Suggestions come only from a prepared checker, so the word is
// checked a fourth time after "prepare". The checker is released before the engine.
TEST_F(CardSpellCheckTest, AnUnknownWordIsCheckedInThreeFormsThenOnceMoreForSuggestions)
{
    AddText(QStringLiteral("Birthdy"));
    library.suggestions = {QStringLiteral("Birthday"), QStringLiteral("Birthdays")};
    Run();
    const QString folder = doc.m_strProgramFolder + QStringLiteral("/data/dictionaries");
    EXPECT_EQ(library.calls,
              (QStringList{QStringLiteral("init /words.txt"), QStringLiteral("open ") + folder,
                           QStringLiteral("create 0"), QStringLiteral("check birthdy"),
                           QStringLiteral("check Birthdy"), QStringLiteral("check Birthdy"),
                           QStringLiteral("prepare"), QStringLiteral("check Birthdy"),
                           QStringLiteral("release checker"), QStringLiteral("release engine")}));
    ASSERT_EQ(suggester.AskedWords().size(), 1);
    EXPECT_EQ(suggester.AskedWords()[0].context, QStringLiteral("Birthdy"));
    EXPECT_EQ(suggester.AskedWords()[0].word, QStringLiteral("Birthdy"));
    EXPECT_EQ(suggester.AskedWords()[0].suggestions, library.suggestions);
    EXPECT_FALSE(suggester.AskedWords()[0].waitCursor) << "the dialog is shown with the normal cursor";
    EXPECT_EQ(library.liveObjects, 0);
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("The spelling check is complete.")});
    EXPECT_EQ(prompt.Messages()[0].type, unsigned(MB_ICONINFORMATION));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Each word gets its own checker. "London" stops at its first form, "london"; "PARIS" needs the
// second, "Paris", and its typed form is never sent.
TEST_F(CardSpellCheckTest, AKnownFormEndsTheWordsChecksAtOnce)
{
    library.known = {QStringLiteral("london"), QStringLiteral("Paris")};
    AddText(QStringLiteral("London PARIS"));
    Run();
    EXPECT_EQ(library.calls.mid(2),
              (QStringList{QStringLiteral("create 0"), QStringLiteral("check london"),
                           QStringLiteral("release checker"), QStringLiteral("create 0"),
                           QStringLiteral("check paris"), QStringLiteral("check Paris"),
                           QStringLiteral("release checker"), QStringLiteral("release engine")}));
    EXPECT_TRUE(suggester.AskedWords().isEmpty());
}

// Quotes, brackets and punctuation come off the ends, and a possessive loses its ending with
// either apostrophe, so "John's" is sent as "John". Numbers, ordinals such as "22nd" and "4TH",
// and mail and web addresses are not sent at all. Line breaks, tabs and the no-break space part
// words just as a blank does.
TEST_F(CardSpellCheckTest, WordsAreCleanedBeforeTheEngineSeesThem)
{
    // What each text sends to the engine (as typed); nothing for words not to be checked.
    struct Case {
        const char16_t* text;
        QStringList words;
    };
    const QString longWord(251, u'a');
    const Case cases[] = {
        {u"\"Birthdy!\"", {QStringLiteral("Birthdy")}},
        {u"(dear),", {QStringLiteral("dear")}},
        {u"Zoë, café.", {QStringLiteral("Zoë"), QStringLiteral("café")}},
        {u"John's Ann\u2019s", {QStringLiteral("John"), QStringLiteral("Ann")}},
        {u"--- !!! ... 2026 12:30", {}},
        {u"1st 22nd 3rd 4TH first", {QStringLiteral("first")}},
        {u"ann@example.com www.example.org http://example.co.uk", {}},
        {u"line\none\ttab\r\nnext\u00A0nbsp",
         {QStringLiteral("line"), QStringLiteral("one"), QStringLiteral("tab"), QStringLiteral("next"),
          QStringLiteral("nbsp")}},
    };
    for (const Case& c : cases) {
        library.calls.clear();
        library.known.clear();
        doc.m_elements.clear();
        AddText(QString::fromUtf16(c.text));
        // Every word is known in the form it was typed, so the last check of each is the typed one.
        for (const QString& w : c.words)
            library.known.insert(w);
        Run();
        QStringList typed;
        for (const QString& call : library.calls) {
            // Lower-case tries of a capitalised word, such as "zoë" before "Zoë", are not in known
            // and drop out here.
            if (call.startsWith(u"check ") && library.known.contains(call.mid(6))) typed << call.mid(6);
        }
        EXPECT_EQ(typed, c.words) << QString::fromUtf16(c.text).toStdString();
    }

    library.calls.clear();
    doc.m_elements.clear();
    // A word of 250 characters is still sent. Its typed form equals the lower-case one, so
    // CheckedWords lists two forms, not three.
    AddText(longWord + QStringLiteral(" ") + QString(250, u'b'));
    Run();
    EXPECT_EQ(CheckedWords(), (QStringList{QString(250, u'b'), QStringLiteral("B") + QString(249, u'b')}))
        << "a word of 251 characters is taken without asking the engine";
}

// A rectangle, an empty text and bare punctuation hold no word, so no checker is created. The
// engine is opened and released all the same, and completion is still reported.
TEST_F(CardSpellCheckTest, ACardWithoutTextIsCompleteAtOnce)
{
    doc.m_elements.push_back(std::make_unique<CRectElement>(CPoint(60, 60), CPoint(90, 90)));
    AddText(QString());
    AddText(QStringLiteral(" , ; "));
    Run();
    EXPECT_EQ(library.calls.size(), 3)
        << library.calls.join(u'|').toStdString(); // init, open, release engine
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("The spelling check is complete.")});
    EXPECT_FALSE(doc.IsModified());
}

// "teh" is answered once and its three occurrences change in that step, while "tehran" stays.
// Neither "the" nor "Happy" is in known, so the two questions counted below also show that a
// replacement is not itself asked about.
TEST_F(CardSpellCheckTest, ReplacementsAreWholeWordsOneUndoStepAndMarkTheCard)
{
    CCardElement* first = AddText(QStringLiteral("teh cat sat on teh mat, tehran teh."), 1);
    CCardElement* second = AddText(QStringLiteral("Hapy day"), 3);
    library.known = {QStringLiteral("cat"), QStringLiteral("sat"),    QStringLiteral("on"),
                     QStringLiteral("mat"), QStringLiteral("tehran"), QStringLiteral("day")};
    library.suggestions = {QStringLiteral("the"), QStringLiteral("Happy")};
    suggester.Answer(SpellAnswer::Replace, QStringLiteral("the"));
    suggester.Answer(SpellAnswer::Replace, QStringLiteral("Happy"));
    const std::uint64_t revision = first->Revision();
    std::vector<const CCardElement*> told;
    const auto listening =
        QObject::connect(&doc, &CDocument::ViewsUpdated, [&](QObject*, long hint, const void* change) {
            // The change is a bare pointer whose type depends on the hint, so the hint is checked
            // before the cast. A failed ASSERT leaves only this lambda, not the test.
            ASSERT_EQ(hint, CCardEdit::HINT);
            const auto* c = static_cast<const CCardEdit::Change*>(change);
            EXPECT_EQ(c->what, unsigned(CCardEdit::Appearance));
            told.insert(told.end(), c->elements.begin(), c->elements.end());
        });
    Run();
    // Cut before Undo, so that nothing Undo sends reaches the lambda or adds to told.
    QObject::disconnect(listening);
    EXPECT_EQ(told, (std::vector<const CCardElement*>{first, second})) << "the views hear of each correction";

    EXPECT_EQ(first->m_strText, QStringLiteral("the cat sat on the mat, tehran the."));
    EXPECT_EQ(second->m_strText, QStringLiteral("Happy day"));
    EXPECT_NE(first->Revision(), revision);
    // The replaced word is asked once; later occurrences were replaced with it.
    ASSERT_EQ(suggester.AskedWords().size(), 2);
    EXPECT_EQ(suggester.AskedWords()[1].context, QStringLiteral("Hapy day"));
    EXPECT_TRUE(doc.IsModified());

    ASSERT_TRUE(doc.CanUndo());
    doc.Undo();
    EXPECT_EQ(Text(0), QStringLiteral("teh cat sat on teh mat, tehran teh."));
    EXPECT_EQ(Text(1), QStringLiteral("Hapy day"));
    EXPECT_FALSE(doc.CanUndo()) << "one snapshot for the whole check";
}

// A match counts only when no letter touches either side: "th" is left alone in "this" and "bath"
// but replaced before a full stop. An apostrophe ends a word, so "Birthdy's" becomes "Birthday's".
// In "aaa" the leading "aa" is no match.
TEST_F(CardSpellCheckTest, ReplaceWordTouchesWholeWordsOnly)
{
    struct Case {
        const char16_t *text, *word, *replacement, *expected;
    };
    const Case cases[] = {
        {u"th this th", u"th", u"the", u"the this the"},
        {u"bath th.", u"th", u"the", u"bath the."},
        {u"Zoë Zoëy", u"Zoë", u"Zoe", u"Zoe Zoëy"},
        {u"Birthdy's Birthdy", u"Birthdy", u"Birthday", u"Birthday's Birthday"},
        {u"aa aaa", u"aa", u"b", u"b aaa"},
        {u"", u"x", u"y", u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CCardSpellCheck::ReplaceWord(QString::fromUtf16(c.text), QString::fromUtf16(c.word),
                                               QString::fromUtf16(c.replacement)),
                  QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.text).toStdString();
    }
}

// An ignored word is asked about again at its next occurrence, hence two questions. The text
// carried by the second answer has no effect, because the answer is Ignore. With nothing replaced,
// no undo step is left behind.
TEST_F(CardSpellCheckTest, IgnoreAndEscChangeNothing)
{
    AddText(QStringLiteral("Hapy Hapy"));
    library.suggestions = {QStringLiteral("Happy")};
    suggester.Answer(SpellAnswer::Ignore);
    suggester.Answer(SpellAnswer::Ignore, QStringLiteral("Happy"));
    Run();
    EXPECT_EQ(Text(0), QStringLiteral("Hapy Hapy"));
    EXPECT_EQ(suggester.AskedWords().size(), 2);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(doc.CanUndo());
}

// Stop ends the whole check, not just the current element: "Zoë" is unknown too and would have
// been a third question.
TEST_F(CardSpellCheckTest, StopKeepsTheEarlierFixesAndEndsWithoutTheCompletionMessage)
{
    AddText(QStringLiteral("Hapy Birthdy"));
    AddText(QStringLiteral("Zoë"));
    library.suggestions = {QStringLiteral("Happy")};
    // A suggestion that reads like a command is still a suggestion.
    suggester.Answer(SpellAnswer::Replace, QStringLiteral("Happy"));
    suggester.Answer(SpellAnswer::Stop);
    Run();
    EXPECT_EQ(Text(0), QStringLiteral("Happy Birthdy"));
    EXPECT_EQ(suggester.AskedWords().size(), 2) << "the second element is not checked";
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("The spelling check was stopped.")});
    EXPECT_EQ(prompt.Messages()[0].type, unsigned(MB_ICONWARNING));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(library.liveObjects, 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// AddWord puts "Zoë" into known during the run, so the second one fails as "zoë" but matches as
// "Zoë". The suggestions are empty here, which does not keep the question from being asked. Adding
// a word changes the engine alone, so the card stays unmodified.
TEST_F(CardSpellCheckTest, AddedWordsGoIntoTheEngineAtOnce)
{
    AddText(QStringLiteral("Zoë and Zoë"));
    library.known = {QStringLiteral("and")};
    suggester.Answer(SpellAnswer::Add);
    Run();
    EXPECT_TRUE(library.calls.contains(QStringLiteral("add Zoë")));
    EXPECT_EQ(suggester.AskedWords().size(), 1) << "the second Zoë is known by then";
    EXPECT_EQ(Text(0), QStringLiteral("Zoë and Zoë"));
    EXPECT_FALSE(doc.IsModified());
}

// SpellEngineOpen returns null here. The error is the only message, so no completion message
// follows it.
TEST_F(CardSpellCheckTest, AMissingDictionaryIsReportedAndTheCheckDoesNotStart)
{
    AddText(QStringLiteral("Hapy"));
    library.hasDictionary = false;
    Run();
    EXPECT_EQ(CheckedWords(), QStringList());
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_TRUE(prompt.Messages()[0].text.contains(u"dictionary"));
    EXPECT_EQ(prompt.Messages()[0].type, unsigned(MB_ICONERROR));
}

// "Hapy" is handled first and its fix stays. The throw comes on "birthdy", the lower-case form
// tried first for the next word, while the engine and a checker are alive; a count of zero
// afterwards shows that both are deleted on the way out.
TEST_F(CardSpellCheckTest, AnEngineFailureIsReportedAndEverythingIsReleased)
{
    AddText(QStringLiteral("Hapy Birthdy"));
    library.suggestions = {QStringLiteral("Happy")};
    library.failOn = QStringLiteral("birthdy");
    suggester.Answer(SpellAnswer::Replace, QStringLiteral("Happy"));
    Run();
    EXPECT_EQ(Text(0), QStringLiteral("Happy Birthdy"));
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_TRUE(prompt.Messages()[0].text.startsWith(u"The dictionary is damaged.\n"));
    EXPECT_EQ(library.liveObjects, 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
