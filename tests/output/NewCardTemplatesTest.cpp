/*
 * Drives the new-card dialog without showing it. Each test puts small template files into the user
 * folder first, then builds the dialog and calls OnInitDialog, since the list is expected to show
 * what is on disk at that moment. Selecting a row in the list widget is what updates the dialog's
 * path and preview, which the tests then read back. A scripted prompt answers the questions asked
 * on deletion and records the messages.
 */
#include "controls/StyledLabel.h"
#include "output/NewCardDlg.h"
#include "output/TemplateFolder.h"
#include "platform/core/ScriptedPrompt.h"
#include "platform/ui/ShellOpen.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QImage>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include "UserTemplateFolderTest.h"

#include <gtest/gtest.h>

namespace {

// A clean user template folder of its own for each test (tests run in
// parallel processes): the folder follows the application's name.
class NewCardTemplates : public UserTemplateFolderTest {
protected:
    NewCardTemplates() : UserTemplateFolderTest("templates-") {}

    static QString AddTemplate(const QString& fileName, bool withPreview)
    {
        const QString path = UserTemplateFolder() + u'/' + fileName;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // These four bytes are no real card, so the tests rely on templates being listed by file
        // name and not by content.
        file.write("card");
        if (withPreview) {
            QImage preview(40, 60, QImage::Format_RGB32);
            preview.fill(Qt::red);
            EXPECT_TRUE(preview.save(TemplatePreviewPath(path)));
        }
        return path;
    }

    static QListWidget& List(CNewCardDlg& dialog)
    {
        return *dialog.findChild<QListWidget*>(QStringLiteral("templateList"));
    }

    // The row of the user template named name, -1 when not listed.
    static int RowOf(CNewCardDlg& dialog, const QString& name)
    {
        // When two rows carry the same name the last one counts.
        const auto found = List(dialog).findItems(name, Qt::MatchExactly);
        return found.isEmpty() ? -1 : List(dialog).row(found.last());
    }
};

} // namespace

TEST_F(NewCardTemplates, DottedNamesListWithTheirRealPath)
{
    // Only the last suffix is cut for display: a.b.pwc is listed as a.b, while the path keeps the
    // full file name.
    const QString dotted = AddTemplate(QStringLiteral("a.b.pwc"), true);
    AddTemplate(QStringLiteral("notes.txt"), false);
    CScriptedPrompt prompt;
    CNewCardDlg dialog;
    dialog.OnInitDialog();

    const int row = RowOf(dialog, QStringLiteral("a.b"));
    // Greater than 0 rules out both -1 (not listed) and row 0, the blank card.
    ASSERT_GT(row, 0);
    EXPECT_EQ(RowOf(dialog, QStringLiteral("notes")), -1) << "only card files with the template extension";
    List(dialog).setCurrentRow(row);
    EXPECT_EQ(dialog.m_strTemplatePath, dotted);
    EXPECT_TRUE(dialog.HasPreview());

    List(dialog).setCurrentRow(0);
    EXPECT_TRUE(dialog.m_strTemplatePath.isEmpty()) << "the first entry is the blank card";
    EXPECT_FALSE(dialog.HasPreview());
}

TEST_F(NewCardTemplates, DeletionRemovesCardAndPreviewAndAMissingPreviewDoesNotStopIt)
{
    const QString withPreview = AddTemplate(QStringLiteral("birthday.pwc"), true);
    const QString bare = AddTemplate(QStringLiteral("zz-plain.pwc"), false);
    CScriptedPrompt prompt;
    CNewCardDlg dialog;
    dialog.OnInitDialog();

    List(dialog).setCurrentRow(RowOf(dialog, QStringLiteral("zz-plain")));
    EXPECT_FALSE(dialog.HasPreview()) << "a missing preview leaves the frame empty";
    // The answer is queued before the call, because OnDeleteTemplate asks and acts on the reply
    // before it returns.
    prompt.Answer(IDNO);
    dialog.OnDeleteTemplate();
    EXPECT_TRUE(QFile::exists(bare)) << "No keeps the template";

    // After No the same row is still selected, so this second call works on zz-plain again.
    prompt.Answer(IDYES);
    dialog.OnDeleteTemplate();
    EXPECT_FALSE(QFile::exists(bare));
    EXPECT_EQ(RowOf(dialog, QStringLiteral("zz-plain")), -1);
    EXPECT_EQ(List(dialog).currentRow(), 1);

    // The row is looked up afresh because a deletion can shift the rows below it.
    List(dialog).setCurrentRow(RowOf(dialog, QStringLiteral("birthday")));
    prompt.Answer(IDYES);
    dialog.OnDeleteTemplate();
    EXPECT_FALSE(QFile::exists(withPreview));
    EXPECT_FALSE(QFile::exists(TemplatePreviewPath(withPreview)));
    // The type also holds the button bits, so the icon is masked out before comparing. This covers
    // every message so far, including those from deleting the template that had no preview file.
    for (const auto& shown : prompt.Messages())
        EXPECT_NE(shown.type & MB_ICONMASK, unsigned(MB_ICONERROR)) << shown.text.toStdString();
}

