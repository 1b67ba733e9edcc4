// File New, Open, Save, Save As and Close through the document manager,
// with the file dialogs and questions scripted.
#include "platform/ui/DocManager.h"
#include "platform/core/Archive.h"
#include "platform/core/Document.h"
#include "platform/core/ScriptedPrompt.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/ScriptedCommonDialogs.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QMdiArea>
#include <gtest/gtest.h>

namespace {

// The smallest document that can make the round trip: one string, written and read by the same
// Serialize, so storing and loading have to stay in step.
class NoteDoc : public CDocument {
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_strNote;
        else
            ar >> m_strNote;
    }
    void DeleteContents() override { m_strNote.clear(); }
    QString m_strNote;
};

// Member order matters here. The recent list is handed to the manager's constructor, so it is
// declared before it, and the frame whose address the manager receives is destroyed after the
// manager. The prompt and the dialogs stand ready before any command can ask something.
struct DocManagerFixture : ::testing::Test {
    DocManagerFixture()
        : manager(CDocTemplate(
                      {QStringLiteral("Note"), QStringLiteral("Notes"), QStringLiteral(".note")},
                      [] { return std::make_unique<NoteDoc>(); },
                      [](CDocument& doc, CCmdTarget* commands) { return new CMDIChildWnd(doc, commands); }),
                  recent)
    {
        // The path affects QSettings objects created later, and a default QSettings takes its
        // organization and application from QCoreApplication. All three calls therefore come
        // before the clear below.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        QCoreApplication::setOrganizationName(QStringLiteral("Plaitwork Tests"));
        QCoreApplication::setApplicationName(QStringLiteral("DocManager"));
        QSettings().clear();
        manager.SetMainFrame(&frame);
    }

