// The document writer module's 25 entry points, loaded from the program's
// folder and checked through the documents they write.
#include "support/PdfTools.h"

#include "output/DocWriterLoader.h"
#include "platform/core/ScriptedPrompt.h"
#include "support/FileSizeLimit.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

namespace {

// Loads the module before each test and keeps the handles, files and messages of that test. The
// module reports its failures through return values, so a message shown during a test counts as a
// failure.
class DocWriterModule : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder has to be set before the load, because that is where the loader looks.
        UseDocWriterFolder(QString());
        LoadDocWriterLibrary();
        ASSERT_NE(g_hDocWriterLibrary, nullptr);
        ASSERT_TRUE(m_folder.isValid());
    }
    void TearDown() override
    {
        // Runs even when an ASSERT ended the test early, so its documents are still freed. Ending
        // a document does not give up its handle, so ended ones are freed here too.
        for (int doc : m_docs)
            g_pfnPwDocFree(doc);
        EXPECT_TRUE(m_prompt.Messages().isEmpty());
    }

    // Creates a document and leaves its freeing to TearDown. Without a path no output file is set,
    // which suffices for tests that never end the document.
    int NewDocument(const QString& output = QString())
    {
        const int doc = g_pfnPwDocCreate(0, 0);
        // Handles are never 0; that value means that no document was created.
        EXPECT_NE(doc, 0);
        m_docs.push_back(doc);
        if (!output.isEmpty()) {
            // The module takes file names as bytes in the system's encoding. The temporary array
            // lives until the call returns.
            EXPECT_EQ(g_pfnPwDocSetStringOption(doc, PWDOC_OPTION_OUTPUT_FILE, QFile::encodeName(output)),
                      PWDOC_OK);
        }
        return doc;
    }
    QString Path(const char* name) const { return m_folder.filePath(QString::fromLatin1(name)); }
    // Writes a picture of one colour and returns its path already encoded, so that the call can
    // stand directly in an argument list.
    QByteArray Picture(const char* name, int width, int height, const QColor& colour) const
    {
        WritePicture(Path(name), width, height, colour);
        return QFile::encodeName(Path(name));
    }

    CScriptedPrompt m_prompt;
    QTemporaryDir m_folder;
    // Handles that TearDown frees; a test that frees a document itself must keep it out of this
    // list.
    std::vector<int> m_docs;
};

