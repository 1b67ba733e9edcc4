/*
 * Tests exporting a card's sheets in two parts. The first part drives the export dialog, which
 * turns typed text, the resolution choice and the answer from Browse into a path, a picture flag
 * and a scale. The second part calls CSheetExport::ExportSheets with such values and examines the
 * PNG or PDF files in a temporary folder. Messages gather in m_prompt through a whole test unless
 * cleared, so the counts and indexes in the assertions run on from one step to the next.
 */
#include "OutputCards.h"
#include "support/PdfTools.h"

#include "output/ExportSheetsDlg.h"
#include "output/SheetExport.h"
#include "platform/core/ScriptedPrompt.h"
#include "platform/ui/ScriptedCommonDialogs.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

using namespace OutputTest;

namespace {

class ExportSheets : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    QStringList Files(const QString& folder = {}) const
    {
        // Lists plain files only, sorted by name, so comparing with an exact list also catches a
        // stray file.
        return QDir(folder.isEmpty() ? m_dir.path() : Path(folder)).entryList(QDir::Files, QDir::Name);
    }
    // The dialog as the command opens it, folder the last folder.
    void Open(CExportSheetsDlg& dialog, const QString& extension)
    {
        // The extension and folder must be set before OnInitDialog, which is where the command's
        // values are taken up.
        dialog.m_strExt = extension;
        dialog.m_strFolder = m_dir.path();
        dialog.OnInitDialog();
    }

    QTemporaryDir m_dir;
    CScriptedPrompt m_prompt;
};

TEST_F(ExportSheets, ATypedPathFollowsTheRulesOfBrowse)
{
    // A known extension is kept in any letter case and decides between pictures and a document,
    // overruling the preset. An unknown one counts as part of the name: card.txt with preset png
    // becomes card.txt.png. Spaces around the text are dropped.
    const struct {
        const char* typed;
        const char* preset;
        const char* path; // relative to the last folder
        bool toPictures;
    } cases[] = {
        {"card", "png", "card.png", true},       {"card.txt", "png", "card.txt.png", true},
        {"card.pdf", "png", "card.pdf", false},  {"card.PNG", "pdf", "card.PNG", true},
        {"card.jpeg", "pdf", "card.jpeg", true}, {"  sub/card  ", "pdf", "sub/card.pdf", false},
    };
    for (const auto& c : cases) {
        // A new dialog for each case, so that no result carries over from the one before.
        CExportSheetsDlg dialog;
        Open(dialog, QString::fromLatin1(c.preset));
        dialog.PathEdit()->setText(QString::fromLatin1(c.typed));
        dialog.OnOK();
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.typed;
        EXPECT_EQ(dialog.m_strPath, Path(QString::fromLatin1(c.path))) << c.typed;
        EXPECT_EQ(dialog.m_bToPictures, c.toPictures) << c.typed;
        // The card has 100 units to the inch, so 3 pixels per unit make 300 pixels per inch.
        EXPECT_FLOAT_EQ(dialog.m_fScale, 3.0f) << "300 pixels per inch preselected";
    }
    // The last case names a folder, sub, that the test never makes, and the dialog still accepts
    // it without a message.
    EXPECT_TRUE(m_prompt.Messages().isEmpty());
}

TEST_F(ExportSheets, ABlankPathWarnsAndAHighResolutionAsksFirst)
{
    CExportSheetsDlg dialog;
    Open(dialog, QStringLiteral("png"));
    // Text of spaces alone counts as blank.
    dialog.PathEdit()->setText(QStringLiteral("   "));
    dialog.OnOK();
    ASSERT_EQ(m_prompt.Messages().size(), 1);
    EXPECT_EQ(m_prompt.Messages()[0].type & MB_ICONMASK, unsigned(MB_ICONWARNING));
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    dialog.PathEdit()->setText(QStringLiteral("card.png"));
    // The entry at index 3 stands for scale 4, as the last assertion shows, and that is high
    // enough to bring up the question.
    dialog.ResolutionCombo()->setCurrentIndex(3);
    m_prompt.Answer(IDNO);
    dialog.OnOK();
    ASSERT_EQ(m_prompt.Messages().size(), 2);
    EXPECT_EQ(m_prompt.Messages()[1].type & MB_TYPEMASK, unsigned(MB_YESNO));
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    m_prompt.Answer(IDYES);
    // The earlier No left the dialog open with its values, and the question is asked again on this
    // try.
    dialog.OnOK();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FLOAT_EQ(dialog.m_fScale, 4.0f);
}

