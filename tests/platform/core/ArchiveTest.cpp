/*
 * Pins down the byte format of CArchive by storing values into memory, comparing them with bytes
 * written out by hand and loading them again. Plain values carry no type in the stream, so a load
 * must read the same types in the same order as the store. Objects are tested with two small
 * classes and a reader that is told which classes it may create. Damaged records and lengths are
 * fed in directly, and each must end in an exception with the expected cause. The remaining tests
 * use devices that refuse writes, are read in chunks or end early.
 */
#include "platform/core/Archive.h"

#include <QtCore/QBuffer>

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

// The smallest object with contents: its record body is exactly four bytes, which the offsets in
// the tests below count on.
class CAlpha : public CObject {
    DECLARE_SERIAL(CAlpha)
public:
    std::int32_t m_value = 0;
    void Serialize(CArchive& ar) override
    {
        // One method serves both directions, so a field added to one branch must be added at the
        // same place in the other.
        if (ar.IsStoring()) {
            ar << m_value;
        } else {
            ar >> m_value;
        }
    }
};
// The last argument is the schema number stored with the class name. A record with another number
// is refused, as the "wrong schema" case shows with 5.
IMPLEMENT_SERIAL(CAlpha, CObject, 1)

class CBeta : public CAlpha {
    DECLARE_SERIAL(CBeta)
};
// CBeta inherits Serialize, so its records differ from CAlpha's only in the class name and in
// schema 2.
IMPLEMENT_SERIAL(CBeta, CAlpha, 2)

QByteArray Store(const std::function<void(CArchive&)>& write)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the archive's life while the buffer it writes to still exists and
        // before the bytes are returned.
        CArchive ar(&buffer, CArchive::store);
        write(ar);
        // Inserted values may still wait inside the archive; flushing moves them to the buffer and
        // raises any write error here.
        ar.Flush();
    }
    return bytes;
}

// Takes ints so that values above 0x7F can be listed without a cast each; every one is cut to a
// single byte.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// Returns the cause of the archive exception that read raises. If none comes, the test is marked
// as failed and the result is a cause that no caller expects. Exceptions of other types pass
// through.
CArchiveException::Cause LoadFailure(const QByteArray& bytes, const std::function<void(CArchive&)>& read)
{
    CArchive ar(bytes);
    try {
        read(ar);
    } catch (const CArchiveException& e) {
        return e.m_cause;
    }
    ADD_FAILURE() << "no exception";
    return CArchiveException::genericException;
}

const std::array<const CRuntimeClass*, 2> kAccepted = {RUNTIME_CLASS(CAlpha), RUNTIME_CLASS(CBeta)};

} // namespace

TEST(ArchiveTest, PrimitivesAreLittleEndian)
{
    const QByteArray bytes = Store([](CArchive& ar) {
        // The casts choose how many bytes are written. 0x1234 becomes 34 12, -2 becomes FE FF FF
        // FF, and 1.5f, whose bits are 0x3FC00000, becomes 00 00 C0 3F.
        ar << BYTE(0xAB) << WORD(0x1234) << DWORD(0x89ABCDEF) << std::int32_t(-2) << 1.5f;
        // Unlike a DWORD, the colour is stored from its higher byte down, as 11 22 33, followed by
        // a zero byte.
        ar.WriteColor(0x80112233);
    });
    EXPECT_EQ(bytes, Bytes({0xAB, 0x34, 0x12, 0xEF, 0xCD, 0xAB, 0x89, 0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00,
                            0xC0, 0x3F, 0x11, 0x22, 0x33, 0x00}));

    CArchive ar(bytes);
    BYTE b;
    WORD w;
    DWORD d;
    std::int32_t i;
    float f;
    ar >> b >> w >> d >> i >> f;
    EXPECT_EQ(b, 0xAB);
    EXPECT_EQ(w, 0x1234);
    EXPECT_EQ(d, 0x89ABCDEFu);
    EXPECT_EQ(i, -2);
    EXPECT_EQ(f, 1.5f);
    // Alpha is not stored: the colour comes back opaque.
    EXPECT_EQ(ar.ReadColor(), 0xFF112233u);
    EXPECT_EQ(ar.BytesRemaining(), 0u);
}

