/*
 * Tests the phrase list reader by itself and then the dialog built on it. CPhraseListFile turns
 * bytes into named categories of lines, and Split cuts a chosen line into two halves. The dialog
 * loads its file in OnInitDialog, so the path has to be set before that call; from then on a
 * change of category refills the phrases, and a change of phrase updates both halves and the OK
 * button. Scripted prompts catch the messages.
 */
#include "dialogs/PhrasePickerDlg.h"
#include "platform/core/ScriptedPrompt.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

TEST(PhraseListFile, CategoriesKeepTheFilesOrderAndLinesStandAsTheyAre)
{
    CPhraseListFile file;
    // Mixes both kinds of line end. Lines before the first category, blank lines, lines starting
    // with a semicolon and the line after the empty name [] are all dropped, and spaces around a
    // line are trimmed. [zebra] differs from [Zebra] only in case, so z3 joins the first category
    // and no fourth one appears.
    file.Parse("; a note\r\nbefore any category\r\n[Zebra]\r\nz1|inside\r\n\r\n  z2=with equals|x  \r\n"
               "[Apple]\nno separator\n;skipped\n[]\nlost\n[zebra]\nz3|again\n[Empty]\n");
    EXPECT_EQ(file.GetSectionNames(),
              (QStringList{QStringLiteral("Zebra"), QStringLiteral("Apple"), QStringLiteral("Empty")}));
    EXPECT_EQ(file.GetSectionLines(QStringLiteral("Zebra")),
              (QStringList{QStringLiteral("z1|inside"), QStringLiteral("z2=with equals|x"),
                           QStringLiteral("z3|again")}));
    EXPECT_EQ(file.GetSectionLines(QStringLiteral("Apple")), QStringList{QStringLiteral("no separator")});
    EXPECT_TRUE(file.GetSectionLines(QStringLiteral("Empty")).isEmpty());
    EXPECT_TRUE(file.GetSectionLines(QStringLiteral("Missing")).isEmpty());
}

TEST(PhraseListFile, TextIsWindows1252AndIsReadWhole)
{
    // The byte E9 is é in Windows-1252 and must come out as U+00E9. Taken as UTF-8 it would be
    // malformed here.
    QByteArray bytes = "[Caf\xE9]\n";
    // Each line has at least 55 bytes, so the whole text passes 16,000.
    for (int i = 0; i < 300; ++i)
        bytes += "A phrase long enough to pass any small buffer " + QByteArray::number(i) + "|inside\n";
    CPhraseListFile file;
    file.Parse(bytes);
    ASSERT_EQ(file.GetSectionNames(), QStringList{QStringLiteral("Caf\u00E9")});
    EXPECT_EQ(file.GetSectionLines(QStringLiteral("Caf\u00E9")).size(), 300);
}

TEST(PhraseListFile, APhraseSplitsAtItsFirstSeparator)
{
    struct Case {
        const char* phrase;
        const char* first;
        const char* second;
    };
    // Only the first separator cuts: a|b|c gives a and b|c. A line without one gives two empty
    // halves, not the whole line as the first half, and the dialog relies on this to refuse it.
    const Case cases[] = {
        {"Front|Inside", "Front", "Inside"},
        {"|Inside", "", "Inside"},
        {"Front|", "Front", ""},
        {"a|b|c", "a", "b|c"},
        {"none", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phrase);
        const auto [first, second] = CPhraseListFile::Split(QString::fromLatin1(c.phrase));
        EXPECT_EQ(first, QString::fromLatin1(c.first));
        EXPECT_EQ(second, QString::fromLatin1(c.second));
    }
}

// Members are destroyed in reverse order, so the dialog goes before the prompt that catches its
// messages and before the folder that holds its file.
struct PhrasePicker : ::testing::Test {
    QTemporaryDir dir;
    CScriptedPrompt prompt;
    CPhrasePickerDlg dialog;

    void Open(const QByteArray& bytes)
    {
        const QString path = dir.filePath(QStringLiteral("phrases.txt"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing writes out the buffered bytes before the dialog reads the file.
        file.close();
        dialog.File().SetFilePath(path);
        dialog.OnInitDialog();
    }
    bool OkEnabled() const
    {
        return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled();
    }
};

TEST_F(PhrasePicker, ShowsTheFirstCategoryAndPhraseAndFollowsTheChoice)
{
    Open("[Birthday]\nHappy Birthday!|Have a lovely day.\nMake a wish|and enjoy the cake\n"
         "[Wedding]\n|Inside only\nno separator here\n[Empty]\n");
    EXPECT_EQ(dialog.Categories()->count(), 3);
    EXPECT_EQ(dialog.Categories()->currentText(), QStringLiteral("Birthday"));
    EXPECT_EQ(dialog.Phrases()->count(), 2);
    EXPECT_EQ(dialog.m_strFirst, QStringLiteral("Happy Birthday!"));
    EXPECT_EQ(dialog.m_strSecond, QStringLiteral("Have a lovely day."));
    EXPECT_TRUE(OkEnabled());

    // Switching the category also selects its first phrase, so the halves change without a click
    // in the list.
    dialog.Categories()->setCurrentIndex(1);
    EXPECT_EQ(dialog.m_strFirst, QString());
    EXPECT_EQ(dialog.m_strSecond, QStringLiteral("Inside only"));
    EXPECT_TRUE(OkEnabled());
    // This line has no separator, so both halves are empty and OK goes off.
    dialog.Phrases()->setCurrentRow(1);
    EXPECT_TRUE(dialog.m_strFirst.isEmpty() && dialog.m_strSecond.isEmpty());
    EXPECT_FALSE(OkEnabled());

    dialog.Categories()->setCurrentIndex(2);
    EXPECT_EQ(dialog.Phrases()->count(), 0);
    EXPECT_FALSE(OkEnabled());
    EXPECT_TRUE(prompt.Messages().empty());
}

TEST_F(PhrasePicker, AMissingOrSpecialListIsNamedAndOkStaysOff)
{
    const QString fifo = dir.filePath(QStringLiteral("fifo.txt"));
    // A FIFO without a writer blocks a plain open for reading, so a dialog that opened it like an
    // ordinary file would hang the test here.
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    for (const QString& path : {dir.filePath(QStringLiteral("nowhere.txt")), fifo, dir.path()}) {
        SCOPED_TRACE(path.toStdString());
        // The prompt is shared by the three paths, so it is emptied to make the count of one hold
        // for each.
        prompt.Clear();
        dialog.File().SetFilePath(path);
        dialog.OnInitDialog();
        EXPECT_EQ(dialog.Categories()->count(), 0);
        EXPECT_FALSE(OkEnabled());
        ASSERT_EQ(prompt.Messages().size(), 1u);
        EXPECT_TRUE(prompt.Messages()[0].text.contains(QDir::toNativeSeparators(path)));
    }
}

} // namespace
