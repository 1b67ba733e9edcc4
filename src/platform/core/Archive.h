#pragma once

#include "platform/core/ColorTypes.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Object.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <span>

class QIODevice;

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;

// The framework's binary archive: little-endian primitives, strings with
// 1-, 3- or 7-byte lengths (and the Unicode form), counts, and objects with
// class records whose class and object indices count together from 1.
//
// Loading never trusts a length: every read checks the bytes that remain and
// throws CArchiveException(endOfFile) when they are not there, before any
// allocation is made for them.
class CArchive {
public:
    enum Mode { store = 0, load = 1 };

    // Reads or writes the device, which must stay open for the archive's life.
    CArchive(QIODevice* device, Mode mode);
    // Reads from a byte buffer held by the archive.
    explicit CArchive(const QByteArray& bytes);
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsStoring() const { return m_mode == store; }
    bool IsLoading() const { return m_mode == load; }

    CArchive& operator<<(BYTE v);
    CArchive& operator<<(WORD v);
    CArchive& operator<<(std::int32_t v);
    CArchive& operator<<(DWORD v);
    CArchive& operator<<(float v);
    // Windows-1252 bytes; text Windows-1252 cannot hold goes in the Unicode form.
    CArchive& operator<<(const QString& v);

    CArchive& operator>>(BYTE& v);
    CArchive& operator>>(WORD& v);
    CArchive& operator>>(std::int32_t& v);
    CArchive& operator>>(DWORD& v);
    CArchive& operator>>(float& v);
    // Either form.
    CArchive& operator>>(QString& v);

    // A colour as the files keep it: a COLORREF without alpha; read back opaque.
    void WriteColor(ARGB c);
    ARGB ReadColor();

    void Write(const void* data, std::size_t size);
    // Reads exactly size bytes or throws endOfFile.
    void Read(void* data, std::size_t size);
    // Throws endOfFile unless at least size bytes remain to be read.
    void EnsureAvailable(std::uint64_t size) const;
    std::uint64_t BytesRemaining() const;

    // Counts as object lists frame them: a WORD, or 0xFFFF and a DWORD.
    void WriteCount(std::uint32_t count);
    std::uint32_t ReadCount();

    // An object with its class record or class index.
    void WriteObject(const CObject* object);
    // Creates the object of the class named in the archive, which must be one
    // of accepted, and runs its Serialize. Throws CArchiveException for a null
    // tag, a back reference, a class not accepted or a schema that does not match.
    std::unique_ptr<CObject> ReadObject(std::span<const CRuntimeClass* const> accepted);

    // Writes what is buffered to the device; throws CFileException when the
    // device does not take it. A storing archive that is destroyed unflushed
    // writes the rest without reporting failures: call Flush to see them.
    void Flush();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    Mode m_mode;
};
