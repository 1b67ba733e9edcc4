/*
 * Tests the card file format by building files byte by byte, loading them and comparing the card
 * field by field, and by saving cards and comparing the bytes. A file is a header, an element
 * count, the elements and a tail with panel colours, card size and layout. One class table drives
 * both writer and checker: an element's place in it is the seed for its field values, so expected
 * values are computed again instead of being listed. The later tests feed in damaged bytes and
 * special files, which have to be refused with the card left as it was.
 */
#include "CardBytes.h"

#include "document/CardDoc.h"
#include "document/CardSizeLimit.h"
#include "document/FixedNewCardChooser.h"
#include "elements/BackgroundElement.h"
#include "elements/FreehandLineElement.h"
#include "elements/PictureElement.h"
#include "elements/RectElement.h"
#include "elements/TextElement.h"
#include "platform/core/Archive.h"
#include "platform/core/ScriptedPrompt.h"
#include "support/SpecialFiles.h"
#include "support/StoredBytes.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The data an element class stores besides the common block. Text comes before that block, the
// other kinds after it.
enum class Extra { None, Line, Freehand, Text, Pixels };

// The name is the one written into the file and expected back from the loaded object's runtime
// class.
struct ClassCase {
    const char* name;
    ElementKind kind;
    Extra extra;
};

// Every element class, one of them twice so that the second refers to its
// class by index.
const ClassCase kClasses[] = {
    {"CRectElement", KIND_RECT, Extra::None},
    {"CRoundRectElement", KIND_ROUNDRECT, Extra::None},
    {"CEllipseElement", KIND_ELLIPSE, Extra::None},
    {"CDiamondElement", KIND_DIAMOND, Extra::None},
    {"CTriangleElement", KIND_TRIANGLE, Extra::None},
    {"CFreehandShapeElement", KIND_FREEHAND_SHAPE, Extra::Freehand},
    {"CTextElement", KIND_TEXT, Extra::Text},
    {"CLineElement", KIND_LINE, Extra::Line},
    {"CFreehandLineElement", KIND_FREEHAND_LINE, Extra::Freehand},
    {"CPictureElement", KIND_PICTURE, Extra::Pixels},
    {"CBackgroundElement", KIND_BACKGROUND, Extra::Pixels},
    {"CCalloutLeftElement", KIND_CALLOUT_LEFT, Extra::None},
    {"CCalloutRightElement", KIND_CALLOUT_RIGHT, Extra::None},
    {"CArrowElement", KIND_ARROW, Extra::None},
    {"CBurstElement", KIND_BURST, Extra::None},
    {"CHeartElement", KIND_HEART, Extra::None},
    {"CMoonElement", KIND_MOON, Extra::None},
    {"CSmileyElement", KIND_SMILEY, Extra::None},
    {"CStarElement", KIND_STAR, Extra::None},
    {"CSunElement", KIND_SUN, Extra::None},
    {"CRectElement", KIND_RECT, Extra::None},
};

// Writes one element in the order the reader expects. The seed fixes the field values; ExpectBase
// and the reading test derive the same values from it, so a change here needs the same change
// there.
void WriteElement(CardBytes& b, const ClassCase& c, int seed, int version, const TextFields& text = {})
{
    b.tag(c.name);
    if (c.extra == Extra::Text) text.Write(b);
    BaseFields::Seed(seed).Write(b, version);
    // Keeps the orientation within 0 to 3; the line is entry 7 of the table and gets 3.
    if (c.extra == Extra::Line) b.i32(seed % 4);
    if (c.extra == Extra::Freehand) {
        // Three points, x growing by the seed and y by 1. Halves and quarters are exact in a
        // float, so the reader's result can be compared with plain equality.
        b.i32(3);
        for (int p = 0; p < 3; ++p)
            b.f32(60.5f + float(p * seed)).f32(70.25f + float(p));
    }
    if (c.extra == Extra::Pixels) {
        // 3 x 2 pixels, rows from the top, each alpha, red, green, blue; one is transparent.
        b.i32(3).i32(2);
        // Pixel 4 is column 1 of row 1, as 4 = 1 x 3 + 1. It gets alpha 0 but keeps its colour
        // values 40, seed and 196.
        for (int p = 0; p < 6; ++p)
            b.u8(p == 4 ? 0 : 255).u8(10 * p).u8(seed).u8(200 - p);
    }
}

