/*
 * Walks a chain of targets for a command id, either to run the command or to work out the state of
 * its action. A triggered action of the table enters through Execute, and a handled command ends
 * in a refresh of the whole table. The chain is asked for anew for each run and each refresh.
 */
#include "platform/ui/CommandRouter.h"

#include "platform/ui/CmdTarget.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/CommandTable.h"

#include <QtGui/QAction>

CCommandRouter::CCommandRouter(CCommandTable& table, Chain chain, QObject* parent)
    : QObject(parent), m_table(table), m_chain(std::move(chain))
{
    connect(&m_table, &CCommandTable::Triggered, this, [this](int id) { Execute(id); });
}

CCommandRouter::~CCommandRouter() = default;

bool CCommandRouter::Execute(int id)
{
    emit Executing(id);
    bool handled = false;
    for (CCmdTarget* target : m_chain()) {
        if (target != nullptr && target->OnCmdMsg(id)) {
            handled = true;
            break;
        }
    }
    // UpdateAll fetches the chain again, as the command may have changed which targets are in it.
    if (handled) UpdateAll();
    return handled;
}

void CCommandRouter::UpdateAll()
{
    // One chain serves the whole pass, so an update handler must not destroy a target in it.
    const std::vector<CCmdTarget*> chain = m_chain();
    for (const int id : m_table.Ids())
        UpdateAlong(id, chain);
}

void CCommandRouter::Update(int id)
{
    UpdateAlong(id, m_chain());
}

void CCommandRouter::UpdateAlong(int id, const std::vector<CCmdTarget*>& chain)
{
    QAction* action = m_table.Action(id);
    if (action == nullptr) return;
    CCmdUI ui(id);
    bool answered = false;
    for (CCmdTarget* target : chain) {
        if (target != nullptr && target->OnUpdateCmdUI(ui)) {
            answered = true;
            break;
        }
    }
    if (!answered) {
        // Nobody handles it (the last card closed): not shown pressed either.
        ui.Enable(false);
        if (action->isCheckable()) ui.SetCheck(0);
    }
    ui.Apply(*action);
}
