#include "platform/ui/MenuItem.h"

#include "platform/ui/CommandTable.h"

#include <QtWidgets/QMenu>

void AddMenuItems(QMenu& menu, const QList<CMenuItem>& items, const CCommandTable& table)
{
    for (const CMenuItem& item : items) {
        if (item.IsSeparator()) {
            menu.addSeparator();
        } else if (item.IsPopup()) {
            AddMenuItems(*menu.addMenu(item.title), item.items, table);
        } else if (QAction* action = table.Action(item.id)) {
            menu.addAction(action);
        }
    }
}
