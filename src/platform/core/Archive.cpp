#include "platform/core/Archive.h"

#include "platform/core/Windows1252.h"

#include <QtCore/QIODevice>

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// Object tags of the framework's persistent-object format.
constexpr WORD kNullTag = 0;
constexpr WORD kNewClassTag = 0xFFFF;
constexpr WORD kClassTag = 0x8000;
constexpr DWORD kBigClassTag = 0x80000000u;
constexpr WORD kBigObjectTag = 0x7FFF;
constexpr DWORD kMaxMapCount = 0x3FFFFFFEu;
// The framework keeps class names in a 64-byte buffer.
constexpr WORD kMaxClassNameLength = 64;
// Marker of a string stored as UTF-16: the length byte 0xFF then this WORD.
constexpr WORD kUnicodeMarker = 0xFFFE;
// Bytes gathered before a storing archive writes to its device.
constexpr qsizetype kStoreBufferSize = 64 * 1024;
// Bytes a loading archive reads from its device at a time; larger blocks
// go from the device straight to their place.
constexpr qsizetype kLoadChunk = 256 * 1024;

[[noreturn]] void ThrowEndOfFile()
{
    throw CArchiveException(CArchiveException::endOfFile, QStringLiteral("unexpected end of file"));
}

} // namespace

struct CArchive::Impl {
    QIODevice* device = nullptr;

    // Loading: the bytes read from the device and not yet consumed from
    // data (all of them for a byte buffer or a sequential device), the read
    // position in data, and how many bytes the device still holds after data.
    QByteArray data;
    std::size_t pos = 0;
    std::uint64_t unread = 0;

    // At least size bytes in data from pos on; size is within what remains.
    void Buffer(std::size_t size)
    {
        if (data.size() - qsizetype(pos) >= qsizetype(size)) return;
        data.remove(0, qsizetype(pos));
        pos = 0;
        const std::uint64_t wanted = std::min<std::uint64_t>(
            unread, std::max<std::uint64_t>(size - std::size_t(data.size()), kLoadChunk));
        const qsizetype had = data.size();
        data.resize(had + qsizetype(wanted));
        ReadDevice(data.data() + had, wanted);
    }
    // Exactly size bytes of the device; a device that gives fewer (a file
    // cut while it is read) ends the load.
    void ReadDevice(char* target, std::uint64_t size)
    {
        if (size > unread || device->read(target, qint64(size)) != qint64(size))
            throw CArchiveException(CArchiveException::endOfFile, QStringLiteral("unexpected end of file"));
        unread -= size;
    }
    // Loading: index -> class, or null for an index that names an object.
    std::vector<const CRuntimeClass*> loadMap{nullptr};

    // Storing: bytes not yet on the device, and the indices handed out.
    QByteArray pending;
    std::unordered_map<const void*, DWORD> storeMap;
    DWORD mapCount = 1;

    DWORD NextIndex()
    {
        if (mapCount >= kMaxMapCount)
            throw CArchiveException(CArchiveException::badIndex, QStringLiteral("too many objects"));
        return mapCount++;
    }
};

CArchive::CArchive(QIODevice* device, Mode mode) : m_impl(std::make_unique<Impl>()), m_mode(mode)
{
    m_impl->device = device;
    // A loading archive knows how many bytes the device holds, so that every
    // length can be checked against what remains before anything is
    // allocated; a sequential device is read at once for that. Large blocks
    // are read from the device straight into their place.
    if (mode != load) return;
    if (device->isSequential()) {
        m_impl->data = device->readAll();
    } else {
        m_impl->unread = std::uint64_t(std::max<qint64>(device->size() - device->pos(), 0));
    }
}

CArchive::CArchive(const QByteArray& bytes) : m_impl(std::make_unique<Impl>()), m_mode(load)
{
    m_impl->data = bytes;
}

CArchive::~CArchive()
{
    if (IsStoring()) {
        try {
            Flush();
        } catch (const CException&) {
            // Failures are reported by an explicit Flush only.
        }
    }
}

// ---- raw bytes

