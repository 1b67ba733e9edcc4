/*
 * Builds the program's main window and keeps its bars in step with the cards' windows. LoadFrame
 * places the window and then creates commands, menus and bars in a fixed order, because later
 * steps use what earlier ones made. Changes in the card windows and their activation both end in
 * FollowActiveCard, which points the properties bar at the active card. Long work raises a counter
 * that makes closeEvent postpone the close; PumpMessages reports the request to the work, and the
 * end of the last work closes the window.
 */
#include "app/MainFrame.h"

#include "app/ChildFrame.h"
#include "app/FrameExportProgress.h"
#include "app/Resource.h"
#include "app/ToolbarPictures.h"
#include "platform/ui/BarStateStore.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/CommandRouter.h"
#include "platform/ui/CommandTable.h"
#include "platform/ui/FrameMenuBar.h"
#include "platform/ui/FrameStatusBar.h"
#include "platform/ui/FrameToolBar.h"
#include "platform/ui/Profile.h"
#include "properties/PropertiesBar.h"
#include "views/CanvasView.h"

#include <QtCore/QMimeData>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QCloseEvent>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiArea>

namespace {

// Set by the constructor and cleared by the destructor only if it still points to that frame, so a
// later frame is not forgotten when an earlier one goes.
CMainFrame* g_pMainFrame = nullptr;

// One toolbar to make: its index in m_wndToolBar, its bar id, and a title that is translated only
// when the bar is created.
struct ToolbarPlace {
    CCardCommands::Toolbar bar;
    int id;
    const char* title;
};

// In the order the toolbars are made.
constexpr ToolbarPlace kToolbars[] = {
    {CCardCommands::TOOLBAR_MAIN, AFX_IDW_TOOLBAR, "Main"},
    {CCardCommands::TOOLBAR_LEFT1, IDR_TOOLBAR_LEFT1, "Drawing Tools"},
    {CCardCommands::TOOLBAR_LEFT2, IDR_TOOLBAR_LEFT2, "Shapes"},
    {CCardCommands::TOOLBAR_BOTTOM, IDR_TOOLBAR_BOTTOM, "Arrange"},
    {CCardCommands::TOOLBAR_TOP2, IDR_TOOLBAR_TOP2, "Text and View"},
};

// LoadWindowPos and SaveWindowPos share these entry names; renaming one makes placements stored
// earlier look incomplete, and they are then ignored.
const QString kWidth = QStringLiteral("Width");
const QString kHeight = QStringLiteral("Height");
const QString kLeft = QStringLiteral("Left");
const QString kTop = QStringLiteral("Top");

QString SettingsKey()
{
    return QString::fromLatin1(g_szSettingsKey);
}

// Without a primary screen a size of 1024 x 768 stands in, so the placement arithmetic still has
// something to work on.
QSize ScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry().size() : QSize(1024, 768);
}

// Links that are not local files are skipped. The drag and the drop both use this list, so a drag
// is accepted exactly when it holds at least one local file.
QStringList LocalFiles(const QMimeData* data)
{
    QStringList files;
    if (data == nullptr) return files;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) files.append(url.toLocalFile());
    }
    return files;
}

} // namespace

const QString CMainFrame::BAR_STATE_SECTION = QStringLiteral("Workspace");

bool PumpMessages()
{
    // User input is held back, not lost: Qt delivers it at a later round of event processing that
    // allows it.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const CMainFrame* frame = CMainFrame::Get();
    // With no main window there is nobody to ask for a close, so the work goes on.
    return frame == nullptr || !frame->IsCloseRequested();
}

CMainFrame::LongWork::LongWork(CMainFrame& frame) : m_frame(frame)
{
    // A counter and not a flag, so pieces of long work can nest and only the end of the outermost
    // one lets a waiting close through.
    ++m_frame.m_nLongWork;
}

CMainFrame::LongWork::~LongWork()
{
    m_frame.EndLongWork();
}

CMainFrame::CMainFrame()
{
    g_pMainFrame = this;
    setAcceptDrops(true);
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);
}

CMainFrame::~CMainFrame()
{
    // The cards' windows go after this part of the frame: nothing reaches it from the bar any more.
    if (m_pPropertiesBar != nullptr) {
        // The message target calls ActiveCanvas on this frame. Child widgets are deleted later, by
        // the base class destructor, when that call would reach a frame already partly destroyed.
        if (m_pPropertiesBar->m_pSheet != nullptr) m_pPropertiesBar->m_pSheet->SetMessageTarget({});
        m_pPropertiesBar->SetDocument(nullptr);
    }
    if (g_pMainFrame == this) g_pMainFrame = nullptr;
}

