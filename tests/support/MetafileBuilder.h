/*
 * Builds Windows metafiles in memory from chained calls, so that a test decides which records a
 * player will read. The record methods all end in Raw, which puts size and function in front of
 * the parameters, adds the result to m_records and tracks the largest record for the header. Bytes
 * and Placeable wrap a copy of the records, so the builder can go on growing after either call.
 * Values are written low byte first whatever the host's byte order.
 */
#pragma once

#include "platform/core/ColorTypes.h"

#include <QtCore/QByteArray>

#include <cstdint>
#include <initializer_list>

// Writes Windows metafiles byte by byte for tests: records are appended one
// by one; Bytes() adds the 18-byte header (with the right size in words) and
// the end record, Placeable() the 22-byte placeable header in front of that.
class MetafileBuilder {
public:
    // A record of the given function whose parameters are 16-bit words.
    MetafileBuilder& Words(std::uint16_t function, std::initializer_list<int> words)
    {
        // Each int is cut to its low 16 bits, so a negative coordinate comes out in two's
        // complement: -10 is written as 0xFFF6.
        QByteArray params;
        for (int w : words)
            AppendWord(params, std::uint16_t(w));
        return Raw(function, params);
    }
    // A record with parameter bytes as given (padded to whole words).
    MetafileBuilder& Raw(std::uint16_t function, QByteArray params)
    {
        // Sizes count whole words, so an odd byte would be missing from the count below and shift
        // the records after it.
        if (params.size() % 2) params.append('\0');
        // The size includes its own two words and the function's one: MapMode has one parameter
        // word and gives 4.
        AppendDWord(m_records, std::uint32_t(3 + params.size() / 2));
        AppendWord(m_records, function);
        m_records.append(params);
        if (3 + params.size() / 2 > m_largest) m_largest = 3 + params.size() / 2;
        return *this;
    }

    // Coordinates are stored last argument first: y before x here, and bottom, right, top, left
    // for boxes such as Rectangle's.
    MetafileBuilder& WindowOrg(int x, int y) { return Words(0x020B, {y, x}); }
    MetafileBuilder& WindowExt(int x, int y) { return Words(0x020C, {y, x}); }
    MetafileBuilder& MapMode(int mode) { return Words(0x0103, {mode}); }
    MetafileBuilder& Pen(int style, int width, COLORREF c)
    {
        return Words(0x02FA, {style, width, 0, Low(c), High(c)});
    }
    MetafileBuilder& Brush(int style, COLORREF c, int hatch = 0)
    {
        return Words(0x02FC, {style, Low(c), High(c), hatch});
    }
    // Objects go by slot number: a player puts a created object in the lowest free slot, so the
    // first Pen is 0 and the caller has to count along.
    MetafileBuilder& Select(int index) { return Words(0x012D, {index}); }
    MetafileBuilder& Delete(int index) { return Words(0x01F0, {index}); }
    MetafileBuilder& Rectangle(int l, int t, int r, int b) { return Words(0x041B, {b, r, t, l}); }
    MetafileBuilder& Ellipse(int l, int t, int r, int b) { return Words(0x0418, {b, r, t, l}); }
    MetafileBuilder& MoveTo(int x, int y) { return Words(0x0214, {y, x}); }
    MetafileBuilder& LineTo(int x, int y) { return Words(0x0213, {y, x}); }
    MetafileBuilder& BkMode(int mode) { return Words(0x0102, {mode}); }
    MetafileBuilder& BkColor(COLORREF c) { return Words(0x0201, {Low(c), High(c)}); }
    MetafileBuilder& TextColor(COLORREF c) { return Words(0x0209, {Low(c), High(c)}); }
    MetafileBuilder& TextAlign(int align) { return Words(0x012E, {align}); }
    MetafileBuilder& SaveDC() { return Words(0x001E, {}); }
    MetafileBuilder& RestoreDC(int level) { return Words(0x0127, {level}); }
    MetafileBuilder& IntersectClip(int l, int t, int r, int b) { return Words(0x0416, {b, r, t, l}); }
    MetafileBuilder& ExcludeClip(int l, int t, int r, int b) { return Words(0x0415, {b, r, t, l}); }

