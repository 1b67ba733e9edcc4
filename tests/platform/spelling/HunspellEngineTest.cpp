/*
 * Runs the Hunspell spelling engine over fixture dictionaries, first directly and then through the
 * spell check of a card with scripted answers. The library finds a dictionary and opens an engine
 * on it; a checker made from that engine judges single words and, once prepared, also fills a
 * suggestion list. The engine tests take these steps by hand. The card tests leave them to
 * CCardSpellCheck and look at the card's text, the words it asked about and the messages it
 * showed.
 */
#include "document/CardDoc.h"
#include "document/CardSpellCheck.h"
#include "document/ScriptedSpellSuggester.h"
#include "elements/TextElement.h"
#include "platform/core/ScriptedPrompt.h"
#include "platform/spelling/HunspellEngineLibrary.h"
#include "platform/spelling/SpellChecker.h"
#include "platform/spelling/SpellEngine.h"
#include "platform/spelling/SpellObjectHolder.h"
#include "platform/spelling/SpellSuggestionList.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString Fixtures()
{
    // PW_TEST_DATA_DIR has to be a string literal, because it is joined to the rest at compile
    // time.
    return QStringLiteral(PW_TEST_DATA_DIR "/spelling");
}

// The engine over the fixture dictionaries only, never the system's.
class HunspellEngineTest : public ::testing::Test {
protected:
    QTemporaryDir home;
    // With no system folders listed, a dictionary can come only from the folder passed to Open.
    CHunspellEngineLibrary library{QStringLiteral("en_US"), {}};
    // Declared after library, so the engine is released before the library that made it is
    // destroyed.
    SpellObjectHolder<CSpellEngine> engine;

    void Open(const QString& folder = Fixtures())
    {
        engine = library.SpellEngineOpen(folder);
        // A failed ASSERT returns from Open alone; the calling test goes on with an empty engine.
        ASSERT_TRUE(engine) << folder.toStdString();
    }

    // The checker's answer for word, and its suggestions when it was prepared.
    int Check(const QString& word, QStringList* suggestions = nullptr)
    {
        // A new checker for each call, so a Prepare made for one word has no effect on the next.
        SpellObjectHolder<CSpellChecker> checker(library.SpellEngineCreateChecker(engine.Get(), 0));
        SpellObjectHolder<CSpellSuggestionList> list;
        // Has to come before Check, which is the call that fills the list.
        if (suggestions != nullptr) checker->Prepare();
        const int result = checker->Check(word, list.Free());
        // Items are appended, so a caller that reuses its list clears it first. The holder can
        // still be empty here, hence the test of list before Count.
        for (int i = 0; suggestions != nullptr && list && i < list->Count(); ++i)
            *suggestions << list->Item(i);
        return result;
    }

