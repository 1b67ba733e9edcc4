/*
 * Holds a metafile as raw bytes beside a copy of its placeable header, and loads, places, draws,
 * measures and archives it. Loading from a device and reading from an archive both clear the
 * object, fill local buffers and assign the two members only after the checks pass, so a failure
 * leaves it empty and header and records belong together. A header of zeros means there was no
 * placeable one, and drawing and measuring then take the frame from elsewhere.
 */
#include "imaging/MetafilePicture.h"

#include "platform/core/Archive.h"
#include "platform/core/IsSpecialFile.h"
#include "platform/core/Prompt.h"
#include "platform/graphics/MetafilePlayer.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <cstdlib>

IMPLEMENT_SERIAL(CMetafilePicture, CObject, 1)

namespace {

constexpr qint64 kPlaceableBytes = 22;
constexpr qint64 kMetaHeaderBytes = 18;

// Assembles the value from unsigned bytes, so neither the machine's byte order nor the alignment
// of p matters.
std::uint32_t LittleDWord(const char* p)
{
    const auto* b = reinterpret_cast<const std::uint8_t*>(p);
    return std::uint32_t(b[0]) | (std::uint32_t(b[1]) << 8) | (std::uint32_t(b[2]) << 16) |
           (std::uint32_t(b[3]) << 24);
}

std::uint16_t LittleWord(const char* p)
{
    const auto* b = reinterpret_cast<const std::uint8_t*>(p);
    return std::uint16_t(b[0] | (b[1] << 8));
}

} // namespace

// Places a box of the given size inside the rectangle. Alignments 1-9 number a 3 x 3 grid row by
// row, so 6 is row 1, column 2: middle height, right side. Alignment 11 fits the box with its
// proportions kept, and other values leave the rectangle as it is.
void AlignRect(CRect* rect, const CSize* size, int alignment)
{
    const CRect outer = *rect;
    const int cx = size->cx;
    const int cy = size->cy;
    if (alignment >= 1 && alignment <= 9) {
        const int row = (alignment - 1) / 3;
        const int column = (alignment - 1) % 3;
        CRect& r = *rect;
        if (row == 0) {
            r.bottom = r.top + cy;
        } else if (row == 1) {
            // Centring a height of 40 in 0 to 100 gives a top of 30 and a bottom of 70.
            r.top = (r.top - cy + r.bottom) / 2;
            r.bottom = r.top + cy;
        } else {
            r.top = r.bottom - cy;
        }
        if (column == 0) {
            r.right = r.left + cx;
        } else if (column == 1) {
            r.left = (r.left - cx + r.right) / 2;
            r.right = r.left + cx;
        } else {
            r.left = r.right - cx;
        }
        // A box larger than the rectangle is cut back to it, which can change its proportions: a
        // width of 140 centred in 0 to 100 runs from -20 to 120 and ends as 0 to 100.
        r.left = std::max(r.left, outer.left);
        r.right = std::min(r.right, outer.right);
        r.top = std::max(r.top, outer.top);
        r.bottom = std::min(r.bottom, outer.bottom);
    } else if (alignment == 11 && cx != 0 && cy != 0) {
        const qint64 w = outer.Width();
        const qint64 h = outer.Height();
        // Compares the proportions by cross-multiplying, in 64 bits so the products cannot
        // overflow. A square in 200 x 100 gives 100 as the fitted width and spans 50 to 150.
        if (w * cy > h * cx) {
            const int fitted = int(h * cx / cy);
            rect->left = (outer.left - fitted + outer.right) / 2;
            rect->right = rect->left + fitted;
        } else {
            const int fitted = int(w * cy / cx);
            rect->top = (outer.top - fitted + outer.bottom) / 2;
            rect->bottom = rect->top + fitted;
        }
    }
}

CMetafilePicture::CMetafilePicture() = default;

void CMetafilePicture::Clear()
{
    m_header.fill(0);
    m_metafile.clear();
}

bool CMetafilePicture::LoadFromFile(const QString& path)
{
    if (IsSpecialFile(path)) {
        AfxMessageBox(SpecialFileMessage(path), MB_OK | MB_ICONERROR);
        Clear();
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const QString name = QFileInfo(path).fileName();
        const QString text =
            file.error() == QFileDevice::OpenError && !QFileInfo::exists(path)
                ? QCoreApplication::translate("CMetafilePicture", "%1 was not found.").arg(name)
                : QCoreApplication::translate("CMetafilePicture", "%1 cannot be opened: %2")
                      .arg(name, file.errorString());
        AfxMessageBox(text, MB_OK | MB_ICONERROR);
        Clear();
        return false;
    }
    return Load(&file);
}

