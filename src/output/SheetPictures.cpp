#include "output/SheetPictures.h"

#include "document/CardDoc.h"
#include "elements/CardElement.h"
#include "elements/ElementKindTable.h"
#include "output/ImageFiles.h"
#include "output/PanelPainter.h"
#include "platform/graphics/BandedDrawing.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/PngWriter.h"
#include "views/PathFunctions.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>

#include <algorithm>
#include <future>
#include <optional>

using namespace Gdiplus;

namespace {

// Pixels of a side of length units at the scale, truncated as the sizes are.
int ScaledSide(int units, float scale)
{
    return int(float(units) * scale);
}

// A white 24-bit picture.
std::unique_ptr<Bitmap> BlankPicture(int width, int height)
{
    auto picture = std::make_unique<Bitmap>(width, height, PixelFormat24bppRGB);
    picture->MutableImage().fill(Qt::white);
    return picture;
}

RotateFlipType RotateFlipOf(PanelTurn turn)
{
    switch (turn) {
    case PanelTurn::Clockwise:
        return Rotate90FlipNone;
    case PanelTurn::Half:
        return Rotate180FlipNone;
    case PanelTurn::CounterClockwise:
        return Rotate270FlipNone;
    case PanelTurn::None:
        break;
    }
    return RotateNoneFlipNone;
}

// The toolkit samples a turned picture from where each run of its pixels
// starts, and where runs start depends on the rows a painter is given: a
// panel with one is drawn in one band, so that it comes out the same.
bool HasTurnedPicture(const CCardDoc& doc, int panel)
{
    return std::any_of(doc.m_elements.begin(), doc.m_elements.end(), [panel](const auto& e) {
        return e->m_nPanel == panel && e->m_nAngle % 360 != 0 &&
               CElementKindTable::Has(e->m_nKind, TRAIT_PICTURE);
    });
}

// What the sheets may take together while they are made at the same time:
// each needs its picture, a panel picture and its turned copy.
constexpr qint64 kParallelBudget = qint64(1536) << 20;

// No compression and no row filter: the fastest PNG to write and to read back.
constexpr PngSettings kStoredPng{0, 0x08, 0};

qint64 BytesWhileComposing(QSize picture, int sheets)
{
    return qint64(picture.width()) * picture.height() * 4 * 3 * sheets;
}

} // namespace

CSheetPictures::CSheetPictures(CCardDoc& doc, float scale)
    : m_doc(doc), m_fScale(scale), m_imposition(doc.m_nLayout, doc.m_nCardWidth, doc.m_nCardHeight)
{
}

std::unique_ptr<Bitmap> CSheetPictures::Compose(int sheet) const
{
    const CSize size = m_imposition.PictureSize();
    auto picture = BlankPicture(ScaledSide(size.cx, m_fScale), ScaledSide(size.cy, m_fScale));
    if (picture->Image().isNull()) return picture;
    Graphics g(picture.get());
    // The two places of a panel on a two-up sheet follow each other and share its turned picture.
    std::unique_ptr<Bitmap> panel;
    std::optional<PanelPlace> drawn;
    for (const PanelPlace& place : m_imposition.Places(sheet)) {
        const PanelPlace shown = m_imposition.PicturePlace(place);
        if (!drawn || drawn->panel != shown.panel || drawn->turn != shown.turn) {
            panel = PanelPicture(m_doc, place.panel, m_fScale);
            panel->RotateFlip(RotateFlipOf(shown.turn));
            drawn = shown;
        }
        g.DrawImage(panel.get(), ScaledSide(shown.x, m_fScale), ScaledSide(shown.y, m_fScale));
    }
    return picture;
}

