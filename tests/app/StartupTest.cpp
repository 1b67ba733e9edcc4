// Start-up: the title, the command line and dropped files.
#include "AppFixture.h"

#include "app/Resource.h"
#include "platform/ui/CommandRouter.h"
#include "platform/ui/DocManager.h"
#include "platform/ui/MDIChildWnd.h"

#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QDropEvent>
#include <QtWidgets/QApplication>

namespace {

using Startup = AppFixture;

// The chooser fake counts how often the new card dialog was asked for and notes the state it was
// asked in: the frame must already be visible and a new card must be on offer.
TEST_F(Startup, WithoutArgumentsANewCardIsBegunOverTheShownWindow)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ(chooser.shown, 1);
    EXPECT_TRUE(chooser.overVisibleFrame);
    EXPECT_TRUE(chooser.newEnabled);
    ASSERT_EQ(app->GetDocManager()->GetOpenDocumentCount(), 1);
    EXPECT_EQ(CCardApp::FRAME_TITLE.size(), 32);
    EXPECT_TRUE(Frame()->windowTitle().startsWith(CCardApp::FRAME_TITLE))
        << Frame()->windowTitle().toStdString();
    // The brackets belong to a maximised card window; the next test covers the form for a normal
    // one.
    EXPECT_TRUE(Frame()->windowTitle().endsWith(QStringLiteral("[Card1]")))
        << Frame()->windowTitle().toStdString();
    EXPECT_TRUE(prompt.Messages().isEmpty());
}

TEST_F(Startup, TheTitleNamesTheActiveCardAndIsThePlainTitleWithoutOne)
{
    ASSERT_TRUE(Start());
    // Takes the card window out of the maximised state, so its name follows the title without
    // brackets.
    Frame()->MDIGetActive()->showNormal();
    EXPECT_EQ(Frame()->windowTitle(), CCardApp::FRAME_TITLE + QStringLiteral("- Card1"));
    app->GetDocManager()->OnFileClose(*ActiveCard());
    // The title falls back in work deferred by the close, so it is read after that has run.
    ProcessDeferred();
    EXPECT_EQ(Frame()->windowTitle(), CCardApp::FRAME_TITLE);
}

TEST_F(Startup, ACardFileNamedOnTheCommandLineOpensWithoutTheNewCardDialog)
{
    const QString path = WriteCard("greeting.pwc");
    // A path as the sole argument is taken as a file to open, and that card replaces the new one.
    ASSERT_TRUE(Start({path}));
    EXPECT_EQ(chooser.shown, 0);
    ASSERT_EQ(app->GetDocManager()->GetOpenDocumentCount(), 1);
    EXPECT_EQ(ActiveCard()->GetPathName(), path);
    EXPECT_TRUE(Frame()->windowTitle().startsWith(CCardApp::FRAME_TITLE));
    EXPECT_TRUE(Frame()->windowTitle().contains(QStringLiteral("greeting.pwc")));
}

// A bad file does not stop the program: Start still succeeds, one error is shown, and then
// start-up goes on as if no file had been named.
TEST_F(Startup, ACardFileThatCannotBeOpenedShowsTheErrorAndANewCardFollows)
{
    QFile bad(dir.filePath(QStringLiteral("bad.pwc")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a card");
    // Closing writes the buffered bytes out, so that Start reads the full content.
    bad.close();
    ASSERT_TRUE(Start({bad.fileName()}));
    ASSERT_EQ(prompt.Messages().size(), 1);
    // Masked down to the icon, so the buttons of the message do not matter here.
    EXPECT_EQ(prompt.Messages()[0].type & MB_ICONMASK, unsigned(MB_ICONERROR));
    EXPECT_EQ(chooser.shown, 1);
    ASSERT_EQ(app->GetDocManager()->GetOpenDocumentCount(), 1);
    // An empty path shows that this is a new card and not the remains of the failed file.
    EXPECT_TRUE(ActiveCard()->GetPathName().isEmpty());
}

TEST_F(Startup, PrintCommandsHandTheCardToThePrintingAndEndTheProgram)
{
    const QString path = WriteCard("print.pwc");
    QStringList printed;
    CCardApp::SetPrintHandler([&printed](CDocument& document, const QString& printer) {
        printed << document.GetPathName() << printer;
    });
    // False means the program is to end instead of entering its event loop. Here it is the
    // expected result, although printing went well.
    EXPECT_FALSE(Start({QStringLiteral("/pt"), path, QStringLiteral("Office")}));
    // The handler is static and outlives the program object, and it refers to the local list, so
    // it is taken out as soon as the run is over.
    CCardApp::SetPrintHandler({});
    EXPECT_EQ(printed, (QStringList{path, QStringLiteral("Office")}));
    EXPECT_EQ(chooser.shown, 0);

    // The first program object has to be gone before Start creates another.
    app.reset();
    // Without printing the card is only opened and closed again.
    EXPECT_FALSE(Start({QStringLiteral("--print"), path}));
}

TEST_F(Startup, CardFilesDroppedOnTheWindowOpen)
{
    ASSERT_TRUE(Start());
    const QString first = WriteCard("one.pwc");
    const QString second = WriteCard("two.pwc");
    // The events below hold a pointer to this data, so it must live until both have been sent.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)});
    // The drop follows a drag that was accepted, as it would with a real mouse.
    QDragEnterEvent enter(QPoint(200, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Frame(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(200, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Frame(), &drop);
    // The new card from start-up stays open beside the two dropped ones, which makes 3.
    EXPECT_EQ(app->GetDocManager()->GetOpenDocumentCount(), 3);
    // Files open in the order of the list, so the last one ends up active.
    EXPECT_EQ(ActiveCard()->GetPathName(), second);
}

} // namespace
