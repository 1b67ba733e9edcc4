/*
 * Lays out up to six child panes in a grid and paints the frame and gaps around them. SetPane
 * fills a place and takes the pane over. SetColumnInfo and SetRowInfo fix the size of the panes
 * present at that moment, so they must follow SetPane. The layout's margin and spacing leave
 * uncovered the pixels that paintEvent colours.
 */
#include "app/ThinSplitterWnd.h"

#include <QtGui/QPainter>
#include <QtWidgets/QGridLayout>

CThinSplitterWnd::CThinSplitterWnd(QWidget* parent) : QWidget(parent), m_pGrid(new QGridLayout(this))
{
    m_pGrid->setContentsMargins(1, 1, 1, 1);
    m_pGrid->setSpacing(1);
    m_pGrid->setColumnStretch(2, 1);
    m_pGrid->setRowStretch(1, 1);
}

CThinSplitterWnd::~CThinSplitterWnd() = default;

void CThinSplitterWnd::SetPane(int row, int column, QWidget* pane)
{
    // Deleting the former pane also takes it out of the layout; an empty place holds null, which
    // delete ignores.
    delete m_panes[row][column];
    m_panes[row][column] = pane;
    m_pGrid->addWidget(pane, row, column);
}

QWidget* CThinSplitterWnd::GetPane(int row, int column) const
{
    if (row < 0 || row >= ROWS || column < 0 || column >= COLUMNS) return nullptr;
    return m_panes[row][column];
}

void CThinSplitterWnd::SetColumnInfo(int column, int width)
{
    for (int row = 0; row < ROWS; ++row) {
        if (m_panes[row][column] != nullptr) m_panes[row][column]->setFixedWidth(width);
    }
}

void CThinSplitterWnd::SetRowInfo(int row, int height)
{
    for (int column = 0; column < COLUMNS; ++column) {
        if (m_panes[row][column] != nullptr) m_panes[row][column]->setFixedHeight(height);
    }
}

void CThinSplitterWnd::paintEvent(QPaintEvent*)
{
    // A sunken one-pixel frame; the gaps between the panes show the shadow colour.
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, palette().color(QPalette::Mid));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}
