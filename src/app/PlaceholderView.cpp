#include "app/PlaceholderView.h"

#include <QtGui/QPainter>

CPlaceholderView::CPlaceholderView(CDocument& document, const QColor& color, QWidget* parent)
    : CView(document, parent), m_color(color)
{
    setFocusPolicy(Qt::ClickFocus);
}

CPlaceholderView::~CPlaceholderView() = default;

void CPlaceholderView::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), m_color); }