TEST_F(ExportSheets, BrowseStartsAtTheCommandsTypeAndTheChosenTypeGivesTheExtension)
{
    CScriptedCommonDialogs dialogs;
    const QStringList types = CExportSheetsDlg::FileTypes();
    ASSERT_EQ(types.size(), 6);
    QDir().mkpath(Path(QStringLiteral("out")));

    CExportSheetsDlg document;
    Open(document, QStringLiteral("pdf"));
    // The answered name has no extension, so the .jpg expected below can come only from the chosen
    // type.
    dialogs.AnswerFile(Path(QStringLiteral("out/card")), types[3]);
    document.OnBrowse();
    ASSERT_EQ(dialogs.Requests().size(), 1);
    EXPECT_EQ(dialogs.Requests()[0].selectedFilter, types[0]);
    // The closing slash marks the place as a folder.
    EXPECT_EQ(dialogs.Requests()[0].place, m_dir.path() + QLatin1Char('/')) << "a folder, never a file name";
    EXPECT_EQ(QDir::fromNativeSeparators(document.PathEdit()->text()), Path(QStringLiteral("out/card.jpg")));
    EXPECT_EQ(document.m_strFolder, Path(QStringLiteral("out"))) << "the folder, not the file";

    CExportSheetsDlg pictures;
    Open(pictures, QStringLiteral("png"));
    // No file answer is queued for this call. It is the second request on the shared script, hence
    // index 1 below.
    pictures.OnBrowse(); // cancelled
    EXPECT_EQ(dialogs.Requests()[1].selectedFilter, types[2]);
    EXPECT_TRUE(pictures.PathEdit()->text().isEmpty());
}

TEST_F(ExportSheets, AQuarterFoldGivesExactlyTheChosenFile)
{
    // All four panels of a quarter fold share one sheet, so the file name gets no number.
    const auto doc = MarkedCard(LAYOUT_QUARTER_FOLD_TALL);
    QDir().mkpath(Path(QStringLiteral("out")));
    ASSERT_TRUE(CSheetExport::ExportSheets(*doc, Path(QStringLiteral("out/card.png")), 1.0f, true));
    EXPECT_EQ(Files(QStringLiteral("out")), QStringList{QStringLiteral("card.png")});
    // At scale 1 a unit is a pixel, which makes the sheet 850 x 1100.
    EXPECT_EQ(QImage(Path(QStringLiteral("out/card.png"))).size(),
              QSize(2 * doc->m_nCardWidth, 2 * doc->m_nCardHeight));
    ASSERT_EQ(m_prompt.Messages().size(), 1);
    EXPECT_TRUE(
        m_prompt.Messages()[0].text.contains(QDir::toNativeSeparators(Path(QStringLiteral("out/card.png")))));
}

