/*
 * Looks commands up in one map by id, where running a command needs a handler but updating its
 * state needs just an entry.
 */
#include "platform/ui/CmdTarget.h"

#include "platform/ui/CmdUI.h"

CCmdTarget::~CCmdTarget() = default;

void CCmdTarget::OnCommand(int id, Handler handler, UpdateHandler update)
{
    m_commands[id] = Entry{std::move(handler), std::move(update)};
}

// Keeps a handler already bound. For a new id the entry has no handler, so OnCmdMsg returns false
// and the command can travel on.
void CCmdTarget::OnUpdateCommand(int id, UpdateHandler update)
{
    m_commands[id].update = std::move(update);
}

bool CCmdTarget::OnCmdMsg(int id)
{
    const auto it = m_commands.find(id);
    if (it == m_commands.end() || !it->second.handler) return false;
    it->second.handler();
    return true;
}

bool CCmdTarget::OnUpdateCmdUI(CCmdUI& ui)
{
    const auto it = m_commands.find(ui.m_nID);
    if (it == m_commands.end()) return false;
    if (it->second.update) {
        it->second.update(ui);
    } else {
        ui.Enable(true);
    }
    return true;
}

bool CCmdTarget::HandlesCommand(int id) const
{
    const auto it = m_commands.find(id);
    return it != m_commands.end() && it->second.handler;
}
