#include "app/ChildFrame.h"

#include "app/PlaceholderView.h"
#include "app/ThinSplitterWnd.h"
#include "document/CardDoc.h"
#include "views/CanvasView.h"
#include "views/CornerView.h"
#include "views/PanelCaptionView.h"
#include "views/PanelNavView.h"
#include "views/RulerView.h"

CChildFrame::CChildFrame(CDocument& document, CCmdTarget* docCommands) : CMDIChildWnd(document, docCommands)
{
    resize(400, 400);
    SetOpenMaximized(true);
}

CChildFrame::~CChildFrame() = default;

CView* CChildFrame::GetPane(int row, int column) const
{
    return m_pSplitter != nullptr ? qobject_cast<CView*>(m_pSplitter->GetPane(row, column)) : nullptr;
}

bool CChildFrame::OnCreateClient()
{
    m_pSplitter = new CThinSplitterWnd;
    for (const Pane pane : {PANE_CAPTION, PANE_CORNER, PANE_HRULER, PANE_NAVIGATION, PANE_VRULER, PANE_CANVAS}) {
        CView* view = CreatePaneView(pane);
        if (view == nullptr) return false;
        m_pSplitter->SetPane(pane.row, pane.column, view);
    }
    m_pSplitter->SetColumnInfo(0, NAVIGATION_WIDTH);
    m_pSplitter->SetColumnInfo(1, RULER_SIZE);
    m_pSplitter->SetRowInfo(0, RULER_SIZE);
    setWidget(m_pSplitter);
    ConnectPanes();
    for (int row = 0; row < CThinSplitterWnd::ROWS; ++row) {
        for (int column = 0; column < CThinSplitterWnd::COLUMNS; ++column) GetPane(row, column)->OnInitialUpdate();
    }
    SetActiveView(GetPane(PANE_CANVAS));
    return true;
}

void CChildFrame::ConnectPanes()
{
    auto* canvas = qobject_cast<CCanvasView*>(GetPane(PANE_CANVAS));
    if (canvas == nullptr) return;
    canvas->SetRulers(qobject_cast<CRulerView*>(GetPane(PANE_HRULER)), qobject_cast<CRulerView*>(GetPane(PANE_VRULER)));
    if (auto* navigation = qobject_cast<CPanelNavView*>(GetPane(PANE_NAVIGATION))) {
        navigation->SetCanvas(canvas);
        navigation->SetCaption(qobject_cast<CPanelCaptionView*>(GetPane(PANE_CAPTION)));
    }
}

CView* CChildFrame::CreatePaneView(Pane pane)
{
    CDocument& document = *GetActiveDocument();
    if (auto* card = qobject_cast<CCardDoc*>(&document)) {
        if (pane.row == PANE_CANVAS.row && pane.column == PANE_CANVAS.column) return new CCanvasView(*card);
        if (pane.row == PANE_NAVIGATION.row && pane.column == PANE_NAVIGATION.column) return new CPanelNavView(*card);
        if (pane.row == PANE_HRULER.row && pane.column == PANE_HRULER.column) return new CRulerView(*card, true);
        if (pane.row == PANE_VRULER.row && pane.column == PANE_VRULER.column) return new CRulerView(*card, false);
        if (pane.row == PANE_CAPTION.row && pane.column == PANE_CAPTION.column) return new CPanelCaptionView(*card);
        return new CCornerView(*card);
    }
    if (pane.row == PANE_CANVAS.row && pane.column == PANE_CANVAS.column) {
        return new CPlaceholderView(document, QColor(192, 192, 192));
    }
    if (pane.row == PANE_NAVIGATION.row && pane.column == PANE_NAVIGATION.column) {
        return new CPlaceholderView(document, QColor(244, 244, 240));
    }
    return new CPlaceholderView(document, QColor(250, 250, 250));
}