void CArchive::Write(const void* data, std::size_t size)
{
    if (!IsStoring()) throw CArchiveException(CArchiveException::readOnly);
    m_impl->pending.append(static_cast<const char*>(data), qsizetype(size));
    if (m_impl->pending.size() >= kStoreBufferSize) Flush();
}

void CArchive::Read(void* data, std::size_t size)
{
    if (!IsLoading()) throw CArchiveException(CArchiveException::writeOnly);
    Impl& impl = *m_impl;
    if (std::size_t(impl.data.size()) - impl.pos >= size) {
        std::memcpy(data, impl.data.constData() + impl.pos, size);
        impl.pos += size;
        return;
    }
    EnsureAvailable(size);
    const std::size_t buffered = std::size_t(m_impl->data.size()) - m_impl->pos;
    if (size - buffered >= std::size_t(kLoadChunk)) {
        std::memcpy(data, m_impl->data.constData() + m_impl->pos, buffered);
        m_impl->pos += buffered;
        m_impl->ReadDevice(static_cast<char*>(data) + buffered, size - buffered);
        return;
    }
    m_impl->Buffer(size);
    std::memcpy(data, m_impl->data.constData() + m_impl->pos, size);
    m_impl->pos += size;
}

void CArchive::EnsureAvailable(std::uint64_t size) const
{
    if (size > BytesRemaining()) ThrowEndOfFile();
}

std::uint64_t CArchive::BytesRemaining() const
{
    return IsLoading() ? std::uint64_t(m_impl->data.size()) - m_impl->pos + m_impl->unread : 0;
}

void CArchive::Flush()
{
    if (!IsStoring() || m_impl->pending.isEmpty()) return;
    const QByteArray bytes = std::exchange(m_impl->pending, QByteArray());
    if (m_impl->device->write(bytes) != bytes.size())
        throw CFileException(CFileException::diskFull, m_impl->device->errorString());
}

// ---- primitives (little endian)

namespace {

template <typename T> void PutLE(CArchive& ar, T v)
{
    unsigned char bytes[sizeof(T)];
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bytes[i] = static_cast<unsigned char>(std::uint64_t(v) >> (8 * i));
    ar.Write(bytes, sizeof(T));
}

template <typename T> T GetLE(CArchive& ar)
{
    unsigned char bytes[sizeof(T)];
    ar.Read(bytes, sizeof(T));
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        v |= std::uint64_t(bytes[i]) << (8 * i);
    return static_cast<T>(v);
}

} // namespace

CArchive& CArchive::operator<<(BYTE v)
{
    PutLE(*this, v);
    return *this;
}
CArchive& CArchive::operator<<(WORD v)
{
    PutLE(*this, v);
    return *this;
}
CArchive& CArchive::operator<<(DWORD v)
{
    PutLE(*this, v);
    return *this;
}
CArchive& CArchive::operator<<(std::int32_t v)
{
    PutLE(*this, std::uint32_t(v));
    return *this;
}

CArchive& CArchive::operator<<(float v)
{
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    PutLE(*this, bits);
    return *this;
}

CArchive& CArchive::operator>>(BYTE& v)
{
    v = GetLE<BYTE>(*this);
    return *this;
}
CArchive& CArchive::operator>>(WORD& v)
{
    v = GetLE<WORD>(*this);
    return *this;
}
CArchive& CArchive::operator>>(DWORD& v)
{
    v = GetLE<DWORD>(*this);
    return *this;
}
CArchive& CArchive::operator>>(std::int32_t& v)
{
    v = std::int32_t(GetLE<std::uint32_t>(*this));
    return *this;
}

CArchive& CArchive::operator>>(float& v)
{
    const std::uint32_t bits = GetLE<std::uint32_t>(*this);
    std::memcpy(&v, &bits, sizeof v);
    return *this;
}

void CArchive::WriteColor(ARGB c)
{
    *this << DWORD(ColorRefFromArgb(c));
}

ARGB CArchive::ReadColor()
{
    return ArgbFromColorRef(GetLE<DWORD>(*this));
}

