#include "document/CardElementClasses.h"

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

struct KindOfClass {
    const char* name;
    ElementKind kind;
};

// Tested in this order; the first match wins.
constexpr std::array<KindOfClass, 20> kKinds = {{
    {"CRectElement", KIND_RECT},
    {"CRoundRectElement", KIND_ROUNDRECT},
    {"CEllipseElement", KIND_ELLIPSE},
    {"CDiamondElement", KIND_DIAMOND},
    {"CTriangleElement", KIND_TRIANGLE},
    {"CFreehandShapeElement", KIND_FREEHAND_SHAPE},
    {"CTextElement", KIND_TEXT},
    {"CLineElement", KIND_LINE},
    {"CFreehandLineElement", KIND_FREEHAND_LINE},
    {"CPictureElement", KIND_PICTURE},
    {"CBackgroundElement", KIND_BACKGROUND},
    {"CCalloutLeftElement", KIND_CALLOUT_LEFT},
    {"CCalloutRightElement", KIND_CALLOUT_RIGHT},
    {"CArrowElement", KIND_ARROW},
    {"CBurstElement", KIND_BURST},
    {"CHeartElement", KIND_HEART},
    {"CMoonElement", KIND_MOON},
    {"CSmileyElement", KIND_SMILEY},
    {"CStarElement", KIND_STAR},
    {"CSunElement", KIND_SUN},
}};

const std::array<const CRuntimeClass*, 20> kClasses = {
    RUNTIME_CLASS(CRectElement),         RUNTIME_CLASS(CRoundRectElement),
    RUNTIME_CLASS(CEllipseElement),      RUNTIME_CLASS(CDiamondElement),
    RUNTIME_CLASS(CTriangleElement),     RUNTIME_CLASS(CFreehandShapeElement),
    RUNTIME_CLASS(CTextElement),         RUNTIME_CLASS(CLineElement),
    RUNTIME_CLASS(CFreehandLineElement), RUNTIME_CLASS(CPictureElement),
    RUNTIME_CLASS(CBackgroundElement),   RUNTIME_CLASS(CCalloutLeftElement),
    RUNTIME_CLASS(CCalloutRightElement), RUNTIME_CLASS(CArrowElement),
    RUNTIME_CLASS(CBurstElement),        RUNTIME_CLASS(CHeartElement),
    RUNTIME_CLASS(CMoonElement),         RUNTIME_CLASS(CSmileyElement),
    RUNTIME_CLASS(CStarElement),         RUNTIME_CLASS(CSunElement),
};

} // namespace

std::span<const CRuntimeClass* const> CardElementClasses()
{
    return kClasses;
}

ElementKind KindFromClassName(const char* className)
{
    for (const KindOfClass& k : kKinds) {
        if (std::strcmp(k.name, className) == 0) return k.kind;
    }
    return KIND_UNKNOWN;
}
