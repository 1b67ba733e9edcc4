/*
 * Decodes little-endian values and byte runs from one record; each read goes through Bytes, which
 * alone moves the position and records failure.
 */
#include "platform/graphics/MetafileRecordReader.h"

QByteArrayView CMetafileRecordReader::Bytes(std::size_t size)
{
    if (!m_ok || size > Remaining()) {
        // Failure is sticky: the position stays put and later reads yield zero, even ones that
        // would fit.
        m_ok = false;
        return {};
    }
    QByteArrayView bytes = m_params.sliced(qsizetype(m_pos), qsizetype(size));
    m_pos += size;
    return bytes;
}

QByteArrayView CMetafileRecordReader::Rest()
{
    return Bytes(m_ok ? Remaining() : 0);
}

std::uint8_t CMetafileRecordReader::Byte()
{
    QByteArrayView b = Bytes(1);
    return b.isEmpty() ? 0 : std::uint8_t(b[0]);
}

std::uint16_t CMetafileRecordReader::Word()
{
    QByteArrayView b = Bytes(2);
    if (b.isEmpty()) return 0;
    // Casting through uint8_t keeps a byte such as 0xFF from sign-extending into the other half.
    return std::uint16_t(std::uint8_t(b[0]) | (std::uint8_t(b[1]) << 8));
}

std::int16_t CMetafileRecordReader::Short()
{
    return std::int16_t(Word());
}

std::uint32_t CMetafileRecordReader::DWord()
{
    const std::uint32_t low = Word();
    const std::uint32_t high = Word();
    return low | (high << 16);
}