TEST_F(ExportSheets, LayoutThreeGivesTwoNumberedSheetsAndAskedOverwritesAreHonoured)
{
    const auto doc = MarkedCard(LAYOUT_HALF_FOLD_TOP);
    const float s = 0.5f;
    ASSERT_TRUE(CSheetExport::ExportSheets(*doc, Path(QStringLiteral("card.png")), s, true));
    EXPECT_EQ(Files(), (QStringList{QStringLiteral("card1.png"), QStringLiteral("card2.png")}));
    // The card is 850 x 550 here, with two panels above each other on a sheet, so half scale gives
    // 425 x 550.
    const QSize size(int(doc->m_nCardWidth * s), int(2 * doc->m_nCardHeight * s));
    EXPECT_EQ(QImage(Path(QStringLiteral("card1.png"))).size(), size);
    EXPECT_EQ(QImage(Path(QStringLiteral("card2.png"))).size(), size);
    ASSERT_EQ(m_prompt.Messages().size(), 1);
    // With several files the message ends in their folder and a full stop, where a single file is
    // named itself.
    EXPECT_TRUE(m_prompt.Messages()[0].text.endsWith(QDir::toNativeSeparators(m_dir.path()) + u'.'));

    // Both files exist now: sheet 1 is kept, sheet 2 replaced, and no success is claimed.
    m_prompt.Clear();
    // QFile::copy does not overwrite, so card2.png has to go before the four-byte file can be
    // copied over it.
    QFile::remove(Path(QStringLiteral("card2.png")));
    QFile kept(Path(QStringLiteral("card1.png")));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("mine");
    // Closing flushes the bytes, so that the copy below finds them on disk.
    kept.close();
    QFile(Path(QStringLiteral("card1.png"))).copy(Path(QStringLiteral("card2.png")));
    // Answers are used in the order they are queued: No for sheet 1, Yes for sheet 2.
    m_prompt.Answer(IDNO);
    m_prompt.Answer(IDYES);
    EXPECT_FALSE(CSheetExport::ExportSheets(*doc, Path(QStringLiteral("card.png")), s, true));
    EXPECT_EQ(QFileInfo(Path(QStringLiteral("card1.png"))).size(), 4);
    EXPECT_EQ(QImage(Path(QStringLiteral("card2.png"))).size(), size);
    // Two questions and one closing report, which names the kept sheet's refusal but not card2.
    ASSERT_EQ(m_prompt.Messages().size(), 3);
    EXPECT_TRUE(m_prompt.Messages()[2].text.contains(QStringLiteral("not replaced")));
    EXPECT_FALSE(m_prompt.Messages()[2].text.contains(QStringLiteral("card2")));
}

TEST_F(ExportSheets, APageDocumentHasAPagePerSheetWithThePanelsWhereTheImpositionPutsThem)
{
    const auto doc = MarkedCard(LAYOUT_HALF_FOLD_TOP);
    const int w = doc->m_nCardWidth;
    const int h = doc->m_nCardHeight;
    const QString pdf = Path(QStringLiteral("card.pdf"));
    ASSERT_TRUE(CSheetExport::ExportSheets(*doc, pdf, 1.0f, false));
    EXPECT_EQ(Files(), QStringList{QStringLiteral("card.pdf")});

    const PdfInfo info = ReadPdfInfo(pdf);
    ASSERT_EQ(info.pages, 2);
    for (const QSizeF& page : info.pageSizes) {
        // A PDF point is 1/72 inch and a unit 1/100 inch, so a unit is 0.72 points: 850 x 1100
        // units become 612 x 792 points.
        EXPECT_NEAR(page.width(), w * 0.72, 0.01);
        EXPECT_NEAR(page.height(), 2 * h * 0.72, 0.01);
    }
    // At 100 dots per inch a pixel equals a unit, so the places below can be checked at scale 1.
    const QImage first = RenderPdfPage(pdf, 1, 100);
    ASSERT_EQ(first.size(), QSize(w, 2 * h));
    ExpectPlaces(first.convertToFormat(QImage::Format_RGB32), {{4, 0, 0, Turn::Half}, {1, 0, h, Turn::None}},
                 w, h, 1.0);
    ASSERT_EQ(m_prompt.Messages().size(), 1);
    EXPECT_TRUE(m_prompt.Messages()[0].text.contains(QDir::toNativeSeparators(pdf)));

    // An existing document is replaced only when the user agrees.
    const qint64 size = QFileInfo(pdf).size();
    m_prompt.Answer(IDNO);
    // Exported at another scale, so that a replaced file would show by its changed size.
    EXPECT_FALSE(CSheetExport::ExportSheets(*doc, pdf, 0.5f, false));
    EXPECT_EQ(QFileInfo(pdf).size(), size);
    // The success of the first export, the question, and the report after No.
    ASSERT_EQ(m_prompt.Messages().size(), 3);
    EXPECT_EQ(m_prompt.Messages()[1].type & MB_TYPEMASK, unsigned(MB_YESNO));
    m_prompt.Answer(IDYES);
    EXPECT_TRUE(CSheetExport::ExportSheets(*doc, pdf, 0.5f, false));
    EXPECT_NE(QFileInfo(pdf).size(), size);
}

} // namespace