QColor At(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

TEST_F(DocWriterModule, LoadsEveryEntryPointByNameFromTheProgramFolder)
{
    const QFileInfo module(DocWriterModulePath());
    EXPECT_TRUE(module.isAbsolute());
    EXPECT_EQ(module.absolutePath(), QCoreApplication::applicationDirPath());
    // Checked only when the test run names the folder. Canonical paths make two spellings of one
    // folder equal, for example through a symbolic link.
    if (qEnvironmentVariableIsSet("PW_PROGRAM_DIR")) {
        EXPECT_EQ(QDir(qEnvironmentVariable("PW_PROGRAM_DIR")).canonicalPath(),
                  QDir(module.absolutePath()).canonicalPath());
    }

    // The order counts: row i of the loader's table must carry name i.
    const char* names[] = {"PwDocCreate",
                           "PwDocSetStringOption",
                           "PwDocSetNumberOption",
                           "PwDocBegin",
                           "PwDocAddImage",
                           "PwDocNewPage",
                           "PwDocEnd",
                           "PwDocFree",
                           "PwDocSetTitle",
                           "PwDocSetAuthor",
                           "PwDocSetSubject",
                           "PwDocSetCreator",
                           "PwDocSetKeywords",
                           "PwDocGetStringOption",
                           "PwDocGetNumberOption",
                           "PwDocGetPageCount",
                           "PwDocGetImageCount",
                           "PwDocGetLastError",
                           "PwDocGetLastErrorText",
                           "PwDocClearError",
                           "PwDocGetVersion",
                           "PwDocSetPageSize",
                           "PwDocGetPageSize",
                           "PwDocSetPageRotation",
                           "PwDocAddImageFit"};
    // The loop below indexes both arrays with one counter, so a name added on one side only must
    // stop the build.
    static_assert(std::size(names) == kDocWriterProcCount);
    // Two rows resolved to the same function would leave fewer than 25 addresses in the set.
    std::set<void*> addresses;
    for (int i = 0; i < kDocWriterProcCount; ++i) {
        EXPECT_STREQ(g_docWriterProcTable[i].name, names[i]);
        EXPECT_NE(g_docWriterProcTable[i].address, nullptr) << names[i];
        addresses.insert(g_docWriterProcTable[i].address);
    }
    EXPECT_EQ(addresses.size(), size_t(kDocWriterProcCount));
    // Checks the first and last rows, 0 and 24, against the typed pointers that callers use, so
    // the table and the pointers cannot drift apart unnoticed at either end.
    EXPECT_EQ(reinterpret_cast<void*>(g_pfnPwDocCreate), g_docWriterProcTable[0].address);
    EXPECT_EQ(reinterpret_cast<void*>(g_pfnPwDocAddImageFit), g_docWriterProcTable[24].address);
    EXPECT_NE(std::string(g_pfnPwDocGetVersion()).find("libharu 2."), std::string::npos)
        << g_pfnPwDocGetVersion();
}

TEST_F(DocWriterModule, WritesPagesWithTheirSizesTurnsPicturesAndInformation)
{
    const QString output = Path("pages.pdf");
    const int doc = NewDocument(output);
    EXPECT_EQ(g_pfnPwDocSetTitle(doc, "Birthday"), PWDOC_OK);
    EXPECT_EQ(g_pfnPwDocSetAuthor(doc, "Ada Quill"), PWDOC_OK);
    EXPECT_EQ(g_pfnPwDocSetSubject(doc, "A card"), PWDOC_OK);
    EXPECT_EQ(g_pfnPwDocSetKeywords(doc, "cake, candles"), PWDOC_OK);
    EXPECT_EQ(g_pfnPwDocSetCreator(doc, "Card maker"), PWDOC_OK);
    // These options size each new page that is not resized itself: pages 1 and 3 come out at 300 x
    // 200.
    EXPECT_EQ(g_pfnPwDocSetNumberOption(doc, PWDOC_OPTION_PAGE_WIDTH, 300), PWDOC_OK);
    EXPECT_EQ(g_pfnPwDocSetNumberOption(doc, PWDOC_OPTION_PAGE_HEIGHT, 200), PWDOC_OK);
    ASSERT_EQ(g_pfnPwDocBegin(doc), PWDOC_OK);

    // Page 1: a red picture stretched over the page.
    EXPECT_EQ(g_pfnPwDocAddImage(doc, 0, 0, 300, 200, Picture("red.png", 30, 40, Qt::red)), PWDOC_OK);
    // Page 2, resized: a 2:1 blue picture fitted into the page, so centred between white bands.
    EXPECT_EQ(g_pfnPwDocNewPage(doc), PWDOC_OK);
    // Changes the current page only; page 3 is back at the options' size.
    EXPECT_EQ(g_pfnPwDocSetPageSize(doc, 200, 400), PWDOC_OK);
    // The picture grows by the smaller of 200/100 = 2 and 400/50 = 8, so it becomes 200 x 100 and
    // lies from y = 150 to y = 250.
    EXPECT_EQ(g_pfnPwDocAddImageFit(doc, 0, 0, 200, 400, Picture("blue.png", 100, 50, Qt::blue)), PWDOC_OK);
    double width = 0, height = 0;
    EXPECT_EQ(g_pfnPwDocGetPageSize(doc, &width, &height), PWDOC_OK);
    EXPECT_EQ(width, 200);
    EXPECT_EQ(height, 400);
    // Page 3, turned: a green JPEG in the top left quarter of a page at the options' size.
    EXPECT_EQ(g_pfnPwDocNewPage(doc), PWDOC_OK);
    // Turns are brought into one full circle: -270 + 360 = 90, the value read back from the file
    // below.
    EXPECT_EQ(g_pfnPwDocSetPageRotation(doc, -270), PWDOC_OK);
    EXPECT_EQ(g_pfnPwDocAddImage(doc, 0, 0, 150, 100, Picture("green.jpg", 20, 20, Qt::green)), PWDOC_OK);
    EXPECT_EQ(g_pfnPwDocGetPageCount(doc), 3);
    EXPECT_EQ(g_pfnPwDocGetImageCount(doc), 3);
    ASSERT_EQ(g_pfnPwDocEnd(doc), PWDOC_OK);
    EXPECT_EQ(g_pfnPwDocGetLastError(doc), PWDOC_OK);

    const PdfInfo info = ReadPdfInfo(output);
    EXPECT_EQ(info.pages, 3);
    // The stored size ignores the turn: page 3 stays 300 x 200 here but is rendered as 200 x 300.
    EXPECT_EQ(info.pageSizes, (QList<QSizeF>{{300, 200}, {200, 400}, {300, 200}}));
    EXPECT_EQ(info.rotations, (QList<int>{0, 0, 90}));
    EXPECT_EQ(info.fields.value("Title"), "Birthday");
    EXPECT_EQ(info.fields.value("Author"), "Ada Quill");
    EXPECT_EQ(info.fields.value("Subject"), "A card");
    EXPECT_EQ(info.fields.value("Keywords"), "cake, candles");
    EXPECT_EQ(info.fields.value("Creator"), "Card maker");

    // At 72 dots per inch one pixel is one point, so the probes can use page coordinates.
    const QImage first = RenderPdfPage(output, 1, 72);
    ASSERT_EQ(first.size(), QSize(300, 200));
    for (QPoint probe : {QPoint(3, 3), QPoint(150, 100), QPoint(296, 196)})
        EXPECT_TRUE(SameColour(At(first, probe.x(), probe.y()), Qt::red)) << probe.x() << "," << probe.y();
    const QImage second = RenderPdfPage(output, 2, 72);
    ASSERT_EQ(second.size(), QSize(200, 400));
    // The four probes lie 10 points on either side of the picture's edges at 150 and 250.
    EXPECT_TRUE(SameColour(At(second, 100, 140), Qt::white));
    EXPECT_TRUE(SameColour(At(second, 100, 160), Qt::blue));
    EXPECT_TRUE(SameColour(At(second, 100, 240), Qt::blue));
    EXPECT_TRUE(SameColour(At(second, 100, 260), Qt::white));
    // Turned a quarter clockwise: the picture's top left corner is now at the top right.
    const QImage third = RenderPdfPage(output, 3, 72);
    ASSERT_EQ(third.size(), QSize(200, 300));
    // A clockwise quarter turn takes (x, y) to (200 - y, x), so the picture's centre (75, 50)
    // lands on (150, 75). The wider tolerance allows for JPEG losses.
    EXPECT_TRUE(SameColour(At(third, 150, 75), Qt::green, 24));
    // This point was (75, 150), below the picture, and the next one was (225, 50), to its right;
    // both must stay white.
    EXPECT_TRUE(SameColour(At(third, 50, 75), Qt::white));
    EXPECT_TRUE(SameColour(At(third, 150, 225), Qt::white));
}

TEST_F(DocWriterModule, OptionsReadBackAndBadValuesAreRefused)
{
    const int doc = NewDocument();
    // A value that none of the options below returns, so a getter that writes nothing is noticed.
    double value = -1;
    // Defaults: a letter page, no compression.
    EXPECT_EQ(g_pfnPwDocGetNumberOption(doc, PWDOC_OPTION_PAGE_WIDTH, &value), PWDOC_OK);
    EXPECT_EQ(value, 612);
    EXPECT_EQ(g_pfnPwDocGetNumberOption(doc, PWDOC_OPTION_PAGE_HEIGHT, &value), PWDOC_OK);
    EXPECT_EQ(value, 792);
    EXPECT_EQ(g_pfnPwDocGetNumberOption(doc, PWDOC_OPTION_COMPRESSION, &value), PWDOC_OK);
    EXPECT_EQ(value, 0);

    // Each text carries its option's number, so an option stored in another one's place would read
    // back wrongly.
    for (int option : {PWDOC_OPTION_OUTPUT_FILE, PWDOC_OPTION_TITLE, PWDOC_OPTION_AUTHOR,
                       PWDOC_OPTION_SUBJECT, PWDOC_OPTION_KEYWORDS, PWDOC_OPTION_CREATOR}) {
        const std::string text = "value of " + std::to_string(option);
        EXPECT_EQ(g_pfnPwDocSetStringOption(doc, option, text.c_str()), PWDOC_OK);
        char buffer[64] = {};
        EXPECT_EQ(g_pfnPwDocGetStringOption(doc, option, buffer, sizeof buffer), int(text.size()));
        EXPECT_EQ(std::string(buffer), text);
    }
    // A short buffer gets the start of the text; the full length is returned.
    char shortBuffer[4] = {'x', 'x', 'x', 'x'};
    // The text is nine characters plus a two-digit number, 11 in all. Four bytes hold three
    // characters and the terminator, which the x's in the buffer would show if it were missing.
    EXPECT_EQ(g_pfnPwDocGetStringOption(doc, PWDOC_OPTION_TITLE, shortBuffer, 4), 11);
    EXPECT_STREQ(shortBuffer, "val");
    // With no buffer and size 0 the call only measures, so a caller can ask for the length first
    // and then allocate.
    EXPECT_EQ(g_pfnPwDocGetStringOption(doc, PWDOC_OPTION_TITLE, nullptr, 0), 11);
    // Both limits, 3 and 14400, are themselves allowed, and 595.44 must come back without being
    // rounded to whole points.
    for (double size : {3.0, 595.44, 14400.0}) {
        EXPECT_EQ(g_pfnPwDocSetNumberOption(doc, PWDOC_OPTION_PAGE_WIDTH, size), PWDOC_OK);
        EXPECT_EQ(g_pfnPwDocGetNumberOption(doc, PWDOC_OPTION_PAGE_WIDTH, &value), PWDOC_OK);
        EXPECT_EQ(value, size);
    }
    EXPECT_EQ(g_pfnPwDocSetNumberOption(doc, PWDOC_OPTION_COMPRESSION, 1), PWDOC_OK);
    EXPECT_EQ(g_pfnPwDocGetNumberOption(doc, PWDOC_OPTION_COMPRESSION, &value), PWDOC_OK);
    EXPECT_EQ(value, 1);

    struct Refused {
        int status;
        int code;
    };
    // NaN compares false with everything, so a check written as "below the minimum or above the
    // maximum" would let it through.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The calls run here, in the order written, and the loop below only compares their results.
    // The sizes 2.9 and 14400.5 lie just outside the limits, and text options and number options
    // refuse each other's setters.
    const Refused refused[] = {
        {g_pfnPwDocSetStringOption(doc, 15, "x"), PWDOC_ERROR_UNKNOWN_OPTION},
        {g_pfnPwDocSetStringOption(doc, PWDOC_OPTION_PAGE_WIDTH, "x"), PWDOC_ERROR_UNKNOWN_OPTION},
        {g_pfnPwDocSetStringOption(doc, PWDOC_OPTION_TITLE, nullptr), PWDOC_ERROR_INVALID_ARGUMENT},
        {g_pfnPwDocSetNumberOption(doc, 35, 1), PWDOC_ERROR_UNKNOWN_OPTION},
        {g_pfnPwDocSetNumberOption(doc, PWDOC_OPTION_TITLE, 1), PWDOC_ERROR_UNKNOWN_OPTION},
        {g_pfnPwDocSetNumberOption(doc, PWDOC_OPTION_PAGE_WIDTH, 2.9), PWDOC_ERROR_INVALID_ARGUMENT},
        {g_pfnPwDocSetNumberOption(doc, PWDOC_OPTION_PAGE_HEIGHT, 14400.5), PWDOC_ERROR_INVALID_ARGUMENT},
        {g_pfnPwDocSetNumberOption(doc, PWDOC_OPTION_PAGE_HEIGHT, nan), PWDOC_ERROR_INVALID_ARGUMENT},
        {g_pfnPwDocSetNumberOption(doc, PWDOC_OPTION_COMPRESSION, 2), PWDOC_ERROR_INVALID_ARGUMENT},
        {g_pfnPwDocGetNumberOption(doc, 33, &value), PWDOC_ERROR_UNKNOWN_OPTION},
        {g_pfnPwDocGetNumberOption(doc, PWDOC_OPTION_COMPRESSION, nullptr), PWDOC_ERROR_INVALID_ARGUMENT},
    };
    for (const Refused& call : refused)
        EXPECT_EQ(call.status, call.code);
    // This getter returns a length, so failure is -1 and the reason has to be asked for. It also
    // replaces the invalid-argument error left by the last call in the table.
    EXPECT_EQ(g_pfnPwDocGetStringOption(doc, 15, nullptr, 0), -1);
    EXPECT_EQ(g_pfnPwDocGetLastError(doc), PWDOC_ERROR_UNKNOWN_OPTION);
    EXPECT_STRNE(g_pfnPwDocGetLastErrorText(doc), "");
    // A refused value leaves the option as it was.
    EXPECT_EQ(g_pfnPwDocGetNumberOption(doc, PWDOC_OPTION_PAGE_HEIGHT, &value), PWDOC_OK);
    // Both 14400.5 and NaN were tried on this option, and it still has its default.
    EXPECT_EQ(value, 792);
    // The last error stays until it is cleared.
    EXPECT_EQ(g_pfnPwDocGetLastError(doc), PWDOC_ERROR_UNKNOWN_OPTION);
    EXPECT_EQ(g_pfnPwDocClearError(doc), PWDOC_OK);
    EXPECT_EQ(g_pfnPwDocGetLastError(doc), PWDOC_OK);
    EXPECT_STREQ(g_pfnPwDocGetLastErrorText(doc), "");
}

TEST_F(DocWriterModule, CallsOutOfOrderOrWithoutADocumentAreRefused)
{
    const QByteArray picture = Picture("red.png", 4, 4, Qt::red);
    const int doc = NewDocument(Path("order.pdf"));
    double width, height;
    // There is no page before PwDocBegin, so the calls that need one are refused whatever their
    // arguments are.
    EXPECT_EQ(g_pfnPwDocAddImage(doc, 0, 0, 10, 10, picture), PWDOC_ERROR_WRONG_STATE);
    EXPECT_EQ(g_pfnPwDocNewPage(doc), PWDOC_ERROR_WRONG_STATE);
    EXPECT_EQ(g_pfnPwDocSetPageSize(doc, 100, 100), PWDOC_ERROR_WRONG_STATE);
    EXPECT_EQ(g_pfnPwDocGetPageSize(doc, &width, &height), PWDOC_ERROR_WRONG_STATE);
    EXPECT_EQ(g_pfnPwDocSetPageRotation(doc, 90), PWDOC_ERROR_WRONG_STATE);
    EXPECT_EQ(g_pfnPwDocEnd(doc), PWDOC_ERROR_WRONG_STATE);
    EXPECT_EQ(g_pfnPwDocGetPageCount(doc), 0);
    ASSERT_EQ(g_pfnPwDocBegin(doc), PWDOC_OK);
    // Beginning a document also opens its first page; PwDocNewPage is needed only from the second
    // page on.
    EXPECT_EQ(g_pfnPwDocGetPageCount(doc), 1);
    EXPECT_EQ(g_pfnPwDocBegin(doc), PWDOC_ERROR_WRONG_STATE);
    // Only quarter turns are taken. The arguments from here on are wrong in a document that is in
    // the right state, so the code differs from the one above.
    EXPECT_EQ(g_pfnPwDocSetPageRotation(doc, 45), PWDOC_ERROR_INVALID_ARGUMENT);
    EXPECT_EQ(g_pfnPwDocSetPageSize(doc, 100, 1), PWDOC_ERROR_INVALID_ARGUMENT);
    EXPECT_EQ(g_pfnPwDocAddImage(doc, 0, 0, 0, 10, picture), PWDOC_ERROR_INVALID_ARGUMENT);
    EXPECT_EQ(g_pfnPwDocAddImage(doc, 0, 0, 10, 10, nullptr), PWDOC_ERROR_INVALID_ARGUMENT);
    // Both results must have somewhere to go; the caller cannot ask for the height alone.
    EXPECT_EQ(g_pfnPwDocGetPageSize(doc, nullptr, &height), PWDOC_ERROR_INVALID_ARGUMENT);

    // An output file that cannot be written leaves the document open for another one.
    EXPECT_EQ(g_pfnPwDocSetStringOption(doc, PWDOC_OPTION_OUTPUT_FILE, "/nonexistent-folder/x.pdf"),
              PWDOC_OK);
    // The output path is tried only at the end, so setting it succeeded above. The failed end does
    // not close the document, which is why the next path can still be set and used.
    EXPECT_EQ(g_pfnPwDocEnd(doc), PWDOC_ERROR_WRITE);
    EXPECT_NE(std::string(g_pfnPwDocGetLastErrorText(doc)).find("/nonexistent-folder/x.pdf"),
              std::string::npos);
    EXPECT_EQ(g_pfnPwDocSetStringOption(doc, PWDOC_OPTION_OUTPUT_FILE, QFile::encodeName(Path("order.pdf"))),
              PWDOC_OK);
    ASSERT_EQ(g_pfnPwDocEnd(doc), PWDOC_OK);
    // A page without a picture is still written; only a failed picture takes its page away.
    EXPECT_EQ(ReadPdfInfo(Path("order.pdf")).pages, 1);
    // An ended document can only be asked and freed.
    EXPECT_EQ(g_pfnPwDocAddImage(doc, 0, 0, 10, 10, picture), PWDOC_ERROR_WRONG_STATE);
    EXPECT_EQ(g_pfnPwDocSetTitle(doc, "late"), PWDOC_ERROR_WRONG_STATE);
    EXPECT_EQ(g_pfnPwDocEnd(doc), PWDOC_ERROR_WRONG_STATE);
    // The counts outlive the end of the document, until the handle is freed.
    EXPECT_EQ(g_pfnPwDocGetPageCount(doc), 1);

    // Without a document.
    EXPECT_EQ(g_pfnPwDocCreate(1, 0), 0);
    // A failed creation gives no handle to ask, so its error is found under handle 0.
    EXPECT_EQ(g_pfnPwDocGetLastError(0), PWDOC_ERROR_INVALID_ARGUMENT);
    const int unknown = 987654;
    EXPECT_EQ(g_pfnPwDocBegin(unknown), PWDOC_ERROR_INVALID_HANDLE);
    // For an unknown handle the answer is itself the error, as there is no document that could
    // have stored one.
    EXPECT_EQ(g_pfnPwDocGetLastError(unknown), PWDOC_ERROR_INVALID_HANDLE);
    // Zero is a real count, as before PwDocBegin above, so a bad handle has to give -1.
    EXPECT_EQ(g_pfnPwDocGetPageCount(unknown), -1);
    EXPECT_EQ(g_pfnPwDocGetImageCount(unknown), -1);
    EXPECT_EQ(g_pfnPwDocGetStringOption(unknown, PWDOC_OPTION_TITLE, nullptr, 0), -1);
    // Created without NewDocument, because TearDown must not free this handle again.
    const int freed = g_pfnPwDocCreate(0, 0);
    EXPECT_EQ(g_pfnPwDocFree(freed), PWDOC_OK);
    EXPECT_EQ(g_pfnPwDocFree(freed), PWDOC_ERROR_INVALID_HANDLE);
    EXPECT_EQ(g_pfnPwDocSetTitle(freed, "gone"), PWDOC_ERROR_INVALID_HANDLE);
}

TEST_F(DocWriterModule, AnUnreadablePictureFailsWithoutLeavingAnEmptyPage)
{
    WritePicture(Path("good.png"), 64, 64, Qt::red);
    QFile good(Path("good.png"));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    // The intact bytes are kept so that damaged files can be cut from them.
    const QByteArray png = good.readAll();
    WritePicture(Path("good.jpg"), 64, 64, Qt::red);
    QFile goodJpeg(Path("good.jpg"));
    ASSERT_TRUE(goodJpeg.open(QIODevice::ReadOnly));
    const QByteArray jpeg = goodJpeg.readAll();
    // The cases run from no file, through files that fail at the start, to a PNG whose header is
    // whole and whose picture data breaks off. An empty but non-null array makes an empty file, a
    // null one makes none.
    const struct {
        const char* name;
        QByteArray bytes; // null: no file at all
    } cases[] = {
        {"missing.png", QByteArray()},
        {"text.png", "not a picture at all"},
        {"empty.png", QByteArray("")},
        {"header-only.png", png.left(8)},
        {"truncated.png", png.left(png.size() / 2)},
        {"jpeg-start.jpg", QByteArray("\xFF\xD8\xFF\xE0", 4)},
        {"jpeg-cut-in-header.jpg", jpeg.left(30)},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.name);
        if (!bad.bytes.isNull()) {
            // The block ends the file's life here, so its bytes are on disk before the module
            // reads them.
            QFile file(Path(bad.name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bad.bytes);
        }
        const QString output = Path("bad.pdf");
        const int doc = NewDocument(output);
        ASSERT_EQ(g_pfnPwDocBegin(doc), PWDOC_OK);
        // Gives page 1 a picture of its own, so that the failure on page 2 has something to spare.
        EXPECT_EQ(g_pfnPwDocAddImage(doc, 0, 0, 612, 792, QFile::encodeName(Path("good.png"))), PWDOC_OK);
        EXPECT_EQ(g_pfnPwDocNewPage(doc), PWDOC_OK);
        EXPECT_EQ(g_pfnPwDocAddImage(doc, 0, 0, 612, 792, QFile::encodeName(Path(bad.name))),
                  PWDOC_ERROR_IMAGE);
        EXPECT_EQ(g_pfnPwDocGetLastError(doc), PWDOC_ERROR_IMAGE);
        // PwDocNewPage had raised the count to 2; the failed picture takes its still empty page
        // away again, and the document can go on to be ended.
        EXPECT_EQ(g_pfnPwDocGetPageCount(doc), 1);
        EXPECT_EQ(g_pfnPwDocGetImageCount(doc), 1);
        ASSERT_EQ(g_pfnPwDocEnd(doc), PWDOC_OK);
        EXPECT_EQ(ReadPdfInfo(output).pages, 1);
    }
}

// A full disk (writes stop at 2000 bytes in a child process) while a document
// is written over an older one: the end fails, and the old document is as it
// was, with nothing left beside it.
TEST_F(DocWriterModule, FullDiskKeepsTheOldDocument)
{
    // Written before the limit applies, as the child process only has to read it. At three bytes a
    // pixel 64 x 64 pixels are 12288 bytes, far over 2000 when stored uncompressed.
    const QByteArray picture = Picture("noise.png", 64, 64, Qt::red);
    const QString output = Path("card.pdf");
    {
        // The inner block closes the file, so the old text is on disk before the child starts.
        QFile old(output);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the old document");
    }
    const int result = RunWithFileSizeLimit(2000, [&] {
        // This handle exists only in the child, so it does not belong in m_docs. Only the result
        // of the end comes back, and the checks are made by the parent.
        const int doc = g_pfnPwDocCreate(0, 0);
        g_pfnPwDocSetStringOption(doc, PWDOC_OPTION_OUTPUT_FILE, QFile::encodeName(output));
        g_pfnPwDocBegin(doc);
        g_pfnPwDocAddImage(doc, 0, 0, 612, 792, picture);
        return g_pfnPwDocEnd(doc);
    });
    EXPECT_EQ(result, PWDOC_ERROR_WRITE);
    QFile old(output);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("the old document"));
    // The entries come sorted by name, so they can be compared with a list in that order.
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("card.pdf"), QStringLiteral("noise.png")}));
}

