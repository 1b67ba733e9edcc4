// The page-document export: sheet pictures through the run-time loaded
// document writer into a page document, and every way it can fail.
#include "ExportFixture.h"
#include "support/PdfTools.h"

#include "output/DocumentExport.h"
#include "platform/core/Exceptions.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace {

using DocumentExport = ExportFixture;

// Six steps for two pages; a single page takes four, so each page adds two. The bar is set to its
// end and cleared after the last step.
const QStringList kTwoPagesPlaced = {"step", "step", "step", "step", "step", "step", "pos 6", "clear"};

TEST_F(DocumentExport, FlatLetterSheetsGiveTwoLetterPagesEachShowingItsPicture)
{
    MakeSheets(850, 1100, {Qt::red, Qt::blue});
    // The pages are expected at 72 points for every 100 * scale pixels: 850 * 72 / 100 = 612 and
    // 1100 * 72 / 100 = 792.
    ExportImagesToDocument(850, 1100, 1.0f, Output(), SheetBase(), 2);

    const PdfInfo info = ReadPdfInfo(Output());
    EXPECT_EQ(info.pages, 2);
    EXPECT_EQ(info.pageSizes, (QList<QSizeF>{{612, 792}, {612, 792}}));
    EXPECT_EQ(info.fields.value("Creator"), "Plaitwork Box");
    const QColor expected[] = {Qt::red, Qt::blue};
    for (int page = 1; page <= 2; ++page) {
        // At 20 dots per inch 612 points become 170 pixels and 792 become 220. Probes near two
        // opposite corners show that the picture reaches the edges of the page.
        const QImage shown = RenderPdfPage(Output(), page, 20);
        ASSERT_EQ(shown.size(), QSize(170, 220));
        for (QPoint probe : {QPoint(2, 2), QPoint(85, 110), QPoint(167, 217)})
            EXPECT_TRUE(SameColour(shown.pixelColor(probe), expected[page - 1])) << page;
    }
    // Compressed: two uncompressed pictures of this size take over 5 MB.
    EXPECT_LT(QFileInfo(Output()).size(), 200000);

    ASSERT_EQ(m_prompt.Messages().size(), 1);
    EXPECT_TRUE(m_prompt.Messages()[0].text.contains(QDir::toNativeSeparators(Output())));
    // The error icon tells a failed export from this one; here the message names the file that was
    // written.
    EXPECT_EQ(m_prompt.Messages()[0].type, unsigned(MB_OK));
    EXPECT_EQ(m_progress.Calls(), kTwoPagesPlaced);
    // The export uses up the sheet pictures: they are deleted when it is done, and the failure
    // tests below expect the same.
    EXPECT_TRUE(SheetFolderEntries().isEmpty()) << SheetFolderEntries().join(' ').toStdString();
}

TEST_F(DocumentExport, PageSizeIsTheSheetPictureAtTheExportScaleInExactPoints)
{
    // The same sheet at a higher scale has more pixels but the same page, as in 2550 * 72 / 300 =
    // 612. For A4 827 * 0.72 = 595.44 and 1169 * 0.72 = 841.68.
    const struct {
        int width, height;
        float scale;
        double points[2];
    } cases[] = {
        {850, 1100, 1.0f, {612, 792}},       // letter at 100 pixels per inch
        {2550, 3300, 3.0f, {612, 792}},      // letter at 300 pixels per inch
        {827, 1169, 1.0f, {595.44, 841.68}}, // A4 in whole pixels: no rounding to whole points
        {1700, 2200, 2.0f, {612, 792}},      // the one sheet of a quarter-fold card at scale 2
    };
    for (const auto& sheet : cases) {
        SCOPED_TRACE(sheet.width);
        MakeSheets(sheet.width, sheet.height, {Qt::green});
        ExportImagesToDocument(sheet.width, sheet.height, sheet.scale, Output(), SheetBase(), 1);
        const PdfInfo info = ReadPdfInfo(Output());
        EXPECT_EQ(info.pages, 1);
        ASSERT_EQ(info.pageSizes.size(), 1);
        // Loose enough for the decimals of the file, but far tighter than the 0.44 that rounding
        // to whole points would cost.
        EXPECT_NEAR(info.pageSizes[0].width(), sheet.points[0], 0.005);
        EXPECT_NEAR(info.pageSizes[0].height(), sheet.points[1], 0.005);
        EXPECT_TRUE(SheetFolderEntries().isEmpty());
    }
    // The calls add up over the loop: four sheets of one page with four steps each.
    EXPECT_EQ(m_progress.Calls().count("step"), 4 * 4);
}