// ---- strings

namespace {

void WriteStringLength(CArchive& ar, std::uint32_t length, bool unicode)
{
    if (unicode) {
        ar << BYTE(0xFF) << kUnicodeMarker;
    }
    if (length < 0xFF) {
        ar << BYTE(length);
    } else if (length < 0xFFFE) {
        ar << BYTE(0xFF) << WORD(length);
    } else {
        ar << BYTE(0xFF) << WORD(0xFFFF) << DWORD(length);
    }
}

// The length in characters; charSize becomes 2 for the UTF-16 form.
std::uint64_t ReadStringLength(CArchive& ar, int& charSize)
{
    charSize = 1;
    BYTE b;
    ar >> b;
    if (b < 0xFF) return b;
    WORD w;
    ar >> w;
    if (w == kUnicodeMarker) {
        charSize = 2;
        ar >> b;
        if (b < 0xFF) return b;
        ar >> w;
    }
    if (w < 0xFFFF) return w;
    DWORD dw;
    ar >> dw;
    if (dw < 0xFFFFFFFFu) return dw;
    std::uint32_t lo, hi;
    ar >> lo >> hi;
    return (std::uint64_t(hi) << 32) | lo;
}

} // namespace

CArchive& CArchive::operator<<(const QString& v)
{
    bool exact = false;
    const QByteArray bytes = Windows1252::Encode(v, &exact);
    if (exact) {
        WriteStringLength(*this, std::uint32_t(bytes.size()), false);
        Write(bytes.constData(), std::size_t(bytes.size()));
        return *this;
    }
    WriteStringLength(*this, std::uint32_t(v.size()), true);
    QByteArray utf16(v.size() * 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < v.size(); ++i) {
        const char16_t c = v[i].unicode();
        utf16[2 * i] = char(c & 0xFF);
        utf16[2 * i + 1] = char(c >> 8);
    }
    Write(utf16.constData(), std::size_t(utf16.size()));
    return *this;
}

CArchive& CArchive::operator>>(QString& v)
{
    int charSize = 1;
    const std::uint64_t length = ReadStringLength(*this, charSize);
    // Compared by division: a 64-bit length times the character size can wrap.
    if (length > BytesRemaining() / std::uint64_t(charSize)) ThrowEndOfFile();
    const std::uint64_t byteCount = length * std::uint64_t(charSize);
    m_impl->Buffer(std::size_t(byteCount));
    const char* src = m_impl->data.constData() + m_impl->pos;
    if (charSize == 1) {
        v = Windows1252::Decode(src, qsizetype(length));
    } else {
        QString text(qsizetype(length), Qt::Uninitialized);
        for (std::uint64_t i = 0; i < length; ++i) {
            const auto lo = static_cast<unsigned char>(src[2 * i]);
            const auto hi = static_cast<unsigned char>(src[2 * i + 1]);
            text[qsizetype(i)] = QChar(char16_t(lo | (hi << 8)));
        }
        v = std::move(text);
    }
    m_impl->pos += byteCount;
    return *this;
}

// ---- counts

void CArchive::WriteCount(std::uint32_t count)
{
    if (count < 0xFFFF) {
        *this << WORD(count);
    } else {
        *this << WORD(0xFFFF) << DWORD(count);
    }
}

std::uint32_t CArchive::ReadCount()
{
    WORD w;
    *this >> w;
    if (w != 0xFFFF) return w;
    DWORD dw;
    *this >> dw;
    return dw;
}

// ---- objects

