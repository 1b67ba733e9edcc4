#include "platform/ui/PopupMenuWnd.h"

#include "platform/ui/CommandRouter.h"

CPopupMenuWnd::CPopupMenuWnd() { setAttribute(Qt::WA_DeleteOnClose); }

CPopupMenuWnd::~CPopupMenuWnd() = default;

bool CPopupMenuWnd::LoadMenu(QWidget& owner, const QList<CMenuItem>& items, const CCommandTable& table,
                             CCommandRouter& router)
{
    setParent(&owner, windowFlags());
    AddMenuItems(*this, items, table);
    connect(this, &QMenu::aboutToShow, &router, &CCommandRouter::UpdateAll);
    for (QMenu* sub : findChildren<QMenu*>()) connect(sub, &QMenu::aboutToShow, &router, &CCommandRouter::UpdateAll);
    return !actions().isEmpty();
}

void CPopupMenuWnd::ShowAt(const QPoint& screenPoint) { popup(screenPoint); }
