#include "views/CanvasEditCommands.h"

#include "document/CardDoc.h"
#include "elements/CardElement.h"
#include "views/SelectionTracker.h"

#include <QtCore/QtGlobal>

#include <algorithm>
#include <climits>
#include <iterator>

namespace {

CRect RectOf(const CCardElement* e)
{
    CRect r;
    e->GetRect(&r);
    return r;
}

CCardElementList::iterator Find(CCardElementList& list, const CCardElement* e)
{
    return std::find_if(list.begin(), list.end(), [e](const auto& p) { return p.get() == e; });
}

int Refit(int v, float ratio)
{
    const double fitted = CCardDoc::CANVAS_MARGIN + (double(v) - CCardDoc::CANVAS_MARGIN) * double(ratio);
    return int(std::clamp(fitted, double(INT_MIN), double(INT_MAX)));
}

bool IsText(const CCardElement* e)
{
    return e->m_nKind == KIND_TEXT && e->m_font.has_value();
}

} // namespace

// ---- stacking order

bool CCanvasEditCommands::BringToFront()
{
    CCardElement* e = m_tracker.Selected().empty() ? nullptr : m_tracker.Selected().back();
    if (e == nullptr) return false;
    m_doc.SaveUndoSnapshot(0);
    auto& list = m_doc.m_elements;
    auto it = Find(list, e);
    if (it != list.end()) list.splice(list.end(), list, it);
    return true;
}

bool CCanvasEditCommands::BringForward()
{
    if (m_tracker.Selected().empty()) return false;
    auto& list = m_doc.m_elements;
    auto it = Find(list, m_tracker.Selected().back());
    if (it == list.end() || std::next(it) == list.end()) return false;
    m_doc.SaveUndoSnapshot(0);
    std::iter_swap(it, std::next(it));
    return true;
}

bool CCanvasEditCommands::SendToBack()
{
    if (m_tracker.Selected().empty()) return false;
    m_doc.SaveUndoSnapshot(0);
    auto& list = m_doc.m_elements;
    auto it = Find(list, m_tracker.Selected().back());
    if (it != list.end()) list.splice(list.begin(), list, it);
    MoveBackgroundsToHead();
    return true;
}

bool CCanvasEditCommands::SendBackward()
{
    if (m_tracker.Selected().empty()) return false;
    auto& list = m_doc.m_elements;
    auto it = Find(list, m_tracker.Selected().back());
    if (it == list.end() || it == list.begin()) return false;
    m_doc.SaveUndoSnapshot(0);
    std::iter_swap(it, std::prev(it));
    MoveBackgroundsToHead();
    return true;
}

void CCanvasEditCommands::MoveBackgroundsToHead()
{
    auto& list = m_doc.m_elements;
    CCardElementList backgrounds;
    for (auto it = list.begin(); it != list.end();) {
        auto next = std::next(it);
        if ((*it)->m_nKind == KIND_BACKGROUND) backgrounds.splice(backgrounds.end(), list, it);
        it = next;
    }
    list.splice(list.begin(), backgrounds);
}

// ---- alignment and sizes

bool CCanvasEditCommands::Align(Edge edge)
{
    const auto& selected = m_tracker.Selected();
    if (selected.empty()) return false;
    m_doc.SaveUndoSnapshot(0);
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
        e->MoveTo(CRect(topLeft, r.Size()));
    }
    return true;
}

bool CCanvasEditCommands::MakeSameSize(int what)
{
    const auto& selected = m_tracker.Selected();
    if (selected.empty()) return false;
    m_doc.SaveUndoSnapshot(0);
    const CRect reference = RectOf(selected.front());
    for (CCardElement* e : selected) {
        const CRect r = RectOf(e);
        const int width = (what & SAME_WIDTH) != 0 ? reference.Width() : r.Width();
        const int height = (what & SAME_HEIGHT) != 0 ? reference.Height() : r.Height();
        e->MoveTo(CRect(r.left, r.top, r.left + width, r.top + height));
    }
    return true;
}

bool CCanvasEditCommands::CenterOnCard(bool horizontally, bool vertically)
{
    const auto& selected = m_tracker.Selected();
    if (selected.empty()) return false;
    m_doc.SaveUndoSnapshot(0);
    const int margin = CCardDoc::CANVAS_MARGIN;
    for (CCardElement* e : selected) {
        const CRect r = RectOf(e);
        CPoint topLeft = r.TopLeft();
        if (horizontally) topLeft.x = m_doc.m_nCardWidth / 2 - r.Width() / 2 + margin;
        if (vertically) topLeft.y = m_doc.m_nCardHeight / 2 - r.Height() / 2 + margin;
        e->MoveTo(CRect(topLeft, r.Size()));
    }
    return true;
}

// ---- locking, turning, nudging

