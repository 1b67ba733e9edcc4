#include "output/SheetPictures.h"

#include "document/CardDoc.h"
#include "output/ImageFiles.h"
#include "output/PanelPainter.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Graphics.h"

#include <QtGui/QPainter>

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
    QPainter painter(&picture->MutableImage());
    const CPanelPainter panels(doc);
    const qreal margin = CCardDoc::CANVAS_MARGIN;
    panels.DrawPanel(painter, panel,
                     QTransform::fromTranslate(-margin, -margin) * QTransform::fromScale(scale, scale));
    return picture;
}

bool CSheetPictures::SaveQuarterFoldSheetImage(CCardDoc& doc, const QString& path, float scale, bool userFile)
{
    const CSheetPictures sheets(doc, scale);
    const std::unique_ptr<Bitmap> picture = sheets.Compose(1);
    const ImageSaveResult result =
        userFile ? SaveImageFile(path, *picture, -1, true) : SaveImageFile(path, *picture, 1, false);
    return result == ImageSaveResult::Written;
}

bool CSheetPictures::SaveFoldedSheetImages(CCardDoc& doc, const QString& path, float scale, bool userFile)
{
    const CSheetPictures sheets(doc, scale);
    bool allWritten = true;
    for (int sheet = 1; sheet <= sheets.Count(); ++sheet) {
        const std::unique_ptr<Bitmap> picture = sheets.Compose(sheet);
        allWritten = SaveImageFile(path, *picture, sheet, userFile) == ImageSaveResult::Written && allWritten;
    }
    return allWritten;
}
