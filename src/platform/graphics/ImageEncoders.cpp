/*
 * Lists the picture encoders and saves a QImage through the one whose identifier is given. Save
 * checks its arguments with Find, then hands PNG to PngWriter by file name. The other formats are
 * written to a device inside SaveFileAtomically: GIF by GifWriter, the rest by QImageWriter under
 * the name from QtFormat.
 */
#include "platform/graphics/ImageEncoders.h"

#include "platform/core/Exceptions.h"
#include "platform/core/SaveFileAtomically.h"
#include "platform/graphics/GifWriter.h"
#include "platform/graphics/PngWriter.h"

#include <QtCore/QBuffer>
#include <QtCore/QIODevice>
#include <QtGui/QImageWriter>

namespace Gdiplus {

namespace {

// Identifiers of our own; only their distinctness matters.
constexpr CLSID kBmp{0x5057B001};
constexpr CLSID kJpeg{0x5057B002};
constexpr CLSID kGif{0x5057B003};
constexpr CLSID kTiff{0x5057B004};
constexpr CLSID kPng{0x5057B005};

// GIF and PNG have no name here because Save sends them to their own writers first.
QByteArray QtFormat(const CLSID& clsid)
{
    if (clsid == kBmp) return "bmp";
    if (clsid == kJpeg) return "jpeg";
    if (clsid == kTiff) return "tiff";
    return {};
}

} // namespace

const std::vector<ImageCodecInfo>& ImageEncoders::All()
{
    // Built once on first use and not changed afterwards, so pointers returned by Find stay valid
    // until the program exits.
    static const std::vector<ImageCodecInfo> encoders = {
        {kBmp, QStringLiteral("image/bmp")}, {kJpeg, QStringLiteral("image/jpeg")},
        {kGif, QStringLiteral("image/gif")}, {kTiff, QStringLiteral("image/tiff")},
        {kPng, QStringLiteral("image/png")},
    };
    return encoders;
}

const ImageCodecInfo* ImageEncoders::Find(const CLSID& clsid)
{
    for (const ImageCodecInfo& info : All())
        if (info.Clsid == clsid) return &info;
    return nullptr;
}

Status ImageEncoders::Save(const QImage& image, const QString& fileName, const CLSID& encoder)
{
    if (image.isNull() || fileName.isEmpty() || !Find(encoder)) return InvalidParameter;
    if (encoder == kPng) return PngWriter::Write(image, fileName) ? Ok : Win32Error;
    // Formats without alpha get the opaque pixels; JPEG and BMP keep no alpha.
    const bool opaque = encoder == kJpeg || encoder == kBmp;
    try {
        SaveFileAtomically(fileName, [&](QIODevice& device) {
            bool written = false;
            if (encoder == kGif) {
                written = GifWriter::Write(image, device);
            } else {
                // Encoded in memory first: the TIFF writer reads back and seeks in what it writes.
                QBuffer encoded;
                encoded.open(QIODevice::ReadWrite);
                QImageWriter writer(&encoded, QtFormat(encoder));
                // A short write to the device counts as failure, just like a failed encoding.
                written = writer.write(opaque ? image.convertToFormat(QImage::Format_RGB32) : image) &&
                          device.write(encoded.data()) == encoded.size();
            }
            // The callback returns nothing, so it reports failure by throwing; a CException
            // leaving the save becomes Win32Error below.
            if (!written) throw CFileException(CFileException::genericException, device.errorString());
        });
    } catch (const CException&) {
        return Win32Error;
    }
    return Ok;
}

} // namespace Gdiplus
