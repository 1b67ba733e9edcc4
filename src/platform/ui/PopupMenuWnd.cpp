/*
 * Fills a context menu with commands under an owner widget and shows it at a screen point.
 */
#include "platform/ui/PopupMenuWnd.h"

#include "platform/ui/CommandRouter.h"

CPopupMenuWnd::CPopupMenuWnd()
{
    setAttribute(Qt::WA_DeleteOnClose);
}

CPopupMenuWnd::~CPopupMenuWnd() = default;

bool CPopupMenuWnd::LoadMenu(QWidget& owner, const QList<CMenuItem>& items, const CCommandTable& table,
                             CCommandRouter& router)
{
    // The flags are passed on because setParent with the parent alone would clear the popup window
    // type and embed the menu in owner.
    setParent(&owner, windowFlags());
    AddMenuItems(*this, items, table);
    connect(this, &QMenu::aboutToShow, &router, [this, &router] {
        router.UpdateAll();
        UpdateSubmenuStates(*this);
    });
    return !actions().isEmpty();
}

void CPopupMenuWnd::ShowAt(const QPoint& screenPoint)
{
    popup(screenPoint);
}
