#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

class CCommandTable;
class QMenu;

// One entry of a menu layout: a command of the command table, a separator,
// or a submenu with its own entries.
struct CMenuItem {
    static CMenuItem Command(int id) { return CMenuItem{id, {}, {}}; }
    static CMenuItem Separator() { return CMenuItem{0, {}, {}}; }
    static CMenuItem Popup(const QString& title, QList<CMenuItem> items)
    {
        return CMenuItem{0, title, std::move(items)};
    }

    bool IsSeparator() const { return id == 0 && title.isEmpty(); }
    bool IsPopup() const { return !title.isEmpty(); }

    int id;
    QString title;
    QList<CMenuItem> items;
};

// Fills menu with items, each command as its shared action; every submenu
// made is a child of menu.
void AddMenuItems(QMenu& menu, const QList<CMenuItem>& items, const CCommandTable& table);
// Enables each submenu of menu exactly while one of its commands is enabled.
void UpdateSubmenuStates(QMenu& menu);
