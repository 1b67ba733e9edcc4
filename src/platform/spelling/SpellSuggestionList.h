#pragma once

#include <QtCore/QString>

// The suggestions the engine offers for a word it does not know, best first.
// Released by deleting it (a SpellObjectHolder does that).
class CSpellSuggestionList {
public:
    virtual ~CSpellSuggestionList() = default;
    virtual int Count() const = 0;
    // The suggestion at index (0 to Count() - 1); reserved is 0.
    virtual QString Item(int index, int reserved = 0) const = 0;
};
