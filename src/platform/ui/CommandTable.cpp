/*
 * Keeps one QAction per id in an ordered map and turns its triggered signal into Triggered with
 * the id.
 */
#include "platform/ui/CommandTable.h"

#include <QtGui/QAction>

CCommandTable::CCommandTable(QObject* parent) : QObject(parent) {}

CCommandTable::~CCommandTable() = default;

QAction* CCommandTable::Add(const CCommandInfo& info)
{
    QAction* action = Action(info.id);
    // An id added again keeps its QAction, so widgets already showing it follow the new texts, and
    // triggered is not connected twice.
    if (action == nullptr) {
        action = new QAction(this);
        const int id = info.id;
        connect(action, &QAction::triggered, this, [this, id] { emit Triggered(id); });
    }
    action->setText(info.text);
    action->setStatusTip(info.prompt);
    // The tool tip is the bare command name: "&Open...", a tab and "Ctrl+O" become "Open".
    action->setToolTip(
        info.text.section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')).remove(QStringLiteral("...")));
    action->setShortcuts(info.shortcuts);
    action->setCheckable(info.checkable);
    action->setIcon(info.icon);
    action->setEnabled(false);
    m_entries[info.id] = Entry{info, action};
    return action;
}

QAction* CCommandTable::Action(int id) const
{
    const auto it = m_entries.find(id);
    return it == m_entries.end() ? nullptr : it->second.action;
}

// The pointer leads into the map, so adding the same id again changes what it shows.
const CCommandInfo* CCommandTable::Info(int id) const
{
    const auto it = m_entries.find(id);
    return it == m_entries.end() ? nullptr : &it->second.info;
}

QList<int> CCommandTable::Ids() const
{
    QList<int> ids;
    ids.reserve(int(m_entries.size()));
    for (const auto& [id, entry] : m_entries)
        ids.append(id);
    return ids;
}