void CArchive::WriteObject(const CObject* object)
{
    if (object == nullptr) {
        *this << kNullTag;
        return;
    }
    auto& map = m_impl->storeMap;
    if (const auto found = map.find(object); found != map.end()) {
        if (found->second < kBigObjectTag) {
            *this << WORD(found->second);
        } else {
            *this << kBigObjectTag << DWORD(found->second);
        }
        return;
    }
    const CRuntimeClass* cls = object->GetRuntimeClass();
    if (const auto known = map.find(cls); known != map.end()) {
        if (known->second < kBigObjectTag) {
            *this << WORD(kClassTag | known->second);
        } else {
            *this << kBigObjectTag << DWORD(kBigClassTag | known->second);
        }
    } else {
        const auto nameLength = WORD(std::strlen(cls->m_lpszClassName));
        *this << kNewClassTag << WORD(cls->m_wSchema) << nameLength;
        Write(cls->m_lpszClassName, nameLength);
        map.emplace(cls, m_impl->NextIndex());
    }
    map.emplace(object, m_impl->NextIndex());
    const_cast<CObject*>(object)->Serialize(*this);
}

namespace {

// Reads the tag and class record of an object and returns its class, looked
// up by find for a new class record.
template <typename Find>
const CRuntimeClass* ReadClass(CArchive& ar, std::vector<const CRuntimeClass*>& loadMap, Find find)
{
    WORD tag;
    ar >> tag;
    if (tag == kNewClassTag) {
        WORD schema, nameLength;
        ar >> schema >> nameLength;
        if (nameLength >= kMaxClassNameLength)
            throw CArchiveException(CArchiveException::badClass, QStringLiteral("class name too long"));
        char name[kMaxClassNameLength];
        ar.Read(name, nameLength);
        const CRuntimeClass* cls = find(name, int(nameLength));
        if (cls == nullptr)
            throw CArchiveException(
                CArchiveException::badClass,
                QStringLiteral("unknown class %1").arg(QString::fromLatin1(name, nameLength)));
        if (WORD(cls->m_wSchema) != schema)
            throw CArchiveException(CArchiveException::badSchema,
                                    QStringLiteral("class %1 has schema %2")
                                        .arg(QString::fromLatin1(name, nameLength))
                                        .arg(schema));
        if (loadMap.size() >= kMaxMapCount) throw CArchiveException(CArchiveException::badIndex);
        loadMap.push_back(cls);
        return cls;
    }
    DWORD objectTag;
    if (tag == kBigObjectTag) {
        ar >> objectTag;
    } else {
        objectTag = (DWORD(tag & kClassTag) << 16) | DWORD(tag & ~kClassTag);
    }
    if (objectTag == kNullTag)
        throw CArchiveException(CArchiveException::badIndex, QStringLiteral("null object"));
    if (!(objectTag & kBigClassTag))
        throw CArchiveException(CArchiveException::badIndex,
                                QStringLiteral("reference to an earlier object"));
    const DWORD index = objectTag & ~kBigClassTag;
    if (index == 0 || index >= loadMap.size() || loadMap[index] == nullptr)
        throw CArchiveException(CArchiveException::badIndex, QStringLiteral("bad class index"));
    return loadMap[index];
}

template <typename Find>
std::unique_ptr<CObject> ReadObjectOf(CArchive& ar, std::vector<const CRuntimeClass*>& loadMap, Find find)
{
    const CRuntimeClass* cls = ReadClass(ar, loadMap, find);
    std::unique_ptr<CObject> object = cls->CreateObject();
    if (!object)
        throw CArchiveException(CArchiveException::badClass, QStringLiteral("class cannot be created"));
    if (loadMap.size() >= kMaxMapCount) throw CArchiveException(CArchiveException::badIndex);
    loadMap.push_back(nullptr);
    object->Serialize(ar);
    return object;
}

} // namespace

std::unique_ptr<CObject> CArchive::ReadObject(std::span<const CRuntimeClass* const> accepted)
{
    if (!IsLoading()) throw CArchiveException(CArchiveException::writeOnly);
    const auto find = [accepted](const char* name, int length) -> const CRuntimeClass* {
        const auto match = std::find_if(accepted.begin(), accepted.end(), [&](const CRuntimeClass* cls) {
            return int(std::strlen(cls->m_lpszClassName)) == length &&
                   std::memcmp(cls->m_lpszClassName, name, std::size_t(length)) == 0;
        });
        return match == accepted.end() ? nullptr : *match;
    };
    return ReadObjectOf(*this, m_impl->loadMap, find);
}