QByteArray EveryClassCard(int version, const QByteArray& versionText, const CardTail& tail = {})
{
    CardBytes b;
    b.header(versionText);
    // The short 16-bit count; it serves any list below 0xFFFF elements.
    b.u16(int(std::size(kClasses)));
    int seed = 0;
    for (const ClassCase& c : kClasses)
        WriteElement(b, c, seed++, version);
    // The tail depends on the version as well, so it gets the same number as the elements.
    tail.Write(b, version);
    return b.bytes;
}

// A card of one element of the class, the text element with the given text block.
QByteArray OneElementCard(const ClassCase& c, const TextFields& text = {}, const CardTail& tail = {})
{
    CardBytes b;
    b.header("V3.00").u16(1);
    WriteElement(b, c, 1, 300, text);
    tail.Write(b, 300);
    return b.bytes;
}

const ClassCase& TextClass()
{
    // Tied to the order of kClasses, as are the indices 0 and 8 used further down: insert new
    // classes after those entries or adjust the numbers.
    return kClasses[6];
}

// Reads the bytes as a file's content. Exceptions from a bad file pass through to the caller,
// which the tests of damaged files rely on.
void Load(CCardDoc& doc, const QByteArray& bytes)
{
    CArchive ar(bytes);
    doc.Serialize(ar);
}

QByteArray Save(CCardDoc& doc)
{
    return StoredBytes(doc);
}

// Compares the common block with the values made from the same seed. The version decides whether
// opacity and shadow come from the file or keep the constructor's defaults.
void ExpectBase(const CCardElement& e, int seed, int version)
{
    const BaseFields f = BaseFields::Seed(seed);
    // Files store colours as COLORREF and elements hold ARGB, so the expected value has to be
    // converted before comparing.
    EXPECT_EQ(e.m_lineColor, ArgbFromColorRef(f.lineColor));
    EXPECT_EQ(e.m_fillColor1, ArgbFromColorRef(f.fillColor1));
    EXPECT_EQ(e.m_fillColor2, ArgbFromColorRef(f.fillColor2));
    EXPECT_EQ(e.m_nDashStyle, f.dash);
    EXPECT_EQ(e.m_rect, CRect(f.left, f.top, f.right, f.bottom));
    EXPECT_EQ(e.m_nReserved, f.reserved);
    EXPECT_EQ(e.m_nLineWidth, f.lineWidth);
    EXPECT_EQ(e.m_nAngle, f.angle);
    EXPECT_EQ(e.m_nFillStyle, f.fillStyle);
    EXPECT_EQ(e.m_bNoFill, f.noFill);
    EXPECT_EQ(e.m_nPanel, f.panel);
    if (version >= 300) {
        EXPECT_EQ(e.m_nOpacity, f.opacity);
        EXPECT_EQ(e.m_bShadow, f.shadow);
        // Compared without conversion: unlike the other colours, the shadow colour stays in its
        // stored form.
        EXPECT_EQ(e.m_shadowColor, f.shadowColor);
        EXPECT_EQ(e.m_nShadowAlpha, f.shadowAlpha);
        EXPECT_EQ(e.m_nShadowDX, f.shadowDX);
        EXPECT_EQ(e.m_nShadowDY, f.shadowDY);
    } else {
        // The older block has none of these: the constructor's values stay.
        EXPECT_EQ(e.m_nOpacity, 255);
        EXPECT_EQ(e.m_bShadow, 0);
        EXPECT_EQ(e.m_shadowColor, 0x808080u);
        EXPECT_EQ(e.m_nShadowAlpha, 255);
        EXPECT_EQ(e.m_nShadowDX, 4);
        EXPECT_EQ(e.m_nShadowDY, 4);
    }
}

