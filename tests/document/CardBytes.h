/*
 * Builds the bytes of a card file by hand, so that tests can compare or feed them without using
 * the program's own writing code. Calls on the byte builder are chained and append in the order
 * they are made, with numbers stored lowest byte first. The field structs hold values for one
 * block and write them to the builder in file order. Their version argument decides which fields
 * are present, and the caller has to keep it in step with the version text given to the header.
 */
#pragma once

// Card files built byte by byte, as the tests expect them to be laid out.

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

class CardBytes {
public:
    QByteArray bytes;

    // Keeps the low 8 bits, which lets the wider writers pass shifted values without masking them.
    CardBytes& u8(int v)
    {
        bytes.append(char(v & 0xFF));
        return *this;
    }
    CardBytes& u16(int v) { return u8(v).u8(v >> 8); }
    // The low half goes first: 0x00102030 becomes 30 20 10 00.
    CardBytes& u32(std::uint32_t v) { return u16(int(v & 0xFFFF)).u16(int(v >> 16)); }
    CardBytes& i32(std::int32_t v) { return u32(std::uint32_t(v)); }
    CardBytes& f32(float v)
    {
        std::uint32_t bits;
        // Copies the bit pattern instead of converting the value: 1.0 is 0x3F800000 and is written
        // as 00 00 80 3F.
        std::memcpy(&bits, &v, sizeof bits);
        return u32(bits);
    }
    CardBytes& raw(const QByteArray& b)
    {
        bytes.append(b);
        return *this;
    }
    // A string of Windows-1252 bytes with its length prefix.
    CardBytes& str(const QByteArray& s)
    {
        // Length 5 is written as 05, 300 as FF 2C 01 and 65534 as FF FF FF FE FF 00 00. The middle
        // form stops below 0xFFFE, so a string's length never starts with FF FE FF.
        const auto n = std::uint32_t(s.size());
        if (n < 0xFF) {
            u8(int(n));
        } else if (n < 0xFFFE) {
            u8(0xFF).u16(int(n));
        } else {
            u8(0xFF).u16(0xFFFF).u32(n);
        }
        return raw(s);
    }
    CardBytes& header(const QByteArray& versionText)
    {
        return str("Plaitwork Card").str("Folded card file").str("PWBX").str(versionText);
    }
    // The tag of an object: a new class record the first time its class
    // appears, its class index after that.
    CardBytes& tag(const std::string& className)
    {
        // Classes and objects share one count. The first tag of class A gives A index 1 and its
        // object 2; a second A writes 0x8001 and its object takes 3; a new class B then gets 4.
        // The high bit marks a reference, so indexes have to stay below 0x8000.
        const auto known = m_classes.find(className);
        if (known != m_classes.end()) {
            u16(0x8000 | known->second);
        } else {
            u16(0xFFFF).u16(1).u16(int(className.size())).raw(QByteArray::fromStdString(className));
            m_classes[className] = m_nextIndex++;
        }
        // Counts the object itself, which takes an index although none is written for it.
        ++m_nextIndex;
        return *this;
    }

private:
    std::map<std::string, int> m_classes;
    int m_nextIndex = 1;
};

// The base block's fields, distinct for every seed.
struct BaseFields {
    // Seed fills these by position, so a field moved here has to move there too.
    std::uint32_t lineColor, fillColor1, fillColor2;
    std::int32_t dash, left, top, right, bottom, reserved, lineWidth, angle, fillStyle, noFill;
    std::uint8_t opacity;
    std::int32_t shadow;
    std::uint32_t shadowColor;
    std::int32_t shadowAlpha, shadowDX, shadowDY, panel;

    static BaseFields Seed(int i)
    {
        // Seed 3 gives dash 3, left 63, top 76, right 169, bottom 182, line width 4 and angle 0.
        // The remainders keep small ranges for seeds from 0 up, such as 0 to 4 for the dash and 1
        // to 4 for the panel.
        return {0x00102030u + std::uint32_t(i),
                0x00405060u + std::uint32_t(i),
                0x00708090u + std::uint32_t(i),
                i % 5,
                60 + i,
                70 + 2 * i,
                160 + 3 * i,
                170 + 4 * i,
                1000 + i,
                1 + i % 7,
                10 * i - 30,
                i % 43,
                i % 2,
                std::uint8_t(200 + i),
                1,
                0x00A0B0C0u + std::uint32_t(i),
                100 + i,
                i - 3,
                5 - i,
                1 + i % 4};
    }

    void Write(CardBytes& b, int version) const
    {
        b.u32(lineColor).u32(fillColor1).u32(fillColor2).i32(dash);
        b.i32(left).i32(top).i32(right).i32(bottom);
        b.i32(reserved).i32(lineWidth).i32(angle).i32(fillStyle).i32(noFill);
        // From version 300 on, 21 bytes of opacity and shadow stand here; before that a single
        // number of 4 bytes does.
        if (version >= 300) {
            b.u8(opacity).i32(shadow).u32(shadowColor).i32(shadowAlpha).i32(shadowDX).i32(shadowDY);
        } else {
            b.i32(12345);
        }
        b.i32(panel);
    }
};

// The text block's fields.
struct TextFields {
    std::int32_t hAlign = 2, vAlign = 0;
    QByteArray text = "Hello";
    std::int32_t vertical = 1;
    std::uint32_t textColor = 0x00332211u;
    std::uint8_t charSet = 1, clipPrecision = 2;
    std::int32_t escapement = 3;
    QByteArray faceName = "DejaVu Sans";
    std::int32_t height = -24;
    std::uint8_t italic = 1;
    std::int32_t orientation = 4;
    std::uint8_t outPrecision = 5, pitchAndFamily = 0x22, quality = 6, strikeOut = 1, underline = 1;
    std::int32_t weight = 700, width = 7;

    void Write(CardBytes& b) const
    {
        // The order and width of these calls are the layout: the std::uint8_t fields take one
        // byte, the other numbers four, and the two strings shift what follows by their length.
        b.i32(hAlign).i32(vAlign).str(text).i32(vertical).u32(textColor);
        b.u8(charSet).u8(clipPrecision).i32(escapement).str(faceName).i32(height).u8(italic).i32(orientation);
        b.u8(outPrecision).u8(pitchAndFamily).u8(quality).u8(strikeOut).u8(underline).i32(weight).i32(width);
    }
};

// What follows the element list.
struct CardTail {
    std::uint32_t colors[4] = {0x00FFFFFFu, 0x000000FFu, 0x0000FF00u, 0x00FF0000u};
    std::int32_t width = 425, height = 550, layout = 0;

    void Write(CardBytes& b, int version) const
    {
        for (std::uint32_t c : colors)
            b.u32(c);
        // Older files have two more numbers between the colours and the size, and layout starts
        // with version 200. The tail is 32 bytes long for version 100, 36 for 200 and 28 for 300.
        if (version < 300) b.i32(-1).i32(-2);
        b.i32(width).i32(height);
        if (version >= 200) b.i32(layout);
    }
};
