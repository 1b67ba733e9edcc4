#include "platform/ui/MDIChildWnd.h"

#include "platform/core/Document.h"
#include "platform/ui/View.h"

#include <QtGui/QAction>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QMenu>

CMDIChildWnd::CMDIChildWnd(CDocument& document, CCmdTarget* docCommands)
    : m_pDocument(&document), m_pDocCommands(docCommands)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(document.GetTitle());
    connect(&document, &CDocument::TitleChanged, this, &QWidget::setWindowTitle);
    // The window menu's Close would take the keys of the program's own Close
    // command, and a key that two actions share does nothing.
    if (QMenu* menu = systemMenu()) {
        for (QAction* action : menu->actions())
            action->setShortcuts({});
    }
}

CMDIChildWnd::~CMDIChildWnd() = default;

bool CMDIChildWnd::LoadFrame()
{
    return OnCreateClient();
}

void CMDIChildWnd::SetActiveView(CView* view)
{
    if (m_pActiveView == view) return;
    m_pActiveView = view;
    emit ActiveViewChanged(view);
}

bool CMDIChildWnd::OnCreateClient()
{
    return true;
}

void CMDIChildWnd::closeEvent(QCloseEvent* event)
{
    if (m_closeGuard && !m_closeGuard(*this)) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}