void ExpectText(const CCardElement& e, const TextFields& t)
{
    EXPECT_EQ(e.m_nHAlign, t.hAlign);
    EXPECT_EQ(e.m_nVAlign, t.vAlign);
    EXPECT_EQ(e.m_strText, QString::fromLatin1(t.text));
    EXPECT_EQ(e.m_bVertical, t.vertical);
    EXPECT_EQ(e.m_textColor, ArgbFromColorRef(t.textColor));
    // Leaves this helper before the font is dereferenced; the calling test carries on.
    ASSERT_TRUE(e.m_font.has_value());
    const LogFont& lf = *e.m_font;
    EXPECT_EQ(lf.lfCharSet, t.charSet);
    EXPECT_EQ(lf.lfClipPrecision, t.clipPrecision);
    EXPECT_EQ(lf.lfEscapement, t.escapement);
    // A face name holds at most 31 characters, one less than the 32 of a LOGFONT buffer with its
    // terminator, so longer names are expected cut.
    EXPECT_EQ(lf.lfFaceName, QString::fromLatin1(t.faceName.left(31)));
    EXPECT_EQ(lf.lfHeight, t.height);
    EXPECT_EQ(lf.lfItalic, t.italic);
    EXPECT_EQ(lf.lfOrientation, t.orientation);
    EXPECT_EQ(lf.lfOutPrecision, t.outPrecision);
    EXPECT_EQ(lf.lfPitchAndFamily, t.pitchAndFamily);
    EXPECT_EQ(lf.lfQuality, t.quality);
    EXPECT_EQ(lf.lfStrikeOut, t.strikeOut);
    EXPECT_EQ(lf.lfUnderline, t.underline);
    EXPECT_EQ(lf.lfWeight, t.weight);
    EXPECT_EQ(lf.lfWidth, t.width);
}

class CardFileTest : public ::testing::Test {
protected:
    CScriptedPrompt prompt;
    CCardDoc doc;

    // Counts information messages alone, so an error does not pass for an older-format notice.
    int Notices() const
    {
        int n = 0;
        for (const auto& shown : prompt.Messages())
            n += (shown.type & MB_ICONMASK) == MB_ICONINFORMATION;
        return n;
    }
};

} // namespace

TEST_F(CardFileTest, ReadsEveryClassInEachVersion)
{
    // The text goes into the header; the version number decides which blocks the test writes and
    // which fields it expects.
    struct VersionCase {
        int version;
        QByteArray text;
        int expectedLayout;
        bool notice;
    };
    const VersionCase versions[] = {
        {300, "V3.00", 3, false},
        {200, "V2.00", 3, true},
        // Any other text is the first format, whose layout follows from the height.
        {100, "1.0  ", LAYOUT_QUARTER_FOLD_TALL, true},
    };
    CardTail tail;
    // The first two versions must return this 3. The oldest format has to ignore it and work from
    // the card height of 550.
    tail.layout = 3;
    for (const VersionCase& v : versions) {
        SCOPED_TRACE(v.version);
        // A prompt of its own for each round, so the message count starts from zero.
        CScriptedPrompt local;
        CCardDoc card;
        Load(card, EveryClassCard(v.version, v.text, tail));
        EXPECT_EQ(g_nArchiveVersion, 300);
        EXPECT_EQ(local.Messages().size(), v.notice ? 1 : 0);
        if (v.notice) {
            EXPECT_EQ(local.Messages()[0].type, unsigned(MB_OK | MB_ICONINFORMATION));
        }

        ASSERT_EQ(card.m_elements.size(), std::size(kClasses));
        // Walks in step with the order EveryClassCard wrote, so an element out of place fails on
        // its class name and its fields.
        int seed = 0;
        for (const auto& element : card.m_elements) {
            const ClassCase& c = kClasses[seed];
            SCOPED_TRACE(c.name);
            EXPECT_STREQ(element->GetRuntimeClass()->m_lpszClassName, c.name);
            EXPECT_EQ(element->m_nKind, c.kind);
            ExpectBase(*element, seed, v.version);
            if (c.extra == Extra::Line) {
                EXPECT_EQ(element->m_nOrientation, seed % 4);
            }
            if (c.extra == Extra::Text) ExpectText(*element, TextFields{});
            if (c.extra == Extra::Freehand) {
                const auto& stroke = static_cast<const CFreehandElement&>(*element);
                ASSERT_EQ(stroke.GetCount(), 3);
                // Point 2 of the formula in WriteElement: 60.5 + 2 x seed across and 70.25 + 2
                // down.
                EXPECT_EQ(stroke.GetPoints()[2].X, 60.5f + float(2 * seed));
                EXPECT_EQ(stroke.GetPoints()[2].Y, 72.25f);
            }
            if (c.extra == Extra::Pixels) {
                const QImage& pixels = c.kind == KIND_PICTURE
                                           ? static_cast<const CPictureElement&>(*element).Pixels()
                                           : static_cast<const CBackgroundElement&>(*element).Pixels();
                ASSERT_EQ(pixels.size(), QSize(3, 2));
                EXPECT_EQ(pixels.pixel(2, 0), qRgba(20, seed, 198, 255));
                // The transparent pixel must keep its colour. A premultiplied image would have
                // lost it, and saving the card again would then give different bytes.
                EXPECT_EQ(pixels.pixel(1, 1), qRgba(40, seed, 196, 0));
            }
            ++seed;
        }
        EXPECT_EQ(card.m_panelColors[0], 0xFFFFFFFFu);
        EXPECT_EQ(card.m_panelColors[1], 0xFFFF0000u);
        EXPECT_EQ(card.m_panelColors[2], 0xFF00FF00u);
        EXPECT_EQ(card.m_panelColors[3], 0xFF0000FFu);
        EXPECT_EQ(card.m_nCardWidth, 425);
        EXPECT_EQ(card.m_nCardHeight, 550);
        EXPECT_EQ(card.m_nCanvasWidth, 525);
        EXPECT_EQ(card.m_nCanvasHeight, 650);
        EXPECT_EQ(card.m_nLayout, v.expectedLayout);
    }
}