TEST(ArchiveTest, StringLengthForms)
{
    struct Case {
        int length;
        QByteArray prefix;
    };
    // One byte holds lengths up to 254. 0xFF announces a two-byte length, which ends at 65533
    // because 0xFFFE there marks a wide string. From 65534 on, 0xFFFF announces a four-byte
    // length.
    const Case cases[] = {
        {0, Bytes({0x00})},
        {254, Bytes({0xFE})},
        {255, Bytes({0xFF, 0xFF, 0x00})},
        {65533, Bytes({0xFF, 0xFD, 0xFF})},
        {65534, Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
    };
    for (const Case& c : cases) {
        // This letter is the single byte 0xE9 in Windows-1252, so the text takes as many bytes as
        // it has characters.
        const QString text(c.length, QChar(u'\u00E9'));
        const QByteArray bytes = Store([&](CArchive& ar) { ar << text; });
        ASSERT_EQ(bytes.size(), c.prefix.size() + c.length) << c.length;
        EXPECT_EQ(bytes.left(c.prefix.size()), c.prefix) << c.length;
        // An empty string has only its length byte, so there is no character to check.
        if (c.length > 0) {
            EXPECT_EQ(bytes.back(), char(0xE9));
        }
        CArchive ar(bytes);
        QString back;
        ar >> back;
        EXPECT_EQ(back, text) << c.length;
        EXPECT_EQ(ar.BytesRemaining(), 0u);
    }
}

TEST(ArchiveTest, TextOutsideWindows1252UsesTheUnicodeForm)
{
    // The euro sign lies outside Latin-1 but has the Windows-1252 code 0x80, so the string stays
    // in the one-byte form.
    const QString euro = QStringLiteral("\u20AC1");
    EXPECT_EQ(Store([&](CArchive& ar) { ar << euro; }), Bytes({0x02, 0x80, '1'}));

    const QString greek = QStringLiteral("a\u03A9");
    const QByteArray bytes = Store([&](CArchive& ar) { ar << greek; });
    // One character outside the code page turns the whole string, 'a' included, into two-byte
    // units. The length after the FF FE FF marker counts units, here 2, not bytes.
    EXPECT_EQ(bytes, Bytes({0xFF, 0xFE, 0xFF, 0x02, 'a', 0x00, 0xA9, 0x03}));
    CArchive ar(bytes);
    QString back;
    ar >> back;
    EXPECT_EQ(back, greek);

    // A long wide string takes the longer length forms after the marker.
    const QString wide(300, QChar(u'\u03A9'));
    const QByteArray longBytes = Store([&](CArchive& ar2) { ar2 << wide; });
    // 300 is 0x012C, too long for one byte, so FF and then 2C 01 follow the marker.
    EXPECT_EQ(longBytes.left(6), Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01}));
    CArchive ar3(longBytes);
    ar3 >> back;
    EXPECT_EQ(back, wide);
}

TEST(ArchiveTest, CountForms)
{
    // 0xFFFE is the largest count that fits in two bytes. 0xFFFF is the escape to the four-byte
    // form, so that count itself needs the longer form.
    EXPECT_EQ(Store([](CArchive& ar) { ar.WriteCount(0xFFFE); }), Bytes({0xFE, 0xFF}));
    const QByteArray big = Store([](CArchive& ar) { ar.WriteCount(0xFFFF); });
    EXPECT_EQ(big, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}));
    CArchive ar(big);
    EXPECT_EQ(ar.ReadCount(), 0xFFFFu);
}

