/*
 * Turns a menu layout into Qt menus and greys out submenus that have nothing usable in them; both
 * functions recurse through nested submenus.
 */
#include "platform/ui/MenuItem.h"

#include "platform/ui/CommandTable.h"

#include <QtGui/QAction>

#include <QtWidgets/QMenu>

#include <algorithm>

void AddMenuItems(QMenu& menu, const QList<CMenuItem>& items, const CCommandTable& table)
{
    for (const CMenuItem& item : items) {
        if (item.IsSeparator()) {
            menu.addSeparator();
        } else if (item.IsPopup()) {
            AddMenuItems(*menu.addMenu(item.title), item.items, table);
        } else if (QAction* action = table.Action(item.id)) {
            // An id for which the table gives no action does not get here and leaves no entry.
            menu.addAction(action);
        }
    }
}

void UpdateSubmenuStates(QMenu& menu)
{
    for (QAction* action : menu.actions()) {
        QMenu* sub = action->menu();
        if (sub == nullptr) continue;
        // Inner menus go first, because the check below reads the enabled flags this call sets.
        UpdateSubmenuStates(*sub);
        const QList<QAction*> items = sub->actions();
        action->setEnabled(std::any_of(items.begin(), items.end(), [](const QAction* item) {
            return !item->isSeparator() && item->isVisible() && item->isEnabled();
        }));
    }
}
