#include "app/ChildFrame.h"

#include "app/PlaceholderView.h"
#include "app/ThinSplitterWnd.h"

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
    for (int row = 0; row < CThinSplitterWnd::ROWS; ++row) {
        for (int column = 0; column < CThinSplitterWnd::COLUMNS; ++column) GetPane(row, column)->OnInitialUpdate();
    }
    SetActiveView(GetPane(PANE_CANVAS));
    return true;
}

CView* CChildFrame::CreatePaneView(Pane pane)
{
    CDocument& document = *GetActiveDocument();
    if (pane.row == PANE_CANVAS.row && pane.column == PANE_CANVAS.column) {
        return new CPlaceholderView(document, QColor(192, 192, 192));
    }
    if (pane.row == PANE_NAVIGATION.row && pane.column == PANE_NAVIGATION.column) {
        return new CPlaceholderView(document, QColor(244, 244, 240));
    }
    return new CPlaceholderView(document, QColor(250, 250, 250));
}
