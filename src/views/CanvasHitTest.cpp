/*
 * Resolves a point or a rubber band to elements of the document's current panel, handing out
 * pointers the document still owns. Both click queries go through Walk and differ only in its two
 * flags. Walk reads the list from its end because later elements are painted over earlier ones,
 * while the band query reads it forward and compares plain normalised rectangles without the
 * widening for lines.
 */
#include "views/CanvasHitTest.h"

#include "document/CardDoc.h"
#include "elements/CardElement.h"

CRect CCanvasHitTest::HitRect(const CRect& rect)
{
    CRect r = rect;
    r.NormalizeRect();
    // A vertical line at x = 100 becomes 97 to 103 and so takes clicks on 97 to 102; unwidened,
    // its rectangle would hold no point.
    if (r.Width() == 0) r.InflateRect(LINE_REACH, 0);
    if (r.Height() == 0) r.InflateRect(0, LINE_REACH);
    return r;
}

CCardElement* CCanvasHitTest::ClickSelect(const CCardDoc& doc, CPoint point)
{
    return Walk(doc, point, false, false);
}

CCardElement* CCanvasHitTest::HitTestElement(const CCardDoc& doc, CPoint point)
{
    return Walk(doc, point, true, true);
}

CCardElement* CCanvasHitTest::Walk(const CCardDoc& doc, CPoint point, bool backgrounds, bool ownHitTest)
{
    CCardElement* chosen = nullptr;
    long long bestArea = CLICK_AREA_LIMIT;
    for (auto it = doc.m_elements.rbegin(); it != doc.m_elements.rend(); ++it) {
        CCardElement* e = it->get();
        if (!backgrounds && e->m_nKind == KIND_BACKGROUND) continue;
        if (e->m_nPanel != doc.m_nCurrentPanel) continue;
        CRect r;
        e->GetRect(&r);
        if (!HitRect(r).PtInRect(point)) continue;
        if (ownHitTest && !e->HitTest(&point)) continue;
        // A filled element wins outright only while nothing is chosen; behind an unfilled
        // candidate it has to compete on area like the rest.
        if (e->m_bNoFill == 0 && chosen == nullptr) return e;
        r.NormalizeRect();
        const long long area = (long long)r.Width() * r.Height();
        // The strict comparison leaves the element nearer the front chosen when areas are equal.
        if (area < bestArea) {
            bestArea = area;
            chosen = e;
        }
    }
    return chosen;
}

std::vector<CCardElement*> CCanvasHitTest::ElementsInBand(const CCardDoc& doc, CRect band)
{
    band.NormalizeRect();
    std::vector<CCardElement*> inside;
    for (const auto& element : doc.m_elements) {
        if (element->m_nPanel != doc.m_nCurrentPanel) continue;
        CRect r;
        element->GetRect(&r);
        r.NormalizeRect();
        if (r.left >= band.left && r.right <= band.right && r.top >= band.top && r.bottom <= band.bottom) {
            inside.push_back(element.get());
        }
    }
    return inside;
}
