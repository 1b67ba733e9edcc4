#pragma once

#include "output/Imposition.h"

class CCardDoc;
class QPainter;
class QPrinter;
class QWidget;

// Prints a card imposed by its fold layout: one sheet for the quarter-fold
// layouts, two for the others, each panel on its background colour in its
// cell and turned as the fold needs, with its elements. Printing only reads
// the card; after a one-sheet layout the selection is emptied.
class CCardPrinter {
public:
    explicit CCardPrinter(CCardDoc& doc);

    int PageCount() const { return m_imposition.SheetCount(); }
    // The card's sheet, exactly and portrait, the whole paper addressed from its corner.
    void SetUpPrinter(QPrinter& printer) const;
    // Before real printing (not a preview): the two-sided layouts and the
    // flat card ask whether to go on. False when the user declines.
    bool ConfirmPrinting() const;
    // The pages of the printer's page range, or every page.
    // False, and the user told, when the printer cannot be started.
    bool Print(QPrinter& printer);
    // Sheet 1 or 2 onto a painter active on a device of dpi pixels per inch.
    void PrintSheet(QPainter& painter, double dpi, int sheet);

    // The print command's printing: the print dialog on the card's sheet,
    // the questions, then the pages chosen. False when nothing was printed.
    bool PrintWithDialog(QWidget* parent);
    // Printing without the dialog, as the command line asks: on the named
    // printer (the default printer when empty), after the questions.
    bool PrintDirect(const QString& printerName);
    // The sheets in the print preview; nothing is asked.
    void PrintPreview(QWidget* parent);

private:
    CCardDoc& m_doc;
    CImposition m_imposition;
};
