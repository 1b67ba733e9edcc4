#include "views/PanelCaptionView.h"

#include <QtGui/QPainter>

CPanelCaptionView::CPanelCaptionView(CDocument& document, QWidget* parent) : CView(document, parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CPanelCaptionView::~CPanelCaptionView() = default;

QString CPanelCaptionView::PanelName(int panel)
{
    switch (panel) {
    case 1:
        return tr("Front");
    case 2:
        return tr("Inside 1");
    case 3:
        return tr("Inside 2");
    case 4:
        return tr("Back");
    default:
        return {};
    }
}

QString CPanelCaptionView::PanelName(int panel, bool flatCard)
{
    return flatCard && panel == 2 ? PanelName(4) : PanelName(panel);
}

void CPanelCaptionView::SetPanel(int panel, bool flatCard)
{
    m_nPanel = panel;
    m_bFlatCard = flatCard;
    update();
}

void CPanelCaptionView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(rect(), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                     PanelName(m_nPanel, m_bFlatCard));
}
