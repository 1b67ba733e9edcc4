/*
 * Shows a progress bar inside a status bar pane, to the right of a short text. Create makes the
 * bar hidden; the first step or position shows it and saves the text of a pane other than 0, and
 * Clear hides it and writes a text back. An event filter on the status bar keeps the bar in place
 * when the layout changes.
 */
#include "app/StatusProgressCtrl.h"

#include "platform/ui/FrameStatusBar.h"

#include <QtCore/QEvent>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QProgressBar>

CStatusProgressCtrl::CStatusProgressCtrl() = default;

CStatusProgressCtrl::~CStatusProgressCtrl()
{
    Clear();
    delete m_pBar.data();
}

bool CStatusProgressCtrl::Create(CFrameStatusBar& statusBar, int paneIndex, int lower, int upper, int step,
                                 int widthPercent, const QString& paneText)
{
    m_nPaneIndex = paneIndex;
    m_nWidthPercent = widthPercent;
    m_strPaneText = paneText;
    m_nStep = step;
    // Forgets the previous bar's place, so the new one gets its geometry even if the pane has not
    // moved.
    m_rcPlaced = QRect();
    delete m_pBar.data();
    m_pBar = new QProgressBar(&statusBar);
    m_pBar->setObjectName(QStringLiteral("StatusProgress"));
    m_pBar->setRange(lower, upper);
    m_pBar->setValue(lower);
    m_pBar->setTextVisible(false);
    m_pBar->hide();
    statusBar.installEventFilter(this);
    return true;
}

void CStatusProgressCtrl::SetRange(int lower, int upper)
{
    if (HasWindow()) m_pBar->setRange(lower, upper);
}

void CStatusProgressCtrl::SetStep(int step)
{
    m_nStep = step;
}

void CStatusProgressCtrl::SetPos(int pos)
{
    if (!HasWindow()) return;
    Show();
    m_pBar->setValue(pos);
}

void CStatusProgressCtrl::StepIt()
{
    if (!HasWindow()) return;
    Show();
    // Stepping past the end starts again from the beginning.
    int next = m_pBar->value() + m_nStep;
    // With range 0 to 6 and step 1, a step from 6 gives 7 and wraps to 0 + (7 - 6) = 1, not to 0.
    if (next > m_pBar->maximum()) next = m_pBar->minimum() + (next - m_pBar->maximum());
    m_pBar->setValue(next);
}

void CStatusProgressCtrl::Clear()
{
    if (!HasWindow()) return;
    m_pBar->hide();
    CFrameStatusBar* statusBar = qobject_cast<CFrameStatusBar*>(m_pBar->parentWidget());
    if (statusBar == nullptr) return;
    // Pane 0 returns to the idle message, which is why Show saves no text for it.
    const QString text = m_nPaneIndex == 0 ? CFrameStatusBar::IdleMessage() : m_strRestoreText;
    statusBar->SetPaneText(m_nPaneIndex, text + QLatin1Char(' '), true);
}

bool CStatusProgressCtrl::Reposition()
{
    if (!HasWindow()) return false;
    CFrameStatusBar* statusBar = qobject_cast<CFrameStatusBar*>(m_pBar->parentWidget());
    if (statusBar == nullptr) return false;
    // While the bar is hidden the pane keeps its own text, even when a resize leads here.
    if (m_pBar->isVisible()) statusBar->SetPaneText(m_nPaneIndex, m_strPaneText, true);

    const QFontMetrics metrics(statusBar->font());
    QRect r = statusBar->GetItemRect(m_nPaneIndex);
    int left = r.left();
    int right = r.left() + r.width(); // exclusive, as the layout formulas count
    if (!m_strPaneText.isEmpty()) {
        left += metrics.horizontalAdvance(m_strPaneText) + 4 * metrics.horizontalAdvance(QLatin1Char(' '));
    }
    // The percentage applies to the room left after the text: with left 100, right 400 and 50
    // percent, right becomes 400 - 150 = 250.
    right -= (100 - m_nWidthPercent) * (right - left) / 100;
    // A text wider than the pane leaves a bar of zero width, not a negative one.
    if (right < left) right = left;
    // A pane 20 high gives an inset of 2 and a bar 16 high.
    const int inset = r.height() / 10;
    r = QRect(left, r.top() + inset, right - left, r.height() - 2 * inset);
    if (r != m_rcPlaced) {
        m_pBar->setGeometry(r);
        m_rcPlaced = r;
    }
    return true;
}

bool CStatusProgressCtrl::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (HasWindow() && watched == m_pBar->parentWidget() &&
        (type == QEvent::Resize || type == QEvent::LayoutRequest || type == QEvent::Show)) {
        Reposition();
    }
    return QObject::eventFilter(watched, event);
}

void CStatusProgressCtrl::Show()
{
    // The text is saved only on the change from hidden to shown; later the pane holds the progress
    // text, and saving that would lose the original.
    if (m_pBar->isHidden()) {
        CFrameStatusBar* statusBar = qobject_cast<CFrameStatusBar*>(m_pBar->parentWidget());
        if (statusBar != nullptr && m_nPaneIndex != 0)
            m_strRestoreText = statusBar->GetPaneText(m_nPaneIndex);
        m_pBar->show();
        m_pBar->raise();
    }
    Reposition();
}
