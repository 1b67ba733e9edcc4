#pragma once

#include "platform/core/ColorTypes.h"

#include <QtCore/QByteArrayView>

#include <cstddef>
#include <cstdint>

// Reads the parameters of one metafile record in order. Every read is
// checked against the record's bytes: a read past them yields zero and
// marks the reader failed, so a handler reads all it needs and then asks Ok()
// once before it acts.
class CMetafileRecordReader {
public:
    explicit CMetafileRecordReader(QByteArrayView params) : m_params(params) {}

    bool Ok() const { return m_ok; }
    std::size_t Remaining() const { return std::size_t(m_params.size()) - m_pos; }
    std::size_t Position() const { return m_pos; }

    std::int16_t Short();
    std::uint16_t Word();
    std::uint32_t DWord();
    std::uint8_t Byte();
    COLORREF ColorRef() { return DWord() & 0x00FFFFFFu; }
    // The next size bytes, or an empty view (and failure) when they are not there.
    QByteArrayView Bytes(std::size_t size);
    // All bytes from here to the end of the record.
    QByteArrayView Rest();
    void Skip(std::size_t size) { Bytes(size); }

private:
    QByteArrayView m_params;
    std::size_t m_pos = 0;
    bool m_ok = true;
};
