/*
 * Checks how CWebPageWriter turns a card into a page with numbered PNG pictures: filling the
 * placeholders, choosing names, and writing or refusing the files. Tests that save work in the
 * fixture's temporary directory, read the page back, extract its picture links and compare them
 * with what is on disk. Message boxes and the file dialog are scripted, so their answers are set
 * before the save that needs them.
 */
#include "OutputCards.h"

#include "output/WebPageWriter.h"
#include "platform/core/ScriptedPrompt.h"
#include "platform/ui/ScriptedCommonDialogs.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtGui/QImage>

#include <gtest/gtest.h>

using namespace OutputTest;

namespace {

// A file that cannot be opened marks the test as failed but does not stop it; the caller then gets
// an empty text.
QString ReadText(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

// The pictures the page shows, as file names.
QStringList PictureLinks(const QString& page)
{
    // The capture ends at the first double quote, so it relies on the writer encoding quotes
    // inside a link.
    static const QRegularExpression source(QStringLiteral("<img src=\"([^\"]*)\""));
    QStringList links;
    // Links are decoded to compare with names on disk: "Tom%20%26%20Jerry1.png" becomes "Tom &
    // Jerry1.png".
    for (const QRegularExpressionMatch& match : source.globalMatch(page))
        links << QUrl::fromPercentEncoding(match.captured(1).toUtf8());
    return links;
}

class WebPage : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    QStringList Files() const { return QDir(m_dir.path()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir m_dir;
    CScriptedPrompt m_prompt;
};

TEST_F(WebPage, PlaceholdersAreReplacedOnceWithEncodedLinks)
{
    // Mixed quotes and line endings must pass through unchanged, as must {{PANEL5}}, which is past
    // the last panel, and {PANEL2}, which has single braces.
    const QString text =
        QStringLiteral("<img src=\"{{PANEL1}}\">\n<img src='{{PANEL4}}'>\r\n{{PANEL5}} {PANEL2}");
    EXPECT_EQ(CWebPageWriter::FillTemplate(text, QStringLiteral("Tom & Jerry")),
              QStringLiteral("<img src=\"Tom%20%26%20Jerry1.png\">\n<img src='Tom%20%26%20Jerry4.png'>\r\n"
                             "{{PANEL5}} {PANEL2}"));
    // A stem that holds a placeholder is not substituted again, and no quote gets through.
    const QString page =
        CWebPageWriter::FillTemplate(QStringLiteral("\"{{PANEL1}}\""), QStringLiteral("{{PANEL2}}\"<"));
    // The stem's braces, quote and angle bracket become %7B, %7D, %22 and %3C before 1.png is
    // added. The two quotes left are the template's own.
    EXPECT_EQ(page, QStringLiteral("\"%7B%7BPANEL2%7D%7D%22%3C1.png\""));
}

TEST_F(WebPage, TheNameAndTheExtensionRules)
{
    EXPECT_EQ(CWebPageWriter::PagePath(QStringLiteral("/a/card"), QStringLiteral("html")), "/a/card.html");
    // An extension the user typed wins over the default, whatever its case.
    EXPECT_EQ(CWebPageWriter::PagePath(QStringLiteral("/a/card.HTM"), QStringLiteral("html")), "/a/card.HTM");
    // A .txt ending is not a page extension, so the default is added after it rather than
    // replacing it.
    EXPECT_EQ(CWebPageWriter::PagePath(QStringLiteral("/a/card.txt"), QStringLiteral("htm")),
              "/a/card.txt.htm");
    // The stem ends at the first dot of the file name, so ".v2" goes as well; the dot in the
    // folder name does not count.
    EXPECT_EQ(CWebPageWriter::PageStem(QStringLiteral("/my.cards/card.v2.html")), "card");
}

TEST_F(WebPage, ANameWithAnAmpersandAndASpaceLinksFourWrittenPictures)
{
    const auto doc = MarkedCard(LAYOUT_QUARTER_FOLD_TALL);
    CScriptedCommonDialogs dialogs;
    dialogs.AnswerFile(Path(QStringLiteral("Tom & Jerry")));
    // A last folder that is gone is not offered as the page's name.
    QString lastFolder = Path(QStringLiteral("Documents"));
    // The folder goes in as the dialog's starting place and comes out as the folder of the page
    // that was saved.
    ASSERT_TRUE(CWebPageWriter::OnFileSaveAsWebPage(*doc, lastFolder));
    EXPECT_EQ(dialogs.Requests()[0].place, Path(QStringLiteral("Documents/")));
    EXPECT_EQ(lastFolder, m_dir.path());

    const QString pagePath = Path(QStringLiteral("Tom & Jerry.html"));
    const QString page = ReadText(pagePath);
    EXPECT_FALSE(page.contains(QStringLiteral("{{PANEL")));
    EXPECT_TRUE(page.startsWith(QStringLiteral("<!DOCTYPE html>\n"))) << "line breaks kept";
    const QStringList links = PictureLinks(page);
    ASSERT_EQ(links.size(), 4);
    for (int panel = 1; panel <= 4; ++panel) {
        EXPECT_EQ(links[panel - 1], QStringLiteral("Tom & Jerry%1.png").arg(panel));
        const QImage picture(Path(links[panel - 1]));
        EXPECT_EQ(picture.size(), QSize(doc->m_nCardWidth, doc->m_nCardHeight));
        // Each panel has a colour of its own, so pictures written in the wrong order fail here
        // even though their names and sizes match.
        EXPECT_TRUE(Near(picture.pixel(picture.width() / 2, picture.height() * 3 / 4), PanelColor(panel)));
    }
    // The page and its four pictures, with no other file left behind.
    EXPECT_EQ(Files().size(), 5);
    ASSERT_EQ(m_prompt.Messages().size(), 1);
    for (const QString& file : Files())
        EXPECT_TRUE(m_prompt.Messages()[0].text.contains(file)) << file.toStdString();
}

TEST_F(WebPage, AFlatCardHasAPageOfItsOwnWithItsTwoPictures)
{
    const auto doc = MarkedCard(LAYOUT_FLAT);
    // The pictures take the page's stem without .htm, and a flat card yields only panels 1 and 2.
    ASSERT_TRUE(CWebPageWriter::SaveWebPage(*doc, Path(QStringLiteral("flat.htm"))));
    const QStringList links = PictureLinks(ReadText(Path(QStringLiteral("flat.htm"))));
    EXPECT_EQ(links, (QStringList{QStringLiteral("flat1.png"), QStringLiteral("flat2.png")}));
    EXPECT_EQ(Files(), (QStringList{QStringLiteral("flat.htm"), QStringLiteral("flat1.png"),
                                    QStringLiteral("flat2.png")}));
}

TEST_F(WebPage, AMissingTemplateWritesNothingAndAKeptPictureIsNamed)
{
    const auto doc = MarkedCard(LAYOUT_FLAT);
    // The last argument names the page template to fill. Failing to read it must stop the save
    // before any picture is written.
    EXPECT_FALSE(CWebPageWriter::SaveWebPage(*doc, Path(QStringLiteral("card.html")),
                                             Path(QStringLiteral("none.html"))));
    EXPECT_TRUE(Files().isEmpty());
    ASSERT_EQ(m_prompt.Messages().size(), 1);
    EXPECT_EQ(m_prompt.Messages()[0].type & MB_ICONMASK, unsigned(MB_ICONERROR));

    // Drops the error above so that the count below covers only the second save.
    m_prompt.Clear();
    // An empty file takes the second picture's name. It must still have size 0 after the refusal,
    // which shows that it was not overwritten.
    QFile mine(Path(QStringLiteral("card2.png")));
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.close();
    m_prompt.Answer(IDNO);
    EXPECT_FALSE(CWebPageWriter::SaveWebPage(*doc, Path(QStringLiteral("card.html"))));
    EXPECT_EQ(QFileInfo(Path(QStringLiteral("card2.png"))).size(), 0);
    // The first message is the question about replacing the file, the second the report of the
    // outcome.
    ASSERT_EQ(m_prompt.Messages().size(), 2);
    const QString told = m_prompt.Messages()[1].text;
    EXPECT_TRUE(told.indexOf(QStringLiteral("card2.png")) > told.indexOf(QStringLiteral("Not written")));
}

} // namespace
