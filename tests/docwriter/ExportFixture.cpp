/*
 * Sets up and clears the surroundings of one export case and reports what the export left behind.
 * Pictures and document sit in separate temporary folders, so leftovers beside the sheets can be
 * told from the output. The writer folder is reset before and after each case, so one case's
 * choice does not reach the next.
 */
#include "ExportFixture.h"

#include "support/PdfTools.h"

#include "output/DocumentExport.h"

#include <QtCore/QDir>
#include <QtGui/QGuiApplication>

#include <dlfcn.h>

void ExportFixture::SetUp()
{
    UseDocWriterFolder(QString());
    ASSERT_TRUE(m_sheets.isValid());
    ASSERT_TRUE(m_documents.isValid());
}

void ExportFixture::TearDown()
{
    // Every way out of the export gives the cursor back.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    UseDocWriterFolder(QString());
}

void ExportFixture::MakeSheets(int width, int height, const QList<QColor>& colours)
{
    // Pages count from 1 but the list from 0: page 1 takes colours[0].
    for (int page = 1; page <= colours.size(); ++page)
        WritePicture(SheetPictureName(SheetBase(), page), width, height, colours[page - 1]);
    WritePicture(SheetPictureName(SheetBase(), 0), 8, 8, Qt::black);
}

QString ExportFixture::StandIn(const char* name)
{
    return QStringLiteral(PW_STANDIN_DIR "/standin-") + QString::fromLatin1(name);
}

int ExportFixture::OpenStandInDocuments()
{
    auto count = reinterpret_cast<int (*)()>(dlsym(g_hDocWriterLibrary, "StandInOpenDocuments"));
    return count ? count() : -1;
}

QString ExportFixture::SheetBase() const
{
    return m_sheets.filePath(QStringLiteral("sheet"));
}

QString ExportFixture::Output() const
{
    return m_documents.filePath(QStringLiteral("card.pdf"));
}

QStringList ExportFixture::SheetFolderEntries() const
{
    return QDir(m_sheets.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

QStringList ExportFixture::Texts() const
{
    QStringList texts;
    for (const CScriptedPrompt::Shown& shown : m_prompt.Messages())
        texts.append(shown.text);
    return texts;
}
