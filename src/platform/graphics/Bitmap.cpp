/*
 * Keeps a picture as a QImage with four bytes per pixel, whichever pixel format it reports, and
 * converts where pixels enter in another layout or are locked as 24bppRGB. Constructors and
 * factories bring images into that storage; pixel access, locking, cloning and turning then rely
 * on it. Failures are returned or leave a null picture, and those passed through Keep wait for
 * GetLastStatus. A lock lasts from LockBits to UnlockBits, and SetPixel, RotateFlip and a second
 * lock are refused meanwhile.
 */
#include "platform/graphics/Bitmap.h"

#include "platform/core/IsSpecialFile.h"
#include "platform/graphics/ImageEncoders.h"
#include "platform/graphics/PixelCap.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtGui/QImageReader>
#include <QtGui/QPainter>

#include <cstring>

namespace Gdiplus {

namespace {

// The Qt format a picture of the pixel format is kept in.
QImage::Format StorageFormat(PixelFormat format)
{
    // Both formats take four bytes per pixel, which lets GetPixel and SetPixel index a row as QRgb
    // and UnlockBits copy Width * 4 bytes.
    return format == PixelFormat24bppRGB ? QImage::Format_RGB32 : QImage::Format_ARGB32;
}

// The Qt format whose memory is the locked bytes of the pixel format.
QImage::Format LockFormat(PixelFormat format)
{
    // BGR888 packs three bytes per pixel and QImage pads rows to four: a locked width of 5 has 15
    // bytes of pixels and a stride of 16.
    return format == PixelFormat24bppRGB ? QImage::Format_BGR888 : QImage::Format_ARGB32;
}

bool Supported(PixelFormat format)
{
    return format == PixelFormat24bppRGB || format == PixelFormat32bppARGB;
}

QImage Adopt(const QImage& image, PixelFormat format)
{
    return image.format() == StorageFormat(format) ? image : image.convertToFormat(StorageFormat(format));
}

} // namespace

// A lock over a converted buffer; a lock in the bitmap's own format has none.
struct Bitmap::Lock {
    Rect area;
    unsigned flags = 0;
    // Null for a lock on the bitmap's own memory; UnlockBits takes that to mean there is nothing
    // to write back.
    QImage buffer;
};

Bitmap::Bitmap(int width, int height, PixelFormat format) : m_format(format)
{
    // The image stays null on failure, so width and height read 0 and Contains rejects every
    // point.
    if (width <= 0 || height <= 0 || !Supported(format)) {
        m_format = PixelFormat32bppARGB;
        Keep(InvalidParameter);
        return;
    }
    if (!WithinPixelCap(width, height)) {
        Keep(OutOfMemory);
        return;
    }
    m_image = QImage(width, height, StorageFormat(format));
    if (m_image.isNull()) {
        Keep(OutOfMemory);
        return;
    }
    // A new 24bppRGB picture starts opaque black, a 32bppARGB one fully transparent.
    m_image.fill(format == PixelFormat24bppRGB ? 0xFF000000u : 0x00000000u);
}

Bitmap::Bitmap(const QImage& image)
    : m_format(image.hasAlphaChannel() ? PixelFormat32bppARGB : PixelFormat24bppRGB)
{
    if (image.isNull()) {
        Keep(InvalidParameter);
        return;
    }
    m_image = Adopt(image, m_format);
}

Bitmap::Bitmap(const QImage& pixels, PixelFormat format, float dpiX, float dpiY)
    : m_image(pixels), m_format(format), m_dpiX(dpiX), m_dpiY(dpiY)
{
}

Bitmap::~Bitmap() = default;

std::unique_ptr<Bitmap> Bitmap::FromStream(QIODevice* stream)
{
    if (!stream) return nullptr;
    QImageReader reader(stream);
    const QImage image = reader.read();
    if (image.isNull()) return nullptr;
    return std::make_unique<Bitmap>(image);
}

std::unique_ptr<Bitmap> Bitmap::FromData(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return nullptr;
    return FromStream(&buffer);
}

std::unique_ptr<Bitmap> Bitmap::FromFile(const QString& fileName)
{
    if (IsSpecialFile(fileName)) return nullptr;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    return FromStream(&file);
}

std::unique_ptr<Bitmap> Bitmap::FromPixmap(const QPixmap& pixmap)
{
    if (pixmap.isNull()) return nullptr;
    // Passing through RGB32 drops the alpha and converting back sets it to 255; the result has an
    // alpha channel, so the bitmap is still 32bppARGB.
    QImage opaque = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    return std::make_unique<Bitmap>(opaque.convertToFormat(QImage::Format_ARGB32));
}

Status Bitmap::Keep(Status s) const
{
    // Ok is not stored, so a later success does not hide an earlier failure that nobody has read
    // yet.
    if (s != Ok) m_lastStatus = s;
    return s;
}

Status Bitmap::GetLastStatus() const
{
    const Status s = m_lastStatus;
    // Reading clears the status: a second call gives Ok unless something failed in between.
    m_lastStatus = Ok;
    return s;
}

unsigned Bitmap::GetWidth() const
{
    return unsigned(m_image.width());
}

unsigned Bitmap::GetHeight() const
{
    return unsigned(m_image.height());
}

bool Bitmap::Contains(int x, int y) const
{
    return x >= 0 && y >= 0 && x < m_image.width() && y < m_image.height();
}

Status Bitmap::GetPixel(int x, int y, Color* color) const
{
    if (!color || !Contains(x, y)) return Keep(InvalidParameter);
    const QRgb p = reinterpret_cast<const QRgb*>(m_image.constScanLine(y))[x];
    // The top byte of an RGB32 pixel carries no meaning, so it is forced to 255 here.
    color->SetValue(m_format == PixelFormat24bppRGB ? (p | 0xFF000000u) : p);
    return Ok;
}

Status Bitmap::SetPixel(int x, int y, const Color& color)
{
    if (!Contains(x, y)) return Keep(InvalidParameter);
    // Scan0 may point into these pixels, and scanLine below could detach the image and move them;
    // with a converted buffer, unlocking could overwrite the new value.
    if (m_lock) return Keep(WrongState);
    const ARGB v = m_format == PixelFormat24bppRGB ? (color.GetValue() | 0xFF000000u) : color.GetValue();
    reinterpret_cast<QRgb*>(m_image.scanLine(y))[x] = v;
    return Ok;
}

Status Bitmap::LockBits(const Rect* rect, unsigned flags, PixelFormat format, BitmapData* data)
{
    if (!data || !Supported(format)) return Keep(InvalidParameter);
    if (flags & ImageLockModeUserInputBuf) return Keep(NotImplemented);
    if (m_lock) return Keep(WrongState);
    const Rect area = rect ? *rect : Rect(0, 0, m_image.width(), m_image.height());
    // With a positive size, testing the first and last pixel is enough: in a picture 10 wide, X 6
    // with Width 4 ends at 9 and fits, Width 5 ends at 10 and does not.
    if (area.Width <= 0 || area.Height <= 0 || !Contains(area.X, area.Y) ||
        !Contains(area.X + area.Width - 1, area.Y + area.Height - 1))
        return Keep(InvalidParameter);
    auto lock = std::make_unique<Lock>();
    lock->area = area;
    lock->flags = flags;
    data->Width = unsigned(area.Width);
    data->Height = unsigned(area.Height);
    data->PixelFormat = format;
    // A 24bppRGB picture never takes this path, even locked as 24bppRGB, because its stored pixels
    // are four bytes and the locked ones three.
    if (format == m_format && format == PixelFormat32bppARGB) {
        // The bitmap's own memory; a write lock detaches it from its clones first.
        uchar* base = (flags & ImageLockModeWrite) ? m_image.bits() : const_cast<uchar*>(m_image.constBits());
        // The stride is that of the whole picture, not the area: in a 32bppARGB picture 10 wide,
        // an area at (2, 1) has stride 40 and starts 40 + 8 = 48 bytes in.
        data->Stride = int(m_image.bytesPerLine());
        data->Scan0 = base + qsizetype(area.Y) * m_image.bytesPerLine() + qsizetype(area.X) * 4;
    } else {
        // The buffer is filled for write-only locks too, so pixels the caller leaves alone still
        // hold the picture's colours when written back.
        lock->buffer = m_image.copy(area.ToQRect()).convertToFormat(LockFormat(format));
        if (lock->buffer.isNull()) return Keep(OutOfMemory);
        data->Stride = int(lock->buffer.bytesPerLine());
        data->Scan0 = lock->buffer.bits();
    }
    // The lock is stored only once nothing can fail, so an error above leaves the bitmap unlocked.
    m_lock = std::move(lock);
    return Ok;
}

Status Bitmap::UnlockBits(BitmapData* data)
{
    if (!data || !m_lock) return Keep(WrongState);
    // Only a converted write lock needs copying back: a direct one wrote in place, and changes
    // made under a read lock's buffer are dropped.
    if ((m_lock->flags & ImageLockModeWrite) && !m_lock->buffer.isNull()) {
        // Coming from 24bppRGB, the pixels get alpha 255, so the area of a 32bppARGB picture turns
        // opaque.
        const QImage back = m_lock->buffer.convertToFormat(StorageFormat(m_format));
        const Rect& a = m_lock->area;
        for (int y = 0; y < a.Height; ++y)
            std::memcpy(m_image.scanLine(a.Y + y) + qsizetype(a.X) * 4, back.constScanLine(y),
                        size_t(a.Width) * 4);
    }
    m_lock.reset();
    // The converted buffer is freed with the lock, so the caller's pointer must not be used again.
    data->Scan0 = nullptr;
    return Ok;
}

std::unique_ptr<Bitmap> Bitmap::Clone() const
{
    // Pixels are shared until one side writes, except while something paints
    // on this picture (the painter would write through the shared pixels).
    const QImage pixels = m_image.paintingActive() ? m_image.copy() : m_image;
    return std::unique_ptr<Bitmap>(new Bitmap(pixels, m_format, m_dpiX, m_dpiY));
}

std::unique_ptr<Bitmap> Bitmap::Clone(const Rect& area, PixelFormat format) const
{
    if (!Supported(format) || area.Width <= 0 || area.Height <= 0 || !Contains(area.X, area.Y) ||
        !Contains(area.X + area.Width - 1, area.Y + area.Height - 1)) {
        Keep(InvalidParameter);
        return nullptr;
    }
    // copy() takes the area's pixels at once, so nothing is shared with this picture; the
    // resolution carries over.
    return std::unique_ptr<Bitmap>(
        new Bitmap(Adopt(m_image.copy(area.ToQRect()), format), format, m_dpiX, m_dpiY));
}

std::unique_ptr<Bitmap> Bitmap::Clone(int x, int y, int width, int height, PixelFormat format) const
{
    return Clone(Rect(x, y, width, height), format);
}

Status Bitmap::RotateFlip(RotateFlipType type)
{
    if (type < RotateNoneFlipNone || type > Rotate270FlipX) return Keep(InvalidParameter);
    if (m_lock) return Keep(WrongState);
    if (m_image.paintingActive()) return Keep(ObjectBusy);
    if (m_image.isNull()) return Keep(InvalidParameter);
    // Indexed by the type: the first four values only turn, the last four make the same turns and
    // then mirror left to right. Rotate90FlipX turns once clockwise, then mirrors.
    static constexpr int kQuarterTurns[] = {0, 1, 2, 3, 0, 1, 2, 3};
    const int turns = kQuarterTurns[type];
    QImage turned = turns == 0 ? m_image : m_image.transformed(QTransform().rotate(90.0 * turns));
    if (type >= RotateNoneFlipX) turned = turned.mirrored(true, false);
    if (turned.isNull()) return Keep(OutOfMemory);
    // Turning may change the Qt format, so the result is brought back to the storage format that
    // pixel access expects.
    m_image = Adopt(turned, m_format);
    return Ok;
}

Status Bitmap::SetResolution(float dpiX, float dpiY)
{
    if (dpiX <= 0 || dpiY <= 0) return Keep(InvalidParameter);
    m_dpiX = dpiX;
    m_dpiY = dpiY;
    return Ok;
}

Status Bitmap::Save(const QString& fileName, const CLSID& encoder) const
{
    if (m_image.isNull()) return Keep(InvalidParameter);
    return Keep(ImageEncoders::Save(m_image, fileName, encoder));
}

QImage Bitmap::ToOpaqueImage(ARGB background) const
{
    QImage out(m_image.size(), QImage::Format_RGB32);
    // The background's own alpha is ignored; a fully opaque base keeps every blended pixel opaque.
    out.fill(QColor::fromRgba(background | 0xFF000000u));
    QPainter p(&out);
    p.drawImage(0, 0, m_image);
    return out;
}

QPixmap Bitmap::ToPixmap(ARGB background) const
{
    return QPixmap::fromImage(ToOpaqueImage(background));
}

QImage& Bitmap::MutableImage()
{
    // Callers may draw on the image but must keep its format, since m_format is not updated and
    // pixel access assumes four bytes per pixel.
    return m_image;
}

} // namespace Gdiplus
