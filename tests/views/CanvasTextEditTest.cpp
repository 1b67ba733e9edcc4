/*
 * Drives the in-place text edit of the canvas view with simulated mouse and key input and checks
 * what reaches the element, the undo state and the saved file. The fixture puts one text element
 * on a card and shows the view in an active window, as the edit needs the keyboard focus. A double
 * click opens the edit with its whole text selected, so typing replaces the old text. Esc, Tab, a
 * save or a close query then hands the result to the element, and the tests read it back from the
 * document.
 */
#include "app/CanvasCommands.h"
#include "controls/InPlaceEdit.h"
#include "document/CardDoc.h"
#include "elements/TextElement.h"
#include "platform/core/ScriptedPrompt.h"
#include "views/CanvasView.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

struct TextEditFixture : ::testing::Test {
    // Declared before the view made from it, so that it is destroyed after the view.
    CCardDoc doc;
    std::unique_ptr<CCanvasView> view;
    CTextElement* text = nullptr;

    void SetUp() override
    {
        view = std::make_unique<CCanvasView>(doc);
        CCanvasCommands::Bind(*view);
        view->resize(600, 700);
        view->OnInitialUpdate();
        view->show();
        view->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
        auto e = std::make_unique<CTextElement>(CPoint(100, 100), CPoint(300, 200));
        e->m_strText = QStringLiteral("Old\r\ntext");
        e->m_nPanel = 1;
        // The document owns the element; this pointer holds only until an undo puts a copy in its
        // place.
        text = e.get();
        doc.m_elements.push_back(std::move(e));
    }

    QPoint Pixel(CPoint canvas) const
    {
        const CPoint p = view->LogicalToDevice(canvas);
        return {p.x, p.y};
    }
    // Double-clicks the text: the edit that opens.
    CInPlaceEdit* Open()
    {
        QTest::mouseDClick(view.get(), Qt::LeftButton, {}, Pixel({150, 150}));
        CInPlaceEdit* edit = view->InPlaceEdit();
        EXPECT_NE(edit, nullptr);
        return edit;
    }
    void Retype(CInPlaceEdit* edit, const QString& typed, Qt::Key end)
    {
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, end);
    }
};

} // namespace

TEST_F(TextEditFixture, OpensOverTheTextInItsFontAtTheZoomAndAlignment)
{
    EXPECT_EQ(CInPlaceEdit::EditFontHeight(18, 0.75f), 18);
    EXPECT_EQ(CInPlaceEdit::EditFontHeight(18, 2.0f), 50);
    text->m_font->lfHeight = 18;
    text->m_nHAlign = 1;
    view->OnZoom75();
    CInPlaceEdit* edit = Open();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->font().pixelSize(), 18);
    EXPECT_EQ(edit->font().family(), text->m_font->lfFaceName);
    EXPECT_EQ(edit->TextAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_TRUE(edit->hasFocus());
    // The element stores CR LF and the edit shows a bare LF, so the nine stored characters are
    // eight here.
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("Old\ntext"));
    EXPECT_EQ(edit->textCursor().selectedText().size(), 8); // all of it
    CRect r = view->LogicalToDevice(CRect(100, 100, 300, 200));
    r.NormalizeRect();
    // The edit is one pixel larger than the text on each side, hence 2 more in width and height.
    EXPECT_EQ(edit->geometry(), QRect(r.left - 1, r.top - 1, r.Width() + 2, r.Height() + 2));
}

TEST_F(TextEditFixture, EscAndTabEndTheEditAndKeepTheText)
{
    for (Qt::Key end : {Qt::Key_Escape, Qt::Key_Tab}) {
        CInPlaceEdit* edit = Open();
        ASSERT_NE(edit, nullptr);
        QTest::keyClicks(edit, QStringLiteral("Happy"));
        // Return breaks the line and leaves the edit open; the break is stored as CR LF.
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClicks(edit, QStringLiteral("day"));
        QTest::keyClick(edit, end);
        // Runs the pending deferred deletions, so that the ended edit is gone before the view is
        // asked for it and before the next round opens another.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(view->InPlaceEdit(), nullptr) << end;
        EXPECT_EQ(text->m_strText, QStringLiteral("Happy\r\nday")) << end;
        EXPECT_EQ(doc.Selection(), CCardElementRefList{text});
        text->m_strText = QStringLiteral("Old");
    }
}

