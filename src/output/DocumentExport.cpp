#include "output/DocumentExport.h"

#include "document/CardDoc.h"

#include "output/DocWriterLoader.h"
#include "output/ExportProgress.h"
#include "platform/core/Prompt.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>

#include <exception>

namespace {

// The program's name in the document's creator field.
constexpr char kCreator[] = "Plaitwork Box";

QString ExportText(const char* text)
{
    return QCoreApplication::translate("DocumentExport", text);
}

// Picture pixels at scale s are s hundredths of an inch each; a point is 1/72 inch.
double PageLength(int pixels, float s)
{
    return pixels * 72.0 / (100.0 * s);
}

QByteArray FileName(const QString& path)
{
    return QFile::encodeName(path);
}

// The wait cursor for the time of the export, taken away before a message.
class WaitCursor {
public:
    WaitCursor()
    {
        if (qGuiApp) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            m_shown = true;
        }
    }
    ~WaitCursor() { Restore(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

    void Restore()
    {
        if (m_shown) QGuiApplication::restoreOverrideCursor();
        m_shown = false;
    }

private:
    bool m_shown = false;
};

// The temporary sheet pictures, removed on every way out of the export.
class TemporaryPictures {
public:
    TemporaryPictures(QString imageBase, int pages) : m_imageBase(std::move(imageBase)), m_pages(pages) {}
    ~TemporaryPictures()
    {
        for (int page = 1; page <= m_pages; ++page)
            QFile::remove(SheetPictureName(m_imageBase, page));
        QFile::remove(SheetPictureName(m_imageBase, 0));
    }
    TemporaryPictures(const TemporaryPictures&) = delete;
    TemporaryPictures& operator=(const TemporaryPictures&) = delete;

private:
    QString m_imageBase;
    int m_pages;
};

// A document of the module, freed on every way out of the export.
class DocumentHandle {
public:
    explicit DocumentHandle(int handle) : m_handle(handle) {}
    ~DocumentHandle()
    {
        if (m_handle != 0) g_pfnPwDocFree(m_handle);
    }
    DocumentHandle(const DocumentHandle&) = delete;
    DocumentHandle& operator=(const DocumentHandle&) = delete;

    int Get() const { return m_handle; }

private:
    int m_handle;
};

void SetOptions(int document, double width, double height, const QString& outPath)
{
    g_pfnPwDocSetStringOption(document, PWDOC_OPTION_CREATOR, kCreator);
    g_pfnPwDocSetNumberOption(document, PWDOC_OPTION_PAGE_WIDTH, width);
    g_pfnPwDocSetNumberOption(document, PWDOC_OPTION_PAGE_HEIGHT, height);
    g_pfnPwDocSetNumberOption(document, PWDOC_OPTION_COMPRESSION, 1);
    g_pfnPwDocSetStringOption(document, PWDOC_OPTION_OUTPUT_FILE, FileName(outPath).constData());
}

// One page per picture, each filled by its picture; false when a picture could not be placed.
bool PlacePages(int document, double width, double height, const QString& imageBase, int pages,
                CExportProgress& progress)
{
    for (int page = 1; page <= pages; ++page) {
        if (page > 1) g_pfnPwDocNewPage(document);
        const QByteArray picture = FileName(SheetPictureName(imageBase, page));
        if (g_pfnPwDocAddImage(document, 0, 0, width, height, picture.constData()) != PWDOC_OK) return false;
        progress.StepProgress();
        progress.StepProgress();
    }
    return true;
}

bool WriteDocument(int widthPx, int heightPx, float s, const QString& outPath, const QString& imageBase,
                   int pages)
{
    const TemporaryPictures pictures(imageBase, pages);
    // Loaded before the wait cursor shows, so that a message of the loader has the arrow.
    if (!g_hDocWriterLibrary) LoadDocWriterLibrary();
    if (!g_hDocWriterLibrary) {
        AfxMessageBox(ExportText("The page document cannot be made without the document writer."),
                      MB_OK | MB_ICONERROR);
        return false;
    }
    WaitCursor wait;
    const DocumentHandle document(g_pfnPwDocCreate(0, 0));
    if (document.Get() == 0) {
        wait.Restore();
        AfxMessageBox(ExportText("The document writer could not start a document."));
        return false;
    }
    const double width = PageLength(widthPx, s);
    const double height = PageLength(heightPx, s);
    SetOptions(document.Get(), width, height, outPath);
    g_pfnPwDocBegin(document.Get());

    CExportProgress& progress = CExportProgress::Current();
    const bool placed = PlacePages(document.Get(), width, height, imageBase, pages, progress);
    if (placed) {
        progress.StepProgress();
        progress.StepProgress();
        progress.SetPos(3 * pages);
    }
    // Written before the user is told how it went; after a failed page the pages before it are kept.
    const bool written = g_pfnPwDocEnd(document.Get()) == PWDOC_OK;
    wait.Restore();
    const QString shownPath = QDir::toNativeSeparators(outPath);
    if (placed && written)
        AfxMessageBox(ExportText("The page document has been written to %1.").arg(shownPath));
    else
        AfxMessageBox(ExportText("The page document %1 could not be written completely.").arg(shownPath),
                      MB_OK | MB_ICONERROR);
    progress.Clear();
    return placed && written;
}

} // namespace

QString SheetPictureName(const QString& imageBase, int page)
{
    return (page > 0 ? imageBase + QString::number(page) : imageBase) + QLatin1String(kSheetPictureExtension);
}

bool ExportImagesToDocument(int widthPx, int heightPx, float s, const QString& outPath,
                            const QString& imageBase, int pages)
{
    try {
        return WriteDocument(widthPx, heightPx, s, outPath, imageBase, pages);
    } catch (const std::exception&) {
        CExportProgress::Current().Clear();
        AfxMessageBox(CCardDoc::SharedErrorText(), MB_OK | MB_ICONERROR);
        return false;
    }
}