    QString PathOf(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // At least one document must be open, since front() on an empty list is undefined. The cast
    // holds because the one template in this fixture creates NoteDoc objects.
    NoteDoc* Only() const { return static_cast<NoteDoc*>(manager.GetDocuments().front()); }

    QTemporaryDir settingsDir; // a settings folder of its own: CTest runs tests side by side
    QTemporaryDir dir;
    CScriptedPrompt prompt;
    CScriptedCommonDialogs dialogs;
    CMDIFrameWnd frame;
    CRecentFileList recent{4};
    CDocManager manager;
};

TEST_F(DocManagerFixture, NewDocumentsAreNumberedAndShownInTheTitle)
{
    // The trailing blank has to be absorbed: the title expected below is "Program - Note2", with
    // one blank before the dash.
    frame.SetTitle(QStringLiteral("Program "));
    ASSERT_TRUE(manager.OnFileNew());
    ASSERT_TRUE(manager.OnFileNew());
    EXPECT_EQ(manager.GetOpenDocumentCount(), 2);
    // The second new document is the active one, and its number comes from the count of new ones,
    // hence Note2.
    EXPECT_EQ(frame.GetActiveDocument()->GetTitle(), "Note2");
    EXPECT_EQ(frame.windowTitle(), "Program - Note2");
}

TEST_F(DocManagerFixture, SaveAsAddsTheExtensionAndTheRecentEntryAndOpenReadsItBack)
{
    manager.OnFileNew();
    Only()->m_strNote = QStringLiteral("hello");
    // The answer has no extension on purpose, so that "first" has to become "first.note" from the
    // template's extension in the path, the title and the recent entry.
    dialogs.AnswerFile(PathOf("first"));
    ASSERT_TRUE(manager.OnFileSave(*Only()));
    ASSERT_EQ(dialogs.Requests().size(), 1);
    EXPECT_EQ(dialogs.Requests()[0].kind, CScriptedCommonDialogs::Save);
    EXPECT_EQ(dialogs.Requests()[0].filter, "Notes (*.note)");
    EXPECT_EQ(Only()->GetPathName(), PathOf("first.note"));
    EXPECT_EQ(Only()->GetTitle(), "first.note");
    ASSERT_EQ(recent.GetCount(), 1);
    EXPECT_EQ(recent[0], PathOf("first.note"));

    // Saving again asks nothing.
    ASSERT_TRUE(manager.OnFileSave(*Only()));
    // The count stays at the one request of the first save, because the document now has a path to
    // save to.
    EXPECT_EQ(dialogs.Requests().size(), 1);

    ASSERT_TRUE(manager.OnFileClose(*Only()));
    // No event loop runs in the test, so a window that waits for its deferred deletion would stay.
    // Posting those events by hand lets it go before the documents are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the window goes
    EXPECT_EQ(manager.GetOpenDocumentCount(), 0);

    dialogs.AnswerFile(PathOf("first.note"));
    manager.OnFileOpen();
    ASSERT_EQ(manager.GetOpenDocumentCount(), 1);
    // The note was set before the first save and the document has been closed since, so this text
    // can come only from the file.
    EXPECT_EQ(Only()->m_strNote, "hello");
    // Opening it again activates the window that shows it.
    EXPECT_EQ(manager.OpenDocumentFile(PathOf("first.note")), Only());
    // The second open returned the same document pointer, so the count must not grow.
    EXPECT_EQ(manager.GetOpenDocumentCount(), 1);
}

TEST_F(DocManagerFixture, ClosingAModifiedDocumentAsksAndCancelKeepsItOpen)
{
    manager.OnFileNew();
    Only()->SetModifiedFlag();
    // Answers are queued before the call that asks, since OnFileClose does not return until the
    // question is settled.
    prompt.Answer(IDCANCEL);
    EXPECT_FALSE(manager.OnFileClose(*Only()));
    ASSERT_EQ(prompt.Messages().size(), 1);
    // The type also carries icon bits, so it is masked down to the buttons before it is compared.
    EXPECT_EQ(prompt.Messages()[0].type & MB_TYPEMASK, unsigned(MB_YESNOCANCEL));
    EXPECT_EQ(manager.GetOpenDocumentCount(), 1);

    prompt.Answer(IDNO);
    EXPECT_TRUE(manager.OnFileClose(*Only()));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the window goes
    EXPECT_EQ(manager.GetOpenDocumentCount(), 0);
    // No discards the change without a save, so no path exists that could enter the recent list.
    EXPECT_EQ(recent.GetCount(), 0);

    // Yes saves through the save dialog, and the saved file is a recent one.
    manager.OnFileNew();
    // The document is new and has no path, so Yes leads on to the save dialog, which needs the
    // second scripted answer below.
    Only()->SetModifiedFlag();
    prompt.Answer(IDYES);
    dialogs.AnswerFile(PathOf("asked"));
    EXPECT_TRUE(manager.OnFileClose(*Only()));
    ASSERT_EQ(recent.GetCount(), 1);
    EXPECT_EQ(recent[0], PathOf("asked.note"));
}

TEST_F(DocManagerFixture, AFileThatCannotBeReadShowsTheErrorAndOpensNothing)
{
    QFile bad(PathOf("bad.note"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // These five bytes cannot be read back as the string that NoteDoc expects, so loading fails
    // after the file itself has opened.
    bad.write("\xff\xff\xff\xff\xff", 5);
    bad.close();
    EXPECT_EQ(manager.OpenDocumentFile(bad.fileName()), nullptr);
    EXPECT_EQ(manager.GetOpenDocumentCount(), 0);
    // One message, not two: the failure is reported once on its way out of the open.
    EXPECT_EQ(prompt.Messages().size(), 1);
    EXPECT_EQ(recent.GetCount(), 0);
}

TEST_F(DocManagerFixture, ARecentEntryThatCannotBeOpenedIsDropped)
{
    // No file of this name is ever written to the folder. The list takes the path anyway, and the
    // failure comes when the entry is opened.
    recent.Add(PathOf("gone.note"));
    manager.OnOpenRecentFile(0);
    EXPECT_EQ(recent.GetCount(), 0);
    EXPECT_EQ(manager.GetOpenDocumentCount(), 0);
}

} // namespace
