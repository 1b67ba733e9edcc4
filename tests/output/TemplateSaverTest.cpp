/*
 * Saves cards as user templates through CTemplateSaver and reads the results back as a file list,
 * as preview pictures and through the new-card dialog. The fixture gives each test an empty
 * template folder and scripted message boxes and file dialogs. Answers are queued before the call
 * that asks for them, and what was asked is read afterwards from the recorded messages and
 * requests.
 */
#include "OutputCards.h"
#include "UserTemplateFolderTest.h"
#include "support/ModalDialogs.h"

#include "output/DialogNewCardChooser.h"
#include "output/NewCardDlg.h"
#include "output/TemplateSaver.h"
#include "platform/core/ScriptedPrompt.h"
#include "platform/ui/ScriptedCommonDialogs.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QImage>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QRadioButton>

#include <gtest/gtest.h>

using namespace OutputTest;

namespace {

class SaveTemplate : public UserTemplateFolderTest {
protected:
    SaveTemplate() : UserTemplateFolderTest("save-template-") {}

    static QString InFolder(const QString& name) { return UserTemplateFolder() + u'/' + name; }
    // Sorted by name with case counting, so expected lists must be written in that order:
    // "upper.PWC" comes before "upper.png" because 'P' sorts before 'p'.
    static QStringList Files() { return QDir(UserTemplateFolder()).entryList(QDir::Files, QDir::Name); }

