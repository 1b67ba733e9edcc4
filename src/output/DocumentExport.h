#pragma once

#include <QtCore/QString>

// The temporary sheet pictures of the page-document export are PNG files named
// imageBase followed by the page number and this extension.
inline constexpr char kSheetPictureExtension[] = ".png";

// The temporary sheet picture of page (1, 2, ...); page 0 gives the name without a number.
QString SheetPictureName(const QString& imageBase, int page);

// Writes the page document outPath through the document writer module: one
// page per sheet picture (pages of them), each page the picture's size at the
// scale s (pixels per hundredth of an inch). Tells the user how it went; the
// temporary pictures are removed whatever happens. True when the whole document was written.
bool ExportImagesToDocument(int widthPx, int heightPx, float s, const QString& outPath,
                            const QString& imageBase, int pages);
