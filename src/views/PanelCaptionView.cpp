#include "views/PanelCaptionView.h"

#include <QtGui/QPainter>

CPanelCaptionView::CPanelCaptionView(CDocument& document, QWidget* parent) : CView(document, parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CPanelCaptionView::~CPanelCaptionView() = default;

void CPanelCaptionView::SetPanel(int panel, int layout)
{
    m_nPanel = panel;
    m_nLayout = layout;
    update();
}

void CPanelCaptionView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(rect(), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                     CFoldLayouts::PanelName(m_nLayout, m_nPanel));
}
