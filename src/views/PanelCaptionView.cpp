/*
 * Paints the name of the current panel on one line, centred at the top of a white widget; each
 * document update copies the panel and layout from the document and schedules a repaint.
 */
#include "views/PanelCaptionView.h"

#include "document/CardDoc.h"

#include <QtGui/QPainter>

CPanelCaptionView::CPanelCaptionView(CCardDoc& document, QWidget* parent)
    : CView(document, parent), m_doc(document)
{
    // Qt no longer clears the background, so paintEvent must fill the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CPanelCaptionView::~CPanelCaptionView() = default;

void CPanelCaptionView::SetPanel(int panel, int layout)
{
    m_nPanel = panel;
    m_nLayout = layout;
    update();
}

void CPanelCaptionView::OnUpdate(CView*, long, const void*)
{
    SetPanel(m_doc.m_nCurrentPanel, m_doc.m_nLayout);
}

void CPanelCaptionView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(rect(), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                     CFoldLayouts::PanelName(m_nLayout, m_nPanel));
}
