#pragma once

#include <QtGui/QTransform>

class CCardDoc;
class CImposition;
class QPainter;

// Draws the panels of a card onto a painter through the graphics layer:
// each panel on its background colour, clipped to its card, with its
// elements in list order. A panel's place and turn are in the transform
// alone; the elements' stored angles and rectangles are only read.
class CPanelPainter {
public:
    explicit CPanelPainter(CCardDoc& doc);

    // Panel p; canvasToDevice maps canvas units to the painter's device.
    void DrawPanel(QPainter& painter, int panel, const QTransform& canvasToDevice) const;
    // Every place of sheet 1 or 2 (as printed); sheetToDevice maps sheet units to the device.
    void DrawSheet(QPainter& painter, const CImposition& imposition, int sheet,
                   const QTransform& sheetToDevice) const;

private:
    CCardDoc& m_doc;
};