TEST(ArchiveTest, ObjectsShareOneIndexSequenceWithTheirClasses)
{
    CAlpha a1, a2;
    CBeta b1, b2;
    a1.m_value = 1;
    a2.m_value = 2;
    b1.m_value = 3;
    b2.m_value = 4;
    const QByteArray bytes = Store([&](CArchive& ar) {
        ar.WriteObject(&a1); // class CAlpha = 1, object = 2
        ar.WriteObject(&a2); // object 3
        ar.WriteObject(&b1); // class CBeta = 4, object 5
        ar.WriteObject(&b2); // object 6
        ar.WriteObject(&a1); // earlier object
        ar.WriteObject(nullptr);
    });
    // A class seen for the first time is written as FF FF, its schema, the length of its name and
    // the name; the object's value follows.
    QByteArray expected = Bytes({0xFF, 0xFF, 0x01, 0x00, 0x06, 0x00}) + "CAlpha" + Bytes({0x01, 0, 0, 0});
    // A known class is written as its index with the top bit set: 0x8001 is another object of
    // class 1, and 0x8004 below is one of class 4.
    expected += Bytes({0x01, 0x80, 0x02, 0, 0, 0});
    expected += Bytes({0xFF, 0xFF, 0x02, 0x00, 0x05, 0x00}) + "CBeta" + Bytes({0x03, 0, 0, 0});
    expected += Bytes({0x04, 0x80, 0x04, 0, 0, 0});
    // Without the top bit the tag names an object: 2 refers back to a1, and 0 is the null pointer.
    expected += Bytes({0x02, 0x00, 0x00, 0x00});
    EXPECT_EQ(bytes, expected);

    CArchive ar(bytes);
    int values[4] = {};
    const CRuntimeClass* classes[4] = {};
    for (int i = 0; i < 4; ++i) {
        auto object = ar.ReadObject(kAccepted);
        classes[i] = object->GetRuntimeClass();
        // The cast holds for both accepted classes because CBeta derives from CAlpha.
        values[i] = static_cast<CAlpha*>(object.get())->m_value;
    }
    EXPECT_EQ(classes[0], RUNTIME_CLASS(CAlpha));
    EXPECT_EQ(classes[1], RUNTIME_CLASS(CAlpha));
    EXPECT_EQ(classes[2], RUNTIME_CLASS(CBeta));
    EXPECT_EQ(classes[3], RUNTIME_CLASS(CBeta));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(values[i], i + 1);
    // Back references and null objects are refused.
    EXPECT_THROW(ar.ReadObject(kAccepted), CArchiveException);
}

TEST(ArchiveTest, LargeClassIndexUsesTheBigTag)
{
    // 0x7FFF objects are enough to push the next class index past what the two-byte tag can hold.
    // The vector lives outside the lambdas so both stores can use the same objects.
    std::vector<CAlpha> objects(0x7FFF);
    const QByteArray bytes = Store([&](CArchive& ar) {
        CBeta first;
        ar.WriteObject(&first); // CBeta takes index 1
        for (const CAlpha& a : objects)
            ar.WriteObject(&a); // CAlpha 3, objects 4...
        CBeta late;
        ar.WriteObject(&late);
    });
    // The last object's tag: CBeta's index 1 is small, so it stays a small class tag.
    EXPECT_EQ(bytes.mid(bytes.size() - 6, 2), Bytes({0x01, 0x80}));

    // A class first seen after 0x7FFF indices is referred to with the big tag.
    const QByteArray late = Store([&](CArchive& ar) {
        // Here CAlpha takes index 1 and the objects 2 to 0x8000, which leaves 0x8001 for CBeta.
        for (const CAlpha& a : objects)
            ar.WriteObject(&a);
        CBeta b1, b2;
        ar.WriteObject(&b1); // CBeta = 0x8001
        ar.WriteObject(&b2);
    });
    // The last record is ten bytes: the big tag FF 7F, the four-byte number 0x80008001 and a
    // four-byte value. The top bit of that number marks a class, and the rest is index 0x8001.
    EXPECT_EQ(late.mid(late.size() - 10, 6), Bytes({0xFF, 0x7F, 0x01, 0x80, 0x00, 0x80}));
    CArchive ar(late);
    // The two extra reads are the CBeta objects, so the second one has to resolve the big tag.
    for (std::size_t i = 0; i < objects.size() + 2; ++i)
        ASSERT_TRUE(ar.ReadObject(kAccepted));
    EXPECT_EQ(ar.BytesRemaining(), 0u);
}

