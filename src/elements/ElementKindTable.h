#pragma once

#include "elements/ElementKind.h"
#include "platform/core/Object.h"
#include "platform/core/Point.h"
#include "platform/core/Size.h"

#include <memory>
#include <span>

class CCardElement;

// What an element kind has, so the property pages, the tool pictures and the
// element factory need not know each kind.
enum ElementTrait : unsigned {
    TRAIT_FILL = 1u << 0,    // fill style and colours
    TRAIT_LINE = 1u << 1,    // line colour, width and dash
    TRAIT_TEXT = 1u << 2,    // text, alignments and font
    TRAIT_SHADOW = 1u << 3,  // the drop shadow
    TRAIT_PICTURE = 1u << 4, // pixels of its own
};

// One element kind: its class, how a tool makes it and what it has.
struct ElementKindEntry {
    ElementKind kind;
    // The class, whose name the card file keeps.
    const CRuntimeClass* runtimeClass;
    // An element of the kind from a drag between two points; null for the
    // kinds made from pixels (picture and background). Freehand elements
    // start without points.
    std::unique_ptr<CCardElement> (*make)(CPoint start, CPoint end);
    // The size a click without a drag gives: the width, and the height
    // when the kind sets one (0: the height stays the common default).
    CSize clickSize;
    unsigned traits;

    const char* ClassName() const { return runtimeClass->m_lpszClassName; }
    bool Has(ElementTrait trait) const { return (traits & trait) != 0; }
};

// The element kinds of the card in the order of the card file's class list.
class CElementKindTable {
public:
    static std::span<const ElementKindEntry> All();
    // The entry of a kind, or null for a kind no element has (the select tool, unknown kinds).
    static const ElementKindEntry* Find(int kind);
    // The entry of the named class, or null.
    static const ElementKindEntry* FindClass(const char* className);
    // Whether an element of the kind has the trait; false for a kind no element has.
    static bool Has(int kind, ElementTrait trait);
};
