#pragma once

#include "platform/core/Point.h"
#include "platform/core/Rect.h"

#include <vector>

class CCardDoc;
class CCardElement;

// Which elements of the current panel a click or a rubber band meets.
class CCanvasHitTest {
public:
    // A click chooses an unfilled element only when its area is below this.
    static constexpr long long CLICK_AREA_LIMIT = 550LL * 850LL;
    // How far a straight line's zero extent reaches for clicks and handles.
    static constexpr int LINE_REACH = 3;

    // The rectangle in which a point meets rect (right and bottom excluded):
    // rect normalised, a zero width or height widened by LINE_REACH each way.
    static CRect HitRect(const CRect& rect);
    // The click rule: walking from the front-most element back, the first
    // filled element whose rectangle holds the point, else the one of
    // smallest area. Backgrounds are never chosen. Null when none.
    static CCardElement* ClickSelect(const CCardDoc& doc, CPoint point);
    // As ClickSelect, but backgrounds count, and an element must also pass
    // its own hit test.
    static CCardElement* HitTestElement(const CCardDoc& doc, CPoint point);
    // Every element of the current panel lying wholly inside band, in list order.
    static std::vector<CCardElement*> ElementsInBand(const CCardDoc& doc, CRect band);

private:
    static CCardElement* Walk(const CCardDoc& doc, CPoint point, bool backgrounds, bool ownHitTest);
};
