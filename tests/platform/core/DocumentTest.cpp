/*
 * Drives a document's new, open, save and ask-to-save paths through a small subclass whose whole
 * content is one string. Text passes through Serialize to a file in a temporary folder, and the
 * tests then compare the file's bytes, the modified flag and the messages the scripted prompt
 * recorded. Saves are made to fail by an exception halfway, by a missing folder and by a file size
 * limit in a child. A failed save must keep both the old file and the modified flag.
 */
#include "platform/core/Document.h"
#include "platform/core/Archive.h"
#include "platform/core/ScriptedPrompt.h"
#include "support/FileSizeLimit.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A document holding one string; it can be told to fail in the middle of a save.
class CTextDoc : public CDocument {
public:
    QString m_text;
    bool m_failWhileSaving = false;
    int m_deleted = 0;

    void DeleteContents() override
    {
        ++m_deleted;
        m_text.clear();
    }
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar << m_text;
            // Thrown after the text has gone into the archive, so a failed save has output behind
            // it that must not reach the old file.
            if (m_failWhileSaving) throw CArchiveException(CArchiveException::genericException, "broken");
        } else {
            ar >> m_text;
        }
    }
};

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty, so callers compare against contents that are
    // not empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A failed ASSERT returns from this helper only; the calling test carries on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class DocumentTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // The fixture is built anew for each test, so messages and answers do not carry over.
    CScriptedPrompt prompt;
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

} // namespace

TEST_F(DocumentTest, SaveAndOpenRoundTrip)
{
    CTextDoc doc;
    doc.m_text = QStringLiteral("hello");
    doc.SetModifiedFlag();
    ASSERT_TRUE(doc.OnSaveDocument(Path("a.pwc")));
    EXPECT_FALSE(doc.IsModified());
    // The string is stored as a length byte, 5, and then its characters. The escape ends before
    // the h because h is not a hex digit.
    EXPECT_EQ(ReadAll(Path("a.pwc")), QByteArray("\x05hello"));

    CTextDoc other;
    ASSERT_TRUE(other.OnOpenDocument(Path("a.pwc")));
    EXPECT_EQ(other.m_text, QStringLiteral("hello"));
    EXPECT_FALSE(other.IsModified());
    EXPECT_TRUE(prompt.Messages().isEmpty());
}

TEST_F(DocumentTest, FailedSaveLeavesTheOldFileAndTheModifiedFlag)
{
    WriteAll(Path("a.pwc"), "old contents");
    CTextDoc doc;
    doc.m_text = QStringLiteral("new");
    doc.m_failWhileSaving = true;
    doc.SetModifiedFlag();
    EXPECT_FALSE(doc.OnSaveDocument(Path("a.pwc")));
    EXPECT_EQ(ReadAll(Path("a.pwc")), QByteArray("old contents"));
    EXPECT_TRUE(doc.IsModified());
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_EQ(prompt.Messages()[0].type & MB_ICONMASK, unsigned(MB_ICONERROR));

    // A folder that does not exist.
    doc.m_failWhileSaving = false;
    EXPECT_FALSE(doc.OnSaveDocument(Path("missing/a.pwc")));
    EXPECT_TRUE(doc.IsModified());
    // The count runs on through the test: one message from the thrown exception and one from the
    // missing folder.
    EXPECT_EQ(prompt.Messages().size(), 2);
}

// A full disk: the child's writes stop at 4 bytes. A card small enough to sit
// whole in the file's buffer fails only as the file is committed; a large one
// fails while it is written. Either way the save reports the failure and the
// old file (or no file) is left, with no temporary file beside it.
TEST_F(DocumentTest, SaveOntoAFullDiskFailsAndKeepsTheOldFile)
{
    const QString large(100000, QLatin1Char('x'));
    for (const QString& text : {QStringLiteral("new card"), large}) {
        for (const bool existing : {false, true}) {
            QTemporaryDir folder;
            const QString path = folder.filePath(QStringLiteral("a.pwc"));
            if (existing) WriteAll(path, "old contents");
            // The child hands its verdict back as a number: 0 is the expected outcome, 1 means the
            // save claimed success, 2 that no single error message was shown, 3 that the modified
            // flag was lost. Messages recorded in the child stay there, which is why every round
            // can expect exactly one.
            const int result = RunWithFileSizeLimit(4, [&] {
                CTextDoc doc;
                doc.m_text = text;
                doc.SetModifiedFlag();
                const bool saved = doc.OnSaveDocument(path);
                const bool reported = prompt.Messages().size() == 1 &&
                                      (prompt.Messages()[0].type & MB_ICONMASK) == unsigned(MB_ICONERROR);
                return saved ? 1 : !reported ? 2 : !doc.IsModified() ? 3 : 0;
            });
            EXPECT_EQ(result, 0) << text.size() << " existing " << existing;
            EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
                      existing ? QStringList{QStringLiteral("a.pwc")} : QStringList{});
            if (existing) {
                EXPECT_EQ(ReadAll(path), QByteArray("old contents"));
            }
        }
    }
}

