#include "views/CanvasElementFactory.h"

#include "elements/ArrowElement.h"
#include "elements/BurstElement.h"
#include "elements/CalloutLeftElement.h"
#include "elements/CalloutRightElement.h"
#include "elements/DiamondElement.h"
#include "elements/ElementKind.h"
#include "elements/EllipseElement.h"
#include "elements/FreehandLineElement.h"
#include "elements/FreehandShapeElement.h"
#include "elements/HeartElement.h"
#include "elements/LineElement.h"
#include "elements/MoonElement.h"
#include "elements/RectElement.h"
#include "elements/RoundRectElement.h"
#include "elements/SmileyElement.h"
#include "elements/StarElement.h"
#include "elements/SunElement.h"
#include "elements/TextElement.h"
#include "elements/TriangleElement.h"
#include "platform/core/Rect.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The size of a click: the width, and the height when the tool sets both.
struct ClickSize {
    int width;
    int height; // 0: the tool sets only the width
};

ClickSize ClickSizeOf(int tool)
{
    switch (tool) {
    case KIND_TEXT:
        return {135, 65};
    case KIND_CALLOUT_LEFT:
    case KIND_CALLOUT_RIGHT:
        return {100, 0};
    case KIND_STAR:
        return {75, 75};
    case KIND_BURST:
        return {150, 150};
    case KIND_MOON:
        return {100, 75};
    default:
        return {50, 0};
    }
}

CPoint NotNegative(CPoint p)
{
    return {std::max(p.x, 0), std::max(p.y, 0)};
}

template <class T> std::unique_ptr<CCardElement> Make(CPoint a, CPoint b)
{
    return std::make_unique<T>(a, b);
}

} // namespace

CPoint CCanvasElementFactory::ApplyDefaultSize(int tool, CPoint start, CPoint end)
{
    if (std::abs(end.y - start.y) <= CLICK_SLACK) end.y = start.y + DEFAULT_HEIGHT;
    if (std::abs(end.x - start.x) <= CLICK_SLACK) {
        const ClickSize size = ClickSizeOf(tool);
        end.x = start.x + size.width;
        if (size.height != 0) end.y = start.y + size.height;
    }
    return end;
}

std::unique_ptr<CCardElement> CCanvasElementFactory::CreateElementForTool(int tool, CPoint start, CPoint end,
                                                                          CSize cardSize)
{
    start = NotNegative(start);
    end = NotNegative(end);
    const CRect card(50, 50, 50 + cardSize.cx, 50 + cardSize.cy);
    if (!card.PtInRect(start) && !card.PtInRect(end)) return nullptr;
    switch (tool) {
    case KIND_LINE:
        return Make<CLineElement>(start, end);
    case KIND_RECT:
        return Make<CRectElement>(start, end);
    case KIND_ELLIPSE:
        return Make<CEllipseElement>(start, end);
    case KIND_DIAMOND:
        return Make<CDiamondElement>(start, end);
    case KIND_ROUNDRECT:
        return Make<CRoundRectElement>(start, end);
    case KIND_TRIANGLE:
        return Make<CTriangleElement>(start, end);
    case KIND_TEXT:
        return Make<CTextElement>(start, end);
    case KIND_CALLOUT_LEFT:
        return Make<CCalloutLeftElement>(start, end);
    case KIND_CALLOUT_RIGHT:
        return Make<CCalloutRightElement>(start, end);
    case KIND_HEART:
        return Make<CHeartElement>(start, end);
    case KIND_SMILEY:
        return Make<CSmileyElement>(start, end);
    case KIND_STAR:
        return Make<CStarElement>(start, end);
    case KIND_BURST:
        return Make<CBurstElement>(start, end);
    case KIND_MOON:
        return Make<CMoonElement>(start, end);
    case KIND_ARROW:
        return Make<CArrowElement>(start, end);
    case KIND_SUN:
        return Make<CSunElement>(start, end);
    default:
        return nullptr;
    }
}

bool CCanvasElementFactory::IsFreehandTool(int tool)
{
    return tool == KIND_FREEHAND_LINE || tool == KIND_FREEHAND_SHAPE;
}

std::unique_ptr<CCardElement> CCanvasElementFactory::CreateFreehand(int tool, CPoint start, CPoint end)
{
    if (tool == KIND_FREEHAND_LINE) return Make<CFreehandLineElement>(start, end);
    if (tool == KIND_FREEHAND_SHAPE) return Make<CFreehandShapeElement>(start, end);
    return nullptr;
}

const char* CCanvasElementFactory::DefaultText()
{
    return "Type your words here";
}
