/*
 * Keeps the status bar's labels in m_panes, where a pane's position is the index the other methods
 * take. SetIndicators builds the list, SetPaneInfo then adjusts a pane's id, style and width, and
 * the text and rectangle methods go through its label. An index out of range is ignored by the
 * setters and gives an empty result from the getters.
 */
#include "platform/ui/FrameStatusBar.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMainWindow>

CFrameStatusBar::CFrameStatusBar() = default;

CFrameStatusBar::~CFrameStatusBar() = default;

bool CFrameStatusBar::Create(QMainWindow& frame, int id)
{
    setObjectName(QStringLiteral("StatusBar%1").arg(id));
    frame.setStatusBar(this);
    return true;
}

bool CFrameStatusBar::SetIndicators(const QList<int>& ids)
{
    // Deleting a label also takes it out of the bar's layout, so the panes can be rebuilt from
    // nothing.
    for (const Pane& pane : m_panes)
        delete pane.label;
    m_panes.clear();
    for (int i = 0; i < ids.size(); ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Pane%1").arg(i));
        if (i == 0) {
            label->setText(IdleMessage());
            label->setIndent(3);
            // Stretch 1 against the permanent panes' default of 0 gives pane 0 the spare width.
            addWidget(label, 1);
        } else {
            label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
            label->setAlignment(Qt::AlignCenter);
            addPermanentWidget(label);
        }
        m_panes.append(Pane{ids[i], i == 0 ? SBPS_STRETCH | SBPS_NOBORDERS : SBPS_NORMAL, label});
    }
    return true;
}

void CFrameStatusBar::SetPaneInfo(int index, int id, unsigned style, int width)
{
    if (index < 0 || index >= m_panes.size()) return;
    Pane& pane = m_panes[index];
    pane.id = id;
    pane.style = style;
    pane.label->setEnabled((style & SBPS_DISABLED) == 0);
    // A stretching pane ignores width, since a fixed width would stop it from growing.
    if ((style & SBPS_STRETCH) == 0) pane.label->setFixedWidth(width);
}

void CFrameStatusBar::SetPaneText(int index, const QString& text, bool update)
{
    if (index < 0 || index >= m_panes.size()) return;
    m_panes[index].label->setText(text);
    // repaint() draws at once, so progress text shows even while the caller keeps the event loop
    // waiting.
    if (update) m_panes[index].label->repaint();
}

QString CFrameStatusBar::GetPaneText(int index) const
{
    return index >= 0 && index < m_panes.size() ? m_panes[index].label->text() : QString();
}

QRect CFrameStatusBar::GetItemRect(int index) const
{
    if (index < 0 || index >= m_panes.size()) return {};
    const QLabel* label = m_panes[index].label;
    return QRect(label->mapTo(this, QPoint(0, 0)), label->size());
}

int CFrameStatusBar::CommandToIndex(int id) const
{
    for (int i = 0; i < m_panes.size(); ++i) {
        // Where two panes share an id, the first one is found.
        if (m_panes[i].id == id) return i;
    }
    return -1;
}

QString CFrameStatusBar::IdleMessage()
{
    return QCoreApplication::translate("CFrameStatusBar", "Ready");
}
