/*
 * Copies recorded command state to an action, leaving its check and text alone when neither was
 * set.
 */
#include "platform/ui/CmdUI.h"

#include <QtGui/QAction>

void CCmdUI::Apply(QAction& action) const
{
    action.setEnabled(m_bEnabled);
    if (m_nCheck) {
        action.setCheckable(true);
        action.setChecked(*m_nCheck != 0);
    }
    if (m_strText) action.setText(*m_strText);
    action.setVisible(m_bVisible);
}