CMainFrame* CMainFrame::Get()
{
    return g_pMainFrame;
}

bool CMainFrame::LoadFrame()
{
    const QSize screen = ScreenSize();
    // The default comes first because LoadWindowPos keeps it when stored values are incomplete,
    // and stores it when there are none.
    QRect placement = DefaultWindowPos(screen);
    LoadWindowPos(placement, screen);
    // resize and move match the size() and pos() that closeEvent saves: pos() counts the window's
    // border and size() does not. Using another pair would make the window drift from run to run.
    resize(placement.size());
    move(placement.topLeft());
    return OnCreate();
}

bool CMainFrame::OnCreate()
{
    // The commands must be registered before the bars are made, as the toolbars and menus are
    // loaded from Commands().
    CCardCommands::Register(Commands());
    BindCommands();
    // A command works on the card as typed: an in-place edit still open
    // (a key or a toolbar button leaves the focus in it) ends first.
    connect(&Router(), &CCommandRouter::Executing, this, [this] {
        if (CCanvasView* canvas = ActiveCanvas()) canvas->GetDocument().EndPendingEdits();
    });
    m_wndMenuBar = new CFrameMenuBar;
    if (!m_wndMenuBar->Create(*this, IDR_CARDTYPE)) return false;
    if (!CreateToolBars() || !CreateStatusBar()) return false;
    m_pExportProgress = std::make_unique<CFrameExportProgress>(*this);
    // Every toolbar is placed by default first; a saved arrangement then moves them.
    ResetToolbarLayout();
    CBarStateStore::LoadBarState(*this, BAR_STATE_SECTION);
    CreatePropertiesBar();
    LoadMenus();
    // Comes last, so the update handlers find all the bars they ask about.
    Router().UpdateAll();
    return true;
}

bool CMainFrame::CreateToolBars()
{
    for (const ToolbarPlace& place : kToolbars) {
        auto* bar = new CFrameToolBar;
        m_wndToolBar[place.bar] = bar;
        const QList<int> buttons = CCardCommands::ToolbarButtons(place.bar);
        if (!bar->Create(tr(place.title), *this, place.id)) return false;
        // Every button's command has its picture, drawn or looked up when shown.
        bar->setIconSize(QSize(CToolbarPictures::CELL, CToolbarPictures::CELL));
        if (!bar->LoadToolBar(QImage(), CToolbarPictures::KEY_COLOR, buttons, Commands())) return false;
    }
    return true;
}

bool CMainFrame::CreateStatusBar()
{
    m_wndStatusBar = new CFrameStatusBar;
    if (!m_wndStatusBar->Create(*this, AFX_IDW_STATUS_BAR)) return false;
    // The order here fixes the pane indexes that StatusPane names: the separator is pane 0, the
    // message pane, and the zoom indicator, fourth in the list, is pane 3. The spare panes 4 and 5
    // have no name there.
    if (!m_wndStatusBar->SetIndicators({ID_SEPARATOR, ID_INDICATOR_POSITION, ID_INDICATOR_SIZE,
                                        ID_INDICATOR_ZOOM, ID_INDICATOR_SPARE1, ID_INDICATOR_SPARE2}))
        return false;
    m_wndStatusBar->SetPaneInfo(STATUS_PANE_POSITION, ID_INDICATOR_POSITION, SBPS_NORMAL, 110);
    m_wndStatusBar->SetPaneInfo(STATUS_PANE_SIZE, ID_INDICATOR_SIZE, SBPS_NORMAL, 80);
    m_wndStatusBar->SetPaneInfo(STATUS_PANE_ZOOM, ID_INDICATOR_ZOOM, SBPS_NORMAL, 80);
    m_wndStatusBar->SetPaneInfo(4, ID_INDICATOR_SPARE1, SBPS_NORMAL, 36);
    m_wndStatusBar->SetPaneInfo(5, ID_INDICATOR_SPARE2, SBPS_NORMAL, 36);
    // Range 0 to 6 in steps of 1, on the message pane; the bar takes 50 percent of the room left
    // beside its text. It needs the status bar's panes, so it is created after them.
    return m_wndProgress.Create(*m_wndStatusBar, STATUS_PANE_MESSAGE, 0, 6, 1, 50,
                                tr("Writing the page document"));
}

