/*
 * Keeps one fixed table that ties each element kind to its runtime class, its maker function, a
 * size and its traits. Lookups go by kind number or by class name and scan the rows in order,
 * which is cheap for twenty rows. The table never changes, so the pointers and the span handed out
 * stay valid while the program runs.
 */
#include "elements/ElementKindTable.h"

#include "elements/ArrowElement.h"
#include "elements/BackgroundElement.h"
#include "elements/BurstElement.h"
#include "elements/CalloutLeftElement.h"
#include "elements/CalloutRightElement.h"
#include "elements/DiamondElement.h"
#include "elements/EllipseElement.h"
#include "elements/FreehandLineElement.h"
#include "elements/FreehandShapeElement.h"
#include "elements/HeartElement.h"
#include "elements/LineElement.h"
#include "elements/MoonElement.h"
#include "elements/PictureElement.h"
#include "elements/RectElement.h"
#include "elements/RoundRectElement.h"
#include "elements/SmileyElement.h"
#include "elements/StarElement.h"
#include "elements/SunElement.h"
#include "elements/TextElement.h"
#include "elements/TriangleElement.h"

#include <array>
#include <cstring>

namespace {

// One instance per class gives all makers the same signature, so the table can hold them as plain
// function pointers. The picture and background rows hold nullptr instead, so a maker has to be
// checked before it is called.
template <class T> std::unique_ptr<CCardElement> Make(CPoint start, CPoint end)
{
    return std::make_unique<T>(start, end);
}

// Closed and freehand shapes take fill, line and shadow; the line kinds use kStroke, which leaves
// out the fill.
constexpr unsigned kShape = TRAIT_FILL | TRAIT_LINE | TRAIT_SHADOW;
constexpr unsigned kStroke = TRAIT_LINE | TRAIT_SHADOW;
// The size shared by the rows that do not state their own.
constexpr CSize kClick{50, 0};

// The class list's order: a card file's class names are looked up in it.
const std::array<ElementKindEntry, 20> kKinds = {{
    {KIND_RECT, RUNTIME_CLASS(CRectElement), &Make<CRectElement>, kClick, kShape},
    {KIND_ROUNDRECT, RUNTIME_CLASS(CRoundRectElement), &Make<CRoundRectElement>, kClick, kShape},
    {KIND_ELLIPSE, RUNTIME_CLASS(CEllipseElement), &Make<CEllipseElement>, kClick, kShape},
    {KIND_DIAMOND, RUNTIME_CLASS(CDiamondElement), &Make<CDiamondElement>, kClick, kShape},
    {KIND_TRIANGLE, RUNTIME_CLASS(CTriangleElement), &Make<CTriangleElement>, kClick, kShape},
    {KIND_FREEHAND_SHAPE, RUNTIME_CLASS(CFreehandShapeElement), &Make<CFreehandShapeElement>, kClick, kShape},
    {KIND_TEXT, RUNTIME_CLASS(CTextElement), &Make<CTextElement>, CSize(135, 65), TRAIT_TEXT | TRAIT_SHADOW},
    {KIND_LINE, RUNTIME_CLASS(CLineElement), &Make<CLineElement>, kClick, kStroke},
    {KIND_FREEHAND_LINE, RUNTIME_CLASS(CFreehandLineElement), &Make<CFreehandLineElement>, kClick, kStroke},
    {KIND_PICTURE, RUNTIME_CLASS(CPictureElement), nullptr, kClick,
     TRAIT_LINE | TRAIT_SHADOW | TRAIT_PICTURE},
    // The background is never selected; it has its pixels and nothing else.
    {KIND_BACKGROUND, RUNTIME_CLASS(CBackgroundElement), nullptr, kClick, TRAIT_PICTURE},
    {KIND_CALLOUT_LEFT, RUNTIME_CLASS(CCalloutLeftElement), &Make<CCalloutLeftElement>, CSize(100, 0),
     kShape},
    {KIND_CALLOUT_RIGHT, RUNTIME_CLASS(CCalloutRightElement), &Make<CCalloutRightElement>, CSize(100, 0),
     kShape},
    {KIND_ARROW, RUNTIME_CLASS(CArrowElement), &Make<CArrowElement>, kClick, kShape},
    {KIND_BURST, RUNTIME_CLASS(CBurstElement), &Make<CBurstElement>, CSize(150, 150), kShape},
    {KIND_HEART, RUNTIME_CLASS(CHeartElement), &Make<CHeartElement>, kClick, kShape},
    {KIND_MOON, RUNTIME_CLASS(CMoonElement), &Make<CMoonElement>, CSize(100, 75), kShape},
    {KIND_SMILEY, RUNTIME_CLASS(CSmileyElement), &Make<CSmileyElement>, kClick, kShape},
    {KIND_STAR, RUNTIME_CLASS(CStarElement), &Make<CStarElement>, CSize(75, 75), kShape},
    {KIND_SUN, RUNTIME_CLASS(CSunElement), &Make<CSunElement>, kClick, kShape},
}};

} // namespace

std::span<const ElementKindEntry> CElementKindTable::All()
{
    return kKinds;
}

const ElementKindEntry* CElementKindTable::Find(int kind)
{
    // The selection tool and the unknown kind have no row, so they give nullptr, as does any
    // number outside the enumeration.
    for (const ElementKindEntry& entry : kKinds)
        if (entry.kind == kind) return &entry;
    return nullptr;
}

const ElementKindEntry* CElementKindTable::FindClass(const char* className)
{
    // The names are compared exactly, including case, and className must not be null. The base
    // class CCardElement has no row, so its name is not found.
    for (const ElementKindEntry& entry : kKinds)
        if (std::strcmp(entry.ClassName(), className) == 0) return &entry;
    return nullptr;
}

bool CElementKindTable::Has(int kind, ElementTrait trait)
{
    const ElementKindEntry* entry = Find(kind);
    // A kind without a row has no traits, so callers may pass the current tool without checking it
    // first.
    return entry && entry->Has(trait);
}
