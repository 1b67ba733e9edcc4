#pragma once

#include <utility>

// Owns one object handed out by the spelling engine. Destroying the holder,
// or giving it another object, releases the one it holds. Free() empties it
// and returns its address, so that the engine can fill it as an out-parameter:
//
//     SpellObjectHolder<CSpellSuggestionList> list;
//     checker.Check(word, list.Free());
template <class T> class SpellObjectHolder {
public:
    SpellObjectHolder() = default;
    explicit SpellObjectHolder(T* object) : m_object(object) {}
    ~SpellObjectHolder() { delete m_object; }
    SpellObjectHolder(const SpellObjectHolder&) = delete;
    SpellObjectHolder& operator=(const SpellObjectHolder&) = delete;

    SpellObjectHolder& operator=(T* object)
    {
        delete std::exchange(m_object, object);
        return *this;
    }
    T** Free()
    {
        *this = nullptr;
        return &m_object;
    }
    T* Get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    T* m_object = nullptr;
};