// The message target looks up the active canvas at each call, so it need not be set again when
// another card is activated; it yields null while no card is active.
void CMainFrame::CreatePropertiesBar()
{
    // Made after the saved arrangement was restored, so it is docked at the
    // right at every start.
    m_pPropertiesBar = new CPropertiesBar(KIND_UNKNOWN);
    // The pages' changes go to the canvas of the active card window.
    if (m_pPropertiesBar->Create(tr("Properties"), *this, IDW_PROPERTIES_BAR))
        m_pPropertiesBar->m_pSheet->SetMessageTarget(
            [this]() -> CPropertyMessages* { return ActiveCanvas(); });
    addDockWidget(Qt::RightDockWidgetArea, m_pPropertiesBar);
    m_pPropertiesBar->SetSizes(QSize(225, 300), QSize(235, 850), QSize(225, 355));
    connect(MdiArea(), &QMdiArea::subWindowActivated, this, [this] { FollowActiveCard(); });
}

// Both casts give null instead of failing, so no active window, a window of another type and a
// pane of another type all end as null.
CCanvasView* CMainFrame::ActiveCanvas() const
{
    auto* child = qobject_cast<CChildFrame*>(MDIGetActive());
    return child != nullptr ? dynamic_cast<CCanvasView*>(child->GetPane(CChildFrame::PANE_CANVAS)) : nullptr;
}

void CMainFrame::FollowActiveCard()
{
    // Null until CreatePropertiesBar has run.
    if (m_pPropertiesBar == nullptr) return;
    // Every canvas asks the bar for its element's pages; the bar shows the active card's.
    for (QMdiSubWindow* window : MdiArea()->subWindowList()) {
        auto* child = qobject_cast<CChildFrame*>(window);
        auto* canvas =
            child != nullptr ? dynamic_cast<CCanvasView*>(child->GetPane(CChildFrame::PANE_CANVAS)) : nullptr;
        if (canvas == nullptr) continue;
        const CCardDoc* doc = &canvas->GetDocument();
        // The hook is set again on each canvas at every call, which is how a newly opened card
        // gets one. The bar is held through a QPointer, so a canvas that outlives it makes a
        // request without effect. The document goes along so the bar can tell whose element is
        // meant.
        canvas->SetPropertiesHook(
            [bar = QPointer<CPropertiesBar>(m_pPropertiesBar), doc](CCardElement* e, bool showBar) {
                if (bar) bar->ShowProperties(doc, e, showBar);
            });
    }
    CCanvasView* canvas = ActiveCanvas();
    CCardDoc* doc = canvas != nullptr ? &canvas->GetDocument() : nullptr;
    // Setting the document only when it differs spares the bar a reset when the same card stays
    // active.
    if (doc != m_pPropertiesBar->Document()) m_pPropertiesBar->SetDocument(doc);
}

void CMainFrame::BindCommands()
{
    // Makes the update handler that ticks a toolbar's menu entry. The bar pointer is read when the
    // handler runs, because BindCommands is called before the toolbars exist. isVisibleTo tells
    // whether the bar itself is hidden, even while the whole window is not yet shown.
    const auto toolbarCheck = [this](CCardCommands::Toolbar bar) {
        return [this, bar](CCmdUI& ui) { ui.SetCheck(m_wndToolBar[bar]->isVisibleTo(this) ? 1 : 0); };
    };
    OnCommand(
        ID_VIEW_MAIN_TOOLBAR, [this] { OnViewMainToolbar(); }, toolbarCheck(CCardCommands::TOOLBAR_MAIN));
    OnCommand(
        ID_VIEW_LEFT_TOOLBARS, [this] { OnViewLeftToolbars(); }, toolbarCheck(CCardCommands::TOOLBAR_LEFT1));
    OnCommand(
        ID_VIEW_TOP_TOOLBAR, [this] { OnViewTopToolbar(); }, toolbarCheck(CCardCommands::TOOLBAR_TOP2));
    OnCommand(
        ID_VIEW_BOTTOM_TOOLBAR, [this] { OnViewBottomToolbar(); },
        toolbarCheck(CCardCommands::TOOLBAR_BOTTOM));
}

void CMainFrame::LoadMenus()
{
    const bool cardOpen = !MdiArea()->subWindowList().isEmpty();
    // The menus are rebuilt only when the first card opens or the last one closes, or when the
    // menu bar is still empty. Opening a second card finds both flags true and changes nothing.
    if (cardOpen == m_bCardMenus && !m_wndMenuBar->actions().isEmpty()) return;
    m_bCardMenus = cardOpen;
    m_wndMenuBar->LoadMenu(cardOpen ? CCardCommands::CardMenu() : CCardCommands::MainMenu(), Commands(),
                           Router());
}

