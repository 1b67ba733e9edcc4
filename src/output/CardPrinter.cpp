#include "output/CardPrinter.h"

#include "document/CardDoc.h"
#include "output/PanelPainter.h"
#include "platform/core/Prompt.h"

#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrintPreviewDialog>
#include <QtPrintSupport/QPrinter>

#include <algorithm>
#include <exception>

namespace {

// Sheet units per inch; element text is sized at this resolution on paper.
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

} // namespace

CCardPrinter::CCardPrinter(CCardDoc& doc)
    : m_doc(doc), m_imposition(doc.m_nLayout, doc.m_nCardWidth, doc.m_nCardHeight)
{
}

void CCardPrinter::SetUpPrinter(QPrinter& printer) const
{
    const CSize sheet = m_imposition.SheetSize();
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
    const bool range = printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0;
    const int first = range ? std::max(printer.fromPage(), 1) : 1;
    const int last = range ? std::min(printer.toPage(), PageCount()) : PageCount();
    QPainter painter;
    if (!painter.begin(&printer)) {
        AfxMessageBox(PrintErrorText(), MB_OK | MB_ICONERROR);
        return false;
    }
    try {
        for (int sheet = first; sheet <= last; ++sheet) {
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
    const double scale = dpi / kSheetUnitsPerInch;
    const CPanelPainter panels(m_doc, float(kSheetUnitsPerInch));
    panels.DrawSheet(painter, m_imposition, sheet, QTransform::fromScale(scale, scale));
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
    SetUpPrinter(printer);
    if (!ConfirmPrinting()) return false;
    return Print(printer);
}

void CCardPrinter::PrintPreview(QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer);
    QPrintPreviewDialog preview(&printer, parent);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [this](QPrinter* shown) { Print(*shown); });
    preview.exec();
}