// Reads from the device's current position, so the metafile may start partway into a larger file.
// The first four bytes only tell whether a placeable header comes first; they are read again as
// part of whichever header they belong to.
bool CMetafilePicture::Load(QIODevice* file)
{
    Clear();
    const qint64 start = file->pos();
    const QByteArray key = file->read(4);
    if (key.size() < 4) return false;

    std::array<std::uint8_t, kHeaderBytes> header{};
    qint64 offset = start;
    if (LittleDWord(key.constData()) == kPlaceableKey) {
        if (!file->seek(start)) return false;
        const QByteArray placeable = file->read(kPlaceableBytes);
        if (placeable.size() < kPlaceableBytes) return false;
        std::copy(placeable.begin(), placeable.end(), header.begin());
        offset = start + kPlaceableBytes;
    }
    if (!file->seek(offset)) return false;
    const QByteArray metaHeader = file->read(kMetaHeaderBytes);
    if (metaHeader.size() < kMetaHeaderBytes) return false;
    const int type = LittleWord(metaHeader.constData());
    if (type != 1 && type != 2) return false;

    // The size in words must lie within the file before anything is allocated for it.
    const qint64 bytes = qint64(LittleDWord(metaHeader.constData() + 6)) * 2;
    // The count includes the 18-byte header, so 9 words are the minimum. The upper limit is
    // measured from offset because a placeable header is not part of the count.
    if (bytes < kMetaHeaderBytes || (!file->isSequential() && bytes > file->size() - offset)) return false;
    if (!file->seek(offset)) return false;
    QByteArray records = file->read(bytes);
    if (records.size() != bytes || !CMetafilePlayer::IsValidHeader(records)) return false;

    m_header = header;
    m_metafile = std::move(records);
    return true;
}

bool CMetafilePicture::HasPlaceableHeader() const
{
    return LittleDWord(reinterpret_cast<const char*>(m_header.data())) == kPlaceableKey;
}

// The words are signed because box coordinates can be negative: 0xFFFF reads as -1.
int CMetafilePicture::HeaderShort(int offset) const
{
    return std::int16_t(LittleWord(reinterpret_cast<const char*>(m_header.data()) + offset));
}

CRect CMetafilePicture::BoundingBox() const
{
    return CRect(HeaderShort(6), HeaderShort(8), HeaderShort(10), HeaderShort(12));
}

void CMetafilePicture::Draw(QPainter& painter, const CRect& rect, int alignment) const
{
    if (!HasMetafile()) return;
    CRect r = rect;
    // Undoes the sign of HeaderShort, so values above 32767 stay positive. With 0, as without a
    // placeable header, the alignment is ignored and the whole rectangle is used.
    const int unitsPerInch = std::uint16_t(HeaderShort(14));
    if (unitsPerInch != 0) {
        const CRect box = BoundingBox();
        // Scales the box to 254 per inch, which is tenths of a millimetre: 2880 units at 1440 per
        // inch become 508.
        const CSize size(box.Width() * 254 / unitsPerInch, box.Height() * 254 / unitsPerInch);
        AlignRect(&r, &size, alignment);
    }
    std::optional<CRect> frame;
    if (HasPlaceableHeader()) frame = BoundingBox();
    CMetafilePlayer::Play(painter, m_metafile, r.ToQRectF(), frame);
}

// The size is in the metafile's own units, not pixels. It comes from the placeable box, else from
// the window found in the records, else it is zero. The absolute values cover boxes whose edges
// run backwards.
CSize CMetafilePicture::GetNaturalSize() const
{
    if (!HasMetafile()) return {};
    CRect box =
        HasPlaceableHeader() ? BoundingBox() : CMetafilePlayer::FindWindow(m_metafile).value_or(CRect());
    return CSize(std::abs(box.Width()), std::abs(box.Height()));
}

// The stored order is header, byte length, records, and reading must follow it exactly.
void CMetafilePicture::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.Write(m_header.data(), m_header.size());
        ar << DWORD(m_metafile.size());
        ar.Write(m_metafile.constData(), std::size_t(m_metafile.size()));
        return;
    }
    Clear();
    std::array<std::uint8_t, kHeaderBytes> header{};
    ar.Read(header.data(), header.size());
    DWORD length = 0;
    ar >> length;
    // The length comes from the archive, so it is checked before a buffer of that size is
    // allocated.
    ar.EnsureAvailable(length);
    QByteArray records(qsizetype(length), Qt::Uninitialized);
    ar.Read(records.data(), length);
    // Length 0 is valid: it is what an object without a metafile stores.
    if (length != 0 && !CMetafilePlayer::IsValidHeader(records)) {
        throw CArchiveException(
            CArchiveException::genericException,
            QCoreApplication::translate("CMetafilePicture", "The stored metafile is damaged."));
    }
    m_header = header;
    m_metafile = std::move(records);
}
