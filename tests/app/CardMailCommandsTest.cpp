// Sending a card by mail from File > Send and the navigation strip: the
// picture handed over, saved to the user's file, or not written.
#include "AppFixture.h"
#include "support/ModalDialogs.h"

#include "app/CardMailCommands.h"
#include "app/ChildFrame.h"
#include "output/CardPictures.h"
#include "output/ExportSheetsDlg.h"
#include "output/MailPictureDlg.h"
#include "platform/mail/MailLauncher.h"
#include "platform/ui/CommandRouter.h"
#include "views/PanelNavView.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QImageReader>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>

#include <functional>

namespace {

// Records each hand-off with the picture as it was on disk then.
class RecordingLauncher final : public CMailLauncher {
public:
    // Install returns the launcher it replaces, and the destructor puts that one back, so the
    // recorder serves for one test only.
    RecordingLauncher() : m_previous(CMailLauncher::Install(this)) {}
    ~RecordingLauncher() override { CMailLauncher::Install(m_previous); }
    bool Attach(const QString& file) override
    {
        // The picture is loaded at once, so a later change to the file cannot alter the record. An
        // unreadable file adds a null image: both lists keep the same length and the size checks
        // in the tests fail.
        files << file;
        pictures << QImage(file);
        return true;
    }
    QStringList files;
    QList<QImage> pictures;

private:
    CMailLauncher* m_previous;
};

class SendByMail : public AppFixture {
protected:
    // Runs send with the dialog answered by choose (which presses OK unless
    // it returns false); whether the dialog showed.
    bool Send(const std::function<bool(CMailPictureDlg&)>& choose, const std::function<void()>& send = {})
    {
        bool shown = false;
        // The dialog blocks the command that opens it, so the answer is queued first and runs
        // inside the dialog's own event loop. A failed ASSERT_NE leaves only this lambda; shown
        // then stays false, and the caller sees that in the result.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<CMailPictureDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shown = true;
            if (choose(*dialog))
                dialog->OnOK();
            else
                dialog->reject();
        });
        // An empty std::function tests false, so a test that passes no send goes through the File
        // > Send command.
        if (send)
            send();
        else
            Frame()->Router().Execute(ID_FILE_SEND_MAIL);
        return shown;
    }
    static bool Choose(CMailPictureDlg& dialog, int radio, const QString& name, bool saveToFile = false)
    {
        // The radio buttons are found by object name, built from the arrangement's number. click()
        // is used so that the dialog gets the same signals as from a user.
        dialog.findChild<QRadioButton*>(QStringLiteral("arrangement%1").arg(radio))->click();
        dialog.findChild<QCheckBox*>(QStringLiteral("saveToFile"))->setChecked(saveToFile);
        // The name goes in last, so nothing the two steps before it do to the field can replace
        // it.
        dialog.findChild<QLineEdit*>(QStringLiteral("fileName"))->setText(name);
        // Always true, so a test can return this result directly and have Send press OK.
        return true;
    }

    // As a member of the derived fixture it is installed before the test body calls Start and
    // removed before ~AppFixture destroys the program.
    RecordingLauncher launcher;
};

TEST_F(SendByMail, TheRowPictureIsAttachedUnderItsNameAndTheCardStaysAsItWas)
{
    ASSERT_TRUE(Start({WriteCard("anna.pwc")}));
    CCardDoc* card = ActiveCard();
    ASSERT_NE(card, nullptr);
    Frame()->Router().UpdateAll();
    EXPECT_TRUE(Frame()->Commands().Action(ID_FILE_SEND_MAIL)->isEnabled());
    // Both states are needed: the unmodified pass catches a send that sets the flag, the modified
    // pass one that clears it.
    for (const bool modified : {false, true}) {
        card->SetModifiedFlag(modified);
        const QString path = card->GetPathName();
        const QString title = card->GetTitle();
        ASSERT_TRUE(
            Send([](CMailPictureDlg& d) { return Choose(d, ARRANGE_ROW, QStringLiteral("For Anna")); }));
        EXPECT_EQ(card->GetPathName(), path);
        EXPECT_EQ(card->GetTitle(), title);
        EXPECT_EQ(card->IsModified(), modified);
    }
    ASSERT_EQ(launcher.files.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(QFileInfo(launcher.files[i]).fileName(), "For Anna.png");
        // Four panels of 425 by 550 side by side: 4 x 425 = 1700 wide and one panel high.
        EXPECT_EQ(launcher.pictures[i].size(), QSize(1700, 550));
        // The mail program reads the file later: it stays.
        EXPECT_TRUE(QFileInfo::exists(launcher.files[i]));
    }
    // Two messages never share the file.
    EXPECT_NE(launcher.files[0], launcher.files[1]);
    // The card remembers only the latest file; the second send replaced the first one's path.
    EXPECT_EQ(card->m_strMailFile, launcher.files[1]);
    EXPECT_TRUE(prompt.Messages().isEmpty());
}

