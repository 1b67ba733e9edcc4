/*
 * Begins new cards through the real dialog and checks the document that results: its size, layout,
 * elements, template path and modified flag. OnNewDocument blocks while the dialog is open, so
 * each test hands over a script beforehand that works the widgets and ends with OnOK or reject.
 * The template tests first save a small card into the test's own template folder and then pick it
 * in the list by name. OnNewDocument is expected to return true in each test, even after Cancel or
 * when the template cannot be opened.
 */
#include "document/CardDoc.h"
#include "elements/RectElement.h"
#include "output/DialogNewCardChooser.h"
#include "output/NewCardDlg.h"
#include "output/TemplateFolder.h"
#include "platform/core/ScriptedPrompt.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QRadioButton>

#include <functional>

#include "UserTemplateFolderTest.h"

#include <gtest/gtest.h>

namespace {

// A new card begun through the real dialog, which a script fills in once it
// is on the screen. Each test has a user template folder of its own.
class NewCardSetup : public UserTemplateFolderTest {
protected:
    NewCardSetup() : UserTemplateFolderTest("setup-") {}

    // A 425 x 550 template with one rectangle over the whole card.
    static QString WriteTemplate(const QString& name)
    {
        CCardDoc source;
        // The card area starts at (50, 50), so a card of 425 x 550 ends at (475, 600).
        auto rect = std::make_unique<CRectElement>(CPoint(50, 50), CPoint(475, 600));
        rect->m_nPanel = 1;
        source.m_elements.push_back(std::move(rect));
        // The list shows the name without the extension, so tests can pick the template by the
        // name passed in here.
        const QString path = UserTemplateFolder() + u'/' + name + QString::fromLatin1(CARD_FILE_EXTENSION);
        EXPECT_TRUE(source.OnSaveDocument(path));
        return path;
    }

    // Runs OnNewDocument while script fills the dialog in.
    static bool NewDocument(CCardDoc& doc, std::function<void(CNewCardDlg&)> script)
    {
        // Queued before OnNewDocument blocks, so it runs inside the dialog's own event loop. The
        // script has to close the dialog, or the call would not return. What a script captures by
        // reference stays valid, as the caller waits here until the dialog is done.
        QTimer::singleShot(0, [script] {
            auto* dialog = qobject_cast<CNewCardDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            script(*dialog);
        });
        return doc.OnNewDocument();
    }

    static void ChooseTemplate(CNewCardDlg& dialog, const QString& name)
    {
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("templateList"));
        const auto found = list->findItems(name, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << name.toStdString();
        // Where several entries have the same name, the last one is taken.
        list->setCurrentItem(found.last());
    }

    static void ChoosePaper(CNewCardDlg& dialog, int preset)
    {
        // The preset is used as the row number, so the list must keep the order of the PAPER_
        // constants.
        dialog.findChild<QListWidget*>(QStringLiteral("paperList"))->setCurrentRow(preset);
    }

    CScriptedPrompt m_prompt;
    CDialogNewCardChooser m_chooser;
};

} // namespace

TEST_F(NewCardSetup, ATemplateChosenForA4IsScaledAndMarksTheCardModified)
{
    const QString path = WriteTemplate(QStringLiteral("Letter card"));
    CCardDoc doc;
    ASSERT_TRUE(NewDocument(doc, [](CNewCardDlg& dialog) {
        ChooseTemplate(dialog, QStringLiteral("Letter card"));
        ChoosePaper(dialog, PAPER_A4);
        dialog.OnOK();
    }));
    EXPECT_EQ(doc.m_strTemplatePath, path);
    // An A4 sheet is 827 x 1169 hundredths of an inch. Halved both ways, with the fraction
    // dropped, that gives 413 x 584.
    EXPECT_EQ(doc.m_nCardWidth, 413);
    EXPECT_EQ(doc.m_nCardHeight, 584);
    EXPECT_TRUE(doc.IsModified());
    ASSERT_EQ(doc.m_elements.size(), 1u);
    // Scaling works from the corner of the card area, so the left edge stays at 50, while the
    // bottom moves from 600 to about 634 on a card 584 high.
    EXPECT_EQ(doc.m_elements.front()->m_rect.left, 50);
    EXPECT_GT(doc.m_elements.front()->m_rect.bottom, 600) << "stretched to the taller card";
}

