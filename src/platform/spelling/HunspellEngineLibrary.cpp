// The one source file that talks to Hunspell.
#include "platform/spelling/HunspellEngineLibrary.h"

#include "platform/core/Windows1252.h"
#include "platform/spelling/SpellChecker.h"
#include "platform/spelling/SpellEngine.h"
#include "platform/spelling/SpellSuggestionList.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QSet>
#include <QtCore/QStringDecoder>
#include <QtCore/QStringEncoder>

#include <hunspell.hxx>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

namespace {

// Text in the encoding a dictionary names in its SET line.
class DictionaryCodec {
public:
    // Picks the converter from the upper-cased, trimmed name. A name that neither matches here nor
    // has both an ICU encoder and decoder leaves the kind at Latin1, so conversion still works for
    // such a dictionary.
    explicit DictionaryCodec(const std::string& name)
    {
        const QString upper = QString::fromStdString(name).trimmed().toUpper();
        if (upper == u"UTF-8" || upper == u"UTF8") {
            m_kind = Kind::Utf8;
        } else if (upper == u"MICROSOFT-CP1252" || upper == u"CP1252" || upper == u"WINDOWS-1252") {
            m_kind = Kind::Windows1252;
        } else if (upper != u"ISO8859-1" && upper != u"ISO-8859-1") {
            // Other code pages by their ICU names: "ISO8859-15" is "ISO-8859-15" there,
            // "microsoft-cp1251" is "windows-1251".
            QString icuName = upper;
            // The dash goes in after "ISO": "ISO8859-15" becomes "ISO-8859-15". A name that
            // already has the dash does not match and passes unchanged.
            if (icuName.startsWith(u"ISO8859")) icuName.insert(3, u'-');
            if (icuName.startsWith(u"MICROSOFT-CP")) icuName.replace(0, 12, QStringLiteral("windows-"));
            m_encoder = QStringEncoder(icuName.toLatin1().constData());
            m_decoder = QStringDecoder(icuName.toLatin1().constData());
            if (m_encoder.isValid() && m_decoder.isValid()) m_kind = Kind::Named;
        }
    }

    // The word in the dictionary's encoding; nothing when it has no exact form there.
    std::optional<std::string> Encode(const QString& text)
    {
        QByteArray bytes;
        bool exact = true;
        switch (m_kind) {
        case Kind::Utf8:
            bytes = text.toUtf8();
            break;
        case Kind::Latin1:
            // Checked on the text itself, since toLatin1 puts a substitute for what it cannot hold
            // and reports nothing. A word with U+0153 fails here, being above 0xFF, and so gives
            // no encoded form.
            exact = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x100; });
            bytes = text.toLatin1();
            break;
        case Kind::Windows1252:
            bytes = Windows1252::Encode(text, &exact);
            break;
        case Kind::Named:
            bytes = m_encoder.encode(text);
            exact = !m_encoder.hasError();
            // The encoder is shared by all words, so an error left in it would make the following
            // ones look inexact too.
            m_encoder.resetState();
            break;
        }
        if (!exact) return std::nullopt;
        return bytes.toStdString();
    }

    QString Decode(const std::string& bytes)
    {
        const QByteArray data = QByteArray::fromStdString(bytes);
        switch (m_kind) {
        case Kind::Utf8:
            return QString::fromUtf8(data);
        case Kind::Latin1:
            return QString::fromLatin1(data);
        case Kind::Windows1252:
            return Windows1252::Decode(data);
        case Kind::Named:
            break;
        }
        QString text = m_decoder.decode(data);
        m_decoder.resetState();
        return text;
    }

private:
    enum class Kind { Utf8, Latin1, Windows1252, Named };
    Kind m_kind = Kind::Latin1;
    QStringEncoder m_encoder;
    QStringDecoder m_decoder;
};

class HunspellEngine final : public CSpellEngine {
public:
    HunspellEngine(const QString& affPath, const QString& dicPath)
        : m_hunspell(QFile::encodeName(affPath).constData(), QFile::encodeName(dicPath).constData()),
          m_codec(m_hunspell.get_dict_encoding())
    {
    }

    // The set answers Spell for the word exactly as typed, while the copy given to Hunspell lets
    // its own rules and suggestions use it.
    void AddWord(const QString& word) override
    {
        // Kept as typed too, so that a word the dictionary's encoding cannot hold is still accepted.
        m_userWords.insert(word);
        if (const auto encoded = m_codec.Encode(word)) m_hunspell.add(*encoded);
    }

    // Reads the list as UTF-8 whatever the dictionary's encoding. Trimming drops the line ending,
    // blank lines are skipped, and a file that cannot be opened leaves just the dictionary's
    // words.
    void LoadWordList(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return;
        while (!file.atEnd()) {
            const QString word = QString::fromUtf8(file.readLine()).trimmed();
            if (!word.isEmpty()) AddWord(word);
        }
    }

