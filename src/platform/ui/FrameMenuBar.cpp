/*
 * Fills a main window's menu bar from a menu layout and refreshes command and submenu states
 * whenever a top-level menu is about to open.
 */
#include "platform/ui/FrameMenuBar.h"

#include "platform/ui/CommandRouter.h"

#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>

CFrameMenuBar::CFrameMenuBar() = default;

CFrameMenuBar::~CFrameMenuBar() = default;

bool CFrameMenuBar::Create(QMainWindow& frame, int id)
{
    setObjectName(QStringLiteral("MenuBar%1").arg(id));
    frame.setMenuBar(this);
    return true;
}

void CFrameMenuBar::LoadMenu(const QList<CMenuItem>& menus, const CCommandTable& table,
                             CCommandRouter& router)
{
    // clear() removes the actions but leaves the QMenu children that addMenu made, so without this
    // loop each reload would pile up old menus.
    for (QMenu* old : findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        old->deleteLater();
    clear();
    for (const CMenuItem& popup : menus) {
        QMenu* menu = addMenu(popup.title);
        AddMenuItems(*menu, popup.items, table);
        connect(menu, &QMenu::aboutToShow, &router, [&router, menu] {
            router.UpdateAll();
            UpdateSubmenuStates(*menu);
        });
    }
}
