/*
 * Paints its whole area one flat grey.
 */
#include "views/CornerView.h"

#include <QtGui/QPainter>

CCornerView::CCornerView(CDocument& document, QWidget* parent) : CView(document, parent)
{
    // Qt then skips erasing the background, so paintEvent must cover every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CCornerView::~CCornerView() = default;

void CCornerView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(192, 192, 192));
}
