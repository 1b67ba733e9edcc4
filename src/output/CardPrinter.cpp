/*
 * Prints the card's sheets through Qt, with or without the print dialog, or into a preview. All
 * three ways set the printer to the card's sheet and end in Print, which runs one painter over the
 * sheets and leaves the drawing to PrintSheet; only the preview skips ConfirmPrinting. The
 * imposition is computed in the constructor, so a CCardPrinter must be made after the card's
 * layout and size are final and not kept across a change of them.
 */
#include "output/CardPrinter.h"

#include "document/CardDoc.h"
#include "output/PanelPainter.h"
#include "platform/core/Prompt.h"

#include <QtCore/QDir>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrintPreviewDialog>
#include <QtPrintSupport/QPrinter>

#include <algorithm>
#include <exception>

namespace {

// Sheet units per inch.
constexpr double kSheetUnitsPerInch = 100.0;

QString TwoSidedQuestion()
{
    return QStringLiteral(
        "The card is printed on both sides of the paper. When the first sheet is out, put it back into "
        "the printer with its blank side up for the second.\n\nPrint the card now?");
}

QString FlatQuestion()
{
    return QStringLiteral(
        "The front and the back of the card are printed on two sheets. Put the printed front back into "
        "the printer with its blank side up for the back, or print the back on a sheet of its own.\n\n"
        "Print the card now?");
}

QString PrintErrorText()
{
    return QStringLiteral("The card could not be printed.");
}

void ReportNotStarted(const QString& why)
{
    AfxMessageBox(PrintErrorText() + QStringLiteral("\n") + why, MB_OK | MB_ICONERROR);
}

// Why the printer cannot be reached before anything is asked: a named
// printer that is not there (Qt falls back to another quietly), or no
// printer at all (Qt falls back to a file without a name).
QString MissingPrinter(const QPrinter& printer, const QString& askedName)
{
    if (!askedName.isEmpty() && printer.printerName() != askedName)
        return QStringLiteral("There is no printer named \"%1\".").arg(askedName);
    if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty())
        return QStringLiteral("No printer is set up on this computer.");
    return {};
}

// Why printing on the printer did not start.
QString WhyNotStarted(const QPrinter& printer)
{
    // No name is passed, so only the lack of a printer is looked for; past this line a PDF format
    // means that a file name was set.
    if (const QString missing = MissingPrinter(printer, QString()); !missing.isEmpty()) return missing;
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return QStringLiteral("The file %1 cannot be written.")
            .arg(QDir::toNativeSeparators(printer.outputFileName()));
    if (printer.printerState() == QPrinter::Error)
        return QStringLiteral("The printer \"%1\" reports an error.").arg(printer.printerName());
    return QStringLiteral("The printer \"%1\" did not start printing.").arg(printer.printerName());
}

} // namespace

CCardPrinter::CCardPrinter(CCardDoc& doc)
    : m_doc(doc), m_imposition(doc.m_nLayout, doc.m_nCardWidth, doc.m_nCardHeight)
{
}

void CCardPrinter::SetUpPrinter(QPrinter& printer) const
{
    const CSize sheet = m_imposition.SheetSize();
    // The sheet is in hundredths of an inch: 850 x 1100 becomes 8.5 x 11. ExactMatch keeps Qt from
    // taking a nearly equal standard size instead.
    const QPageSize size(QSizeF(sheet.cx / kSheetUnitsPerInch, sheet.cy / kSheetUnitsPerInch),
                         QPageSize::Inch, QString(), QPageSize::ExactMatch);
    printer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF()));
    printer.setFullPage(true);
}

bool CCardPrinter::ConfirmPrinting() const
{
    switch (CFoldLayouts::Get(m_doc.m_nLayout).question) {
    case PrintQuestion::TwoSided:
        return AfxMessageBox(TwoSidedQuestion(), MB_YESNO | MB_ICONINFORMATION) != IDNO;
    case PrintQuestion::Flat:
        return AfxMessageBox(FlatQuestion(), MB_YESNO | MB_ICONINFORMATION) != IDNO;
    case PrintQuestion::None:
        break;
    }
    return true;
}

bool CCardPrinter::Print(QPrinter& printer)
{
    // A range counts only when a first page is set, and its end is cut to the sheets there are:
    // pages 2-5 of a two-sheet card print sheet 2 alone.
    const bool range = printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0;
    const int first = range ? std::max(printer.fromPage(), 1) : 1;
    const int last = range ? std::min(printer.toPage(), PageCount()) : PageCount();
    QPainter painter;
    if (!painter.begin(&printer)) {
        ReportNotStarted(WhyNotStarted(printer));
        return false;
    }
    try {
        for (int sheet = first; sheet <= last; ++sheet) {
            // The painter's begin has already opened the first page, so a new one is asked for
            // only before later sheets; otherwise a blank page would come out first.
            if (sheet > first) printer.newPage();
            PrintSheet(painter, printer.resolution(), sheet);
        }
    } catch (const std::exception&) {
        // Drawing only reads the card, so nothing of it needs putting back.
        painter.end();
        AfxMessageBox(PrintErrorText(), MB_OK | MB_ICONERROR);
        return false;
    }
    return painter.end();
}

void CCardPrinter::PrintSheet(QPainter& painter, double dpi, int sheet)
{
    // Device pixels per sheet unit: at 600 dpi it is 6, so a sheet 850 units wide covers 5100
    // pixels.
    const double scale = dpi / kSheetUnitsPerInch;
    const CPanelPainter panels(m_doc);
    panels.DrawSheet(painter, m_imposition, sheet, QTransform::fromScale(scale, scale));
    // This also happens in a preview of a one-sheet card, since the preview paints through Print.
    if (PageCount() == 1) {
        m_doc.ResetSelection();
    }
}

bool CCardPrinter::PrintWithDialog(QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, PageCount());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, PageCount() > 1);
    if (dialog.exec() != QDialog::Accepted) return false;
    if (!ConfirmPrinting()) return false;
    return Print(printer);
}

bool CCardPrinter::PrintDirect(const QString& printerName)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!printerName.isEmpty()) printer.setPrinterName(printerName);
    // Checked before the setup and the questions, so that a wrong name ends in one message and
    // nothing goes to the printer Qt would take instead.
    if (const QString missing = MissingPrinter(printer, printerName); !missing.isEmpty()) {
        ReportNotStarted(missing);
        return false;
    }
    SetUpPrinter(printer);
    if (!ConfirmPrinting()) return false;
    return Print(printer);
}

void CCardPrinter::PrintPreview(QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer);
    QPrintPreviewDialog preview(&printer, parent);
    // The preview emits this whenever it needs its pages anew, so Print may run several times
    // during exec; the captured this stays valid because exec returns before PrintPreview does.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [this](QPrinter* shown) { Print(*shown); });
    preview.exec();
}
