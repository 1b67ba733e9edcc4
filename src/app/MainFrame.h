#pragma once

#include "app/CardCommands.h"
#include "app/StatusProgressCtrl.h"
#include "platform/ui/MDIFrameWnd.h"
#include "properties/PropertiesBar.h"

#include <QtCore/QRect>
#include <QtCore/QStringList>

#include <array>
#include <functional>
#include <memory>

class CCmdUI;
class CCanvasView;
class CFrameMenuBar;
class CFrameStatusBar;
class CFrameExportProgress;
class CFrameToolBar;

// Lets the waiting events run in the middle of long work, except the
// user's input; false once the main window has been asked to close (the
// work may then stop early; the window closes when it has ended).
bool PumpMessages();

// The program's main window: the menu bar (one set of menus while no card
// is open, another while one is), five toolbars, the status bar with its
// six panes and progress control, the properties bar docked at the right,
// and the cards' windows. It keeps its size and position, and the bars'
// arrangement, from one run to the next.
class CMainFrame : public CMDIFrameWnd {
    Q_OBJECT
public:
    // Long work under way (an export): while one lives, closing the window
    // waits until the work has ended.
    class LongWork {
    public:
        explicit LongWork(CMainFrame& frame);
        ~LongWork();
        LongWork(const LongWork&) = delete;
        LongWork& operator=(const LongWork&) = delete;

    private:
        CMainFrame& m_frame;
    };

    // Asked when the window is to close: whether the documents may close
    // (each modified one asks first).
    using CloseGuard = std::function<bool()>;

    // The width and height a window is at least saved with.
    static constexpr int MIN_SAVED_WIDTH = 770;
    static constexpr int MIN_SAVED_HEIGHT = 530;
    static const QString BAR_STATE_SECTION;

    CMainFrame();
    ~CMainFrame() override;

    // Places the window (PreCreateWindow) and builds its bars (OnCreate);
    // false when a bar cannot be made.
    bool LoadFrame();
    void SetCloseGuard(CloseGuard guard) { m_closeGuard = std::move(guard); }

    // The main window of the program, or null.
    static CMainFrame* Get();

    void SetStatusPaneText(int pane, const QString& text);
    void RefreshStatusBar();
    static void SetCmdUIState(CCmdUI* ui, bool enable, bool check);
    // One step of the progress control, then PumpMessages.
    bool StepProgress();
    void HidePropertiesBar();
    // The canvas of the active card window, or null.
    CCanvasView* ActiveCanvas() const;
    // Puts the five toolbars back in their default places.
    void ResetToolbarLayout();

    // The placement of a first start: 14/15 of the screen, near its top-left.
    static QRect DefaultWindowPos(QSize screen);
    // The stored placement over placement when all four values are there,
    // clamped to the screen; with none stored, placement is stored.
    static void LoadWindowPos(QRect& placement, QSize screen);
    static void SaveWindowPos(const QRect& placement);
    // What closing at rect stores: at least 770 x 530, left and top below -10 moved to 10.
    static QRect SavedCloseRect(const QRect& rect);

    void OnViewMainToolbar();
    void OnViewLeftToolbars();
    void OnViewTopToolbar();
    void OnViewBottomToolbar();

    bool IsInLongWork() const { return m_nLongWork > 0; }
    bool IsCloseRequested() const { return m_bCloseRequested; }

    CFrameToolBar* GetToolBar(CCardCommands::Toolbar bar) const { return m_wndToolBar[bar]; }
    CFrameStatusBar* GetStatusBar() const { return m_wndStatusBar; }
    CFrameMenuBar* GetMenuBar() const { return m_wndMenuBar; }

    CPropertiesBar* m_pPropertiesBar = nullptr;
    CStatusProgressCtrl m_wndProgress;

signals:
    void FilesDropped(const QStringList& paths);

protected:
    void OnChildFramesChanged() override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool OnCreate();
    bool CreateToolBars();
    bool CreateStatusBar();
    void CreatePropertiesBar();
    // The canvases' property requests and the bar follow the active card.
    void FollowActiveCard();
    void BindCommands();
    void LoadMenus();
    void ToggleToolBars(std::initializer_list<CCardCommands::Toolbar> bars, bool show);
    void EndLongWork();

    // The bars are children of this window, which deletes them.
    CFrameMenuBar* m_wndMenuBar = nullptr;
    CFrameStatusBar* m_wndStatusBar = nullptr;
    std::array<CFrameToolBar*, CCardCommands::TOOLBAR_COUNT> m_wndToolBar = {};
    CloseGuard m_closeGuard;
    // The page-document export's steps move m_wndProgress.
    std::unique_ptr<CFrameExportProgress> m_pExportProgress;
    int m_nLongWork = 0;
    bool m_bCloseRequested = false;
    bool m_bCardMenus = false;
};
