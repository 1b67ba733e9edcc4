#pragma once

#include <QtCore/QString>

class CSpellChecker;
class CSpellEngine;

// The spelling engine's three entry points. The program uses the Hunspell one;
// tests put a recording one in its place.
class CSpellEngineLibrary {
public:
    virtual ~CSpellEngineLibrary() = default;
    // wordListPath: the user's word list, one word a line, loaded into every
    // engine opened from now on; a missing file is an empty list.
    virtual void SpellEngineInit(const QString& wordListPath) = 0;
    // The engine of the user's dictionary, looked for in folder and then in the
    // system's dictionary folder; null when there is none. The caller owns it.
    virtual CSpellEngine* SpellEngineOpen(const QString& folder) = 0;
    // A checker of engine's dictionary; reserved is 0. The caller owns it.
    virtual CSpellChecker* SpellEngineCreateChecker(CSpellEngine* engine, int reserved) = 0;
};
