#pragma once

#include "platform/graphics/Clsid.h"
#include "platform/graphics/GraphicsTypes.h"

#include <QtCore/QString>
#include <QtGui/QImage>

#include <vector>

namespace Gdiplus {

// One picture encoder: its identifier and MIME type.
struct ImageCodecInfo {
    CLSID Clsid;
    QString MimeType;
};

// The picture encoders in their fixed order: BMP, JPEG, GIF, TIFF, PNG.
class ImageEncoders {
public:
    static const std::vector<ImageCodecInfo>& All();
    // The encoder with that identifier, or null.
    static const ImageCodecInfo* Find(const CLSID& clsid);
    // Writes the image as a file through the encoder: GIF through our own
    // writer, the others through Qt's image writers.
    static Status Save(const QImage& image, const QString& fileName, const CLSID& encoder);
};

} // namespace Gdiplus