TEST_F(CardFileTest, Version300FileIsRewrittenByteForByte)
{
    CardTail tail;
    tail.width = 827;
    tail.height = 584;
    tail.layout = 6;
    const QByteArray file = EveryClassCard(300, "V3.00", tail);
    Load(doc, file);
    // Equal bytes also mean that the order of the elements, the class index used for the second
    // CRectElement and the reserved field all survive the round trip.
    EXPECT_EQ(Save(doc), file);
}

TEST_F(CardFileTest, VersionTextIsTrimmed)
{
    CardBytes b;
    b.header("  V3.00 ").u16(0);
    CardTail{}.Write(b, 300);
    Load(doc, b.bytes);
    // Untrimmed, the text would not match V3.00 and the card would be read as an older one, with a
    // notice.
    EXPECT_EQ(Notices(), 0);
    EXPECT_EQ(doc.m_nLayout, 0);
}

TEST_F(CardFileTest, OlderFilesTakeTheirLayout)
{
    struct Case {
        int version;
        int height;
        int stored;
        int expected;
    };
    // Version 200 stores its layout, so the 5 stands although the height is 425. Version 100 has
    // none and goes by height: 425 gives the wide quarter fold, 550 the tall one, and 300, which
    // is neither, the side half fold.
    const Case cases[] = {
        {200, 425, 5, 5},
        {100, 425, 0, LAYOUT_QUARTER_FOLD_WIDE},
        {100, 550, 0, LAYOUT_QUARTER_FOLD_TALL},
        {100, 300, 0, LAYOUT_HALF_FOLD_SIDE},
    };
    for (const Case& c : cases) {
        CCardDoc card;
        CardBytes b;
        b.header(c.version == 200 ? "V2.00" : "V1.00").u16(0);
        CardTail tail;
        tail.width = 550;
        tail.height = c.height;
        tail.layout = c.stored;
        tail.Write(b, c.version);
        Load(card, b.bytes);
        EXPECT_EQ(card.m_nLayout, c.expected) << c.version << " " << c.height;
        EXPECT_EQ(card.m_nCardHeight, c.height);
    }
}

TEST_F(CardFileTest, TextLengthsAndFaceNames)
{
    // The lengths sit on both sides of the points where the length prefix changes form: one byte
    // up to 254, then 0xFF and 16 bits up to 65533, then 0xFF, 0xFFFF and 32 bits from 65534 on.
    for (int length : {254, 255, 65533, 65534}) {
        TextFields text;
        text.text = QByteArray(length, 'x');
        // A non-ASCII last character proves that the text was read to its end and decoded as a
        // one-byte character set.
        text.text[length - 1] = char(0xE9);
        CCardDoc card;
        Load(card, OneElementCard(TextClass(), text));
        ASSERT_EQ(card.m_elements.size(), 1u);
        const QString& read = card.m_elements.front()->m_strText;
        EXPECT_EQ(read.size(), length);
        EXPECT_EQ(read.back(), QChar(u'\u00E9'));
    }

    TextFields longFace;
    longFace.faceName = "A face name of more than thirty-one characters";
    CCardDoc card;
    Load(card, OneElementCard(TextClass(), longFace));
    ExpectText(*card.m_elements.front(), longFace);
    EXPECT_EQ(card.m_elements.front()->m_font->lfFaceName.size(), 31);
}