TEST_F(SendByMail, TheStripsMailButtonSendsOnePanel)
{
    ASSERT_TRUE(Start());
    auto* child = qobject_cast<CChildFrame*>(Frame()->MDIGetActive());
    ASSERT_NE(child, nullptr);
    QWidget* strip = child->GetPane(CChildFrame::PANE_NAVIGATION);
    const CRect mail = CPanelNavView::MailRect();
    // The centre of the button in the strip's own coordinates, which is what QTest::mouseClick
    // expects.
    const QPoint button((mail.left + mail.right) / 2, (mail.top + mail.bottom) / 2);
    ASSERT_TRUE(Send(
        [](CMailPictureDlg& d) {
            Choose(d, ARRANGE_GRID, QStringLiteral("front"));
            auto* panels = d.findChild<QComboBox*>(QStringLiteral("panels"));
            panels->setCurrentIndex(2); // panel 1
            // Qt emits activated only for a user's choice, not for setCurrentIndex, so the test
            // emits it itself.
            emit panels->activated(2);
            return true;
        },
        [&] { QTest::mouseClick(strip, Qt::LeftButton, {}, button); }));
    ASSERT_EQ(launcher.files.size(), 1);
    // One panel's size although the grid was picked first, so the later choice of a panel decides.
    EXPECT_EQ(launcher.pictures[0].size(), QSize(425, 550));
}

TEST_F(SendByMail, SaveToFileWritesThePathWithTheExtensionAndSendsNothing)
{
    ASSERT_TRUE(Start());
    const struct {
        QString typed;
        QString written;
    } cases[] = {
        {dir.filePath(QStringLiteral("card")), dir.filePath(QStringLiteral("card.png"))},
        {dir.filePath(QStringLiteral("card.jpg")), dir.filePath(QStringLiteral("card.jpg"))},
        // A dotted folder gives the file no extension.
        {dir.filePath(QStringLiteral("cards.d/anna")), dir.filePath(QStringLiteral("cards.d/anna.png"))},
    };
    // The folder has to exist before the third case runs, since a picture is not written into a
    // missing folder, as the failure test below shows.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("cards.d")));
    for (const auto& c : cases) {
        ASSERT_TRUE(Send([&](CMailPictureDlg& d) { return Choose(d, ARRANGE_COLUMN, c.typed, true); }));
        // Four panels on top of each other: 4 x 550 = 2200 high. A file that was not written loads
        // as a null image of size 0 by 0 and fails here too.
        EXPECT_EQ(QImage(c.written).size(), QSize(425, 2200)) << c.written.toStdString();
    }
    // Qt looks at the contents as well as the name, so a PNG written under a .jpg name would
    // report png here.
    EXPECT_EQ(QImageReader(dir.filePath(QStringLiteral("card.jpg"))).format(), "jpeg");
    EXPECT_TRUE(launcher.files.isEmpty());
    EXPECT_FALSE(ActiveCard()->IsModified());
    EXPECT_TRUE(prompt.Messages().isEmpty());
}

TEST_F(SendByMail, AFailedPictureIsReportedAndNothingIsSent)
{
    ASSERT_TRUE(Start());
    // The parent folder is never created, which makes the write fail.
    const QString nowhere = dir.filePath(QStringLiteral("no such folder/card"));
    ASSERT_TRUE(Send([&](CMailPictureDlg& d) { return Choose(d, ARRANGE_GRID, nowhere, true); }));
    ASSERT_EQ(prompt.Messages().size(), 1);
    // The message must name the full path with .png added, although the name was typed without an
    // extension.
    EXPECT_TRUE(prompt.Messages()[0].text.contains(nowhere + QStringLiteral(".png")));
    EXPECT_FALSE(QFileInfo::exists(nowhere + QStringLiteral(".png")));

    // Cancel writes and sends nothing.
    ASSERT_TRUE(Send([](CMailPictureDlg&) { return false; }));
    EXPECT_TRUE(launcher.files.isEmpty());
    // Messages() keeps what was reported since the test began, so one still means that the
    // cancelled dialog added none.
    EXPECT_EQ(prompt.Messages().size(), 1);
}

TEST_F(SendByMail, BrowseOpensInTheLastFolderAndRemembersTheChoice)
{
    ASSERT_TRUE(Start());
    // This folder is never created, so Browse has to fall back to its parent, which does exist.
    app->m_strLastFolder = dir.filePath(QStringLiteral("gone"));
    const QString chosen = dir.filePath(QStringLiteral("anna"));
    // Scripted before the dialog opens, because OnBrowse asks for the file while Send is still
    // running.
    dialogs.AnswerFile(chosen);
    ASSERT_TRUE(Send([](CMailPictureDlg& d) {
        d.findChild<QCheckBox*>(QStringLiteral("saveToFile"))->setChecked(true);
        d.OnBrowse();
        return true;
    }));
    ASSERT_EQ(dialogs.Requests().size(), 1);
    // A folder that is gone is not offered as a file name.
    EXPECT_EQ(dialogs.Requests()[0].place, dir.path());
    EXPECT_EQ(app->m_strLastFolder, dir.path()) << "the folder, as the export and the web page keep it";
    // The test typed no name itself: Browse put the chosen path in the field and .png was added on
    // saving. The size is two panels each way, 2 x 425 by 2 x 550.
    EXPECT_EQ(QImage(chosen + QStringLiteral(".png")).size(), QSize(850, 1100));

    // The export that follows puts a bare name into the folder just chosen.
    WhenShown<CExportSheetsDlg>([](CExportSheetsDlg& exportDialog) {
        exportDialog.PathEdit()->setText(QStringLiteral("sheet"));
        exportDialog.OnOK();
    });
    ASSERT_TRUE(Frame()->Router().Execute(ID_FILE_EXPORT_SHEET_PICTURES));
    // The typed name had no folder, so finding the file under dir shows that the export used the
    // folder Browse had stored.
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("sheet.png"))));
}

} // namespace