TEST_F(NewCardTemplates, ShippedAndUserTemplatesAreListedAndOnlyUserOnesCanBeDeleted)
{
    AddTemplate(QStringLiteral("Mine.pwc"), false);
    // Needs at least one shipped template; the assertion below stops the test before front() is
    // used on an empty list.
    const auto shipped = FindTemplatesIn(ShippedTemplateFolder(), true);
    ASSERT_FALSE(shipped.empty());
    CScriptedPrompt prompt;
    CNewCardDlg dialog;
    dialog.OnInitDialog();
    auto* deleteButton = dialog.findChild<QPushButton*>(QStringLiteral("deleteTemplate"));

    List(dialog).setCurrentRow(RowOf(dialog, QStringLiteral("Mine")));
    EXPECT_TRUE(deleteButton->isEnabled());

    List(dialog).setCurrentRow(RowOf(dialog, shipped.front().name));
    EXPECT_EQ(dialog.m_strTemplatePath, shipped.front().path);
    EXPECT_TRUE(dialog.HasPreview());
    EXPECT_FALSE(deleteButton->isEnabled());
    // Earlier messages are dropped so that the count below covers this deletion alone. The handler
    // is called directly although the button is disabled, and a Yes stands ready, so the file
    // survives only if the handler itself refuses.
    prompt.Clear();
    prompt.Answer(IDYES);
    dialog.OnDeleteTemplate();
    EXPECT_TRUE(QFile::exists(shipped.front().path));
    ASSERT_EQ(prompt.Messages().size(), 1);
    // MB_OK is 0, so equality here means a plain information message with one button and no
    // question.
    EXPECT_EQ(prompt.Messages()[0].type, unsigned(MB_ICONINFORMATION));
}

TEST_F(NewCardTemplates, TheFirstTemplateIsChosenAtTheStart)
{
    AddTemplate(QStringLiteral("a.pwc"), false);
    CScriptedPrompt prompt;
    CNewCardDlg dialog;
    dialog.OnInitDialog();
    // Row 0 is the blank card, so the first template found sits in row 1.
    EXPECT_EQ(List(dialog).currentRow(), 1);
    EXPECT_EQ(dialog.m_strTemplatePath, FindTemplates().front().path);
}

TEST_F(NewCardTemplates, MyTemplateFolderIsMadeOnFirstUseAndAFailureIsTold)
{
    // The fixture's folder is removed to bring about the first use.
    QDir(UserTemplateFolder()).removeRecursively();
    QStringList opened;
    bool opens = true;
    // The lambda holds references to opened and opens, which end with the test, so the last line
    // puts the earlier opener back.
    const ShellOpener previous = SetShellOpener([&](const QString& target) {
        opened << target;
        return opens;
    });
    CScriptedPrompt prompt;
    CNewCardDlg dialog;
    dialog.OnInitDialog();
    prompt.Clear();
    auto* link = dialog.findChild<CStyledLabel*>(QStringLiteral("templateLink"));
    ASSERT_NE(link, nullptr);
    emit link->Clicked();
    EXPECT_TRUE(QFileInfo(UserTemplateFolder()).isDir());
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], UserTemplateFolder());
    EXPECT_TRUE(prompt.Messages().isEmpty());

    // A desktop that cannot open it: the folder is named.
    opens = false;
    emit link->Clicked();
    // The first click left no message, so this one comes from the failed opening.
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_TRUE(prompt.Messages()[0].text.contains(QDir::toNativeSeparators(UserTemplateFolder())));
    EXPECT_EQ(prompt.Messages()[0].type, unsigned(MB_OK | MB_ICONWARNING));
    SetShellOpener(previous);
}
