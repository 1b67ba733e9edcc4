#pragma once

#include "platform/ui/MDIChildWnd.h"

class CThinSplitterWnd;

// The window of one card, opened maximised in the main frame. Its client is
// a fixed grid of six panes: caption (0, 0), corner (0, 1), horizontal
// ruler (0, 2), navigation strip (1, 0), vertical ruler (1, 1) and the
// canvas (1, 2), which is the active view from the start. Every pane
// reaches the canvas as GetPane(PANE_CANVAS).
class CChildFrame : public CMDIChildWnd {
    Q_OBJECT
public:
    struct Pane {
        int row;
        int column;
        friend constexpr bool operator==(Pane a, Pane b) { return a.row == b.row && a.column == b.column; }
    };
    static constexpr Pane PANE_CAPTION{0, 0};
    static constexpr Pane PANE_CORNER{0, 1};
    static constexpr Pane PANE_HRULER{0, 2};
    static constexpr Pane PANE_NAVIGATION{1, 0};
    static constexpr Pane PANE_VRULER{1, 1};
    static constexpr Pane PANE_CANVAS{1, 2};
    // The fixed sizes: column 0, column 1 and row 0.
    static constexpr int NAVIGATION_WIDTH = 80;
    static constexpr int RULER_SIZE = 20;

    CChildFrame(CDocument& document, CCmdTarget* docCommands);
    ~CChildFrame() override;

    CView* GetPane(int row, int column) const;
    CView* GetPane(Pane pane) const { return GetPane(pane.row, pane.column); }
    CThinSplitterWnd* GetSplitter() const { return m_pSplitter; }

protected:
    bool OnCreateClient() override;

private:
    CView* CreatePaneView(Pane pane);
    // Hands the canvas to the rulers and the navigation strip.
    void ConnectCanvas();

    CThinSplitterWnd* m_pSplitter = nullptr; // the window's widget
};