TEST(ArchiveTest, ReadsOnlyTheClassesItIsGiven)
{
    // The relation holds over several steps up to the root, but not from base to derived.
    EXPECT_TRUE(RUNTIME_CLASS(CBeta)->IsDerivedFrom(RUNTIME_CLASS(CAlpha)));
    EXPECT_TRUE(RUNTIME_CLASS(CBeta)->IsDerivedFrom(&CObject::classCObject));
    EXPECT_FALSE(RUNTIME_CLASS(CAlpha)->IsDerivedFrom(RUNTIME_CLASS(CBeta)));

    CAlpha a;
    a.m_value = 7;
    const QByteArray bytes = Store([&](CArchive& ar) { ar.WriteObject(&a); });
    {
        const CRuntimeClass* const alpha[] = {RUNTIME_CLASS(CAlpha)};
        CArchive ar(bytes);
        auto object = ar.ReadObject(alpha);
        EXPECT_EQ(static_cast<CAlpha*>(object.get())->m_value, 7);
    }
    {
        // A class that exists, but not one the reader accepts.
        const CRuntimeClass* const beta[] = {RUNTIME_CLASS(CBeta)};
        CArchive ar(bytes);
        EXPECT_THROW(ar.ReadObject(beta), CArchiveException);
    }
}

TEST(ArchiveTest, HostileObjectRecordsAreRefused)
{
    const auto readOne = [](CArchive& ar) { ar.ReadObject(kAccepted); };
    struct Case {
        const char* what;
        QByteArray bytes;
        CArchiveException::Cause cause;
    };
    // Each record breaks one rule. 0x8001 asks for class 1 before any class was read, and the
    // 64-character name is refused although all its bytes are there. The truncated cases stop
    // inside the name or the value and give endOfFile instead.
    const Case cases[] = {
        {"null tag", Bytes({0x00, 0x00}), CArchiveException::badIndex},
        {"object reference", Bytes({0x01, 0x00}), CArchiveException::badIndex},
        {"big object reference", Bytes({0xFF, 0x7F, 0x01, 0x00, 0x00, 0x00}), CArchiveException::badIndex},
        {"class index never defined", Bytes({0x01, 0x80}), CArchiveException::badIndex},
        {"class index zero", Bytes({0x00, 0x80}), CArchiveException::badIndex},
        {"unknown class", Bytes({0xFF, 0xFF, 0x01, 0x00, 0x06, 0x00}) + "CGamma",
         CArchiveException::badClass},
        {"wrong schema", Bytes({0xFF, 0xFF, 0x05, 0x00, 0x06, 0x00}) + "CAlpha",
         CArchiveException::badSchema},
        {"class name too long", Bytes({0xFF, 0xFF, 0x01, 0x00, 0x40, 0x00}) + QByteArray(64, 'C'),
         CArchiveException::badClass},
        {"truncated class name", Bytes({0xFF, 0xFF, 0x01, 0x00, 0x06, 0x00}) + "CAl",
         CArchiveException::endOfFile},
        {"truncated object", Bytes({0xFF, 0xFF, 0x01, 0x00, 0x06, 0x00}) + "CAlpha" + Bytes({1, 0}),
         CArchiveException::endOfFile},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoadFailure(c.bytes, readOne), c.cause) << c.what;

    // A reference to a class index that names an object, not a class.
    const QByteArray twoObjects =
        Bytes({0xFF, 0xFF, 0x01, 0x00, 0x06, 0x00}) + "CAlpha" + Bytes({1, 0, 0, 0, 0x02, 0x80});
    // The first object loads and takes index 2, after its class at index 1. The tag 0x8002 then
    // asks for a class at 2, so it is the second read that must fail.
    EXPECT_EQ(LoadFailure(twoObjects,
                          [&](CArchive& ar) {
                              ar.ReadObject(kAccepted);
                              ar.ReadObject(kAccepted);
                          }),
              CArchiveException::badIndex);
}