TEST_F(CardFileTest, SavedCardReadsBack)
{
    auto text = std::make_unique<CTextElement>(CPoint(60, 60), CPoint(200, 120));
    // Omega does not exist in Latin-1, so the save has to choose a wider string form for such
    // text, while plain text keeps the one-byte form that the byte-for-byte test expects.
    text->m_strText = QStringLiteral("\u03A9 and \u20AC");
    text->m_nPanel = 3;
    doc.m_elements.push_back(std::move(text));
    auto stroke = std::make_unique<CFreehandLineElement>(CPoint(70, 70), CPoint(70, 70));
    // The constructor adds no point of its own: three calls here give the count of three below.
    for (CPoint p : {CPoint(70, 70), CPoint(90, 75), CPoint(95, 120)})
        stroke->AddPoint(&p);
    doc.m_elements.push_back(std::move(stroke));
    doc.m_panelColors[1] = 0x80112233u;
    doc.SetCardSize(500, 700);
    doc.m_nLayout = LAYOUT_FLAT;

    CCardDoc back;
    Load(back, Save(doc));
    ASSERT_EQ(back.m_elements.size(), 2u);
    EXPECT_EQ(back.m_elements.front()->m_strText, QStringLiteral("\u03A9 and \u20AC"));
    EXPECT_EQ(back.m_elements.front()->m_nPanel, 3);
    EXPECT_EQ(static_cast<CFreehandElement&>(*back.m_elements.back()).GetCount(), 3);
    // Alpha is not stored.
    EXPECT_EQ(back.m_panelColors[1], 0xFF112233u);
    EXPECT_EQ(back.m_nCanvasWidth, 600);
    EXPECT_EQ(back.m_nCanvasHeight, 800);
    EXPECT_EQ(back.m_nLayout, LAYOUT_FLAT);
}

TEST_F(CardFileTest, LongElementListsUseTheLongCount)
{
    // 0xFFFF is the smallest count that needs the long form, because the 16-bit value 0xFFFF is
    // itself the marker for it.
    for (int i = 0; i < 0xFFFF; ++i)
        doc.m_elements.push_back(std::make_unique<CRectElement>(CPoint(60, 60), CPoint(70, 80)));
    const QByteArray bytes = Save(doc);
    // Skips the four header strings of 14, 16, 4 and 5 characters, each with one length byte in
    // front, to reach the count.
    const qsizetype countAt = 1 + 14 + 1 + 16 + 1 + 4 + 1 + 5;
    // The marker FF FF, then 0x0000FFFF as 32 bits with the low byte first.
    EXPECT_EQ(bytes.mid(countAt, 6), QByteArray("\xFF\xFF\xFF\xFF\x00\x00", 6));
    CCardDoc back;
    Load(back, bytes);
    EXPECT_EQ(back.m_elements.size(), 0xFFFFu);
}

TEST_F(CardFileTest, ElementListsOfTheClipboard)
{
    CRectElement a(CPoint(60, 60), CPoint(70, 80));
    CTextElement b(CPoint(60, 60), CPoint(90, 90));
    b.m_strText = QStringLiteral("copied");
    // The list refers to elements on the stack and does not own them; the read below yields new
    // elements that its result list owns.
    const CCardElementRefList selection = {&b, &a};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The block ends the archive before the bytes are read back.
        CArchive ar(&buffer, CArchive::store);
        CCardDoc::WriteElements(ar, selection);
    }
    CArchive ar(bytes);
    const CCardElementList read = CCardDoc::ReadElements(ar);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read.front()->m_strText, QStringLiteral("copied"));
    EXPECT_STREQ(read.back()->GetRuntimeClass()->m_lpszClassName, "CRectElement");
}

// ---- bad files

namespace {

// Puts a sound header and tail round whatever the callback writes, so a refusal is due to the
// list, or to the tail where a case passes one.
QByteArray WithList(const std::function<void(CardBytes&)>& list, const CardTail& tail = {})
{
    CardBytes b;
    b.header("V3.00");
    list(b);
    tail.Write(b, 300);
    return b.bytes;
}

} // namespace

