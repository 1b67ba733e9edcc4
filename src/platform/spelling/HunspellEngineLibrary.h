#pragma once

#include "platform/spelling/SpellEngineLibrary.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

// The spelling engine over Hunspell and its .aff/.dic dictionaries. Words
// come and go as text; each is converted to and from the dictionary's own
// encoding (UTF-8 or an 8-bit code page) at this boundary.
class CHunspellEngineLibrary final : public CSpellEngineLibrary {
public:
    // language: the dictionary wanted (such as "de_DE"); en_US is taken when
    // there is none for it. systemFolders: where installed dictionaries are
    // looked for after the folder given to SpellEngineOpen.
    explicit CHunspellEngineLibrary(QString language = DefaultLanguage(),
                                    QStringList systemFolders = DefaultSystemFolders());
    ~CHunspellEngineLibrary() override;

    void SpellEngineInit(const QString& wordListPath) override;
    CSpellEngine* SpellEngineOpen(const QString& folder) override;
    CSpellChecker* SpellEngineCreateChecker(CSpellEngine* engine, int reserved) override;

    // The user's language, from the system locale.
    static QString DefaultLanguage();
    static QStringList DefaultSystemFolders();
    // The .aff file of the dictionary SpellEngineOpen would open from folder;
    // empty when there is none.
    QString FindDictionary(const QString& folder) const;

private:
    QString m_language;
    QStringList m_systemFolders;
    QString m_wordListPath;
};
