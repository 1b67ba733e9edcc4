#pragma once

#include "output/ImageFiles.h"
#include "output/Imposition.h"

#include <QtCore/QString>

#include <memory>
#include <vector>

class CCardDoc;
namespace Gdiplus {
class Bitmap;
}

// The card's printed sheets as 24-bit pictures at a scale s in pixels per
// canvas unit (1.0 gives 100 pixels per inch): each panel drawn upright as a
// picture of its own, then turned and placed as on paper, by the same
// imposition. A sheet holds one panel picture at a time.
class CSheetPictures {
public:
    CSheetPictures(CCardDoc& doc, float scale);

    int Count() const { return m_imposition.SheetCount(); }
    // Picture 1 or 2, trunc(width x s) by trunc(height x s) pixels of the sheet as the picture shows it.
    std::unique_ptr<Gdiplus::Bitmap> Compose(int sheet) const;

    // Panel p upright: trunc(w x s) by trunc(h x s) pixels on the panel's colour.
    static std::unique_ptr<Gdiplus::Bitmap> PanelPicture(CCardDoc& doc, int panel, float scale);

    // The one sheet of the quarter-fold layouts, written under path itself
    // with an overwrite question as the user's file, else as path's stem and 1
    // without a question. True when it was written.
    static bool SaveQuarterFoldSheetImage(CCardDoc& doc, const QString& path, float scale, bool userFile);
    // The two sheets of the other layouts, numbered 1 and 2 after path's stem,
    // each with an overwrite question when they are the user's files; composed
    // and written one at a time. True when both were written.
    static bool SaveFoldedSheetImages(CCardDoc& doc, const QString& path, float scale, bool userFile);
    // Either of the two above by the card's layout, with what became of each
    // file. Every question is asked first; then the sheets are composed and
    // written at the same time on worker threads when their pictures fit in
    // memory together, else one after the other; failures are reported last.
    // Temporary PNG sheets are stored uncompressed: the document writer
    // reads them back at once and compresses the pages itself.
    static std::vector<SSavedPicture> SaveSheetImages(CCardDoc& doc, const QString& path, float scale,
                                                      bool userFile);

private:
    // Composes and writes the sheets asked for; true for each written.
    std::vector<bool> WriteSheets(const std::vector<int>& sheets, const std::vector<QString>& names,
                                  const QString& extension, bool userFiles) const;

    CCardDoc& m_doc;
    float m_fScale;
    CImposition m_imposition;
};
