#pragma once

// Cards and probes shared by the printing and picture tests.

#include "document/CardDoc.h"

#include <QtCore/QByteArray>
#include <QtCore/QPoint>
#include <QtCore/QPointF>
#include <QtCore/QString>
#include <QtGui/QImage>

#include <memory>
#include <vector>

namespace OutputTest {

// Each panel's own background colour, and the marker colour.
QRgb PanelColor(int panel);
inline constexpr QRgb kMarkerColor = 0xFF000000u;

// The marker: a small black rectangle near the panel's top-left corner,
// card coordinates (10, 10)-(50, 30), so its centre shows where and how a
// panel was turned.
inline constexpr QPointF kMarkerCentre{30, 20};

// A card cut from a letter sheet in layout, each panel on its colour with a marker.
std::unique_ptr<CCardDoc> MarkedCard(int layout);
// The same with a busy mix of elements (shapes, text, turns, shadows) on every panel.
void AddBusyElements(CCardDoc& doc);

// The card as its file keeps it.
QByteArray SavedBytes(CCardDoc& doc);

// The card printed through Qt's print system to the PDF file pdf (its
// sheet, every page) and read back with pdftoppm as a picture a page at dpi;
// info, when given, gets what pdfinfo says of the file.
std::vector<QImage> PrintToPdf(CCardDoc& doc, const QString& pdf, int dpi, QString* info = nullptr);
// Runs a program to its end and gives what it wrote.
QString Run(const QString& program, const QStringList& arguments);

// How a panel lies in a cell, as the tests state it.
enum class Turn { None, Clockwise, CounterClockwise, Half };
struct Place {
    int panel;
    int x;
    int y;
    Turn turn;
};
// Where a card point (card coordinates, corner at 0, 0) of a panel placed at place lands.
QPointF Landing(const Place& place, QPointF cardPoint, int cardWidth, int cardHeight);
// The cell's size: the card, on its side for quarter turns.
QSize CellSize(Turn turn, int cardWidth, int cardHeight);

// The colour of a pixel matches within tolerance per channel.
bool Near(QRgb pixel, QRgb expected, int tolerance = 40);
// Checks, at scale pixels per unit, the panel colour at the cell's centre and
// the marker at its landing for every place.
void ExpectPlaces(const QImage& image, const std::vector<Place>& places, int cardWidth, int cardHeight,
                  double scale);

} // namespace OutputTest
