#pragma once

#include "platform/graphics/Clsid.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/GraphicsTypes.h"
#include "platform/graphics/Rect.h"

#include <QtGui/QImage>
#include <QtGui/QPixmap>

#include <memory>

class QIODevice;

namespace Gdiplus {

// A picture of 32bppARGB (non-premultiplied: a pixel of alpha 0 keeps its
// colour) or 24bppRGB pixels. Clones share their pixels until one of them
// is written: every write (SetPixel, a write lock, RotateFlip, drawing on it)
// detaches, so a clone never sees a later change of its source.
class Bitmap {
public:
    // A picture of more pixels than kMaxPicturePixels is not made: the status
    // is OutOfMemory and the picture is null.
    Bitmap(int width, int height, PixelFormat format = PixelFormat32bppARGB);
    // Adopts a Qt image: formats with alpha become 32bppARGB, others 24bppRGB.
    explicit Bitmap(const QImage& image);
    ~Bitmap();
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    // Decoding a picture (any format Qt reads). Null when it cannot be decoded.
    static std::unique_ptr<Bitmap> FromStream(QIODevice* stream);
    static std::unique_ptr<Bitmap> FromData(const QByteArray& bytes);
    // Null too for a folder, FIFO or device, which is not opened.
    static std::unique_ptr<Bitmap> FromFile(const QString& fileName);
    // From the view's pixmaps; every pixel comes out opaque.
    static std::unique_ptr<Bitmap> FromPixmap(const QPixmap& pixmap);

    unsigned GetWidth() const;
    unsigned GetHeight() const;
    PixelFormat GetPixelFormat() const { return m_format; }
    Status GetLastStatus() const;

    Status GetPixel(int x, int y, Color* color) const;
    Status SetPixel(int x, int y, const Color& color);

    // Locks the area in the given format (32bppARGB or 24bppRGB). Locking in
    // the bitmap's own format gives its memory; another format a converted
    // buffer, written back on unlocking when the lock was for writing. One
    // lock at a time; buffers of the caller's are not taken (NotImplemented).
    Status LockBits(const Rect* rect, unsigned flags, PixelFormat format, BitmapData* data);
    Status UnlockBits(BitmapData* data);

    // The whole picture, or an area of it in a format. Null for an area
    // outside the picture.
    std::unique_ptr<Bitmap> Clone() const;
    std::unique_ptr<Bitmap> Clone(const Rect& area, PixelFormat format) const;
    std::unique_ptr<Bitmap> Clone(int x, int y, int width, int height, PixelFormat format) const;

    // Turns and mirrors the picture; ObjectBusy while a surface draws on it.
    Status RotateFlip(RotateFlipType type);

    // Dots per inch, 96 unless set; text in points is sized by it.
    Status SetResolution(float dpiX, float dpiY);
    float GetHorizontalResolution() const { return m_dpiX; }
    float GetVerticalResolution() const { return m_dpiY; }

    Status Save(const QString& fileName, const CLSID& encoder) const;

    // The picture composed over the background colour, every pixel opaque.
    QImage ToOpaqueImage(ARGB background) const;
    QPixmap ToPixmap(ARGB background) const;

    // The pixels as they are (Format_ARGB32 or Format_RGB32).
    const QImage& Image() const { return m_image; }
    // For drawing on the picture; detaches from clones.
    QImage& MutableImage();

private:
    struct Lock;
    // Pixels already in the storage format of the pixel format.
    Bitmap(const QImage& pixels, PixelFormat format, float dpiX, float dpiY);
    Status Keep(Status s) const;
    bool Contains(int x, int y) const;

    QImage m_image;
    PixelFormat m_format;
    float m_dpiX = 96;
    float m_dpiY = 96;
    std::unique_ptr<Lock> m_lock;
    mutable Status m_lastStatus = Ok;
};

} // namespace Gdiplus
