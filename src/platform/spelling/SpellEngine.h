#pragma once

#include <QtCore/QString>

// An open dictionary with the user's own words.
class CSpellEngine {
public:
    virtual ~CSpellEngine() = default;
    // Accepts word from now on (the user added it to their word list).
    virtual void AddWord(const QString& word) = 0;
};
