/*
 * Pins down the byte layout elements are stored in and the values that come back from it. The
 * block tests set an element's fields, take its bytes with BlockOf, compare the length and the
 * values at fixed offsets, and read the bytes into a fresh element with ReadBlock. The layout
 * version travels in the global g_nArchiveVersion, which ReadBlock sets and puts back around the
 * call. The last test goes through WriteObject and ReadObject instead, where the class is found by
 * its stored name.
 */
#include "ElementTestSupport.h"

#include "document/CardDoc.h"
#include "document/CardElementClasses.h"
#include "elements/FreehandShapeElement.h"
#include "elements/LineElement.h"
#include "elements/RectElement.h"
#include "elements/TextElement.h"
#include "platform/core/Archive.h"
#include "support/StoredBytes.h"

#include <QtCore/QBuffer>
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

using namespace ElementTest;

namespace {

// The bytes an element's own Serialize writes.
QByteArray BlockOf(CCardElement& e)
{
    return StoredBytes(e);
}

// Reads a block into a default-constructed element of the class, in the given layout version.
template <class T> std::unique_ptr<T> ReadBlock(const QByteArray& bytes, int version = CURRENT_FILE_VERSION)
{
    auto e = std::make_unique<T>();
    CArchive ar(bytes);
    // The version is not a parameter of Serialize, so it has to be in place before the call. It is
    // put back on both ways out: many tests here expect a throw, and without the catch the version
    // of a refused block would stay in force for the next one.
    g_nArchiveVersion = version;
    try {
        e->Serialize(ar);
    } catch (...) {
        g_nArchiveVersion = CURRENT_FILE_VERSION;
        throw;
    }
    g_nArchiveVersion = CURRENT_FILE_VERSION;
    // Values can all be right while bytes are left over, and in a file those would put the next
    // object out of step, so the block must be used up exactly.
    EXPECT_EQ(ar.BytesRemaining(), 0u);
    return e;
}

// The values differ from one another, so two fields swapped in the layout show up as a mismatch.
// The shadow alpha of 300 does not fit a byte and survives only if it is stored as an int.
void SetEveryBaseField(CCardElement& e)
{
    e.m_lineColor = 0x80112233;
    e.m_fillColor1 = 0x40445566;
    e.m_fillColor2 = 0xFF778899;
    e.m_nDashStyle = 3;
    e.m_rect = CRect(-5, 6, 700, 800);
    e.m_nReserved = 42;
    e.m_nLineWidth = 7;
    e.m_nAngle = -45;
    e.m_nFillStyle = 38;
    e.m_bNoFill = 1;
    e.m_nOpacity = 99;
    e.m_bShadow = 2;
    e.m_shadowColor = 0x00ABCDEF;
    e.m_nShadowAlpha = 300;
    e.m_nShadowDX = -9;
    e.m_nShadowDY = 11;
    e.m_nPanel = 4;
}

// Opacity and the five shadow fields are left to the caller. The colour written as 0x80112233
// returns as 0xFF112233, because the stored form has no room for alpha.
void ExpectBaseFieldsRead(const CCardElement& e)
{
    // Colours come back opaque.
    EXPECT_EQ(e.m_lineColor, 0xFF112233u);
    EXPECT_EQ(e.m_fillColor1, 0xFF445566u);
    EXPECT_EQ(e.m_fillColor2, 0xFF778899u);
    EXPECT_EQ(e.m_nDashStyle, 3);
    EXPECT_EQ(e.m_rect, CRect(-5, 6, 700, 800));
    EXPECT_EQ(e.m_nReserved, 42);
    EXPECT_EQ(e.m_nLineWidth, 7);
    EXPECT_EQ(e.m_nAngle, -45);
    EXPECT_EQ(e.m_nFillStyle, 38);
    EXPECT_EQ(e.m_bNoFill, 1);
    EXPECT_EQ(e.m_nPanel, 4);
}

// The bytes are copied rather than read through a cast pointer, because fields after the one-byte
// opacity start at offsets that are not multiples of four. There is no range check, so callers
// assert the block's size first.
std::int32_t IntAt(const QByteArray& bytes, int offset)
{
    std::int32_t v = 0;
    std::memcpy(&v, bytes.constData() + offset, 4);
    return v;
}

TEST(ElementBlocks, BaseBlockOfVersion300Is77BytesInItsOrder)
{
    CRectElement e(CPoint(0, 0), CPoint(1, 1));
    SetEveryBaseField(e);
    const QByteArray bytes = BlockOf(e);
    // Thirteen ints up to the no-fill flag make 52 bytes, opacity is 1, the five shadow ints are
    // 20 and the panel is 4: 52 + 1 + 20 + 4 = 77.
    ASSERT_EQ(bytes.size(), 77);
    // The element holds 0x80112233 with red 0x11 in the third byte. A COLORREF has red in the
    // lowest byte, so the order turns round and alpha becomes 0.
    EXPECT_EQ(IntAt(bytes, 0), 0x00332211); // line colour as COLORREF
    EXPECT_EQ(IntAt(bytes, 12), 3);         // dash
    EXPECT_EQ(IntAt(bytes, 16), -5);        // rectangle
    EXPECT_EQ(IntAt(bytes, 28), 800);
    EXPECT_EQ(IntAt(bytes, 32), 42);         // reserved
    EXPECT_EQ(IntAt(bytes, 48), 1);          // no-fill
    EXPECT_EQ(std::uint8_t(bytes[52]), 99);  // opacity
    EXPECT_EQ(IntAt(bytes, 53), 2);          // shadow flag
    EXPECT_EQ(IntAt(bytes, 57), 0x00ABCDEF); // shadow colour unchanged
    EXPECT_EQ(IntAt(bytes, 73), 4);          // panel

    const auto read = ReadBlock<CRectElement>(bytes);
    ExpectBaseFieldsRead(*read);
    EXPECT_EQ(read->m_nOpacity, 99);
    EXPECT_EQ(read->m_bShadow, 2);
    // Unlike the line and fill colours, this one is stored without swapping red and blue and does
    // not turn opaque on reading.
    EXPECT_EQ(read->m_shadowColor, 0x00ABCDEFu);
    EXPECT_EQ(read->m_nShadowAlpha, 300);
    EXPECT_EQ(read->m_nShadowDX, -9);
    EXPECT_EQ(read->m_nShadowDY, 11);
}

TEST(ElementBlocks, OlderBaseBlockIs60BytesAndKeepsTheShadowDefaults)
{
    CRectElement source(CPoint(0, 0), CPoint(1, 1));
    SetEveryBaseField(source);
    // Both layouts share the first 52 bytes, up to and including the no-fill flag. The older one
    // goes straight on with an int whose value is dropped and the panel, without opacity or
    // shadow: 52 + 4 + 4 = 60.
    QByteArray bytes = BlockOf(source).left(52);
    const std::int32_t ignored = 12345, panel = 3;
    bytes.append(reinterpret_cast<const char*>(&ignored), 4);
    bytes.append(reinterpret_cast<const char*>(&panel), 4);
    ASSERT_EQ(bytes.size(), 60);
    for (int version : {100, 200}) {
        SCOPED_TRACE(version);
        const auto read = ReadBlock<CRectElement>(bytes, version);
        EXPECT_EQ(read->m_rect, CRect(-5, 6, 700, 800));
        EXPECT_EQ(read->m_bNoFill, 1);
        EXPECT_EQ(read->m_nPanel, 3);
        // From here on the fields are not in the older block, so they must keep what a
        // default-constructed element starts with. The source had other values in all six, so any
        // that slipped through would be seen.
        EXPECT_EQ(read->m_nOpacity, 255);
        EXPECT_EQ(read->m_bShadow, 0);
        EXPECT_EQ(read->m_shadowColor, 0x808080u);
        EXPECT_EQ(read->m_nShadowAlpha, 255);
        EXPECT_EQ(read->m_nShadowDX, 4);
        EXPECT_EQ(read->m_nShadowDY, 4);
    }
}

TEST(ElementBlocks, LineAddsItsOrientation)
{
    CLineElement e(CPoint(0, 0), CPoint(10, 10));
    SetEveryBaseField(e);
    e.m_nOrientation = 7;
    const QByteArray bytes = BlockOf(e);
    // The base block comes first and the orientation follows as one int: 77 + 4 = 81.
    ASSERT_EQ(bytes.size(), 81);
    EXPECT_EQ(IntAt(bytes, 77), 7);
    const auto read = ReadBlock<CLineElement>(bytes);
    ExpectBaseFieldsRead(*read);
    EXPECT_EQ(read->m_nOrientation, 7);
}

TEST(ElementBlocks, FreehandAddsCountAndPointsAndLoadsWithCapacityEqualToCount)
{
    CFreehandShapeElement e(CPoint(0, 0), CPoint(1, 1));
    for (int i = 0; i < 13; ++i) {
        const CPoint p(i * 3, 100 - i);
        e.AddPoint(&p);
    }
    // Room grows ten points at a time, so 13 points leave 20 slots. Unused slots are not written,
    // and loading makes an array of just 13.
    ASSERT_EQ(e.m_nCapacity, 20);
    // This must come after the points are added, since AddPoint fits the rectangle to the points
    // and would overwrite the one set here.
    SetEveryBaseField(e);
    const QByteArray bytes = BlockOf(e);
    // A point is two 4-byte floats, so the block is 77 + 4 + 104 = 185 bytes.
    ASSERT_EQ(bytes.size(), 77 + 4 + 13 * 8);
    EXPECT_EQ(IntAt(bytes, 77), 13);
    const auto read = ReadBlock<CFreehandShapeElement>(bytes);
    ExpectBaseFieldsRead(*read);
    EXPECT_EQ(read->m_nCount, 13);
    EXPECT_EQ(read->m_nCapacity, 13);
    for (int i = 0; i < 13; ++i)
        EXPECT_TRUE(read->m_points[i].Equals(e.m_points[i]));
}

TEST(ElementBlocks, FreehandCountsAreCheckedBeforeAllocating)
{
    CFreehandShapeElement e(CPoint(0, 0), CPoint(1, 1));
    const QByteArray base = BlockOf(e);
    // The three counts fail differently: -1 is no count, 2 asks for one point more than the bytes
    // hold, and 0x7FFFFFFF times eight bytes no longer fits a 32-bit size.
    for (std::int32_t count : {-1, 2, 0x7FFFFFFF}) {
        SCOPED_TRACE(count);
        QByteArray bytes = base.left(77);
        bytes.append(reinterpret_cast<const char*>(&count), 4);
        bytes.append(QByteArray(8, '\0')); // one point's bytes only
        EXPECT_THROW(ReadBlock<CFreehandShapeElement>(bytes), CArchiveException);
    }
    // More points than a stroke may keep, every one of them there.
    const std::int32_t tooMany = CFreehandElement::kMaxPoints + 1;
    QByteArray many = base.left(77);
    many.append(reinterpret_cast<const char*>(&tooMany), 4);
    // All-zero bytes are valid points at (0, 0) and none are missing, so the limit on the count is
    // the one reason left to refuse the block.
    many.append(QByteArray(tooMany * 8, '\0'));
    EXPECT_THROW(ReadBlock<CFreehandShapeElement>(many), CArchiveException);

    QByteArray empty = base.left(77);
    const std::int32_t zero = 0;
    empty.append(reinterpret_cast<const char*>(&zero), 4);
    // No points at all is a valid stroke. It loads with a null array, so code that uses m_points
    // must look at the count first.
    const auto read = ReadBlock<CFreehandShapeElement>(empty);
    EXPECT_EQ(read->m_nCount, 0);
    EXPECT_EQ(read->m_points, nullptr);
}

// Points that are not finite, or whose card coordinates do not fit an int,
// make the block an error (drawn, they crashed the toolkit's path clipper).
TEST(ElementBlocks, FreehandPointsMustBeFiniteCardCoordinates)
{
    CFreehandShapeElement e(CPoint(0, 0), CPoint(1, 1));
    const QByteArray base = BlockOf(e).left(77);
    const float inf = std::numeric_limits<float>::infinity();
    for (const float bad : {inf, -inf, std::numeric_limits<float>::quiet_NaN(), 2147483648.0f, -3e9f}) {
        for (const bool onX : {true, false}) {
            SCOPED_TRACE(testing::Message() << bad << (onX ? " x" : " y"));
            QByteArray bytes = base;
            const std::int32_t count = 2;
            // The bad value sits in the second point beside ordinary coordinates, once as x and
            // once as y, so a check of the first point or of one axis alone would not pass.
            const float points[4] = {10, 10, onX ? bad : 20.0f, onX ? 20.0f : bad};
            bytes.append(reinterpret_cast<const char*>(&count), 4);
            bytes.append(reinterpret_cast<const char*>(points), sizeof points);
            EXPECT_THROW(ReadBlock<CFreehandShapeElement>(bytes), CArchiveException);
        }
    }
    // The extremes an int holds are kept.
    QByteArray bytes = base;
    const std::int32_t count = 2;
    // The smallest int is exact as a float. At the top, floats are 128 apart, so 2147483520 is the
    // largest one below 2147483648; the largest int itself, 2147483647, would round up to that
    // refused value.
    const float points[4] = {-2147483648.0f, 2147483520.0f, 0, 0};
    bytes.append(reinterpret_cast<const char*>(&count), 4);
    bytes.append(reinterpret_cast<const char*>(points), sizeof points);
    EXPECT_EQ(ReadBlock<CFreehandShapeElement>(bytes)->m_nCount, 2);
}

TEST(ElementBlocks, TextBlockComesFirstAndRebuildsTheFont)
{
    CTextElement e(CPoint(0, 0), CPoint(100, 50));
    SetEveryBaseField(e);
    e.m_nHAlign = 2;
    e.m_nVAlign = 1;
    e.m_strText = QStringLiteral("Caf\u00e9 au lait");
    e.m_bVertical = 1;
    e.m_textColor = 0x20A0B0C0;
    // A reference into the source element, so the comparison at the end of the test sets the
    // loaded font against every value assigned here.
    LogFont& lf = *e.m_font;
    lf.lfCharSet = 1;
    lf.lfClipPrecision = 2;
    lf.lfEscapement = 3;
    lf.lfFaceName = QStringLiteral("DejaVu Serif");
    lf.lfHeight = 24;
    lf.lfItalic = 1;
    lf.lfOrientation = 5;
    lf.lfOutPrecision = 6;
    lf.lfPitchAndFamily = 7;
    lf.lfQuality = 8;
    lf.lfStrikeOut = 1;
    lf.lfUnderline = 1;
    lf.lfWeight = 700;
    lf.lfWidth = 9;
    const QByteArray bytes = BlockOf(e);
    // Alignments, the text's length byte and characters, vertical, colour, then the font.
    EXPECT_EQ(IntAt(bytes, 0), 2);
    EXPECT_EQ(IntAt(bytes, 4), 1);
    // The text takes one byte per character: its length is at offset 8, the 12 characters at 9 to
    // 20, and the accented letter, the fourth, at 12. In UTF-8 it would need two bytes and shift
    // all that follows.
    EXPECT_EQ(std::uint8_t(bytes[8]), 12);
    EXPECT_EQ(std::uint8_t(bytes[12]), 0xE9); // Windows-1252
    EXPECT_EQ(IntAt(bytes, 21), 1);
    EXPECT_EQ(IntAt(bytes, 25), 0x00C0B0A0);
    EXPECT_EQ(std::uint8_t(bytes[29]), 1); // lfCharSet
    EXPECT_EQ(std::uint8_t(bytes[30]), 2); // lfClipPrecision
    EXPECT_EQ(IntAt(bytes, 31), 3);        // lfEscapement
    // The font starts at 29: two byte fields, the escapement, the face name's length byte and 12
    // characters, the height, the italic byte, the orientation, five more byte fields, then weight
    // and width. That adds up to 70, and the base block follows it.
    const int textBlock = 29 + 2 + 4 + 1 + 12 + 4 + 1 + 4 + 5 + 8;
    ASSERT_EQ(bytes.size(), textBlock + 77);

    const auto read = ReadBlock<CTextElement>(bytes);
    ExpectBaseFieldsRead(*read);
    EXPECT_EQ(read->m_nHAlign, 2);
    EXPECT_EQ(read->m_nVAlign, 1);
    EXPECT_EQ(read->m_strText, e.m_strText);
    EXPECT_EQ(read->m_bVertical, 1);
    EXPECT_EQ(read->m_textColor, 0xFFA0B0C0u);
    ASSERT_TRUE(read->m_font.has_value());
    EXPECT_EQ(*read->m_font, lf);
}

TEST(ElementBlocks, AFaceNameIsCutTo31CharactersOnLoading)
{
    CTextElement e(CPoint(0, 0), CPoint(100, 50));
    // A LOGFONT face name has 32 places including the closing null, so 31 of these 40 characters
    // can stay.
    e.m_font->lfFaceName = QString(40, QChar('F'));
    const auto read = ReadBlock<CTextElement>(BlockOf(e));
    EXPECT_EQ(read->m_font->lfFaceName, QString(31, QChar('F')));
}

TEST(ElementBlocks, ShortBlocksThrowForEveryClass)
{
    for (const ElementClass& c : AllClasses()) {
        SCOPED_TRACE(c.name);
        auto e = c.make(CPoint(0, 0), CPoint(10, 10));
        const QByteArray bytes = BlockOf(*e);
        // The reader is a new default-constructed object of the same class, so the shortened block
        // meets the same Serialize that wrote it. One byte less is enough to leave the last field
        // incomplete.
        const std::unique_ptr<CObject> fresh = e->GetRuntimeClass()->CreateObject();
        CArchive ar(bytes.left(bytes.size() - 1));
        EXPECT_THROW(fresh->Serialize(ar), CArchiveException);
    }
}

TEST(ElementClasses, EveryClassRoundTripsThroughTheArchiveByItsName)
{
    for (const ElementClass& c : AllClasses()) {
        SCOPED_TRACE(c.name);
        auto e = c.make(CPoint(10, 20), CPoint(110, 90));
        e->m_nAngle = 30;
        e->m_strText = QStringLiteral("text");
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        {
            // The archive is flushed and then destroyed at the end of this scope, so the bytes are
            // complete before they are searched and read below.
            CArchive ar(&buffer, CArchive::store);
            ar.WriteObject(e.get());
            ar.Flush();
        }
        const QByteArray name = QByteArray("C") + QByteArray::fromStdString(c.name) + "Element";
        EXPECT_TRUE(bytes.contains(name));
        // The search above would also accept a longer class name that merely contains this one;
        // equal lengths rule that out.
        EXPECT_EQ(std::strlen(e->GetRuntimeClass()->m_lpszClassName), std::size_t(name.size()));
        EXPECT_EQ(e->GetRuntimeClass()->m_wSchema, kElementSchema);
        CArchive in(bytes);
        // The reader gets the list of known classes and picks the one whose name is in the stream,
        // so a class absent from that list could not be loaded.
        const std::unique_ptr<CObject> read = in.ReadObject(CardElementClasses());
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetRuntimeClass(), e->GetRuntimeClass());
        const auto& element = static_cast<const CCardElement&>(*read);
        EXPECT_EQ(element.m_rect, e->m_rect);
        EXPECT_EQ(element.m_nAngle, 30);
        // Text was set on all the elements, but the text class alone stores it, so the others come
        // back with an empty string.
        EXPECT_EQ(element.m_strText.isEmpty(), c.kind != KIND_TEXT);
    }
}

} // namespace
