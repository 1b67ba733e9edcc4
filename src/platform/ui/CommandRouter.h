#pragma once

#include <QtCore/QObject>

#include <functional>
#include <vector>

class CCmdTarget;
class CCommandTable;

// Routes the command table's commands along a chain of targets, the first
// that handles a command running it: the active view, its document, the
// child frame, the main frame, the application. Update handlers run the
// same way; a command no target handles is disabled.
class CCommandRouter : public QObject {
    Q_OBJECT
public:
    // The targets in routing order; null entries are skipped.
    using Chain = std::function<std::vector<CCmdTarget*>()>;

    CCommandRouter(CCommandTable& table, Chain chain, QObject* parent = nullptr);
    ~CCommandRouter() override;

    // Runs id on the first target of the chain that handles it, then
    // refreshes every command's state. False when none handles it.
    bool Execute(int id);
    // Runs the update handlers of every command of the table.
    void UpdateAll();
    // Runs the update handler of one command.
    void Update(int id);

signals:
    // Before a command runs (from a menu, a toolbar or a key).
    void Executing(int id);

private:
    void UpdateAlong(int id, const std::vector<CCmdTarget*>& chain);

    CCommandTable& m_table;
    Chain m_chain;
};