void CMainFrame::OnChildFramesChanged()
{
    LoadMenus();
    // Without a card the canvas's position, size and zoom mean nothing.
    if (m_wndStatusBar != nullptr && MdiArea()->subWindowList().isEmpty()) {
        for (const int pane : {STATUS_PANE_POSITION, STATUS_PANE_SIZE, STATUS_PANE_ZOOM})
            m_wndStatusBar->SetPaneText(pane, QString(), true);
    }
    FollowActiveCard();
    CMDIFrameWnd::OnChildFramesChanged();
}

void CMainFrame::SetStatusPaneText(int pane, const QString& text)
{
    m_wndStatusBar->SetPaneText(pane, text, true);
    RefreshStatusBar();
}

void CMainFrame::RefreshStatusBar()
{
    // repaint draws at once, where update would wait for the event loop, so the text shows even in
    // the middle of long work.
    m_wndStatusBar->repaint();
}

void CMainFrame::SetCmdUIState(CCmdUI* ui, bool enable, bool check)
{
    // A disabled command returns early and its check mark is left as it was.
    if (!enable) {
        ui->Enable(false);
        return;
    }
    ui->Enable(true);
    ui->SetCheck(check ? 1 : 0);
}

// The bar steps before the events run, so its repainting can happen within the same call. False
// tells the caller that a close is waiting.
bool CMainFrame::StepProgress()
{
    m_wndProgress.StepIt();
    return PumpMessages();
}

void CMainFrame::HidePropertiesBar()
{
    if (m_pPropertiesBar != nullptr) m_pPropertiesBar->hide();
}

void CMainFrame::ResetToolbarLayout()
{
    // removeToolBar hides a bar and addToolBar does not show it again, so the visibility is noted
    // before the bars are taken out and put back at the end.
    std::array<bool, CCardCommands::TOOLBAR_COUNT> shown{};
    for (int i = 0; i < CCardCommands::TOOLBAR_COUNT; ++i) {
        shown[i] = m_wndToolBar[i]->isVisibleTo(this);
        removeToolBar(m_wndToolBar[i]);
    }
    // The two tool palettes side by side at the left, the arranging bar at
    // the bottom, the main bar with the text and view bar right of it on top.
    addToolBar(Qt::LeftToolBarArea, m_wndToolBar[CCardCommands::TOOLBAR_LEFT1]);
    // Without this break both palettes would share one column, one below the other.
    addToolBarBreak(Qt::LeftToolBarArea);
    addToolBar(Qt::LeftToolBarArea, m_wndToolBar[CCardCommands::TOOLBAR_LEFT2]);
    addToolBar(Qt::BottomToolBarArea, m_wndToolBar[CCardCommands::TOOLBAR_BOTTOM]);
    addToolBar(Qt::TopToolBarArea, m_wndToolBar[CCardCommands::TOOLBAR_MAIN]);
    addToolBar(Qt::TopToolBarArea, m_wndToolBar[CCardCommands::TOOLBAR_TOP2]);
    for (int i = 0; i < CCardCommands::TOOLBAR_COUNT; ++i)
        m_wndToolBar[i]->setVisible(shown[i]);
}

// The visibility must change before the reset, which records and restores whatever it finds. As a
// side effect, showing or hiding one bar returns all of them to their default places.
void CMainFrame::ToggleToolBars(std::initializer_list<CCardCommands::Toolbar> bars, bool show)
{
    for (const CCardCommands::Toolbar bar : bars)
        m_wndToolBar[bar]->setVisible(show);
    ResetToolbarLayout();
}

void CMainFrame::OnViewMainToolbar()
{
    ToggleToolBars({CCardCommands::TOOLBAR_MAIN},
                   !m_wndToolBar[CCardCommands::TOOLBAR_MAIN]->isVisibleTo(this));
}

void CMainFrame::OnViewLeftToolbars()
{
    // Both palettes follow the first.
    const bool show = !m_wndToolBar[CCardCommands::TOOLBAR_LEFT1]->isVisibleTo(this);
    // If only the first palette is showing, show is false and both end up hidden.
    ToggleToolBars({CCardCommands::TOOLBAR_LEFT1, CCardCommands::TOOLBAR_LEFT2}, show);
}

void CMainFrame::OnViewTopToolbar()
{
    ToggleToolBars({CCardCommands::TOOLBAR_TOP2},
                   !m_wndToolBar[CCardCommands::TOOLBAR_TOP2]->isVisibleTo(this));
}