// A small PNG of more pixels than a picture may have (this one of one bit a
// pixel; a 2.7 MB one of 30000 x 30000 took the PDF library 5 GB) is refused
// before it is decoded.
TEST_F(DocWriterModule, APictureAboveThePixelCapIsRefused)
{
    // That is 120 million pixels, but at one bit each only 15 MB in memory, so the test itself
    // stays cheap.
    QImage huge(20000, 6000, QImage::Format_Mono);
    huge.fill(0);
    ASSERT_TRUE(huge.save(Path("huge.png"), "PNG"));
    const int doc = NewDocument(Path("huge.pdf"));
    ASSERT_EQ(g_pfnPwDocBegin(doc), PWDOC_OK);
    EXPECT_EQ(g_pfnPwDocAddImage(doc, 0, 0, 612, 792, QFile::encodeName(Path("huge.png"))),
              PWDOC_ERROR_IMAGE);
    // A refused picture is not counted.
    EXPECT_EQ(g_pfnPwDocGetImageCount(doc), 0);
}

TEST_F(DocWriterModule, CompressionShrinksTheDocument)
{
    // The picture is 10 x 10 squares of 20 pixels, each of one colour, which packs well. The
    // largest component is 9 * 25 = 225, within a byte.
    QImage noise(200, 200, QImage::Format_RGB888);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            noise.setPixelColor(x, y, QColor((x / 20) * 25, (y / 20) * 25, 128));
    ASSERT_TRUE(noise.save(Path("bands.png")));
    qint64 sizes[2] = {};
    QByteArray contents[2];
    // The value is both the option's setting and the index of the results: 0 plain, 1 compressed.
    for (int compression : {0, 1}) {
        const QString output = Path(compression ? "compressed.pdf" : "plain.pdf");
        const int doc = NewDocument(output);
        EXPECT_EQ(g_pfnPwDocSetNumberOption(doc, PWDOC_OPTION_COMPRESSION, compression), PWDOC_OK);
        ASSERT_EQ(g_pfnPwDocBegin(doc), PWDOC_OK);
        EXPECT_EQ(g_pfnPwDocAddImage(doc, 0, 0, 200, 200, QFile::encodeName(Path("bands.png"))), PWDOC_OK);
        ASSERT_EQ(g_pfnPwDocEnd(doc), PWDOC_OK);
        QFile file(output);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        contents[compression] = file.readAll();
        sizes[compression] = contents[compression].size();
    }
    // The pixels alone are 200 * 200 * 3 = 120000 bytes, so the compressed document must be under
    // a tenth of the plain one. Multiplying avoids the rounding of a division.
    EXPECT_LT(sizes[1] * 10, sizes[0]);
    // A PDF names the filter of each compressed stream in readable text, so its presence or
    // absence shows whether the option took effect.
    EXPECT_TRUE(contents[1].contains("/FlateDecode"));
    EXPECT_FALSE(contents[0].contains("/FlateDecode"));
}

} // namespace
