/*
 * Carries out the edit commands on the document's selection and element list. The list runs from
 * back to front, so the stacking commands reorder it, and sending something back ends by returning
 * the backgrounds to its head. A command that alters elements opens a CCardEdit and names the
 * element it acts on to Changed, or hands it to Remove. The stacking commands act on the head of
 * the selection, the element selected last, while MakeSameSize takes its reference from the one
 * selected first.
 */
#include "views/CanvasEditCommands.h"

#include "document/CardDoc.h"
#include "document/CardEdit.h"
#include "elements/CardElement.h"

#include <algorithm>
#include <iterator>

namespace {

using Undo = CCardEdit::Undo;
using Modified = CCardEdit::Modified;

CRect RectOf(const CCardElement* e)
{
    CRect r;
    e->GetRect(&r);
    return r;
}

CCardElementList::iterator Find(CCardElementList& list, const CCardElement* e)
{
    // Gives the end of the list for an element that is not in it; the stacking commands test for
    // that before using the iterator.
    return std::find_if(list.begin(), list.end(), [e](const auto& p) { return p.get() == e; });
}

bool IsText(const CCardElement* e)
{
    return e->m_nKind == KIND_TEXT && e->m_font.has_value();
}

} // namespace

std::vector<CCardElement*> CCanvasEditCommands::Selected() const
{
    const CCardElementRefList& selection = m_doc.Selection();
    // The result is a copy, so a caller may clear the selection and still walk it. It is reversed
    // because the head of the selection is the element selected last.
    return {selection.rbegin(), selection.rend()};
}

// ---- stacking order

bool CCanvasEditCommands::BringToFront()
{
    CCardElement* e = m_doc.SelectionHead();
    if (e == nullptr) return false;
    CCardEdit edit(m_doc, Undo::Snapshot, Modified::Mark);
    edit.Changed(e, CCardEdit::Order);
    auto& list = m_doc.m_elements;
    auto it = Find(list, e);
    // The splice relinks the node without moving the element, so pointers to it stay valid.
    if (it != list.end()) list.splice(list.end(), list, it);
    return true;
}

bool CCanvasEditCommands::BringForward()
{
    CCardElement* e = m_doc.SelectionHead();
    if (e == nullptr) return false;
    auto& list = m_doc.m_elements;
    auto it = Find(list, e);
    // Leaves before the edit is opened, so an element already in front asks for no undo snapshot.
    if (it == list.end() || std::next(it) == list.end()) return false;
    CCardEdit edit(m_doc, Undo::Snapshot, Modified::Mark);
    edit.Changed(e, CCardEdit::Order);
    // Both elements change their place: bringing B forward in A B C gives A C B.
    edit.Changed(std::next(it)->get(), CCardEdit::Order);
    std::iter_swap(it, std::next(it));
    return true;
}

bool CCanvasEditCommands::SendToBack()
{
    CCardElement* e = m_doc.SelectionHead();
    if (e == nullptr) return false;
    CCardEdit edit(m_doc, Undo::Snapshot, Modified::Mark);
    edit.Changed(e, CCardEdit::Order);
    auto& list = m_doc.m_elements;
    auto it = Find(list, e);
    if (it != list.end()) list.splice(list.begin(), list, it);
    // With a background G in the order G x y, sending y back gives y G x first and G y x after
    // this call.
    MoveBackgroundsToHead();
    return true;
}

bool CCanvasEditCommands::SendBackward()
{
    CCardElement* e = m_doc.SelectionHead();
    if (e == nullptr) return false;
    auto& list = m_doc.m_elements;
    auto it = Find(list, e);
    if (it == list.end() || it == list.begin()) return false;
    CCardEdit edit(m_doc, Undo::Snapshot, Modified::Mark);
    edit.Changed(e, CCardEdit::Order);
    edit.Changed(std::prev(it)->get(), CCardEdit::Order);
    std::iter_swap(it, std::prev(it));
    // In G x y, with G a background, sending x backward swaps it with G, and this call puts G
    // first again. The old order results, yet the command returns true.
    MoveBackgroundsToHead();
    return true;
}

void CCanvasEditCommands::MoveBackgroundsToHead()
{
    auto& list = m_doc.m_elements;
    CCardElementList backgrounds;
    for (auto it = list.begin(); it != list.end();) {
        // Taken before the splice, after which the node belongs to the other list and its
        // successor would be looked up there.
        auto next = std::next(it);
        if ((*it)->m_nKind == KIND_BACKGROUND) backgrounds.splice(backgrounds.end(), list, it);
        it = next;
    }
    list.splice(list.begin(), backgrounds);
}