void CMainFrame::OnViewBottomToolbar()
{
    ToggleToolBars({CCardCommands::TOOLBAR_BOTTOM},
                   !m_wndToolBar[CCardCommands::TOOLBAR_BOTTOM]->isVisibleTo(this));
}

// Whole-number arithmetic, multiplying before dividing. For 1920 x 1080, cx is 1792 and cy is
// 1008; x is (1866 - 1792) / 2 = 37 and y is (1050 - 1008) / 2 = 21, so the window ends at 1829
// across and 1029 down, inside the screen.
QRect CMainFrame::DefaultWindowPos(QSize screen)
{
    const int cy = screen.height() * 14 / 15;
    const int cx = screen.width() * 14 / 15;
    const int y = (cy * 25 / 24 - cy) / 2;
    const int x = (cx * 25 / 24 - cx) / 2;
    return QRect(x, y, cx, cy);
}

void CMainFrame::LoadWindowPos(QRect& placement, QSize screen)
{
    const QString key = SettingsKey();
    if (!CProfile::HasSection(key)) {
        SaveWindowPos(placement);
        return;
    }
    // One missing entry rejects the whole stored placement, so stored and default values are never
    // mixed.
    for (const QString& entry : {kWidth, kHeight, kLeft, kTop}) {
        if (!CProfile::HasEntry(key, entry)) return;
    }
    int width = CProfile::GetProfileInt(key, kWidth, placement.width());
    int height = CProfile::GetProfileInt(key, kHeight, placement.height());
    int left = CProfile::GetProfileInt(key, kLeft, placement.left());
    int top = CProfile::GetProfileInt(key, kTop, placement.top());
    const int dw = screen.width();
    const int dh = screen.height();
    // A width of 2000 on a 1920 screen becomes 1910 at left 5, ending at 1915. This has to come
    // before the edge test below, which then finds nothing to correct.
    if (width >= dw) {
        width = dw - 10;
        left = 5;
    }
    if (height >= dh) {
        height = dh - 10;
        top = 5;
    }
    // A window that fits but runs past the edge is centred: left 800 and width 1400 on 1920 would
    // end at 2200, so left becomes 960 - 700 = 260. The height is treated the same way.
    if (left + width > dw) left = dw / 2 - width / 2;
    if (top + height > dh) top = dh / 2 - height / 2;
    placement = QRect(left, top, width, height);
}

void CMainFrame::SaveWindowPos(const QRect& placement)
{
    const QString key = SettingsKey();
    CProfile::WriteProfileInt(key, kWidth, placement.width());
    CProfile::WriteProfileInt(key, kHeight, placement.height());
    CProfile::WriteProfileInt(key, kLeft, placement.left());
    CProfile::WriteProfileInt(key, kTop, placement.top());
}

// A window at (-200, 40) sized 600 x 700 is stored as (10, 40) sized 770 x 700. A left or top of
// exactly -10 is kept.
QRect CMainFrame::SavedCloseRect(const QRect& rect)
{
    const int left = rect.left() < -10 ? 10 : rect.left();
    const int top = rect.top() < -10 ? 10 : rect.top();
    return QRect(left, top, std::max(rect.width(), MIN_SAVED_WIDTH),
                 std::max(rect.height(), MIN_SAVED_HEIGHT));
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (m_nLongWork > 0) {
        // Closed again once the work has ended.
        m_bCloseRequested = true;
        event->ignore();
        return;
    }
    // Cleared before the guard is asked: if the user then refuses the close, PumpMessages must not
    // go on telling later work to stop.
    m_bCloseRequested = false;
    // The placement is stored even when the guard refuses the close below; the bars' arrangement
    // is saved only when the window really closes. With no guard set the close goes ahead.
    SaveWindowPos(SavedCloseRect(QRect(pos(), size())));
    if (m_closeGuard && !m_closeGuard()) {
        event->ignore();
        return;
    }
    CBarStateStore::SaveBarState(*this, BAR_STATE_SECTION);
    event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    // Without this acceptance Qt does not deliver the drop to the window.
    if (!LocalFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    const QStringList files = LocalFiles(event->mimeData());
    if (files.isEmpty()) return;
    event->acceptProposedAction();
    emit FilesDropped(files);
}

void CMainFrame::EndLongWork()
{
    // The close waits for the event loop because this runs inside LongWork's destructor, with the
    // work's callers still on the stack. close() goes through closeEvent again, so the guard is
    // still asked. With the frame as context, the timer does nothing if the frame is gone by then.
    if (--m_nLongWork == 0 && m_bCloseRequested) QTimer::singleShot(0, this, [this] { close(); });
}
