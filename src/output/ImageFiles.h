#pragma once

#include <QtCore/QString>

namespace Gdiplus {
class Bitmap;
}

// What became of a picture file.
enum class ImageSaveResult { Written, Declined, Failed };

// A picture file the program meant to write, and what became of it.
struct SSavedPicture {
    QString name;
    ImageSaveResult result;
};

// The file a picture of path is written to: path itself when number is
// negative; else the path up to the first dot of its file name, the number,
// a dot and the path's extension (a path without an extension keeps its
// whole name before the number).
QString ImageFileName(const QString& path, int number);

// The MIME type of the encoder for a file extension (any case): BMP, JPEG,
// GIF, TIFF or PNG by the extension's own format, PNG for any other.
QString ImageMimeType(const QString& extension);

// Writes every picture of the card: to ImageFileName(path, number), with the
// encoder of the path's extension. With askOverwrite an existing file is
// replaced only when the user agrees. A failed write is reported to the user.
ImageSaveResult SaveImageFile(const QString& path, const Gdiplus::Bitmap& picture, int number,
                              bool askOverwrite);

// SaveImageFile in its three steps, so that pictures can be made and written
// on worker threads while questions and reports stay with the user's thread:
// whether name may be written (with askOverwrite, an existing file only when
// the user agrees; the other exports ask the same question of their files); the write alone, asking and
// reporting nothing, safe on any thread; the report of a failed write.
bool MayWriteImageFile(const QString& name, bool askOverwrite);
bool WriteImageFile(const QString& name, const Gdiplus::Bitmap& picture, const QString& extension);
void ReportImageFileFailure(const QString& name);

// Writes the picture under path itself, whatever its extension, with the
// encoder of the first recognised extension (PNG); nothing is asked or
// reported. True when the file was written.
bool SaveImageFileQuietly(const QString& path, const Gdiplus::Bitmap& picture);