std::unique_ptr<Bitmap> CSheetPictures::PanelPicture(CCardDoc& doc, int panel, float scale)
{
    auto picture = BlankPicture(ScaledSide(doc.m_nCardWidth, scale), ScaledSide(doc.m_nCardHeight, scale));
    if (picture->MutableImage().isNull()) return picture;
    // Drawn in row bands on every core, in place: no memory beyond the
    // picture itself.
    const CPanelPainter panels(doc);
    const qreal margin = CCardDoc::CANVAS_MARGIN;
    const QTransform canvasToPicture =
        QTransform::fromTranslate(-margin, -margin) * QTransform::fromScale(scale, scale);
    QImage& pixels = picture->MutableImage();
    CBandedDrawing::Draw(
        pixels, pixels.rect(),
        [&](QPainter& painter, const QRect&) { panels.DrawPanel(painter, panel, canvasToPicture); },
        HasTurnedPicture(doc, panel) ? 1 : 0);
    return picture;
}

bool CSheetPictures::SaveQuarterFoldSheetImage(CCardDoc& doc, const QString& path, float scale, bool userFile)
{
    return SaveFoldedSheetImages(doc, path, scale, userFile);
}

bool CSheetPictures::SaveFoldedSheetImages(CCardDoc& doc, const QString& path, float scale, bool userFile)
{
    bool allWritten = true;
    for (const SSavedPicture& file : SaveSheetImages(doc, path, scale, userFile))
        allWritten = allWritten && file.result == ImageSaveResult::Written;
    return allWritten;
}

std::vector<SSavedPicture> CSheetPictures::SaveSheetImages(CCardDoc& doc, const QString& path, float scale,
                                                           bool userFile)
{
    const CSheetPictures sheets(doc, scale);
    // The one sheet of a quarter fold is the user's file itself, or the stem and 1 as a temporary one.
    const bool oneUserSheet = sheets.Count() == 1 && userFile;
    std::vector<SSavedPicture> files;
    std::vector<int> toWrite;
    std::vector<QString> names;
    for (int sheet = 1; sheet <= sheets.Count(); ++sheet) {
        const QString name = ImageFileName(path, oneUserSheet ? -1 : sheet);
        const bool mayWrite = MayWriteImageFile(name, userFile);
        files.push_back({name, mayWrite ? ImageSaveResult::Written : ImageSaveResult::Declined});
        if (!mayWrite) continue;
        toWrite.push_back(sheet);
        names.push_back(name);
    }
    const std::vector<bool> written = sheets.WriteSheets(toWrite, names, GetPathExtension(path), userFile);
    for (std::size_t i = 0; i < toWrite.size(); ++i) {
        if (written[i]) continue;
        files[std::size_t(toWrite[i] - 1)].result = ImageSaveResult::Failed;
        ReportImageFileFailure(names[i]);
    }
    return files;
}

std::vector<bool> CSheetPictures::WriteSheets(const std::vector<int>& sheets,
                                              const std::vector<QString>& names, const QString& extension,
                                              bool userFiles) const
{
    const bool stored = !userFiles && ImageMimeType(extension) == QLatin1String("image/png");
    const auto write = [this, &names, &sheets, &extension, stored](std::size_t i) {
        const std::unique_ptr<Bitmap> picture = Compose(sheets[i]);
        if (picture->Image().isNull()) return false;
        if (stored) return PngWriter::Write(picture->Image(), names[i], kStoredPng);
        return WriteImageFile(names[i], *picture, extension);
    };
    const CSize size = m_imposition.PictureSize();
    const QSize pixels(ScaledSide(size.cx, m_fScale), ScaledSide(size.cy, m_fScale));
    const bool together =
        sheets.size() > 1 && BytesWhileComposing(pixels, int(sheets.size())) <= kParallelBudget;
    std::vector<bool> written(sheets.size(), false);
    if (sheets.empty()) return written;
    // The wait cursor while the sheets are made; the questions came before and the reports come after.
    const bool waitCursor = qGuiApp != nullptr;
    if (waitCursor) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([waitCursor] {
        if (waitCursor) QGuiApplication::restoreOverrideCursor();
    });
    if (!together) {
        for (std::size_t i = 0; i < sheets.size(); ++i)
            written[i] = write(i);
        return written;
    }
    std::vector<std::future<bool>> jobs;
    for (std::size_t i = 0; i < sheets.size(); ++i)
        jobs.push_back(std::async(std::launch::async, write, i));
    for (std::size_t i = 0; i < jobs.size(); ++i)
        written[i] = jobs[i].get();
    return written;
}
