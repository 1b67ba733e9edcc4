#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtGui/QIcon>
#include <QtGui/QKeySequence>

#include <map>

class QAction;

// One command of the program: its id, the text of its menu item (with its
// '&' mnemonic, and after a tab the key that a view handles itself), the
// prompt shown in the status bar, its shortcuts (the first is shown), and
// whether its items carry a check mark.
struct CCommandInfo {
    int id = 0;
    QString text;
    QString prompt;
    QList<QKeySequence> shortcuts;
    bool checkable = false;
    QIcon icon;
};

// The program's command table: one QAction per command id, shared by the
// menus, toolbars and pop-up menus. Triggering an action emits Triggered
// with its id; the command router takes it from there.
class CCommandTable : public QObject {
    Q_OBJECT
public:
    explicit CCommandTable(QObject* parent = nullptr);
    ~CCommandTable() override;

    // Adds the command; its action starts disabled (the router enables what
    // some target handles). An id added twice replaces the earlier entry.
    QAction* Add(const CCommandInfo& info);
    // The action of id, or null.
    QAction* Action(int id) const;
    const CCommandInfo* Info(int id) const;
    // Every id, ascending.
    QList<int> Ids() const;

signals:
    void Triggered(int id);

private:
    struct Entry {
        CCommandInfo info;
        QAction* action;
    };
    std::map<int, Entry> m_entries;
};