// ---- alignment and sizes

bool CCanvasEditCommands::Align(Edge edge)
{
    const std::vector<CCardElement*> selected = Selected();
    if (selected.empty()) return false;
    CCardEdit edit(m_doc, Undo::Snapshot, Modified::Mark);
    // Every extreme starts from the element selected first; the bounds are
    // also the union the centres are taken from.
    CRect bounds = RectOf(selected.front());
    for (const CCardElement* e : selected) {
        const CRect r = RectOf(e);
        bounds.left = std::min(bounds.left, r.left);
        bounds.top = std::min(bounds.top, r.top);
        bounds.right = std::max(bounds.right, r.right);
        bounds.bottom = std::max(bounds.bottom, r.bottom);
    }
    // The halves are integers: bounds from 10 to 110 give a centre of 60, and an element 25 wide
    // then starts at 60 - 12 = 48.
    const int centreX = (bounds.left + bounds.right) / 2;
    const int centreY = (bounds.top + bounds.bottom) / 2;
    for (CCardElement* e : selected) {
        const CRect r = RectOf(e);
        CPoint topLeft = r.TopLeft();
        switch (edge) {
        case Edge::Left:
            topLeft.x = bounds.left;
            break;
        case Edge::Right:
            topLeft.x = bounds.right - r.Width();
            break;
        case Edge::Top:
            topLeft.y = bounds.top;
            break;
        case Edge::Bottom:
            topLeft.y = bounds.bottom - r.Height();
            break;
        case Edge::CenterHorz:
            topLeft.x = centreX - r.Width() / 2;
            break;
        case Edge::CenterVert:
            topLeft.y = centreY - r.Height() / 2;
            break;
        }
        edit.Changed(e, CCardEdit::Geometry);
        e->MoveTo(CRect(topLeft, r.Size()));
    }
    return true;
}

bool CCanvasEditCommands::MakeSameSize(int what)
{
    const std::vector<CCardElement*> selected = Selected();
    if (selected.empty()) return false;
    CCardEdit edit(m_doc, Undo::Snapshot, Modified::Mark);
    const CRect reference = RectOf(selected.front());
    for (CCardElement* e : selected) {
        const CRect r = RectOf(e);
        const int width = (what & SAME_WIDTH) != 0 ? reference.Width() : r.Width();
        const int height = (what & SAME_HEIGHT) != 0 ? reference.Height() : r.Height();
        edit.Changed(e, CCardEdit::Geometry);
        // The top left corner stays fixed, and a dimension whose bit is not set in what keeps its
        // value.
        e->MoveTo(CRect(r.left, r.top, r.left + width, r.top + height));
    }
    return true;
}

bool CCanvasEditCommands::CenterOnCard(bool horizontally, bool vertically)
{
    const std::vector<CCardElement*> selected = Selected();
    if (selected.empty()) return false;
    CCardEdit edit(m_doc, Undo::Snapshot, Modified::Mark);
    const int margin = CCardDoc::CANVAS_MARGIN;
    for (CCardElement* e : selected) {
        const CRect r = RectOf(e);
        CPoint topLeft = r.TopLeft();
        // The card begins at the margin in canvas units. On a card 400 wide, an element 101 wide
        // starts 200 - 50 = 150 units past the margin.
        if (horizontally) topLeft.x = m_doc.m_nCardWidth / 2 - r.Width() / 2 + margin;
        if (vertically) topLeft.y = m_doc.m_nCardHeight / 2 - r.Height() / 2 + margin;
        edit.Changed(e, CCardEdit::Geometry);
        e->MoveTo(CRect(topLeft, r.Size()));
    }
    return true;
}

// ---- locking, turning, nudging

void CCanvasEditCommands::SetLocked(bool locked, bool everyElement)
{
    // Unlike the other edits here, locking asks for no undo snapshot and uses Modified::Keep. With
    // everyElement it reaches the elements of every panel, backgrounds included.
    CCardEdit edit(m_doc, Undo::None, Modified::Keep);
    const auto lock = [&edit, locked](CCardElement* e) {
        edit.Changed(e, CCardEdit::Appearance);
        e->m_bLocked = locked;
    };
    if (everyElement) {
        for (const auto& e : m_doc.m_elements)
            lock(e.get());
        return;
    }
    for (CCardElement* e : Selected())
        lock(e);
}