    // A font of that height (logical units) and weight.
    MetafileBuilder& Font(int height, const QByteArray& face, int weight = 400, int escapement = 0)
    {
        QByteArray p;
        for (int w : {height, 0, escapement, escapement, weight})
            AppendWord(p, std::uint16_t(w));
        p.append(QByteArray(8, '\0'));
        p.append(face);
        p.append('\0');
        return Raw(0x02FB, p);
    }
    MetafileBuilder& TextOut(int x, int y, const QByteArray& text)
    {
        QByteArray p;
        AppendWord(p, std::uint16_t(text.size()));
        p.append(text);
        // The coordinates follow the text and must start on a whole word, so Raw's padding at the
        // end would come too late. Three characters take 2 + 3 + 1 + 4 = 10 bytes, a record of 8
        // words.
        if (text.size() % 2) p.append('\0');
        AppendWord(p, std::uint16_t(y));
        AppendWord(p, std::uint16_t(x));
        return Raw(0x0521, p);
    }
    // Extended text out with an opaque box.
    MetafileBuilder& ExtTextOutOpaque(int x, int y, int l, int t, int r, int b, const QByteArray& text)
    {
        QByteArray p;
        for (int w : {y, x, int(text.size()), 0x0002, l, t, r, b})
            AppendWord(p, std::uint16_t(w));
        p.append(text);
        return Raw(0x0A32, p);
    }
    // StretchDIBits of a packed bitmap.
    MetafileBuilder& StretchDib(std::uint32_t rop, int xDst, int yDst, int wDst, int hDst, int xSrc, int ySrc,
                                int wSrc, int hSrc, const QByteArray& dib)
    {
        QByteArray p;
        AppendDWord(p, rop);
        for (int w : {0, hSrc, wSrc, ySrc, xSrc, hDst, wDst, yDst, xDst})
            AppendWord(p, std::uint16_t(w));
        p.append(dib);
        return Raw(0x0F43, p);
    }
    MetafileBuilder& PatBlt(std::uint32_t rop, int x, int y, int w, int h)
    {
        QByteArray p;
        AppendDWord(p, rop);
        for (int v : {h, w, y, x})
            AppendWord(p, std::uint16_t(v));
        return Raw(0x061D, p);
    }

    // A bottom-up 24-bit packed bitmap of width x height pixels given top row first.
    static QByteArray Dib24(int width, int height, std::initializer_list<COLORREF> topDownPixels)
    {
        QByteArray d;
        for (std::uint32_t v : {40u, std::uint32_t(width), std::uint32_t(height)})
            AppendDWord(d, v);
        AppendWord(d, 1);
        AppendWord(d, 24);
        for (int i = 0; i < 6; ++i)
            AppendDWord(d, 0);
        // Bitmap rows are padded to four bytes: 3 pixels are 9 bytes and take (9 + 3) / 4 * 4 =
        // 12.
        const int stride = (width * 3 + 3) / 4 * 4;
        QByteArray rows(stride * height, '\0');
        int i = 0;
        for (COLORREF c : topDownPixels) {
            // The first pixels given go to the last stored row: at 2 x 2, pixel 0 lands in row 1
            // and pixel 2 in row 0. Pixels left out stay black; more than width * height would
            // make y negative, so the list must not be longer.
            const int x = i % width, y = height - 1 - i / width;
            char* px = rows.data() + y * stride + x * 3;
            px[0] = char(GetBValue(c));
            px[1] = char(GetGValue(c));
            px[2] = char(GetRValue(c));
            ++i;
        }
        return d + rows;
    }

    QByteArray Bytes(int objects = 8, int type = 1) const
    {
        QByteArray records = m_records;
        AppendDWord(records, 3);
        AppendWord(records, 0);
        QByteArray h;
        AppendWord(h, std::uint16_t(type));
        AppendWord(h, 9);
        AppendWord(h, 0x0300);
        // The total counts this header's 9 words and the end record: 12 with no other records, 16
        // after one MapMode.
        AppendDWord(h, std::uint32_t(9 + records.size() / 2));
        AppendWord(h, std::uint16_t(objects));
        AppendDWord(h, std::uint32_t(m_largest));
        AppendWord(h, 0);
        return h + records;
    }
    QByteArray Placeable(int l, int t, int r, int b, int unitsPerInch, int objects = 8) const
    {
        QByteArray p;
        AppendDWord(p, 0x9AC6CDD7u);
        AppendWord(p, 0);
        for (int v : {l, t, r, b, unitsPerInch})
            AppendWord(p, std::uint16_t(v));
        AppendDWord(p, 0);
        std::uint16_t sum = 0;
        // The checksum is the XOR of the ten words before it. The bytes go through uint8_t because
        // a signed char such as 0xD7 would otherwise fill the upper byte with ones.
        for (int i = 0; i < p.size(); i += 2)
            sum ^= std::uint16_t(std::uint8_t(p[i]) | (std::uint8_t(p[i + 1]) << 8));
        AppendWord(p, sum);
        return p + Bytes(objects);
    }

    static void AppendWord(QByteArray& b, std::uint16_t v)
    {
        b.append(char(v & 0xFF));
        b.append(char(v >> 8));
    }
    static void AppendDWord(QByteArray& b, std::uint32_t v)
    {
        AppendWord(b, std::uint16_t(v & 0xFFFF));
        AppendWord(b, std::uint16_t(v >> 16));
    }

private:
    // Low and High split a colour into the two words of its double word: 0x00030201 gives 0x0201
    // and 0x0003, written in that order.
    static int Low(COLORREF c) { return int(c & 0xFFFF); }
    static int High(COLORREF c) { return int(c >> 16); }

    QByteArray m_records;
    // Starts at the size of the end record, which Bytes adds without going through Raw.
    int m_largest = 3;
};
