/*
 * Builds the window of one card: six views in a fixed splitter grid, linked to one another.
 * OnCreateClient makes and places the panes, sets the fixed sizes, links the views, runs their
 * initial updates and finally gives the canvas the focus. The linking steps look the views up in
 * the splitter through GetPane, so the panes must be placed first.
 */
#include "app/ChildFrame.h"

#include "app/CanvasCommands.h"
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
    // Null until OnCreateClient has made the splitter, and also when the widget at that position
    // is not a CView.
    return m_pSplitter != nullptr ? qobject_cast<CView*>(m_pSplitter->GetPane(row, column)) : nullptr;
}

bool CChildFrame::OnCreateClient()
{
    m_pSplitter = new CThinSplitterWnd;
    for (const Pane pane :
         {PANE_CAPTION, PANE_CORNER, PANE_HRULER, PANE_NAVIGATION, PANE_VRULER, PANE_CANVAS}) {
        CView* view = CreatePaneView(pane);
        if (view == nullptr) return false;
        m_pSplitter->SetPane(pane.row, pane.column, view);
    }
    m_pSplitter->SetColumnInfo(0, NAVIGATION_WIDTH);
    m_pSplitter->SetColumnInfo(1, RULER_SIZE);
    m_pSplitter->SetRowInfo(0, RULER_SIZE);
    // The unchecked casts here and in ConnectCanvas rely on CreatePaneView making exactly these
    // types for these positions; change them together.
    static_cast<CPanelNavView*>(GetPane(PANE_NAVIGATION))
        ->SetCaption(static_cast<CPanelCaptionView*>(GetPane(PANE_CAPTION)));
    ConnectCanvas();
    setWidget(m_pSplitter);
    // The initial updates wait until all six panes exist and are linked, so a view may already use
    // its neighbours in OnInitialUpdate.
    for (int row = 0; row < CThinSplitterWnd::ROWS; ++row) {
        for (int column = 0; column < CThinSplitterWnd::COLUMNS; ++column)
            GetPane(row, column)->OnInitialUpdate();
    }
    CView* canvas = GetPane(PANE_CANVAS);
    SetActiveView(canvas);
    canvas->setFocus();
    return true;
}

CView* CChildFrame::CreatePaneView(Pane pane)
{
    CDocument& document = *GetActiveDocument();
    // The document is cast without a check, so this frame must be created for a CCardDoc.
    if (pane == PANE_CAPTION) return new CPanelCaptionView(static_cast<CCardDoc&>(document));
    if (pane == PANE_CORNER) return new CCornerView(document);
    if (pane == PANE_HRULER) return new CRulerView(document, true);
    if (pane == PANE_VRULER) return new CRulerView(document, false);
    if (pane == PANE_NAVIGATION) {
        auto* strip = new CPanelNavView(static_cast<CCardDoc&>(document));
        CCanvasCommands::Connect(*strip);
        return strip;
    }
    // Reached for PANE_CANVAS, the one pane not matched above.
    auto* canvas = new CCanvasView(static_cast<CCardDoc&>(document));
    CCanvasCommands::Bind(*canvas);
    CCanvasCommands::Connect(*canvas);
    return canvas;
}

void CChildFrame::ConnectCanvas()
{
    auto* canvas = static_cast<CCanvasView*>(GetPane(PANE_CANVAS));
    canvas->SetRulers(static_cast<CRulerView*>(GetPane(PANE_HRULER)),
                      static_cast<CRulerView*>(GetPane(PANE_VRULER)));
    static_cast<CPanelNavView*>(GetPane(PANE_NAVIGATION))->SetCanvas(canvas);
}