bool CCanvasEditCommands::Rotate(bool left)
{
    CCardEdit edit(m_doc, Undo::Snapshot, Modified::Mark);
    for (CCardElement* e : Selected()) {
        edit.Changed(e, CCardEdit::Geometry);
        if (left) {
            e->m_nAngle -= 45;
            // An angle that starts within -360 to 360 stays there, both ends included: -360 is
            // kept, and the next turn left gives -405, which becomes -45.
            if (e->m_nAngle < -360) e->m_nAngle += 360;
        } else {
            e->m_nAngle += 45;
            if (e->m_nAngle > 360) e->m_nAngle -= 360;
        }
    }
    return true;
}

bool CCanvasEditCommands::Nudge(int dx, int dy)
{
    const std::vector<CCardElement*> selected = Selected();
    if (selected.empty()) return false;
    CCardEdit edit(m_doc, Undo::Snapshot, Modified::Mark);
    const int margin = CCardDoc::CANVAS_MARGIN;
    const CRect card(margin, margin, margin + m_doc.m_nCardWidth, margin + m_doc.m_nCardHeight);
    for (CCardElement* e : selected) {
        if (e->m_bLocked) continue;
        CRect r = RectOf(e);
        r.OffsetRect(dx, dy);
        // Each element is judged by itself: one whose centre would leave the card stays put while
        // the others move. The returned true means that there was a selection, not that something
        // moved.
        if (!card.PtInRect(r.CenterPoint())) continue;
        edit.Changed(e, CCardEdit::Geometry);
        e->MoveTo(r);
    }
    return true;
}

// ---- deleting and selecting

bool CCanvasEditCommands::DeleteSelection()
{
    const std::vector<CCardElement*> selected = Selected();
    if (selected.empty()) return false;
    CCardEdit edit(m_doc, Undo::Snapshot, Modified::Mark);
    // The selection is emptied first, so it does not hold pointers to removed elements. Locked
    // elements stay on the card but are deselected as well.
    m_doc.ClearSelection();
    for (CCardElement* e : selected) {
        if (!e->m_bLocked) edit.Remove(e);
    }
    return true;
}

void CCanvasEditCommands::SelectAll()
{
    m_doc.ClearSelection();
    for (const auto& e : m_doc.m_elements) {
        // Elements are added from back to front, so the frontmost one becomes the head, on which
        // the stacking commands act.
        if (e->m_nPanel == m_doc.m_nCurrentPanel && e->m_nKind != KIND_BACKGROUND)
            m_doc.AddToSelection(e.get());
    }
}

// ---- text style

CCanvasEditCommands::TextStyleState CCanvasEditCommands::ToggleTextStyle(TextStyle style)
{
    CCardEdit edit(m_doc, Undo::Snapshot, Modified::Mark);
    TextStyleState state;
    // Gives the start values; in the loop each text then toggles by its own font. With a bold text
    // selected first and a regular one last, the first turns regular, the last turns bold and
    // state.bold ends as true, because Selected finishes with the head.
    ReadSelectedTextStyle(state);
    for (CCardElement* e : Selected()) {
        if (!IsText(e)) continue;
        edit.Changed(e, CCardEdit::Appearance);
        LogFont& font = *e->m_font;
        switch (style) {
        case TextStyle::Bold:
            // Any weight but 700 counts as not bold: 600 becomes 700, and 700 becomes 400.
            font.lfWeight = font.lfWeight == 700 ? 400 : 700;
            state.bold = font.lfWeight == 700;
            break;
        case TextStyle::Italic:
            font.lfItalic = font.lfItalic != 0 ? 0 : 1;
            state.italic = font.lfItalic != 0;
            break;
        case TextStyle::Underline:
            font.lfUnderline = font.lfUnderline != 0 ? 0 : 1;
            state.underline = font.lfUnderline != 0;
            break;
        }
    }
    return state;
}

bool CCanvasEditCommands::ReadSelectedTextStyle(TextStyleState& state) const
{
    for (const CCardElement* e : m_doc.Selection()) {
        if (!IsText(e)) continue;
        const LogFont& font = *e->m_font;
        // The first text found from the head decides. Without one, state keeps what the caller put
        // in it.
        state = {font.lfWeight == 700, font.lfItalic != 0, font.lfUnderline != 0};
        return true;
    }
    return false;
}

bool CCanvasEditCommands::IsSingleTextSelected() const
{
    return m_doc.HasOneSelected() && m_doc.SelectionHead()->m_nKind == KIND_TEXT;
}

// ---- the panel

bool CCanvasEditCommands::SetCurrentPanel(int panel)
{
    if (panel == m_doc.m_nCurrentPanel) return false;
    // The commands act on the selection whatever its panel, so one left over from the old panel
    // would still be altered out of sight.
    m_doc.ClearSelection();
    m_doc.m_nCurrentPanel = panel;
    return true;
}