TEST(ArchiveTest, HostileStringLengthsFailBeforeAllocating)
{
    const auto readString = [](CArchive& ar) {
        QString s;
        ar >> s;
    };
    // The lengths promise more than follows: 5 characters with two present, or 2 wide characters,
    // which need four bytes, with three present. FF 01 ends inside the length itself.
    const QByteArray cases[] = {
        Bytes({0x05, 'a', 'b'}),
        Bytes({0xFF, 0xFD, 0xFF, 'a'}),
        Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0x7F}),
        Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
        Bytes({0xFF, 0xFE, 0xFF, 0x02, 'a', 0x00, 'b'}),
        Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}),
        Bytes({0xFF, 0x01}),
        // The wide form with a 64-bit length of 2^63 + 1: twice that wraps to 2.
        Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
               0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 'a',  0x00}),
    };
    for (const QByteArray& bytes : cases)
        EXPECT_EQ(LoadFailure(bytes, readString), CArchiveException::endOfFile) << bytes.toHex().constData();
}

TEST(ArchiveTest, FailedWriteIsReported)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // Opened for reading only, so the buffer refuses whatever the archive tries to write.
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::store);
    // The insertion itself is expected to succeed, as the value is only held back; the failure
    // appears at Flush.
    ar << DWORD(1);
    EXPECT_THROW(ar.Flush(), CFileException);
}

namespace {

// A device that says it holds more than it gives, as a file cut while it
// is read does.
class ShortDevice : public QBuffer {
public:
    ShortDevice(QByteArray* bytes, qint64 claimed) : QBuffer(bytes), m_claimed(claimed) {}
    // Only the reported size is changed. Reads still come from the real bytes and stop where those
    // end.
    qint64 size() const override { return m_claimed; }

private:
    qint64 m_claimed;
};

} // namespace

// A device is read as the archive goes: small values, strings across the
// chunks it reads, and a large block straight into its place; every length
// is still checked against what the device holds.
TEST(ArchiveTest, ADeviceIsReadInChunksAndLargeBlocksStraightIntoPlace)
{
    QByteArray block(3 * 1024 * 1024 + 7, Qt::Uninitialized);
    // i * 7 alone would repeat every 256 bytes. Adding i / 251 shifts the pattern along the block,
    // so a chunk that is repeated or put in the wrong place shows up.
    for (qsizetype i = 0; i < block.size(); ++i)
        block[i] = char(i * 7 + i / 251);
    QByteArray bytes = Store([&](CArchive& ar) {
        // 307200 characters is past the two-byte limit, so this string also uses the four-byte
        // length.
        ar << DWORD(0x12345678) << QString(300 * 1024, QChar(u'w'));
        ar.Write(block.constData(), std::size_t(block.size()));
        // A small value after the block shows that reading goes on at the right place once the
        // block is done.
        ar << WORD(0xBEEF);
    });
    QBuffer device(&bytes);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    CArchive ar(&device, CArchive::load);
    // The count covers the whole device before anything has been read.
    EXPECT_EQ(ar.BytesRemaining(), std::uint64_t(bytes.size()));
    DWORD first = 0;
    QString text;
    ar >> first >> text;
    EXPECT_EQ(first, 0x12345678u);
    EXPECT_EQ(text, QString(300 * 1024, QChar(u'w')));
    QByteArray read(block.size(), Qt::Uninitialized);
    ar.Read(read.data(), std::size_t(read.size()));
    EXPECT_EQ(read, block);
    WORD last = 0;
    ar >> last;
    EXPECT_EQ(last, 0xBEEF);
    EXPECT_EQ(ar.BytesRemaining(), 0u);
    EXPECT_THROW(ar >> last, CArchiveException);

    // Fewer bytes than the device claimed: the load ends with an error,
    // whether a large block or a small value runs into the end.
    for (const std::size_t before : {std::size_t(0), std::size_t(bytes.size() - 10)}) {
        // The claim is 100 bytes too high, so the request below passes a check against the size,
        // and the shortage shows only when the device runs dry.
        ShortDevice cut(&bytes, bytes.size() + 100);
        ASSERT_TRUE(cut.open(QIODevice::ReadOnly));
        CArchive shortAr(&cut, CArchive::load);
        std::vector<char> target(std::size_t(bytes.size()) + 50);
        try {
            shortAr.Read(target.data(), before);
            // In the first round this asks for everything at once. In the second, 10 real bytes
            // are left and 60 are asked for, so a small read meets the end.
            shortAr.Read(target.data() + before, target.size() - before);
            ADD_FAILURE() << "no exception";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
        }
    }
}