TEST_F(NewCardSetup, ATemplateWithDotsInItsNameOpens)
{
    // The dot belongs to the name; if it were taken for the start of an extension, the file would
    // not be found.
    WriteTemplate(QStringLiteral("a.b"));
    CCardDoc doc;
    ASSERT_TRUE(NewDocument(doc, [](CNewCardDlg& dialog) {
        ChooseTemplate(dialog, QStringLiteral("a.b"));
        dialog.OnOK();
    }));
    EXPECT_EQ(doc.m_elements.size(), 1u);
    EXPECT_TRUE(m_prompt.Messages().isEmpty());
}

TEST_F(NewCardSetup, EveryPresetAndLayoutBeginsABlankCard)
{
    for (int preset = PAPER_LETTER; preset < PAPER_PRESET_COUNT; ++preset)
        for (int layout = 0; layout < 7; ++layout) {
            CCardDoc doc;
            ASSERT_TRUE(NewDocument(doc, [&](CNewCardDlg& dialog) {
                // Row 0 is the blank card, which brings no elements with it.
                dialog.findChild<QListWidget*>(QStringLiteral("templateList"))->setCurrentRow(0);
                ChoosePaper(dialog, preset);
                dialog.findChild<QRadioButton*>(QStringLiteral("layout%1").arg(layout))->click();
                dialog.OnOK();
            }));
            // The expected size comes from CardFromSheet itself, so this checks that the dialog's
            // choices reach the document, not the arithmetic. Other tests here compare with fixed
            // numbers.
            EXPECT_EQ(CSize(doc.m_nCardWidth, doc.m_nCardHeight),
                      CCardDoc::CardFromSheet(PaperPresetSize(preset), layout))
                << "preset " << preset << " layout " << layout;
            EXPECT_EQ(doc.m_nLayout, layout);
            EXPECT_FALSE(doc.IsModified());
            EXPECT_TRUE(doc.m_elements.empty());
        }
}

TEST_F(NewCardSetup, CancelKeepsTheDefaultCard)
{
    CCardDoc doc;
    // Cancel does not make OnNewDocument fail: the document is still begun, as a blank quarter of
    // a letter sheet.
    ASSERT_TRUE(NewDocument(doc, [](CNewCardDlg& dialog) { dialog.reject(); }));
    EXPECT_EQ(CSize(doc.m_nCardWidth, doc.m_nCardHeight), CSize(425, 550));
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(NewCardSetup, ACustomSizeInCentimetresBeginsTheCard)
{
    CCardDoc doc;
    ASSERT_TRUE(NewDocument(doc, [](CNewCardDlg& dialog) {
        dialog.findChild<QListWidget*>(QStringLiteral("templateList"))->setCurrentRow(0);
        ChoosePaper(dialog, PAPER_CUSTOM);
        dialog.findChild<QComboBox*>(QStringLiteral("units"))->setCurrentIndex(UNIT_CENTIMETRES);
        dialog.findChild<QLineEdit*>(QStringLiteral("customWidth"))->setText(QStringLiteral("21"));
        dialog.findChild<QLineEdit*>(QStringLiteral("customHeight"))->setText(QStringLiteral("29.7"));
        dialog.findChild<QRadioButton*>(QStringLiteral("layout3"))->click();
        dialog.OnOK();
    }));
    // 21 cm is 8.27 inches, so the width is 827. 29.7 cm is 11.69 inches, or 1169, and layout 3
    // halves only the height, giving 584.
    EXPECT_EQ(CSize(doc.m_nCardWidth, doc.m_nCardHeight), CSize(827, 584));
    EXPECT_EQ(doc.m_nLayout, 3);
}

TEST_F(NewCardSetup, ATemplateThatCannotBeOpenedShowsTheErrorAndTheCardIsBegunBlank)
{
    const QString path = WriteTemplate(QStringLiteral("Gone"));
    CCardDoc doc;
    ASSERT_TRUE(NewDocument(doc, [&](CNewCardDlg& dialog) {
        ChooseTemplate(dialog, QStringLiteral("Gone"));
        ChoosePaper(dialog, PAPER_LEGAL);
        // Removed only after it was chosen, so the list still offers it and the failure comes when
        // it is opened.
        QFile::remove(path);
        dialog.OnOK();
    }));
    ASSERT_EQ(m_prompt.Messages().size(), 1);
    EXPECT_EQ(m_prompt.Messages()[0].type & MB_ICONMASK, unsigned(MB_ICONERROR));
    EXPECT_TRUE(doc.m_strTemplatePath.isEmpty());
    EXPECT_TRUE(doc.m_elements.empty());
    // The paper choice survives the failed template: legal is 850 x 1400, and a quarter of it is
    // 425 x 700.
    EXPECT_EQ(CSize(doc.m_nCardWidth, doc.m_nCardHeight), CSize(425, 700));
    EXPECT_FALSE(doc.IsModified());
}
