#pragma once

// Reading page documents back with poppler's tools, and making test pictures.

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QImage>

struct PdfInfo {
    int pages = 0;
    QList<QSizeF> pageSizes;       // points, one per page
    QList<int> rotations;          // degrees, one per page
    QMap<QString, QString> fields; // Title, Author, Creator, ... as pdfinfo names them
};

// pdfinfo of the file; pages stays 0 when it is not a readable document.
PdfInfo ReadPdfInfo(const QString& file);
// Page (from 1) rendered at dpi.
QImage RenderPdfPage(const QString& file, int page, int dpi);
// Writes a 24-bit picture of one colour as PNG or JPEG (by the name's extension).
void WritePicture(const QString& file, int width, int height, const QColor& colour);
// Whether the colours differ by at most tolerance in each channel.
bool SameColour(const QColor& a, const QColor& b, int tolerance = 8);