TEST_F(DocumentExport, AFailedPictureOnPage2KeepsPage1AndRemovesThePictures)
{
    UseDocWriterFolder(StandIn("failing-page-2"));
    MakeSheets(850, 1100, {Qt::red, Qt::blue});
    ExportImagesToDocument(850, 1100, 1.0f, Output(), SheetBase(), 2);

    // The document is still ended after the failure, so the page already made can be read from the
    // file, although the message is an error.
    const PdfInfo info = ReadPdfInfo(Output());
    EXPECT_EQ(info.pages, 1);
    EXPECT_TRUE(SameColour(RenderPdfPage(Output(), 1, 20).pixelColor(85, 110), Qt::red));
    ASSERT_EQ(m_prompt.Messages().size(), 1);
    EXPECT_TRUE(m_prompt.Messages()[0].text.contains(QDir::toNativeSeparators(Output())));
    EXPECT_EQ(m_prompt.Messages()[0].type, unsigned(MB_OK | MB_ICONERROR));
    // Page 1 took its two steps; page 2 failed before its first, and the bar was cleared without
    // being set to its end.
    EXPECT_EQ(m_progress.Calls(), (QStringList{"step", "step", "clear"}));
    EXPECT_TRUE(SheetFolderEntries().isEmpty()) << SheetFolderEntries().join(' ').toStdString();
    EXPECT_EQ(OpenStandInDocuments(), 0);
}

TEST_F(DocumentExport, ADocumentThatCannotBeWrittenIsNotReportedAsWritten)
{
    MakeSheets(85, 110, {Qt::red});
    // The missing folder is noticed only when the document is written, so the pages are made first
    // and the end is what fails.
    const QString output = m_documents.filePath(QStringLiteral("no-such-folder/card.pdf"));
    // A scale of 0.1 still gives a letter page from the small picture: 85 * 72 / 10 = 612.
    ExportImagesToDocument(85, 110, 0.1f, output, SheetBase(), 1);

    EXPECT_FALSE(QFile::exists(output));
    ASSERT_EQ(m_prompt.Messages().size(), 1);
    EXPECT_EQ(m_prompt.Messages()[0].type, unsigned(MB_OK | MB_ICONERROR));
    EXPECT_TRUE(m_prompt.Messages()[0].text.contains(QDir::toNativeSeparators(output)));
    EXPECT_TRUE(SheetFolderEntries().isEmpty());
}

TEST_F(DocumentExport, NoDocumentFromTheWriterIsReportedAndThePicturesRemoved)
{
    UseDocWriterFolder(StandIn("no-document"));
    MakeSheets(85, 110, {Qt::red, Qt::blue});
    ExportImagesToDocument(85, 110, 1.0f, Output(), SheetBase(), 2);

    EXPECT_FALSE(QFile::exists(Output()));
    ASSERT_EQ(m_prompt.Messages().size(), 1);
    EXPECT_EQ(m_prompt.Messages()[0].type, unsigned(MB_OK));
    // The document is created before the first step, so without one the progress bar is never
    // touched.
    EXPECT_TRUE(m_progress.Calls().isEmpty());
    EXPECT_TRUE(SheetFolderEntries().isEmpty());
}