    // The user's words come first, matched with case as typed. Any other word must have an exact
    // form in the dictionary's encoding: without one it counts as misspelt, since a substituted
    // character could match a different word.
    bool Spell(const QString& word)
    {
        if (m_userWords.contains(word)) return true;
        const auto encoded = m_codec.Encode(word);
        return encoded && m_hunspell.spell(*encoded);
    }

    // Keeps Hunspell's order. A word with no exact form in the dictionary's encoding gets an empty
    // list.
    QStringList Suggest(const QString& word)
    {
        QStringList suggestions;
        if (const auto encoded = m_codec.Encode(word)) {
            for (const std::string& s : m_hunspell.suggest(*encoded))
                suggestions << m_codec.Decode(s);
        }
        return suggestions;
    }

private:
    // Must stay declared before the codec, which is initialised from the encoding this object
    // reads out of the dictionary.
    Hunspell m_hunspell;
    DictionaryCodec m_codec;
    QSet<QString> m_userWords;
};

class HunspellSuggestionList final : public CSpellSuggestionList {
public:
    explicit HunspellSuggestionList(QStringList items) : m_items(std::move(items)) {}
    int Count() const override { return int(m_items.size()); }
    QString Item(int index, int) const override
    {
        return index >= 0 && index < m_items.size() ? m_items[index] : QString();
    }

private:
    QStringList m_items;
};

class HunspellChecker final : public CSpellChecker {
public:
    explicit HunspellChecker(HunspellEngine& engine) : m_engine(engine) {}

    // A request made by Prepare survives correct words and is used up by the first misspelt one,
    // even if no list could be stored. After Prepare, checking a known word and then an unknown
    // one fills the list on the second call. A slot that already holds a list is left alone, so
    // the caller's object is not lost; a new list belongs to the caller.
    int Check(const QString& word, CSpellSuggestionList** suggestions) override
    {
        if (m_engine.Spell(word)) return SPELL_CORRECT;
        if (m_bPrepared && suggestions != nullptr && *suggestions == nullptr)
            *suggestions = new HunspellSuggestionList(m_engine.Suggest(word));
        m_bPrepared = false;
        return SPELL_MISSPELT;
    }
    void Prepare() override { m_bPrepared = true; }

private:
    // Not owned: the engine has to outlive every checker made for it.
    HunspellEngine& m_engine;
    bool m_bPrepared = false;
};

} // namespace

CHunspellEngineLibrary::CHunspellEngineLibrary(QString language, QStringList systemFolders)
    : m_language(std::move(language)), m_systemFolders(std::move(systemFolders))
{
}

CHunspellEngineLibrary::~CHunspellEngineLibrary() = default;

QString CHunspellEngineLibrary::DefaultLanguage()
{
    // Gives names such as "de_DE", the form FindDictionary uses as a file stem. A locale with no
    // matching dictionary ends up at en_US there.
    return QLocale::system().name();
}

QStringList CHunspellEngineLibrary::DefaultSystemFolders()
{
    return {QStringLiteral("/usr/share/hunspell")};
}

void CHunspellEngineLibrary::SpellEngineInit(const QString& wordListPath)
{
    m_wordListPath = wordListPath;
}

// Language is the outer loop, so the wanted one in any folder wins over en_US in the first: with
// de_DE only in the system folder and en_US in the given one, de_DE is taken. A dictionary counts
// only when both its files exist, as the engine needs the pair.
QString CHunspellEngineLibrary::FindDictionary(const QString& folder) const
{
    QStringList languages = {m_language};
    if (m_language != u"en_US") languages << QStringLiteral("en_US");
    QStringList folders = {folder};
    folders << m_systemFolders;
    for (const QString& language : languages) {
        for (const QString& dir : folders) {
            if (dir.isEmpty() || language.isEmpty()) continue;
            const QString stem = dir + u'/' + language;
            if (QFileInfo(stem + QStringLiteral(".aff")).isFile() &&
                QFileInfo(stem + QStringLiteral(".dic")).isFile())
                return stem + QStringLiteral(".aff");
        }
    }
    return {};
}

CSpellEngine* CHunspellEngineLibrary::SpellEngineOpen(const QString& folder)
{
    const QString affPath = FindDictionary(folder);
    if (affPath.isEmpty()) return nullptr;
    QString dicPath = affPath;
    // Relies on the path ending in "aff", as FindDictionary returns it: only the last three
    // characters change, so "de_DE.aff" gives "de_DE.dic".
    dicPath.replace(dicPath.size() - 3, 3, QStringLiteral("dic"));
    auto engine = std::make_unique<HunspellEngine>(affPath, dicPath);
    // The list is read at opening, so a path set later through SpellEngineInit does not reach an
    // engine already open.
    if (!m_wordListPath.isEmpty()) engine->LoadWordList(m_wordListPath);
    return engine.release();
}

CSpellChecker* CHunspellEngineLibrary::SpellEngineCreateChecker(CSpellEngine* engine, int)
{
    // A null engine, or one of another class, yields no checker.
    auto* hunspell = dynamic_cast<HunspellEngine*>(engine);
    return hunspell != nullptr ? new HunspellChecker(*hunspell) : nullptr;
}