TEST_F(TextEditFixture, UndoBringsBackTheOldTextAndClosingAsksToSave)
{
    CInPlaceEdit* edit = Open();
    ASSERT_NE(edit, nullptr);
    Retype(edit, QStringLiteral("New"), Qt::Key_Escape);
    EXPECT_EQ(text->m_strText, QStringLiteral("New"));
    EXPECT_TRUE(doc.IsModified());
    CScriptedPrompt prompt;
    prompt.Answer(IDCANCEL);
    EXPECT_FALSE(doc.SaveModified());
    EXPECT_EQ(prompt.Messages().size(), 1);

    view->OnEditUndo();
    ASSERT_EQ(doc.m_elements.size(), 1u);
    // Read through the document, since the undo may have replaced the element that text points to.
    EXPECT_EQ(doc.m_elements.front()->m_strText, QStringLiteral("Old\r\ntext"));
}

TEST_F(TextEditFixture, AnUnchangedTextTakesNoUndoLevel)
{
    CInPlaceEdit* edit = Open();
    ASSERT_NE(edit, nullptr);
    view->setFocus();
    // Losing the focus may leave the edit hidden but not yet deleted, so either state counts as
    // ended.
    EXPECT_EQ(view->InPlaceEdit() == nullptr || !view->InPlaceEdit()->isVisible(), true);
    EXPECT_EQ(text->m_strText, QStringLiteral("Old\r\ntext"));
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.Selection(), CCardElementRefList{text});
}

TEST_F(TextEditFixture, AnElementGoneDuringTheEditIsLeftAlone)
{
    // An undo level with the element, then one more change to undo.
    doc.SaveUndoSnapshot(0);
    CInPlaceEdit* edit = Open();
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, QStringLiteral("Lost"));
    doc.Undo(); // the element on the card now is a copy
    const CCardElement* now = doc.m_elements.front().get();
    // The edit still belongs to the element the undo removed, so what was typed must not reach the
    // copy at the same place, nor may the old element be selected.
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(now->m_strText, QStringLiteral("Old\r\ntext"));
    EXPECT_TRUE(doc.Selection().empty());

    // The window closing while the edit is open.
    edit = Open();
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, QStringLiteral("Closed"));
    view.reset();
    EXPECT_EQ(doc.m_elements.front()->m_strText, QStringLiteral("Old\r\ntext"));
}

// Saving or closing while the edit is open takes what was typed: Ctrl+S and
// the toolbar leave the focus in the edit, so it has not ended by itself.
TEST_F(TextEditFixture, SavingOrClosingDuringTheEditKeepsWhatWasTyped)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("card.pwc"));
    CScriptedPrompt prompt;

    CInPlaceEdit* edit = Open();
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, QStringLiteral("Saved"));
    // The save has to take the typed text before it writes and clears the modified flag; otherwise
    // the file would hold the old text.
    ASSERT_TRUE(doc.OnSaveDocument(path));
    EXPECT_EQ(text->m_strText, QStringLiteral("Saved"));
    EXPECT_FALSE(doc.IsModified());
    CCardDoc reread;
    ASSERT_TRUE(reread.OnOpenDocument(path));
    ASSERT_EQ(reread.m_elements.size(), 1u);
    EXPECT_EQ(reread.m_elements.front()->m_strText, QStringLiteral("Saved"));

    // A card without changes until then is asked about on closing.
    edit = Open();
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, QStringLiteral("Typed"));
    prompt.Answer(IDCANCEL);
    // The document counts as unmodified until the edit hands over its text, so that must happen
    // before the flag decides whether to ask.
    EXPECT_FALSE(doc.SaveModified());
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_EQ(text->m_strText, QStringLiteral("Typed"));
}
