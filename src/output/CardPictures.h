#pragma once

#include "output/ImageFiles.h"

#include <QtCore/QString>

#include <vector>

class CCardDoc;

// How SaveCardPicture arranges the panels; any other value is the grid.
enum PictureArrangement : int {
    ARRANGE_GRID = 1,
    ARRANGE_GRID_BY_COLUMN = 2,
    ARRANGE_ROW = 3,
    ARRANGE_COLUMN = 4,
    ARRANGE_CURRENT_PANEL = 5,
    ARRANGE_PANEL1 = 6,
    ARRANGE_PANEL2 = 7,
    ARRANGE_PANEL3 = 8,
    ARRANGE_PANEL4 = 9,
};

// Pictures of the card's panels other than the printed sheets: the panels
// composed into one picture, and each panel as a file of its own.
class CCardPictures {
public:
    // The panels at scale s in the arrangement, written under path itself,
    // replacing an existing file without a question. All four panels take
    // part, also on a flat card. True when the file was written.
    static bool SaveCardPicture(CCardDoc& doc, const QString& path, float scale, int arrangement);
    // Every panel (two on a flat card) as path's stem followed by the panel
    // number, each with an overwrite question; with onlyPanel1 panel 1 alone,
    // under path itself, without question or report. True when all were written.
    static bool ExportPanelImages(CCardDoc& doc, const QString& path, float scale, bool onlyPanel1);
    // The numbered panel files of ExportPanelImages, with what became of each.
    static std::vector<SSavedPicture> SavePanelImages(CCardDoc& doc, const QString& path, float scale);
};
