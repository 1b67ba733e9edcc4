/*
 * A dock pane that holds three preferred sizes and uses the one for its place: floating, docked at
 * top or bottom, or docked at a side. Docking, floating and SetSizes lead to ApplySize, while
 * sizeHint makes the same choice for the layout. Create must come first, as it supplies the main
 * window that ApplySize relies on.
 */
#include "platform/ui/DockingPaneBar.h"

#include <QtGui/QCloseEvent>
#include <QtWidgets/QMainWindow>

CDockingPaneBar::CDockingPaneBar()
{
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    connect(this, &QDockWidget::dockLocationChanged, this, [this] { ApplySize(); });
    connect(this, &QDockWidget::topLevelChanged, this, [this] { ApplySize(); });
}

CDockingPaneBar::~CDockingPaneBar() = default;

bool CDockingPaneBar::Create(const QString& title, QMainWindow& frame, int id)
{
    m_pFrame = &frame;
    setParent(&frame);
    setWindowTitle(title);
    // QMainWindow's saveState and restoreState know a dock by its object name, so the id must be
    // unique and stay the same between runs.
    setObjectName(QStringLiteral("Pane%1").arg(id));
    return true;
}

void CDockingPaneBar::SetSizes(QSize horizontal, QSize vertical, QSize floating)
{
    m_szHorz = horizontal;
    m_szVert = vertical;
    m_szFloat = floating;
    ApplySize();
}

QSize CDockingPaneBar::sizeHint() const
{
    if (isFloating()) return m_szFloat;
    if (m_pFrame != nullptr) {
        const Qt::DockWidgetArea area = m_pFrame->dockWidgetArea(const_cast<CDockingPaneBar*>(this));
        if (area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea) return m_szHorz;
    }
    return m_szVert;
}

void CDockingPaneBar::OnCloseBar()
{
    hide();
}

void CDockingPaneBar::closeEvent(QCloseEvent* event)
{
    // Ignoring the event leaves the closing to OnCloseBar, which hides the pane.
    event->ignore();
    OnCloseBar();
}

void CDockingPaneBar::ApplySize()
{
    if (m_pFrame == nullptr || m_szVert.isEmpty()) return;
    if (isFloating()) {
        resize(m_szFloat);
        return;
    }
    const Qt::DockWidgetArea area = m_pFrame->dockWidgetArea(this);
    if (area == Qt::NoDockWidgetArea) return;
    const bool horizontal = area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea;
    // Only the size across the dock area is set: 300 by 120 at the bottom asks for height 120.
    if (horizontal)
        m_pFrame->resizeDocks({this}, {m_szHorz.height()}, Qt::Vertical);
    else
        m_pFrame->resizeDocks({this}, {m_szVert.width()}, Qt::Horizontal);
}