TEST_F(DocumentTest, FailedOpenReportsAndLeavesNothing)
{
    // The length byte promises 9 characters but only 4 follow, so reading runs off the end.
    WriteAll(Path("short.pwc"), "\x09oops");
    CTextDoc doc;
    doc.m_text = QStringLiteral("before");
    EXPECT_FALSE(doc.OnOpenDocument(Path("short.pwc")));
    // The text held before the open is gone as well: a failed open leaves an empty document, not
    // the previous one.
    EXPECT_TRUE(doc.m_text.isEmpty());
    EXPECT_FALSE(doc.OnOpenDocument(Path("none.pwc")));
    ASSERT_EQ(prompt.Messages().size(), 2);
    for (const auto& shown : prompt.Messages())
        EXPECT_EQ(shown.type & MB_ICONMASK, unsigned(MB_ICONERROR));
}

TEST_F(DocumentTest, SaveModifiedAsksAndObeys)
{
    CTextDoc doc;
    EXPECT_TRUE(doc.SaveModified()); // not modified: no question
    EXPECT_TRUE(prompt.Messages().isEmpty());

    doc.SetModifiedFlag();
    prompt.Answer(IDCANCEL);
    EXPECT_FALSE(doc.SaveModified());
    // No lets the caller go on without saving. The flag stays set, so the next call asks again.
    prompt.Answer(IDNO);
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_EQ(prompt.Messages()[0].type & MB_TYPEMASK, unsigned(MB_YESNOCANCEL));

    // Yes without a path and without a chooser cannot save.
    prompt.Answer(IDYES);
    EXPECT_FALSE(doc.SaveModified());

    // The chooser belongs to the class, not to this document, and the lambda holds the fixture's
    // pointer. It has to be taken out again before the test ends, or later tests would call into a
    // destroyed fixture.
    CDocument::SetSavePathChooser([this](CDocument&) { return Path("chosen.pwc"); });
    prompt.Answer(IDYES);
    EXPECT_TRUE(doc.SaveModified());
    CDocument::SetSavePathChooser(nullptr);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetPathName(), Path("chosen.pwc"));
    EXPECT_EQ(doc.GetTitle(), QStringLiteral("chosen.pwc"));
    EXPECT_TRUE(QFile::exists(Path("chosen.pwc")));
}

TEST_F(DocumentTest, SignalsCarryChanges)
{
    CTextDoc doc;
    QList<bool> modified;
    const void* seenHint = nullptr;
    long seenCode = 0;
    QObject::connect(&doc, &CDocument::ModifiedChanged, [&](bool m) { modified.append(m); });
    QObject::connect(&doc, &CDocument::ViewsUpdated, [&](QObject*, long code, const void* hint) {
        seenCode = code;
        seenHint = hint;
    });
    doc.SetModifiedFlag();
    // Setting the flag to the value it already has sends no signal, so three calls leave two
    // entries in the list.
    doc.SetModifiedFlag();
    doc.SetModifiedFlag(false);
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(modified, (QList<bool>{true, false}));
    // The document's own address serves as the hint because only the pointer's identity is
    // compared.
    doc.UpdateAllViews(nullptr, 3, &doc);
    EXPECT_EQ(seenCode, 3);
    EXPECT_EQ(seenHint, &doc);

    doc.SetModifiedFlag();
    doc.m_text = QStringLiteral("x");
    EXPECT_TRUE(doc.OnNewDocument());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(doc.m_text.isEmpty());
}
