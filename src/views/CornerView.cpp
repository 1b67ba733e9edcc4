#include "views/CornerView.h"

#include <QtGui/QPainter>

CCornerView::CCornerView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CCornerView::~CCornerView() = default;

void CCornerView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(192, 192, 192));
}
