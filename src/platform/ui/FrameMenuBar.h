#pragma once

#include "platform/ui/MenuItem.h"

#include <QtWidgets/QMenuBar>

class CCommandRouter;
class CCommandTable;
class QMainWindow;

// The main frame's menu bar, built from a menu layout over the command
// table. Each menu runs the update handlers before it opens. Keyboard
// access (Alt and the mnemonics) is Qt's own.
class CFrameMenuBar : public QMenuBar {
    Q_OBJECT
public:
    CFrameMenuBar();
    ~CFrameMenuBar() override;

    // Becomes frame's menu bar; id names it for the saved bar state.
    bool Create(QMainWindow& frame, int id);
    // Replaces the menus: each top-level entry is a popup.
    void LoadMenu(const QList<CMenuItem>& menus, const CCommandTable& table, CCommandRouter& router);
};
