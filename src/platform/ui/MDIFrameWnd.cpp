/*
 * Joins the MDI area, the command table and the command router in one main window. AddChildFrame
 * takes in a document window and connects its signals and its document's. Changes of the active
 * window, view or document then lead to OnUpdateFrameTitle, RequestCommandUpdate or both: the
 * title is rebuilt at once, while command updates are gathered into one deferred run.
 */
#include "platform/ui/MDIFrameWnd.h"

#include "platform/core/Document.h"
#include "platform/ui/CommandRouter.h"
#include "platform/ui/CommandTable.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/View.h"

#include <QtCore/QTimer>
#include <QtWidgets/QMdiArea>

CMDIFrameWnd::CMDIFrameWnd() : m_pMdiArea(new QMdiArea(this)), m_pCommands(new CCommandTable(this))
{
    // The route is worked out anew each time the lambda runs, so it follows the active window.
    // Entries may be null: with no document window the first three are.
    m_pRouter = std::make_unique<CCommandRouter>(*m_pCommands, [this] {
        CMDIChildWnd* child = MDIGetActive();
        CView* view = child != nullptr ? child->GetActiveView() : nullptr;
        CCmdTarget* docCommands = child != nullptr ? child->GetDocumentCommands() : nullptr;
        return std::vector<CCmdTarget*>{view, docCommands, child, this, m_pAppTarget};
    });
    m_pMdiArea->setBackground(palette().dark());
    setCentralWidget(m_pMdiArea);
    connect(m_pMdiArea, &QMdiArea::subWindowActivated, this, [this] {
        OnUpdateFrameTitle();
        RequestCommandUpdate();
    });
}

CMDIFrameWnd::~CMDIFrameWnd()
{
    // The document windows go before this frame stops being one.
    disconnect(m_pMdiArea, nullptr, this, nullptr);
    // Deleting the area destroys these windows, and their signals would otherwise run this frame's
    // handlers halfway through.
    for (QMdiSubWindow* child : m_pMdiArea->subWindowList())
        disconnect(child, nullptr, this, nullptr);
    // Left to QObject's child cleanup, the area would outlive this class's own members, the router
    // among them.
    delete m_pMdiArea;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive() const
{
    // Null when no window is current and also when the current one is not a CMDIChildWnd.
    return qobject_cast<CMDIChildWnd*>(m_pMdiArea->currentSubWindow());
}

CView* CMDIFrameWnd::GetActiveView() const
{
    CMDIChildWnd* child = MDIGetActive();
    return child != nullptr ? child->GetActiveView() : nullptr;
}

CDocument* CMDIFrameWnd::GetActiveDocument() const
{
    CMDIChildWnd* child = MDIGetActive();
    return child != nullptr ? child->GetActiveDocument() : nullptr;
}

void CMDIFrameWnd::AddChildFrame(CMDIChildWnd* child)
{
    m_pMdiArea->addSubWindow(child);
    WatchDocument(child);
    // Once the window is gone from the MDI area.
    connect(child, &QObject::destroyed, this,
            [this] { QTimer::singleShot(0, this, [this] { OnChildFramesChanged(); }); });
    if (child->OpensMaximized())
        child->showMaximized();
    else
        child->show();
    m_pMdiArea->setActiveSubWindow(child);
    OnChildFramesChanged();
}

void CMDIFrameWnd::OnChildFramesChanged()
{
    OnUpdateFrameTitle();
    RequestCommandUpdate();
}

void CMDIFrameWnd::SetTitle(const QString& title)
{
    m_strTitle = title;
    OnUpdateFrameTitle();
}

void CMDIFrameWnd::OnUpdateFrameTitle()
{
    const CMDIChildWnd* child = MDIGetActive();
    if (child == nullptr) {
        setWindowTitle(m_strTitle);
    } else if (child->isMaximized()) {
        // The MDI area itself adds " - [name]" while the window is maximised.
        setWindowTitle(m_strTitle.trimmed());
    } else {
        // A title that ends in a space gets the shorter separator, so "App " and "App" both give
        // "App - Name".
        const QString separator =
            m_strTitle.endsWith(QLatin1Char(' ')) ? QStringLiteral("- ") : QStringLiteral(" - ");
        setWindowTitle(m_strTitle + separator + child->GetActiveDocument()->GetTitle());
    }
}

void CMDIFrameWnd::RequestCommandUpdate()
{
    if (m_bUpdatePending) return;
    m_bUpdatePending = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the handlers run, so a request made by one of them queues another pass
        // instead of being dropped.
        m_bUpdatePending = false;
        m_pRouter->UpdateAll();
    });
}

void CMDIFrameWnd::WatchDocument(CMDIChildWnd* child)
{
    CDocument* document = child->GetActiveDocument();
    // With child as the context object, the document's connections end with the window even if the
    // document lives on.
    connect(document, &CDocument::TitleChanged, child, [this] { OnUpdateFrameTitle(); });
    connect(document, &CDocument::ModifiedChanged, child, [this] { RequestCommandUpdate(); });
    connect(document, &CDocument::ViewsUpdated, child, [this] { RequestCommandUpdate(); });
    connect(child, &CMDIChildWnd::ActiveViewChanged, this, [this] { RequestCommandUpdate(); });
    connect(child, &QMdiSubWindow::windowStateChanged, this, [this] { OnUpdateFrameTitle(); });
}
