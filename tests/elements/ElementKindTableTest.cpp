/*
 * Checks the table of element kinds in two ways. The first test walks the entries, looks each one
 * up again by kind and by class name, and runs its maker where there is one. The second takes
 * sample kinds and compares the traits the table reports with a written-out list.
 */
#include "elements/ElementKindTable.h"
#include "elements/CardElement.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(ElementKindTable, EveryKindOnceWithItsClassAndAMakerOfThatClass)
{
    std::set<int> kinds;
    std::set<std::string> names;
    for (const ElementKindEntry& entry : CElementKindTable::All()) {
        SCOPED_TRACE(entry.ClassName());
        EXPECT_TRUE(kinds.insert(entry.kind).second);
        EXPECT_TRUE(names.insert(entry.ClassName()).second);
        // Addresses are compared, not contents, so a lookup has to return the entry inside the
        // table itself.
        EXPECT_EQ(CElementKindTable::Find(entry.kind), &entry);
        EXPECT_EQ(CElementKindTable::FindClass(entry.ClassName()), &entry);
        // Only the kinds made from pixels have no maker.
        EXPECT_EQ(entry.make == nullptr, entry.kind == KIND_PICTURE || entry.kind == KIND_BACKGROUND);
        if (!entry.make) continue;
        const std::unique_ptr<CCardElement> e = entry.make(CPoint(30, 40), CPoint(10, 20));
        EXPECT_EQ(e->GetRuntimeClass(), entry.runtimeClass);
        EXPECT_EQ(e->m_nKind, entry.kind);
        // The first corner passed in is the bottom right one and the second the top left, so this
        // rectangle comes out only if the maker sorts the corners.
        EXPECT_EQ(e->m_rect, CRect(10, 20, 30, 40));
        EXPECT_GT(entry.clickSize.cx, 0);
    }
    // Two of the twenty are made from pixels, which leaves 18 kinds with a maker.
    EXPECT_EQ(kinds.size(), 20u);
    EXPECT_EQ(CElementKindTable::Find(KIND_SELECT), nullptr);
    EXPECT_EQ(CElementKindTable::Find(KIND_UNKNOWN), nullptr);
    EXPECT_EQ(CElementKindTable::FindClass("CCardElement"), nullptr);
}

TEST(ElementKindTable, WhatEachKindHas)
{
    struct Case {
        ElementKind kind;
        bool fill, line, text, shadow, picture;
    };
    const Case cases[] = {
        {KIND_RECT, true, true, false, true, false},
        {KIND_SUN, true, true, false, true, false},
        {KIND_FREEHAND_SHAPE, true, true, false, true, false},
        {KIND_LINE, false, true, false, true, false},
        {KIND_FREEHAND_LINE, false, true, false, true, false},
        {KIND_TEXT, false, false, true, true, false},
        {KIND_PICTURE, false, true, false, true, true},
        {KIND_BACKGROUND, false, false, false, false, true},
        {KIND_UNKNOWN, false, false, false, false, false},
    };
    // The last case is a kind without an entry: the answer there must be false for all five
    // traits.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(CElementKindTable::Has(c.kind, TRAIT_FILL), c.fill);
        EXPECT_EQ(CElementKindTable::Has(c.kind, TRAIT_LINE), c.line);
        EXPECT_EQ(CElementKindTable::Has(c.kind, TRAIT_TEXT), c.text);
        EXPECT_EQ(CElementKindTable::Has(c.kind, TRAIT_SHADOW), c.shadow);
        EXPECT_EQ(CElementKindTable::Has(c.kind, TRAIT_PICTURE), c.picture);
    }
}

} // namespace
