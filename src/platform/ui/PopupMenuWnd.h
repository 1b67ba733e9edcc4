#pragma once

#include "platform/ui/MenuItem.h"

#include <QtWidgets/QMenu>

class CCommandRouter;
class CCommandTable;

// A context menu over the command table, made with new: it runs the update
// handlers before it shows, the chosen command goes the usual route (which
// starts at the active view, its owner), and it frees itself once closed.
class CPopupMenuWnd : public QMenu {
    Q_OBJECT
public:
    CPopupMenuWnd();
    ~CPopupMenuWnd() override;

    bool LoadMenu(QWidget& owner, const QList<CMenuItem>& items, const CCommandTable& table,
                  CCommandRouter& router);
    void ShowAt(const QPoint& screenPoint);
};
