/*
 * Builds sample cards and checks where their panels come out on a finished sheet. MarkedCard gives
 * every panel its own colour and an off-centre marker; ExpectPlaces then takes the expected
 * places, finds each cell's centre through CellSize and the marker through Landing, and compares
 * the pixels with Near. The colour tells which panel lies in a cell and the marker tells how it
 * was turned. PrintToPdf supplies pictures for such checks by printing to a file and running
 * external tools on it.
 */
#include "OutputCards.h"

#include "elements/EllipseElement.h"
#include "elements/RectElement.h"
#include "elements/StarElement.h"
#include "elements/TextElement.h"
#include "output/CardPrinter.h"
#include "platform/core/Archive.h"
#include "support/StoredBytes.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtPrintSupport/QPrinter>

#include <gtest/gtest.h>

#include <array>

namespace OutputTest {

namespace {

// Elements are stored in canvas coordinates, which start a margin outside the card, so card point
// (10, 10) is stored as (kMargin + 10, kMargin + 10).
constexpr int kMargin = CCardDoc::CANVAS_MARGIN;

std::unique_ptr<CCardElement> SolidRect(int panel, QRect cardArea, QRgb colour)
{
    // Adds width and height instead of using QRect::right() and bottom(), which lie one short. The
    // marker QRect(10, 10, 40, 20) thus spans (10, 10) to (50, 30), and its centre is
    // kMarkerCentre, (30, 20).
    auto rect = std::make_unique<CRectElement>(
        CPoint(kMargin + cardArea.left(), kMargin + cardArea.top()),
        CPoint(kMargin + cardArea.left() + cardArea.width(), kMargin + cardArea.top() + cardArea.height()));
    rect->m_nPanel = panel;
    rect->m_nFillStyle = 1;
    rect->m_bNoFill = 0;
    rect->m_nLineWidth = 0;
    rect->m_fillColor1 = colour;
    return rect;
}

} // namespace

QRgb PanelColor(int panel)
{
    static constexpr std::array<QRgb, 4> colours = {0xFFE02020u, 0xFF20B020u, 0xFF2040E0u, 0xFFE0C000u};
    // Panels count from 1 and the index is not checked, so panel must be 1 to 4.
    return colours[std::size_t(panel - 1)];
}

std::unique_ptr<CCardDoc> MarkedCard(int layout)
{
    auto doc = std::make_unique<CCardDoc>();
    // A letter sheet of 8.5 x 11 inches at 100 units per inch. The tall quarter fold, for example,
    // gives a card of 425 x 550.
    const CSize card = CCardDoc::CardFromSheet(CSize(850, 1100), layout);
    doc->SetCardSize(card.cx, card.cy);
    doc->m_nLayout = layout;
    // Fills every panel even where the layout shows fewer, such as layout 4, whose expected
    // pictures hold only panels 1 and 2.
    for (int panel = 1; panel <= CCardDoc::PANEL_COUNT; ++panel) {
        doc->m_panelColors[std::size_t(panel - 1)] = PanelColor(panel);
        doc->m_elements.push_back(SolidRect(panel, QRect(10, 10, 40, 20), kMarkerColor));
    }
    return doc;
}

void AddBusyElements(CCardDoc& doc)
{
    const int w = doc.m_nCardWidth;
    const int h = doc.m_nCardHeight;
    for (int panel = 1; panel <= doc.PanelCount(); ++panel) {
        for (int i = 0; i < 12; ++i) {
            // Positions come from fixed arithmetic, so each run builds the same card. Width and
            // height must be above 80, or the remainder has no valid divisor. With w = 425,
            // element 10 lands at 370 % 345 = 25 from the card's left edge.
            const int x = kMargin + (i * 37) % (w - 80);
            const int y = kMargin + (i * 53) % (h - 80);
            std::unique_ptr<CCardElement> e;
            switch (i % 4) {
            case 0:
                e = std::make_unique<CEllipseElement>(CPoint(x, y), CPoint(x + 70, y + 50));
                // Elements 0, 4 and 8 come here and get styles 12, 16 and 20.
                e->m_nFillStyle = 12 + i % 12;
                break;
            case 1:
                e = std::make_unique<CStarElement>(CPoint(x, y), CPoint(x + 80, y + 80));
                e->m_bShadow = 1;
                break;
            case 2: {
                auto text = std::make_unique<CTextElement>(CPoint(x, y), CPoint(x + 200, y + 60));
                text->m_strText = QStringLiteral("Happy birthday %1").arg(i);
                e = std::move(text);
                break;
            }
            default:
                e = std::make_unique<CRectElement>(CPoint(x, y), CPoint(x + 60, y + 90));
                // Elements 3, 7 and 11 come here and get styles 5, 9 and 13.
                e->m_nFillStyle = 2 + i % 20;
                break;
            }
            e->m_nPanel = panel;
            e->m_nAngle = (i * 25) % 360;
            // Falls from 255 to 167 at i = 11. More than 32 elements a panel would take the value
            // below zero and wrap it in the cast.
            e->m_nOpacity = std::uint8_t(255 - i * 8);
            doc.m_elements.push_back(std::move(e));
        }
    }
}

QByteArray SavedBytes(CCardDoc& doc)
{
    return StoredBytes(doc);
}

QPointF Landing(const Place& place, QPointF p, int w, int h)
{
    // For a 425 x 550 card placed at (0, 0), the marker centre (30, 20) lands at (530, 30)
    // clockwise, (20, 395) counter-clockwise and (395, 530) for a half turn, so the four turns can
    // be told apart.
    switch (place.turn) {
    case Turn::Clockwise:
        return {place.x + h - p.y(), place.y + p.x()};
    case Turn::CounterClockwise:
        return {place.x + p.y(), place.y + w - p.x()};
    case Turn::Half:
        return {place.x + w - p.x(), place.y + h - p.y()};
    case Turn::None:
        break;
    }
    return {place.x + p.x(), place.y + p.y()};
}

QSize CellSize(Turn turn, int w, int h)
{
    return turn == Turn::Clockwise || turn == Turn::CounterClockwise ? QSize(h, w) : QSize(w, h);
}

bool Near(QRgb pixel, QRgb expected, int tolerance)
{
    // Alpha is left out of the comparison.
    return std::abs(qRed(pixel) - qRed(expected)) <= tolerance &&
           std::abs(qGreen(pixel) - qGreen(expected)) <= tolerance &&
           std::abs(qBlue(pixel) - qBlue(expected)) <= tolerance;
}

void ExpectPlaces(const QImage& image, const std::vector<Place>& places, int w, int h, double scale)
{
    for (const Place& place : places) {
        SCOPED_TRACE(testing::Message()
                     << "panel " << place.panel << " at (" << place.x << ", " << place.y << ")");
        const QSize cell = CellSize(place.turn, w, h);
        // The conversion to int cuts the fraction: a 425 wide cell at 0 is probed at 212. The
        // marker stays near a corner, so it does not cover this point.
        const QPoint centre((place.x + cell.width() / 2.0) * scale, (place.y + cell.height() / 2.0) * scale);
        EXPECT_TRUE(Near(image.pixel(centre), PanelColor(place.panel)))
            << std::hex << image.pixel(centre) << " at " << std::dec << centre.x() << ", " << centre.y();
        const QPointF marker = Landing(place, kMarkerCentre, w, h) * scale;
        EXPECT_TRUE(Near(image.pixel(marker.toPoint()), kMarkerColor))
            << std::hex << image.pixel(marker.toPoint()) << " at " << std::dec << marker.x() << ", "
            << marker.y();
    }
}

std::vector<QImage> PrintToPdf(CCardDoc& doc, const QString& pdf, int dpi, QString* info)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    CCardPrinter cardPrinter(doc);
    cardPrinter.SetUpPrinter(printer);
    EXPECT_TRUE(cardPrinter.Print(printer));
    if (info != nullptr) *info = Run(QStringLiteral("pdfinfo"), {pdf});
    const QFileInfo file(pdf);
    const QString stem = file.completeBaseName() + QStringLiteral("-page");
    // pdftoppm writes one numbered picture per page beside the PDF: card.pdf gives card-page-1.png
    // and so on. Sorting by name gives page order, because the numbers are padded to equal length.
    // Pictures already there under the same stem would be read as well, so each call needs its own
    // folder or file name.
    Run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), pdf, file.dir().filePath(stem)});
    std::vector<QImage> pages;
    for (const QString& name :
         file.dir().entryList({stem + QStringLiteral("-*.png")}, QDir::Files, QDir::Name))
        pages.emplace_back(file.dir().filePath(name));
    return pages;
}

QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Also false when the program could not be started. EXPECT is used because ASSERT works only
    // in functions that return void.
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace OutputTest
