/*
 * Ties a view to its document's change signal and to the frame around it, so that changes repaint
 * it and focus makes it active.
 */
#include "platform/ui/View.h"

#include "platform/core/Document.h"
#include "platform/ui/MDIChildWnd.h"

CView::CView(CDocument& document, QWidget* parent) : QWidget(parent), m_pDocument(&document)
{
    connect(&document, &CDocument::ViewsUpdated, this, [this](QObject* sender, long hint, const void* pHint) {
        if (sender == this) return;
        // The cast gives null when the sender is not a view.
        OnUpdate(qobject_cast<CView*>(sender), hint, pHint);
    });
}

CView::~CView() = default;

CMDIChildWnd* CView::GetParentFrame() const
{
    // The frame need not be the direct parent, so the whole parent chain is searched.
    for (QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (auto* frame = qobject_cast<CMDIChildWnd*>(w)) return frame;
    }
    return nullptr;
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, long, const void*)
{
    update();
}

void CView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (CMDIChildWnd* frame = GetParentFrame()) frame->SetActiveView(this);
}
