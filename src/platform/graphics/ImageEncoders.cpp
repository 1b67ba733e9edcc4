#include "platform/graphics/ImageEncoders.h"

#include "platform/graphics/GifWriter.h"
#include "platform/graphics/PngWriter.h"

#include <QtGui/QImageWriter>

namespace Gdiplus {

namespace {

// Identifiers of our own; only their distinctness matters.
constexpr CLSID kBmp{0x5057B001};
constexpr CLSID kJpeg{0x5057B002};
constexpr CLSID kGif{0x5057B003};
constexpr CLSID kTiff{0x5057B004};
constexpr CLSID kPng{0x5057B005};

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
    if (encoder == kGif) return GifWriter::Write(image, fileName) ? Ok : Win32Error;
    if (encoder == kPng) return PngWriter::Write(image, fileName) ? Ok : Win32Error;
    QImageWriter writer(fileName, QtFormat(encoder));
    // Formats without alpha get the opaque pixels; JPEG and BMP keep no alpha.
    const bool opaque = encoder == kJpeg || encoder == kBmp;
    const QImage pixels = opaque ? image.convertToFormat(QImage::Format_RGB32) : image;
    return writer.write(pixels) ? Ok : Win32Error;
}

} // namespace Gdiplus
