/*
 * Paints its whole rectangle in the colour kept at construction; the focus policy passed in
 * decides how it can take the focus.
 */
#include "app/PlaceholderView.h"

#include <QtGui/QPainter>

CPlaceholderView::CPlaceholderView(CDocument& document, const QColor& color, Qt::FocusPolicy focus,
                                   QWidget* parent)
    : CView(document, parent), m_color(color)
{
    setFocusPolicy(focus);
}

CPlaceholderView::~CPlaceholderView() = default;

void CPlaceholderView::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), m_color);
}
