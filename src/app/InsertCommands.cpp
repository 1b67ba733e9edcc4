/*
 * Connects the insert and background commands to a canvas. A command that needs a choice runs a
 * modal dialog first, and the canvas receives the path, picture or strings unless the user backed
 * out. Removing the background needs no dialog and goes straight to the document. Bind stores
 * handlers that hold plain pointers to the canvas and its document, so both must outlive the
 * registration.
 */
#include "app/InsertCommands.h"

#include "app/Resource.h"
#include "dialogs/DesktopScreenSource.h"
#include "dialogs/PhrasePickerDlg.h"
#include "dialogs/PictureFileDialog.h"
#include "dialogs/PictureGalleryDlg.h"
#include "dialogs/ScreenCaptureDlg.h"
#include "imaging/PictureFiles.h"
#include "platform/core/Prompt.h"
#include "platform/ui/CmdUI.h"
#include "views/CanvasView.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QEventLoop>
#include <QtCore/QStandardPaths>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>

namespace {

// How long the windows behind the program get to repaint before the screen is photographed.
constexpr int kCaptureDelayMs = 200;

QString Tr(const char* text)
{
    return QCoreApplication::translate("CInsertCommands", text);
}

// The chosen picture file, or empty when cancelled or not a picture file.
QString ChoosePictureFile(CCanvasView& canvas, const QString& caption)
{
    // The extension is tested even though the dialog is given a filter, so callers have a single
    // case to check: an empty string means there is nothing to insert.
    const QString path =
        CPictureFileDialog::GetPictureFileName(caption, CInsertCommands::PictureFolder(),
                                               CPictureFileDialog::PictureFilter(Tr("Pictures")), &canvas);
    return HasPictureExtension(path) ? path : QString();
}

// Shows the window again however the capture ends.
struct ShownAgain {
    QWidget* window;
    ~ShownAgain()
    {
        window->show();
        window->unsetCursor();
    }
};

} // namespace

void CInsertCommands::Bind(CCanvasView& canvas)
{
    // The handlers copy these pointers because they run long after this call has returned.
    CCanvasView* c = &canvas;
    const CCardDoc* doc = &canvas.GetDocument();
    c->OnCommand(
        ID_INSERT_PICTURE, [c] { OnInsertPicture(*c); },
        [doc](CCmdUI& ui) { ui.SetCheck(doc->IsToolChecked(KIND_PICTURE) ? 1 : 0); });
    c->OnCommand(
        ID_SET_BACKGROUND, [c] { OnSetBackground(*c); },
        [doc](CCmdUI& ui) {
            ui.SetText(doc->HasBackground() ? Tr("Change &Background Picture...")
                                            : Tr("Set &Background Picture..."));
        });
    c->OnCommand(
        ID_REMOVE_BACKGROUND, [c] { c->GetDocument().RemoveBackground(); },
        [doc](CCmdUI& ui) { ui.Enable(doc->HasBackground()); });
    c->OnCommand(ID_INSERT_GALLERY_PICTURE, [c] { OnInsertGalleryPicture(*c); });
    c->OnCommand(ID_INSERT_SCREEN_CAPTURE, [c] { OnInsertScreenCapture(*c); });
    c->OnCommand(ID_INSERT_PHRASE, [c] { OnInsertPhrase(*c); });
}

QString CInsertCommands::PictureFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The platform can name a pictures folder that was never created; the dialogs then open in the
    // home folder.
    return QDir(pictures).exists() ? pictures : QDir::homePath();
}

void CInsertCommands::OnInsertPicture(CCanvasView& canvas)
{
    CCardDoc& doc = canvas.GetDocument();
    // The picture tool shows checked while the dialog is open.
    doc.m_nCurrentTool = KIND_PICTURE;
    emit canvas.CommandStatesChanged();
    const QString path = ChoosePictureFile(canvas, Tr("Insert Picture"));
    if (path.isEmpty()) {
        // Backing out returns to the select tool. After a successful choice the picture tool is
        // still current when InsertPictureFile is called.
        doc.m_nCurrentTool = KIND_SELECT;
        emit canvas.CommandStatesChanged();
        return;
    }
    canvas.InsertPictureFile(path);
}

void CInsertCommands::OnSetBackground(CCanvasView& canvas)
{
    const QString path = ChoosePictureFile(canvas, Tr("Background Picture"));
    if (!path.isEmpty()) canvas.SetBackgroundFile(path);
}

void CInsertCommands::OnInsertGalleryPicture(CCanvasView& canvas)
{
    CPictureGalleryDlg dialog(&canvas);
    // OK without a picture selected counts as a cancel.
    if (dialog.DoModal() != IDOK || dialog.m_pPreview.isNull()) return;
    canvas.OnInsertGalleryPicture(dialog.m_pPreview);
}

void CInsertCommands::OnInsertScreenCapture(CCanvasView& canvas)
{
    CDesktopScreenSource screen;
    OnInsertScreenCapture(canvas, screen);
}

void CInsertCommands::OnInsertScreenCapture(CCanvasView& canvas, CScreenSource& screen)
{
    QImage capture;
    {
        // Declared first in this block and so destroyed last: the dialog is already gone when the
        // window comes back, and an exception brings it back too.
        const ShownAgain shown{canvas.window()};
        canvas.window()->hide();
        QEventLoop wait;
        QTimer::singleShot(kCaptureDelayMs, &wait, &QEventLoop::quit);
        // A local event loop instead of a sleep, so the hiding of the window is processed during
        // the 200 ms.
        wait.exec();
        CScreenCaptureDlg dialog(screen);
        dialog.DoModal();
        // The dialog's result code is not used; a null image is what says that nothing was
        // captured.
        capture = dialog.m_hBitmap;
    }
    // Outside the block, so the window is shown again before the canvas takes the picture.
    if (!capture.isNull()) canvas.OnInsertScreenCapture(capture);
}

void CInsertCommands::OnInsertPhrase(CCanvasView& canvas)
{
    CPhrasePickerDlg dialog(&canvas);
    if (dialog.DoModal() != IDOK) return;
    canvas.OnInsertPhrase(dialog.m_strFirst, dialog.m_strSecond);
}
