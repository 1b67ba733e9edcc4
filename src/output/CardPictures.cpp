/*
 * Draws the card's panels into bitmaps and writes them as image files, either composed into one
 * picture or one file per panel. For the composed picture, Arrangement settles the value first,
 * then PictureSize gives the canvas and ArrangedPlace the corner of each panel on it. These two
 * switches must agree on every arrangement, or panels would fall outside the picture.
 */
#include "output/CardPictures.h"

#include "document/CardDoc.h"
#include "output/ImageFiles.h"
#include "output/SheetPictures.h"
#include "platform/core/Point.h"
#include "platform/core/Size.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Graphics.h"

#include <array>
#include <optional>

using namespace Gdiplus;

namespace {

int Scaled(int units, float scale, int count)
{
    // Truncates once, after multiplying by count, so that rounding losses do not add up: 425 units
    // at scale 0.5 give 212 pixels, but two such panels give 425, not 424.
    return int(float(units) * scale * float(count));
}

int Arrangement(int arrangement)
{
    return arrangement >= ARRANGE_GRID && arrangement <= ARRANGE_PANEL4 ? arrangement : ARRANGE_GRID;
}

CSize PictureSize(const CCardDoc& doc, float s, int arrangement)
{
    const int w = doc.m_nCardWidth;
    const int h = doc.m_nCardHeight;
    switch (arrangement) {
    case ARRANGE_GRID:
    case ARRANGE_GRID_BY_COLUMN:
        return {Scaled(w, s, 2), Scaled(h, s, 2)};
    case ARRANGE_ROW:
        return {Scaled(w, s, 4), Scaled(h, s, 1)};
    case ARRANGE_COLUMN:
        return {Scaled(w, s, 1), Scaled(h, s, 4)};
    default:
        return {Scaled(w, s, 1), Scaled(h, s, 1)};
    }
}

// Where the arrangement puts panel p (1-4), in pixels; none when it leaves it out.
std::optional<CPoint> ArrangedPlace(const CCardDoc& doc, float s, int arrangement, int panel)
{
    const int ws = Scaled(doc.m_nCardWidth, s, 1);
    const int hs = Scaled(doc.m_nCardHeight, s, 1);
    const int k = panel - 1;
    switch (arrangement) {
    case ARRANGE_GRID: {
        // Cells are column, then row: panel 2 has {1, 0} and lies one panel width to the right of
        // panel 1. The by-column table gives it {0, 1}, below panel 1.
        constexpr std::array<std::array<int, 2>, 4> cells = {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
        return CPoint(cells[std::size_t(k)][0] * ws, cells[std::size_t(k)][1] * hs);
    }
    case ARRANGE_GRID_BY_COLUMN: {
        constexpr std::array<std::array<int, 2>, 4> cells = {{{0, 0}, {0, 1}, {1, 0}, {1, 1}}};
        return CPoint(cells[std::size_t(k)][0] * ws, cells[std::size_t(k)][1] * hs);
    }
    case ARRANGE_ROW:
        return CPoint(Scaled(doc.m_nCardWidth, s, k), 0);
    case ARRANGE_COLUMN:
        return CPoint(0, Scaled(doc.m_nCardHeight, s, k));
    case ARRANGE_CURRENT_PANEL:
        return panel == doc.m_nCurrentPanel ? std::optional<CPoint>(CPoint(0, 0)) : std::nullopt;
    default: // one named panel
        // For ARRANGE_PANEL3 this is 8 - 6 + 1 = 3, so panel 3 goes to the corner and the others
        // are left out.
        return panel == arrangement - ARRANGE_PANEL1 + 1 ? std::optional<CPoint>(CPoint(0, 0)) : std::nullopt;
    }
}

} // namespace

bool CCardPictures::SaveCardPicture(CCardDoc& doc, const QString& path, float scale, int arrangement)
{
    arrangement = Arrangement(arrangement);
    const CSize size = PictureSize(doc, scale, arrangement);
    Bitmap picture(size.cx, size.cy, PixelFormat24bppRGB);
    picture.MutableImage().fill(Qt::white);
    // A picture without pixels is not drawn on, yet still goes to SaveImageFile, whose result
    // alone decides the return value.
    if (!picture.Image().isNull()) {
        Graphics g(&picture);
        for (int panel = 1; panel <= CCardDoc::PANEL_COUNT; ++panel) {
            const std::optional<CPoint> place = ArrangedPlace(doc, scale, arrangement, panel);
            if (!place) continue;
            const std::unique_ptr<Bitmap> panelPicture = CSheetPictures::PanelPicture(doc, panel, scale);
            g.DrawImage(panelPicture.get(), place->x, place->y);
        }
    }
    return SaveImageFile(path, picture, -1, false) == ImageSaveResult::Written;
}

bool CCardPictures::ExportPanelImages(CCardDoc& doc, const QString& path, float scale, bool onlyPanel1)
{
    if (onlyPanel1) return SaveImageFileQuietly(path, *CSheetPictures::PanelPicture(doc, 1, scale));
    bool allWritten = true;
    // Every file has been tried before the results are looked at, so one failure makes the answer
    // false without stopping the others.
    for (const SSavedPicture& file : SavePanelImages(doc, path, scale))
        allWritten = file.result == ImageSaveResult::Written && allWritten;
    return allWritten;
}

std::vector<SSavedPicture> CCardPictures::SavePanelImages(CCardDoc& doc, const QString& path, float scale)
{
    std::vector<SSavedPicture> files;
    for (int panel = 1; panel <= doc.PanelCount(); ++panel) {
        const std::unique_ptr<Bitmap> picture = CSheetPictures::PanelPicture(doc, panel, scale);
        files.push_back({ImageFileName(path, panel), SaveImageFile(path, *picture, panel, true)});
    }
    return files;
}
