#pragma once

#include "platform/core/Point.h"
#include "platform/core/Size.h"

#include <memory>

class CCardElement;

// The elements the drawing tools make from a drag on the canvas.
class CCanvasElementFactory {
public:
    // A drag at most this far along an axis counts as a click along it.
    static constexpr int CLICK_SLACK = 2;
    static constexpr int DEFAULT_HEIGHT = 50;

    // The end point of a drag from start to end with tool, the default size
    // applied along every axis the drag hardly moved.
    static CPoint ApplyDefaultSize(int tool, CPoint start, CPoint end);
    // A new element of the tool's kind between the two points (negative
    // coordinates taken as 0); null for a tool that makes no shape or when
    // neither point lies on the card of cardSize.
    static std::unique_ptr<CCardElement> CreateElementForTool(int tool, CPoint start, CPoint end,
                                                              CSize cardSize);
    // A freehand element of tool's kind starting at the two points; null for another tool.
    static std::unique_ptr<CCardElement> CreateFreehand(int tool, CPoint start, CPoint end);
    static bool IsFreehandTool(int tool);
    // The text a new text element starts with.
    static const char* DefaultText();
};