TEST_F(CardFileTest, HostileFilesAreRefusedWithoutChangingTheCard)
{
    const ClassCase rect = kClasses[0];
    const ClassCase freehand = kClasses[8];
    CardTail zeroWidth;
    zeroWidth.width = 0;
    CardTail negativeHeight;
    negativeHeight.height = -5;
    // Cards of these sizes asked for gigabytes of sheet pictures.
    CardTail hugeCard;
    hugeCard.width = hugeCard.height = 12000;
    CardTail wideCard;
    // One above the limit, the smallest width that must be refused.
    wideCard.width = MAX_CARD_SIDE + 1;
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"huge count", WithList([](CardBytes& b) { b.u16(0xFFFF).u32(0x7FFFFFFF); })},
        {"count above the elements", WithList([&](CardBytes& b) {
             // Promises two elements and writes one, so the reader comes upon the tail where a
             // class tag should be.
             b.u16(2);
             WriteElement(b, rect, 1, 300);
         })},
        {"negative point count", WithList([&](CardBytes& b) {
             // The tag and common block are sound, so that the reader gets as far as the point
             // count.
             b.u16(1).tag(freehand.name);
             BaseFields::Seed(1).Write(b, 300);
             b.i32(-1);
         })},
        {"huge point count", WithList([&](CardBytes& b) {
             b.u16(1).tag(freehand.name);
             BaseFields::Seed(1).Write(b, 300);
             // Reserving room for this many points, at 8 bytes each, would ask for about 16
             // gigabytes before a missing point is noticed.
             b.i32(0x7FFFFFFF).f32(1).f32(2);
         })},
        {"oversized picture", WithList([&](CardBytes& b) {
             b.u16(1).tag("CPictureElement");
             BaseFields::Seed(1).Write(b, 300);
             // In 32-bit arithmetic this width times height wraps round to 1, and the four bytes
             // that follow would seem to be enough. The size must be worked out without such
             // wrapping.
             b.i32(0x7FFFFFFF).i32(0x7FFFFFFF).u32(0);
         })},
        {"negative picture width", WithList([&](CardBytes& b) {
             b.u16(1).tag("CBackgroundElement");
             BaseFields::Seed(1).Write(b, 300);
             // The product of the two is a positive 16, so each side has to be checked by itself.
             b.i32(-4).i32(-4);
         })},
        {"picture larger than its block", WithList([&](CardBytes& b) {
             b.u16(1).tag("CPictureElement");
             BaseFields::Seed(1).Write(b, 300);
             // 100 x 100 pixels need 40000 bytes; here four follow, and then the tail.
             b.i32(100).i32(100).u32(0);
         })},
        {"unknown class", WithList([&](CardBytes& b) {
             b.u16(1).tag("CWidgetElement");
             BaseFields::Seed(1).Write(b, 300);
         })},
        {"the base class", WithList([&](CardBytes& b) {
             // A known class name, but the common base is not itself an element a card can hold,
             // so it is refused like an unknown name.
             b.u16(1).tag("CCardElement");
             BaseFields::Seed(1).Write(b, 300);
         })},
        {"back reference", WithList([&](CardBytes& b) {
             b.u16(2);
             WriteElement(b, rect, 1, 300);
             // A tag without the high bit refers to an object already read: the class took number
             // 1 and the first rectangle number 2. Accepting it would put one element into an
             // owning list twice.
             b.u16(0x0002);
         })},
        {"null tag", WithList([](CardBytes& b) { b.u16(1).u16(0); })},
        {"undefined class index", WithList([](CardBytes& b) { b.u16(1).u16(0x8001); })},
        {"wrong schema", WithList([](CardBytes& b) {
             // Written by hand because tag() supplies the usual schema: the new-class marker,
             // schema 2, the name's length of 12 and the name.
             b.u16(1).u16(0xFFFF).u16(2).u16(12).raw("CRectElement");
             BaseFields::Seed(1).Write(b, 300);
         })},
        {"huge text length", WithList([&](CardBytes& b) {
             // Stops inside the text block: two alignment values, then the longest form of the
             // length prefix with a length far beyond the file.
             b.u16(1).tag(TextClass().name).i32(0).i32(0).u8(0xFF).u16(0xFFFF).u32(0x7FFFFFF0);
         })},
        {"card width 0", WithList([](CardBytes& b) { b.u16(0); }, zeroWidth)},
        {"negative card height", WithList([](CardBytes& b) { b.u16(0); }, negativeHeight)},
        {"12000 x 12000 card", WithList([](CardBytes& b) { b.u16(0); }, hugeCard)},
        {"card wider than the largest", WithList([](CardBytes& b) { b.u16(0); }, wideCard)},
        {"empty file", QByteArray()},
    };

    // One element and an unusual size, so that a partly loaded file would show. The reader must
    // finish and check everything before it replaces the card's content.
    doc.m_elements.push_back(std::make_unique<CRectElement>(CPoint(60, 60), CPoint(70, 80)));
    doc.SetCardSize(300, 400);
    for (const Case& c : cases) {
        // The common base class, since these cases may fail with different kinds of exception.
        EXPECT_THROW(Load(doc, c.bytes), CException) << c.what;
        EXPECT_EQ(g_nArchiveVersion, 300) << c.what;
        EXPECT_EQ(doc.m_elements.size(), 1u) << c.what;
        EXPECT_EQ(doc.m_nCardWidth, 300) << c.what;
    }
}

