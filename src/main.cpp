/*
 * Starts the program: sets up Qt, the look, the message prompt and the print handler, then takes
 * the application object from InitInstance through the event loop to ExitInstance.
 */
#include "app/CardApp.h"
#include "document/CardDoc.h"
#include "output/CardPrinter.h"
#include "output/DialogNewCardChooser.h"
#include "platform/core/Prompt.h"
#include "platform/ui/QtPrompt.h"
#include "platform/ui/VisualLook.h"

#include <QtWidgets/QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    CVisualLook::Apply();
    CQtPrompt prompt;
    CPrompt::Install(&prompt);
    CDialogNewCardChooser newCardDialog;
    // The shell's print commands (/p, /pt) print the card without the dialog.
    CCardApp::SetPrintHandler([](CDocument& document, const QString& printerName) {
        if (auto* card = dynamic_cast<CCardDoc*>(&document)) CCardPrinter(*card).PrintDirect(printerName);
    });
    int result = 0;
    {
        // The inner block destroys the application object while the prompt is still installed.
        CCardApp theApp;
        if (theApp.InitInstance(QApplication::arguments().mid(1))) result = QApplication::exec();
        const int exitCode = theApp.ExitInstance();
        // A nonzero result of the event loop takes precedence over the exit code.
        if (result == 0) result = exitCode;
    }
    CPrompt::Install(nullptr);
    return result;
}