void CCanvasEditCommands::SetLocked(bool locked, bool everyElement)
{
    if (everyElement) {
        for (const auto& e : m_doc.m_elements)
            e->m_bLocked = locked;
        return;
    }
    for (CCardElement* e : m_tracker.Selected())
        e->m_bLocked = locked;
}

bool CCanvasEditCommands::Rotate(bool left)
{
    m_doc.SaveUndoSnapshot(0);
    for (CCardElement* e : m_tracker.Selected()) {
        if (left) {
            e->m_nAngle -= 45;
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
    const auto& selected = m_tracker.Selected();
    if (selected.empty()) return false;
    m_doc.SaveUndoSnapshot(0);
    const int margin = CCardDoc::CANVAS_MARGIN;
    const CRect card(margin, margin, margin + m_doc.m_nCardWidth, margin + m_doc.m_nCardHeight);
    for (CCardElement* e : selected) {
        if (e->m_bLocked) continue;
        CRect r = RectOf(e);
        r.OffsetRect(dx, dy);
        if (card.PtInRect(r.CenterPoint())) e->MoveTo(r);
    }
    return true;
}

// ---- deleting and selecting

bool CCanvasEditCommands::DeleteSelection()
{
    const std::vector<CCardElement*> selected = m_tracker.Selected();
    if (selected.empty()) return false;
    m_doc.SaveUndoSnapshot(0);
    m_tracker.ClearSelection();
    for (CCardElement* e : selected) {
        if (e->m_bLocked) continue;
        auto it = Find(m_doc.m_elements, e);
        if (it != m_doc.m_elements.end()) m_doc.m_elements.erase(it);
    }
    return true;
}

void CCanvasEditCommands::SelectAll()
{
    m_tracker.ClearSelection();
    for (const auto& e : m_doc.m_elements) {
        if (e->m_nPanel == m_doc.m_nCurrentPanel && e->m_nKind != KIND_BACKGROUND)
            m_tracker.AddToSelection(e.get());
    }
}

// ---- text style

CCanvasEditCommands::TextStyleState CCanvasEditCommands::ToggleTextStyle(TextStyle style)
{
    m_doc.SaveUndoSnapshot(0);
    TextStyleState state;
    ReadSelectedTextStyle(state);
    for (CCardElement* e : m_tracker.Selected()) {
        if (!IsText(e)) continue;
        LogFont& font = *e->m_font;
        switch (style) {
        case TextStyle::Bold:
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
    const auto& selected = m_tracker.Selected();
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
        if (!IsText(*it)) continue;
        const LogFont& font = *(*it)->m_font;
        state = {font.lfWeight == 700, font.lfItalic != 0, font.lfUnderline != 0};
        return true;
    }
    return false;
}

bool CCanvasEditCommands::IsSingleTextSelected() const
{
    return m_tracker.Selected().size() == 1 && m_tracker.Selected().front()->m_nKind == KIND_TEXT;
}

// ---- the card

void CCanvasEditCommands::ChangeCardLayout(CSize sheet, int layout)
{
    const CSize oldCard{m_doc.m_nCardWidth, m_doc.m_nCardHeight};
    const CSize card = CCardDoc::CardFromSheet(sheet, layout);
    m_tracker.ClearSelection();
    m_doc.SetCardSize(card.cx, card.cy);
    const float rx = oldCard.cx != 0 ? float(card.cx) / float(oldCard.cx) : 1.0f;
    const float ry = oldCard.cy != 0 ? float(card.cy) / float(oldCard.cy) : 1.0f;
    auto& list = m_doc.m_elements;
    for (auto it = list.begin(); it != list.end();) {
        CCardElement& e = **it;
        const CRect r = RectOf(&e);
        e.MoveTo(CRect(Refit(r.left, rx), Refit(r.top, ry), Refit(r.right, rx), Refit(r.bottom, ry)));
        if (layout == LAYOUT_FLAT) {
            if (e.m_nPanel == 4) {
                e.m_nPanel = 2;
            } else if (e.m_nPanel == 2 || e.m_nPanel == 3) {
                it = list.erase(it);
                continue;
            }
        }
        ++it;
    }
    if (layout == LAYOUT_FLAT) {
        if (m_doc.m_nCurrentPanel == 4)
            m_doc.m_nCurrentPanel = 2;
        else if (m_doc.m_nCurrentPanel == 2 || m_doc.m_nCurrentPanel == 3)
            m_doc.m_nCurrentPanel = 1;
    }
    m_doc.m_nLayout = layout;
    m_doc.DiscardUndoLevels();
}

bool CCanvasEditCommands::SetCurrentPanel(int panel)
{
    if (panel == m_doc.m_nCurrentPanel) return false;
    m_tracker.ClearSelection();
    m_doc.m_nCurrentPanel = panel;
    return true;
}
