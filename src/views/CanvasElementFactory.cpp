#include "views/CanvasElementFactory.h"

#include "elements/CardElement.h"
#include "elements/ElementKindTable.h"
#include "platform/core/Rect.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The width of a click, and the height when the kind sets one (0: it does not).
CSize ClickSizeOf(int tool)
{
    const ElementKindEntry* entry = CElementKindTable::Find(tool);
    return entry ? entry->clickSize : CSize(50, 0);
}

CPoint NotNegative(CPoint p)
{
    return {std::max(p.x, 0), std::max(p.y, 0)};
}

// A new element of the tool's kind between the points; null for a kind no tool makes.
std::unique_ptr<CCardElement> Make(int tool, CPoint start, CPoint end)
{
    const ElementKindEntry* entry = CElementKindTable::Find(tool);
    return entry && entry->make ? entry->make(start, end) : nullptr;
}

} // namespace

CPoint CCanvasElementFactory::ApplyDefaultSize(int tool, CPoint start, CPoint end)
{
    if (std::abs(end.y - start.y) <= CLICK_SLACK) end.y = start.y + DEFAULT_HEIGHT;
    if (std::abs(end.x - start.x) <= CLICK_SLACK) {
        const CSize size = ClickSizeOf(tool);
        end.x = start.x + size.cx;
        if (size.cy != 0) end.y = start.y + size.cy;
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
    // Freehand elements are made by CreateFreehand.
    if (IsFreehandTool(tool)) return nullptr;
    return Make(tool, start, end);
}

bool CCanvasElementFactory::IsFreehandTool(int tool)
{
    return tool == KIND_FREEHAND_LINE || tool == KIND_FREEHAND_SHAPE;
}

std::unique_ptr<CCardElement> CCanvasElementFactory::CreateFreehand(int tool, CPoint start, CPoint end)
{
    return IsFreehandTool(tool) ? Make(tool, start, end) : nullptr;
}

const char* CCanvasElementFactory::DefaultText()
{
    // Twenty characters that break into two lines within a click's box in
    // the default font, so a new text shows whole.
    return "Type your text here.";
}
