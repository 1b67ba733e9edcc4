/*
 * Paints a card's panels through a transform that the caller supplies, so one routine serves any
 * device and any place on a sheet. DrawSheet goes through the places of an imposition and hands
 * each to DrawPanel, which restores the painter's state afterwards so that panels cannot affect
 * one another.
 */
#include "output/PanelPainter.h"

#include "document/CardDoc.h"
#include "output/Imposition.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/SolidBrush.h"

#include <QtGui/QPainter>

using namespace Gdiplus;

CPanelPainter::CPanelPainter(CCardDoc& doc) : m_doc(doc) {}

void CPanelPainter::DrawPanel(QPainter& painter, int panel, const QTransform& canvasToDevice) const
{
    if (panel < 1 || panel > CCardDoc::PANEL_COUNT) return;
    const RectF card(float(CCardDoc::CANVAS_MARGIN), float(CCardDoc::CANVAS_MARGIN),
                     float(m_doc.m_nCardWidth), float(m_doc.m_nCardHeight));
    painter.save();
    painter.setWorldTransform(canvasToDevice);
    // Set after the transform, so the rectangle is in canvas units. Intersecting keeps a clip the
    // caller has set, which is what lets a picture be drawn in bands.
    painter.setClipRect(QRectF(card.X, card.Y, card.Width, card.Height), Qt::IntersectClip);
    {
        Graphics g(&painter);
        const SolidBrush background{Color(m_doc.m_panelColors[std::size_t(panel - 1)])};
        g.FillRectangle(&background, card);
        // Only the elements that reach the clip (a band of a picture) are drawn.
        const QRectF shown = painter.clipBoundingRect();
        for (const auto& element : m_doc.m_elements) {
            if (element->m_nPanel != panel || !shown.intersects(element->GetExtent().ToQRect())) continue;
            element->Draw(&g, 1, 1, 0, 0, 0, 0, 0, 0);
        }
    }
    painter.restore();
}

void CPanelPainter::DrawSheet(QPainter& painter, const CImposition& imposition, int sheet,
                              const QTransform& sheetToDevice) const
{
    // Qt applies the left transform first: canvas to sheet, then sheet to device.
    for (const PanelPlace& place : imposition.Places(sheet))
        DrawPanel(painter, place.panel, imposition.CanvasToSheet(place) * sheetToDevice);
}