TEST_F(DocumentExport, AnAbsentWriterIsReportedAndThePicturesRemoved)
{
    // A missing file and a module that lacks one function must end alike: nothing stays loaded.
    const struct {
        const char* standIn; // null: a folder without a module
        const char* reported;
    } cases[] = {{nullptr, "libdocwriter.so"}, {"lacking-keywords", "PwDocSetKeywords"}};
    for (const auto& absent : cases) {
        SCOPED_TRACE(absent.reported);
        QTemporaryDir empty;
        UseDocWriterFolder(absent.standIn ? StandIn(absent.standIn) : empty.path());
        // The messages are counted for each case, so those of the case before must go.
        m_prompt.Clear();
        MakeSheets(85, 110, {Qt::red, Qt::blue});
        ExportImagesToDocument(85, 110, 1.0f, Output(), SheetBase(), 2);

        EXPECT_EQ(g_hDocWriterLibrary, nullptr);
        EXPECT_EQ(g_pfnPwDocCreate, nullptr);
        // With one name missing the others were found, but their addresses must be cleared too, or
        // calls could go into a module that is no longer held.
        for (const DocWriterProc& proc : g_docWriterProcTable)
            EXPECT_EQ(proc.address, nullptr) << proc.name;
        EXPECT_FALSE(QFile::exists(Output()));
        // The loader speaks first and names the file or function it lacks; the export then adds
        // its own error.
        ASSERT_EQ(m_prompt.Messages().size(), 2);
        EXPECT_TRUE(m_prompt.Messages()[0].text.contains(QLatin1String(absent.reported)))
            << m_prompt.Messages()[0].text.toStdString();
        EXPECT_EQ(m_prompt.Messages()[1].type, unsigned(MB_OK | MB_ICONERROR));
        EXPECT_TRUE(SheetFolderEntries().isEmpty());
    }
    EXPECT_TRUE(m_progress.Calls().isEmpty());
}

TEST_F(DocumentExport, ASecondExportUsesTheModuleAlreadyLoaded)
{
    // A copy of the module in a folder of its own, taken away after the first export.
    QTemporaryDir programFolder;
    const QString module = QDir(programFolder.path()).filePath(QString::fromLatin1(kDocWriterModuleName));
    ASSERT_TRUE(QFile::copy(DocWriterModulePath(), module));
    UseDocWriterFolder(programFolder.path());

    MakeSheets(85, 110, {Qt::red});
    ExportImagesToDocument(85, 110, 1.0f, Output(), SheetBase(), 1);
    void* const loaded = g_hDocWriterLibrary;
    ASSERT_NE(loaded, nullptr);
    // On Linux a loaded library keeps working after its file is deleted, while loading it again
    // from this path would fail. The second export can therefore succeed only with the module in
    // memory.
    ASSERT_TRUE(QFile::remove(module));

    const QString second = m_documents.filePath(QStringLiteral("second.pdf"));
    MakeSheets(85, 110, {Qt::blue});
    ExportImagesToDocument(85, 110, 1.0f, second, SheetBase(), 1);
    EXPECT_EQ(g_hDocWriterLibrary, loaded);
    EXPECT_EQ(ReadPdfInfo(second).pages, 1);
    ASSERT_EQ(m_prompt.Messages().size(), 2);
    for (const CScriptedPrompt::Shown& shown : m_prompt.Messages())
        EXPECT_EQ(shown.type, unsigned(MB_OK));
}

TEST_F(DocumentExport, AnExceptionFreesTheDocumentAndRemovesThePictures)
{
    UseDocWriterFolder(StandIn("failing-page-2"));
    // Thrown from inside the progress call, in the middle of the export, while a document is open
    // and the sheet pictures are on disk.
    m_progress.onStep = [] { throw CMemoryException(); };
    MakeSheets(85, 110, {Qt::red, Qt::blue});
    // The exception must not come out of this call; it ends as a single error message.
    ExportImagesToDocument(85, 110, 1.0f, Output(), SheetBase(), 2);

    ASSERT_EQ(m_prompt.Messages().size(), 1);
    EXPECT_EQ(m_prompt.Messages()[0].type, unsigned(MB_OK | MB_ICONERROR));
    EXPECT_EQ(OpenStandInDocuments(), 0);
    // The document is freed without having been ended, so no half-made file appears.
    EXPECT_FALSE(QFile::exists(Output()));
    // The step is recorded before it throws, and the bar is cleared on this path too.
    EXPECT_EQ(m_progress.Calls(), (QStringList{"step", "clear"}));
    EXPECT_TRUE(SheetFolderEntries().isEmpty());
}

} // namespace
