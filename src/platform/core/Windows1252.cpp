#include "platform/core/Windows1252.h"

#include <array>

namespace {

// Bytes 0x80-0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

int ByteFor(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
    for (int i = 0; i < int(kHigh.size()); ++i) {
        if (kHigh[i] == c) return 0x80 + i;
    }
    return -1;
}

} // namespace

namespace Windows1252 {

QString Decode(const char* data, qsizetype size)
{
    QString out(size, Qt::Uninitialized);
    QChar* dst = out.data();
    for (qsizetype i = 0; i < size; ++i) {
        const unsigned char b = static_cast<unsigned char>(data[i]);
        dst[i] = (b >= 0x80 && b < 0xA0) ? QChar(kHigh[b - 0x80]) : QChar(char16_t(b));
    }
    return out;
}

QString Decode(const QByteArray& bytes) { return Decode(bytes.constData(), bytes.size()); }

bool CanEncode(const QString& text)
{
    for (QChar c : text) {
        if (ByteFor(c.unicode()) < 0) return false;
    }
    return true;
}

QByteArray Encode(const QString& text, bool* ok)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    bool exact = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = ByteFor(text.at(i).unicode());
        if (b < 0) {
            exact = false;
            out[i] = '?';
        } else {
            out[i] = char(b);
        }
    }
    if (ok) *ok = exact;
    return out;
}

} // namespace Windows1252