    QString WriteWordList(const QByteArray& content)
    {
        const QString path = home.filePath(QStringLiteral("words.txt"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        // The file is closed, and so fully written, when the QFile goes out of scope; an engine
        // opened afterwards reads the whole list.
        return path;
    }
};

} // namespace

TEST_F(HunspellEngineTest, FindsTheUsersLanguageFirstThenUsEnglish)
{
    const QString latin1 = Fixtures() + QStringLiteral("/latin1");
    // The folder given comes before the system folders, the user's language before en_US.
    EXPECT_EQ(CHunspellEngineLibrary(QStringLiteral("fr_FR"), {Fixtures()}).FindDictionary(latin1),
              latin1 + QStringLiteral("/fr_FR.aff"));
    // The language outranks the folder order: the first folder has en_US, yet the fr_FR of the
    // second one is taken.
    EXPECT_EQ(CHunspellEngineLibrary(QStringLiteral("fr_FR"), {latin1}).FindDictionary(Fixtures()),
              latin1 + QStringLiteral("/fr_FR.aff"));
    // Neither folder has de_DE, so the search starts over with en_US and finds it in the first.
    EXPECT_EQ(CHunspellEngineLibrary(QStringLiteral("de_DE"), {latin1}).FindDictionary(Fixtures()),
              Fixtures() + QStringLiteral("/en_US.aff"));
    // Here en_US is missing as well: the path comes back empty and opening gives a null engine.
    CHunspellEngineLibrary none(QStringLiteral("de_DE"), {latin1});
    EXPECT_EQ(none.FindDictionary(home.path()), QString());
    EXPECT_EQ(none.SpellEngineOpen(home.path()), nullptr);
}

TEST_F(HunspellEngineTest, ChecksWordsAndSuggestsAtMostFifteen)
{
    Open();
    EXPECT_EQ(Check(QStringLiteral("birthday")), CSpellChecker::SPELL_CORRECT);
    EXPECT_EQ(Check(QStringLiteral("birthdays")), CSpellChecker::SPELL_CORRECT) << "affixes apply";
    QStringList suggestions;
    EXPECT_EQ(Check(QStringLiteral("Birthdy"), &suggestions), CSpellChecker::SPELL_MISSPELT);
    EXPECT_TRUE(suggestions.contains(QStringLiteral("Birthday"))) << suggestions.join(u',').toStdString();

    suggestions.clear();
    EXPECT_EQ(Check(QStringLiteral("xat"), &suggestions), CSpellChecker::SPELL_MISSPELT);
    // The lower bound keeps the upper one from passing on an empty or very short list.
    EXPECT_GE(suggestions.size(), 10);
    EXPECT_LE(suggestions.size(), 15);

    // Without Prepare no suggestions are worked out.
    SpellObjectHolder<CSpellChecker> checker(library.SpellEngineCreateChecker(engine.Get(), 0));
    SpellObjectHolder<CSpellSuggestionList> list;
    EXPECT_EQ(checker->Check(QStringLiteral("xat"), list.Free()), CSpellChecker::SPELL_MISSPELT);
    EXPECT_FALSE(list);
}

TEST_F(HunspellEngineTest, CardTextMeetsAnEightBitDictionaryInItsOwnEncoding)
{
    struct Case {
        const char* folder;
        const char* language;
        QString known;    // a word of the dictionary beyond ASCII
        QString foreign;  // a character the dictionary's code page has no byte for
        QString misspelt; // and the suggestion for it
        QString suggested;
    };
    const Case cases[] = {
        {"latin1", "fr_FR", QStringLiteral("brûlée"), QStringLiteral("caf\u0117"), QStringLiteral("cafe"),
         QStringLiteral("café")},
        {"cp1252", "de_DE", QStringLiteral("Grüße"), QStringLiteral("\u0153uvr\u0117"),
         QStringLiteral("oeuvre"), QStringLiteral("\u0153uvre")},
        {"iso8859-15", "fr_FR", QStringLiteral("\u0153uvre"), QStringLiteral("caf\u0117"),
         QStringLiteral("cafe"), QStringLiteral("café")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        CHunspellEngineLibrary eightBit(QString::fromLatin1(c.language), {});
        SpellObjectHolder<CSpellEngine> dictionary(
            eightBit.SpellEngineOpen(Fixtures() + u'/' + QString::fromLatin1(c.folder)));
        ASSERT_TRUE(dictionary);
        SpellObjectHolder<CSpellChecker> checker(eightBit.SpellEngineCreateChecker(dictionary.Get(), 0));
        SpellObjectHolder<CSpellSuggestionList> list;
        EXPECT_EQ(checker->Check(c.known, list.Free()), CSpellChecker::SPELL_CORRECT);
        EXPECT_EQ(checker->Check(c.foreign, list.Free()), CSpellChecker::SPELL_MISSPELT);
        // The same checker answered two words unprepared; preparing it now is enough for the next
        // Check to give suggestions.
        checker->Prepare();
        EXPECT_EQ(checker->Check(c.misspelt, list.Free()), CSpellChecker::SPELL_MISSPELT);
        ASSERT_TRUE(list);
        ASSERT_GE(list->Count(), 1);
        EXPECT_EQ(list->Item(0), c.suggested);

        // A user's word the code page cannot hold is still accepted.
        dictionary->AddWord(QStringLiteral("Łódź"));
        // The checker was made before AddWord, so it has to see words its engine gains later.
        EXPECT_EQ(checker->Check(QStringLiteral("Łódź"), list.Free()), CSpellChecker::SPELL_CORRECT);
    }
}

TEST_F(HunspellEngineTest, TheWordListIsLoadedWhenTheEngineOpens)
{
    // The list is UTF-8 (C3 AB is ë) and mixes a blank line, spaces around a word, a CRLF ending
    // and a last line with no line end; each word must still load whole.
    library.SpellEngineInit(WriteWordList("Zo\xc3\xab\n\n  Plaitwork  \r\nglitterful"));
    Open();
    for (const char* word : {"Zoë", "Plaitwork", "glitterful"})
        EXPECT_EQ(Check(QString::fromUtf8(word)), CSpellChecker::SPELL_CORRECT) << word;
    EXPECT_EQ(Check(QStringLiteral("Zoe")), CSpellChecker::SPELL_MISSPELT);

    // A missing list is an empty one.
    library.SpellEngineInit(home.filePath(QStringLiteral("none.txt")));
    Open();
    // Opening again starts from the new list: Zoë from the first one is not carried over.
    EXPECT_EQ(Check(QStringLiteral("Zoë")), CSpellChecker::SPELL_MISSPELT);
    engine->AddWord(QStringLiteral("Zoë"));
    EXPECT_EQ(Check(QStringLiteral("Zoë")), CSpellChecker::SPELL_CORRECT);
}

// ---- the check of a card over the fixture dictionary

namespace {

class HunspellCardCheckTest : public ::testing::Test {
protected:
    QTemporaryDir home;
    CScriptedPrompt prompt;
    CCardDoc doc;
    // The tests give CCardSpellCheck no dictionary folder, so the fixtures are listed as a system
    // folder instead.
    CHunspellEngineLibrary library{QStringLiteral("en_US"), {Fixtures()}};
    CScriptedSpellSuggester suggester;

    void AddText(const QString& text)
    {
        // The document owns the element once it is moved in, so the text is set before that.
        auto e = std::make_unique<CTextElement>(CPoint(60, 60), CPoint(300, 100));
        e->m_strText = text;
        doc.m_elements.push_back(std::move(e));
    }
    // Reads the first element only, so AddText must have run before.
    QString Text() const { return doc.m_elements.front()->m_strText; }

    void Run()
    {
        // Drops messages of an earlier run, so the counts below belong to this one. Answers must
        // be queued before Run, since the check asks for them while it runs.
        prompt.Clear();
        CCardSpellCheck check(doc, library, suggester);
        check.m_strWordListPath = home.filePath(QStringLiteral("words.txt"));
        check.CheckSpelling();
    }
};

} // namespace

TEST_F(HunspellCardCheckTest, AChosenSuggestionIsAnUndoableChange)
{
    AddText(QStringLiteral("Happy Birthdy, dear Zoë"));
    // Answers are used in the order the unknown words come up: Birthdy is replaced, Zoë ignored.
    // The replacement is one letter longer and moves Zoë from index 20 to 21, where the check must
    // still find it.
    suggester.Answer(SpellAnswer::Replace, QStringLiteral("Birthday"));
    suggester.Answer(SpellAnswer::Ignore);
    Run();
    const auto& asked = suggester.AskedWords();
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0].word, QStringLiteral("Birthdy"));
    EXPECT_EQ(asked[1].word, QStringLiteral("Zoë"));
    EXPECT_TRUE(asked[0].suggestions.contains(QStringLiteral("Birthday")));
    EXPECT_EQ(Text(), QStringLiteral("Happy Birthday, dear Zoë"));
    EXPECT_TRUE(doc.IsModified());
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_EQ(prompt.Messages()[0].type, unsigned(MB_ICONINFORMATION));

    doc.Undo();
    EXPECT_EQ(Text(), QStringLiteral("Happy Birthdy, dear Zoë"));
}

TEST_F(HunspellCardCheckTest, StopKeepsWhatWasFixedAndSkipsTheCompletionMessage)
{
    AddText(QStringLiteral("Hapy Birthdy, dear Zoë"));
    suggester.Answer(SpellAnswer::Replace, QStringLiteral("Happy"));
    // Given for Birthdy, the second unknown word, which therefore stays as it was while the
    // earlier fix to Hapy remains.
    suggester.Answer(SpellAnswer::Stop);
    Run();
    EXPECT_EQ(suggester.AskedWords().size(), 2) << "Zoë is not reached";
    EXPECT_EQ(Text(), QStringLiteral("Happy Birthdy, dear Zoë"));
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_EQ(prompt.Messages()[0].type, unsigned(MB_ICONWARNING));
}

TEST_F(HunspellCardCheckTest, ACardWithoutTextIsCompleteAtOnce)
{
    // No answer is queued, as nothing should be asked; the completion message still appears.
    Run();
    EXPECT_TRUE(suggester.AskedWords().isEmpty());
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_EQ(prompt.Messages()[0].type, unsigned(MB_ICONINFORMATION));
}