TEST_F(CardFileTest, EveryTruncationIsRefused)
{
    const QByteArray file = EveryClassCard(300, "V3.00");
    // Covers every proper prefix from the empty file to one byte short; the full length is left
    // out because it loads.
    for (qsizetype n = 0; n < file.size(); ++n) {
        CCardDoc card;
        // Stricter than the test above: a file cut short must fail as an archive error, wherever
        // the cut falls.
        EXPECT_THROW(Load(card, file.left(n)), CArchiveException) << n;
        EXPECT_TRUE(card.m_elements.empty());
        EXPECT_EQ(g_nArchiveVersion, 300);
    }
}

TEST_F(CardFileTest, OpeningABadFileReportsFailure)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.pwc"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Leaves off the last three bytes, so everything but the end of the tail reads well. The
        // block closes the file before it is opened as a card.
        f.write(EveryClassCard(300, "V3.00").chopped(3));
    }
    EXPECT_FALSE(doc.OnOpenDocument(path));
    EXPECT_TRUE(doc.m_elements.empty());
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_EQ(prompt.Messages()[0].type, unsigned(MB_OK | MB_ICONERROR));

    // A good file through the same road.
    const QString good = dir.filePath(QStringLiteral("good.pwc"));
    {
        QFile f(good);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(EveryClassCard(300, "V3.00"));
    }
    // The same document after the failed open, which shows that the failure left it usable.
    EXPECT_TRUE(doc.OnOpenDocument(good));
    EXPECT_EQ(doc.m_elements.size(), std::size(kClasses));
    EXPECT_FALSE(doc.IsModified());
}

// A FIFO named like a card blocked the open for ever; a link to /dev/zero
// ended the program on a failed allocation. Both are refused, as cards and
// as templates, with a message and nothing loaded.
TEST_F(CardFileTest, OnlyRegularFilesAreOpened)
{
    QTemporaryDir dir;
    const SpecialFiles special(QDir(dir.path()), QStringLiteral("fifo.pwc"), QStringLiteral("zero.pwc"));
    // The folder itself is the third path: it exists and can be named, but is no regular file.
    for (const QString& path : {special.fifo, special.zero, dir.path()}) {
        SCOPED_TRACE(path.toStdString());
        CScriptedPrompt local;
        CCardDoc card;
        // Starts as true, so the false expected below has to come from the call itself.
        bool opened = true;
        EXPECT_TRUE(special.ReturnsWithoutBlocking([&] { opened = card.OnOpenDocument(path); }));
        EXPECT_FALSE(opened);
        CFixedNewCardChooser chooser(NewCardSettings{CSize(850, 1100), LAYOUT_QUARTER_FOLD_TALL, path}, true);
        // The same path again, now as a template for a new card, which reads the file by way of
        // the chooser.
        EXPECT_TRUE(special.ReturnsWithoutBlocking([&] { card.SetupNewCard(); }));
        EXPECT_TRUE(card.m_elements.empty());
        // One message from opening the path as a card and one from using it as a template.
        EXPECT_EQ(local.Messages().size(), 2);
    }
}