    CScriptedPrompt m_prompt;
    CScriptedCommonDialogs m_dialogs;
};

TEST_F(SaveTemplate, ASavedTemplateIsListedWithItsPreviewAndBeginsACardWithItsElements)
{
    const auto card = MarkedCard(LAYOUT_HALF_FOLD_SIDE);
    AddBusyElements(*card);
    // Set by hand so that the check after saving can show whether writing a template clears the
    // card's own flag.
    card->SetModifiedFlag(true);
    // The answer carries no extension; the saver adds .pwc, and the preview takes the same stem
    // with .png.
    m_dialogs.AnswerFile(InFolder(QStringLiteral("birthday")));
    QString lastFolder;
    ASSERT_TRUE(CTemplateSaver::OnFileSaveAsTemplate(*card, lastFolder));
    EXPECT_EQ(m_dialogs.Requests()[0].place, UserTemplateFolder() + u'/');
    EXPECT_EQ(lastFolder, UserTemplateFolder());
    EXPECT_EQ(Files(), (QStringList{QStringLiteral("birthday.png"), QStringLiteral("birthday.pwc")}));
    EXPECT_TRUE(card->IsModified()) << "the card itself is not saved";
    EXPECT_TRUE(m_prompt.Messages().isEmpty());
    const QImage preview(InFolder(QStringLiteral("birthday.png")));
    EXPECT_EQ(preview.size(), QSize(card->m_nCardWidth / 2, card->m_nCardHeight / 2));
    EXPECT_TRUE(Near(preview.pixel(preview.width() / 2, preview.height() - 2), PanelColor(1)));

    CCardDoc begun;
    const CDialogNewCardChooser chooser;
    // Queued before OnNewDocument, which opens the dialog this acts on. A failed ASSERT in here
    // leaves only the lambda, not the test.
    WhenShown<CNewCardDlg>([](CNewCardDlg& dialog) {
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("templateList"));
        const auto found = list->findItems(QStringLiteral("birthday"), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        list->setCurrentItem(found.front());
        EXPECT_TRUE(dialog.HasPreview());
        // The sheet and the fold the card was cut from.
        dialog.findChild<QListWidget*>(QStringLiteral("paperList"))->setCurrentRow(PAPER_LETTER);
        dialog.findChild<QRadioButton*>(QStringLiteral("layout%1").arg(LAYOUT_HALF_FOLD_SIDE))->click();
        dialog.OnOK();
    });
    ASSERT_TRUE(begun.OnNewDocument());
    // Comparing the stored bytes covers all that a card saves, without naming single elements or
    // fields.
    EXPECT_EQ(SavedBytes(begun), SavedBytes(*card))
        << "the same sheet and layout keep every element as it was";

    // The file dialog asked about "birthday"; replacing birthday.pwc is asked here.
    m_dialogs.AnswerFile(InFolder(QStringLiteral("birthday")));
    // The refusal must leave the file alone: the second card is flat, so finding the half-fold
    // layout in birthday.pwc shows the first template survived.
    m_prompt.Answer(IDNO);
    const auto other = MarkedCard(LAYOUT_FLAT);
    EXPECT_FALSE(CTemplateSaver::OnFileSaveAsTemplate(*other, lastFolder));
    ASSERT_EQ(m_prompt.Messages().size(), 1);
    CCardDoc kept;
    ASSERT_TRUE(kept.OnOpenDocument(InFolder(QStringLiteral("birthday.pwc"))));
    EXPECT_EQ(kept.m_nLayout, LAYOUT_HALF_FOLD_SIDE);
}

TEST_F(SaveTemplate, DottedAndForeignNamesKeepPreviewsOfTheirOwn)
{
    auto plain = MarkedCard(LAYOUT_FLAT);
    auto dotted = MarkedCard(LAYOUT_FLAT);
    // The first panel is made green so the two pictures can be told apart. If "a.b" were cut to
    // "a", its preview would replace a.png and the pixel checks below would fail.
    dotted->m_panelColors[0] = 0xFF00FF00u;
    ASSERT_TRUE(CTemplateSaver::SaveTemplate(*plain, InFolder(QStringLiteral("a"))));
    ASSERT_TRUE(CTemplateSaver::SaveTemplate(*dotted, InFolder(QStringLiteral("a.b"))));
    ASSERT_TRUE(CTemplateSaver::SaveTemplate(*plain, InFolder(QStringLiteral("notes.txt"))));
    ASSERT_TRUE(CTemplateSaver::SaveTemplate(*plain, InFolder(QStringLiteral("upper.PWC"))));
    // Only the template extension counts as one, in either case: "upper.PWC" stays as typed, while
    // "notes.txt" keeps its .txt and gains .pwc.
    EXPECT_EQ(Files(), (QStringList{QStringLiteral("a.b.png"), QStringLiteral("a.b.pwc"),
                                    QStringLiteral("a.png"), QStringLiteral("a.pwc"),
                                    QStringLiteral("notes.txt.png"), QStringLiteral("notes.txt.pwc"),
                                    QStringLiteral("upper.PWC"), QStringLiteral("upper.png")}));
    EXPECT_TRUE(Near(QImage(InFolder(QStringLiteral("a.png"))).pixel(5, 50), PanelColor(1)));
    EXPECT_TRUE(Near(QImage(InFolder(QStringLiteral("a.b.png"))).pixel(5, 50), 0xFF00FF00u));

    CNewCardDlg dialog;
    dialog.OnInitDialog();
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("templateList"));
    // The list shows each file name without its template extension, so the dots inside "a.b" and
    // "notes.txt" must survive there too.
    for (const char* name : {"a", "a.b", "notes.txt", "upper"}) {
        const auto found = list->findItems(QString::fromLatin1(name), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name;
        list->setCurrentItem(found.front());
        EXPECT_TRUE(dialog.HasPreview()) << name;
    }
}

TEST_F(SaveTemplate, AnUnwritableFolderIsReportedAndWritesNothing)
{
    const auto card = MarkedCard(LAYOUT_FLAT);
    // The subfolder "missing" was not created, so there is no place to write the file.
    EXPECT_FALSE(CTemplateSaver::SaveTemplate(*card, InFolder(QStringLiteral("missing/birthday"))));
    ASSERT_EQ(m_prompt.Messages().size(), 1);
    // The type also holds bits for the buttons, so the mask picks out the icon before comparing.
    EXPECT_EQ(m_prompt.Messages()[0].type & MB_ICONMASK, unsigned(MB_ICONERROR));
    EXPECT_TRUE(Files().isEmpty());
}

} // namespace
