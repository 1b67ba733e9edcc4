/*
 * Checks copying, cutting, duplicating and pasting on a card, both through the real clipboard and
 * by handing made-up data straight to Paste. The fixture joins a document, its view and a prompt
 * whose messages the tests read back. Element payloads are made with the same code a copy uses,
 * then passed on whole, cut short or altered. Besides the pasted elements the tests look at
 * selection, undo and the modified flag, since a paste has to leave all of these consistent.
 */
#include "views/CanvasClipboard.h"

#include "app/CanvasCommands.h"
#include "app/Resource.h"
#include "document/CardDoc.h"
#include "document/ClipboardPayload.h"
#include "elements/BackgroundElement.h"
#include "elements/PictureElement.h"
#include "elements/RectElement.h"
#include "elements/TextElement.h"
#include "platform/core/Archive.h"
#include "platform/core/ScriptedPrompt.h"
#include "platform/ui/CmdUI.h"
#include "support/EveryKindCard.h"
#include "views/CanvasView.h"

#include <QtCore/QBuffer>
#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

#include <gtest/gtest.h>

namespace {

CRect RectOf(const CCardElement* e)
{
    CRect r;
    e->GetRect(&r);
    return r;
}

// The view holds on to doc, so doc must be declared first: it is then built before the view and
// destroyed after it.
struct ClipboardFixture : ::testing::Test {
    CCardDoc doc;
    CCanvasView view{doc};
    CScriptedPrompt prompt;

    void SetUp() override
    {
        CCanvasCommands::Bind(view);
        // The clipboard belongs to the application and outlives a fixture, so a payload from an
        // earlier test would enable Paste in the next.
        QGuiApplication::clipboard()->clear();
    }

    // Pushes straight into the list, which records no undo step; the broken payload test relies on
    // that when it expects CanUndo to be false. The document owns the element, the caller gets a
    // bare pointer.
    CCardElement* Add(CRect r, int panel = 1)
    {
        auto e = std::make_unique<CRectElement>(r.TopLeft(), r.BottomRight());
        e->m_nPanel = panel;
        doc.m_elements.push_back(std::move(e));
        return doc.m_elements.back().get();
    }
    CCardElement* AddBackground(int panel)
    {
        const QImage pixels(4, 4, QImage::Format_ARGB32);
        auto e = std::make_unique<CBackgroundElement>(nullptr, doc.m_nCardWidth, doc.m_nCardHeight);
        e->m_nPanel = panel;
        doc.m_elements.push_back(std::move(e));
        return doc.m_elements.back().get();
    }
    bool Paste(const QMimeData& data) { return CCanvasClipboard(view).Paste(&data); }
    bool Enabled(int id)
    {
        CCmdUI ui(id);
        view.OnUpdateCmdUI(ui);
        return ui.IsEnabled();
    }
    // What a copy of these elements puts on the clipboard.
    static QByteArray Payload(const CCardElementRefList& elements)
    {
        // The caller owns what MimeDataOf returns. The byte array returned here stays valid after
        // that object is deleted.
        std::unique_ptr<QMimeData> data(CCanvasClipboard::MimeDataOf(elements));
        return data->data(CClipboardPayload::Format());
    }
    static std::unique_ptr<QMimeData> ElementsData(const QByteArray& bytes)
    {
        auto data = std::make_unique<QMimeData>();
        data->setData(CClipboardPayload::Format(), bytes);
        return data;
    }
};

} // namespace

TEST_F(ClipboardFixture, CopyAndPasteTwoElementsOntoTheCurrentPanel)
{
    CCardElement* a = Add({100, 100, 150, 150});
    CCardElement* b = Add({200, 220, 260, 300});
    doc.AddToSelection(a);
    doc.AddToSelection(b);
    CCanvasClipboard(view).OnEditCopy();
    // The originals are on panel 1, so changing panels in between shows that a paste goes to the
    // current panel and not to the one copied from.
    view.SetCurrentPanel(3);
    ASSERT_TRUE(Enabled(ID_EDIT_PASTE));
    CCanvasClipboard(view).OnEditPaste();

    ASSERT_EQ(doc.m_elements.size(), 4u);
    const CCardElement* pastedA = std::next(doc.m_elements.begin(), 2)->get();
    const CCardElement* pastedB = std::next(doc.m_elements.begin(), 3)->get();
    // Pasted elements move by 10 both ways to show beside their originals: 100 becomes 110 and 150
    // becomes 160.
    EXPECT_EQ(RectOf(pastedA), CRect(110, 110, 160, 160));
    EXPECT_EQ(RectOf(pastedB), CRect(210, 230, 270, 310));
    EXPECT_EQ(pastedA->m_nPanel, 3);
    EXPECT_EQ(pastedB->m_nPanel, 3);
    EXPECT_EQ(pastedA->m_nKind, KIND_RECT);
    // Both selected, the one selected last at the head again.
    EXPECT_EQ(doc.Selection(),
              (CCardElementRefList{const_cast<CCardElement*>(pastedB), const_cast<CCardElement*>(pastedA)}));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.m_nCurrentTool, KIND_SELECT);
    EXPECT_TRUE(prompt.Messages().isEmpty());

    // Both elements came in one paste, so a single undo takes the count from 4 back to 2.
    view.OnEditUndo();
    EXPECT_EQ(doc.m_elements.size(), 2u);
}

TEST_F(ClipboardFixture, EveryKindTravelsWhole)
{
    std::unique_ptr<CCardDoc> card = EveryKindCard::Make();
    CCardElementRefList all;
    for (const auto& e : card->m_elements)
        all.push_back(e.get());
    const QByteArray bytes = CClipboardPayload::Write(all);
    // Comparing bytes after a write, a read and a second write covers all kinds without an
    // equality test for each. The list read owns its elements and must live as long as the
    // pointers in again.
    CCardElementList read = CClipboardPayload::Read(bytes);
    ASSERT_EQ(read.size(), all.size());
    CCardElementRefList again;
    for (const auto& e : read)
        again.push_back(e.get());
    EXPECT_EQ(CClipboardPayload::Write(again), bytes);
}

TEST_F(ClipboardFixture, DuplicatePastesACopyAndLeavesItOnTheClipboard)
{
    CCardElement* a = Add({100, 100, 150, 150});
    doc.SelectOnly(a);
    ASSERT_TRUE(Enabled(ID_EDIT_DUPLICATE));
    CCanvasClipboard(view).OnEditDuplicate();
    ASSERT_EQ(doc.m_elements.size(), 2u);
    CCardElement* copy = doc.m_elements.back().get();
    EXPECT_EQ(RectOf(copy), CRect(110, 110, 160, 160));
    EXPECT_EQ(doc.Selection(), CCardElementRefList{copy});
    const QMimeData* held = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(held, nullptr);
    // The clipboard holds the original at its old place, not the shifted copy, so the payload is
    // compared with that of a.
    EXPECT_EQ(held->data(CClipboardPayload::Format()), Payload({a}));
}

TEST_F(ClipboardFixture, CutTakesTheSelectionOffTheCard)
{
    CCardElement* a = Add({100, 100, 150, 150});
    Add({200, 200, 250, 250});
    EXPECT_FALSE(Enabled(ID_EDIT_CUT));
    EXPECT_FALSE(Enabled(ID_EDIT_COPY));
    EXPECT_FALSE(Enabled(ID_EDIT_PASTE));
    doc.SelectOnly(a);
    ASSERT_TRUE(Enabled(ID_EDIT_CUT));
    CCanvasClipboard(view).OnEditCut();
    EXPECT_EQ(doc.m_elements.size(), 1u);
    EXPECT_TRUE(Enabled(ID_EDIT_PASTE));
    CCanvasClipboard(view).OnEditPaste();
    EXPECT_EQ(doc.m_elements.size(), 2u);
}

TEST_F(ClipboardFixture, ABrokenPayloadPastesNothingAndSaysSo)
{
    CCardElement* a = Add({100, 100, 150, 150});
    auto text = std::make_unique<CTextElement>(CPoint(60, 60), CPoint(200, 90));
    text->m_strText = QStringLiteral("Caf\u00e9 \u20ac");
    doc.m_elements.push_back(std::move(text));
    QImage pixels(3, 2, QImage::Format_ARGB32);
    pixels.fill(0xFF336699u);
    doc.m_elements.push_back(std::make_unique<CPictureElement>(CPoint(70, 70), pixels, 425, 550, false));
    // A rectangle, a text with characters outside ASCII and a picture, in that order, so the cuts
    // below fall inside the data of different kinds.
    const QByteArray whole =
        Payload({a, std::next(doc.m_elements.begin())->get(), doc.m_elements.back().get()});
    doc.SetModifiedFlag(false);

    // The list's count made huge, then the payload cut at every byte.
    QByteArray huge = whole;
    // Six bytes replace the first two, so huge is four bytes longer than whole and the element
    // data after the count is unchanged.
    huge.replace(0, 2, QByteArray("\xFF\xFF\xFF\xFF\xFF\x7F", 6));
    std::vector<QByteArray> bad = {huge};
    // Starts at 1 because an empty payload is a case of its own, checked further down, and stops
    // before the full size, which has to paste.
    for (qsizetype n = 1; n < whole.size(); ++n)
        bad.push_back(whole.left(n));
    for (const QByteArray& bytes : bad) {
        prompt.Clear();
        EXPECT_FALSE(Paste(*ElementsData(bytes))) << bytes.size();
        ASSERT_EQ(prompt.Messages().size(), 1) << bytes.size();
        EXPECT_EQ(prompt.Messages()[0].type & MB_ICONMASK, unsigned(MB_ICONERROR));
    }
    // A payload may fail after some elements were read, and even those must not reach the card,
    // its modified flag or its undo list.
    EXPECT_EQ(doc.m_elements.size(), 3u);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(doc.CanUndo());
    // The archive version is a global, so a failed read that left another value there would affect
    // later archives.
    EXPECT_EQ(g_nArchiveVersion, CURRENT_FILE_VERSION);

    // The program's format offered without data ends the paste, silently.
    prompt.Clear();
    auto empty = ElementsData({});
    // Text is offered as well to show that Paste does not fall back to it once the program's own
    // format is present.
    empty->setText(QStringLiteral("not reached"));
    EXPECT_FALSE(Paste(*empty));
    EXPECT_TRUE(prompt.Messages().isEmpty());
    EXPECT_EQ(doc.m_elements.size(), 3u);

    // The whole payload pastes.
    EXPECT_TRUE(Paste(*ElementsData(whole)));
    EXPECT_EQ(doc.m_elements.size(), 6u);
}

TEST_F(ClipboardFixture, APastedTextIsSizedByItsLength)
{
    struct Case {
        QString text;
        CSize card;
        CRect rect;
    };
    // The box starts at (e, e). Long text reaches to 10 short of the card's far edges: 425 - 10 =
    // 415 and 550 - 10 = 540, or 290 and 490 on the 300 by 500 card. The click size is 135 by 65,
    // so from 120 it ends at 255 and 185, from 100 at 235 and 165. The accented text would be 27
    // bytes in UTF-8 but is 11 in Windows-1252, hence the same box as the first case.
    const Case cases[] = {
        // 11 characters and the terminating zero: 12 bytes, e = 40.
        {QStringLiteral("Hello there"), {425, 550}, {40, 40, 120, 120}},
        {QString(399, u'x'), {425, 550}, {120, 120, 415, 540}},
        // Windows-1252 has one byte for each of these.
        {QStringLiteral("\u00e9\u20ac\u00e9\u20ac\u00e9\u20ac\u00e9\u20ac\u00e9\u20ac\u00e9"),
         {425, 550},
         {40, 40, 120, 120}},
        // e = 120 would give no size at all, e = 100 a box too small for a
        // line: the size of a click with the text tool.
        {QString(43, u'x'), {425, 550}, {120, 120, 255, 185}},
        {QString(35, u'x'), {425, 550}, {100, 100, 235, 165}},
        {QString(399, u'x'), {300, 500}, {120, 120, 290, 490}},
    };
    for (const Case& c : cases) {
        // A fresh card for each case keeps its size, undo steps and modified flag from carrying
        // over to the next.
        CCardDoc card;
        card.SetCardSize(c.card.cx, c.card.cy);
        CCanvasView canvas(card);
        card.m_nCurrentPanel = 2;
        QMimeData data;
        data.setText(c.text);
        ASSERT_TRUE(CCanvasClipboard(canvas).Paste(&data));
        ASSERT_EQ(card.m_elements.size(), 1u);
        const CCardElement* e = card.m_elements.front().get();
        EXPECT_EQ(e->m_nKind, KIND_TEXT);
        EXPECT_EQ(RectOf(e), c.rect) << c.text.size();
        EXPECT_EQ(e->m_strText, c.text);
        EXPECT_EQ(e->m_nPanel, 2);
        EXPECT_TRUE(card.IsModified());
        // Pasted text is left unselected, unlike pasted elements and pictures.
        EXPECT_TRUE(card.Selection().empty());
        // The paste is undone by itself.
        EXPECT_TRUE(card.CanUndo());
        card.Undo();
        EXPECT_TRUE(card.m_elements.empty());
    }
}

TEST_F(ClipboardFixture, TextIsTakenToItsZeroWithCrLfLineBreaks)
{
    QMimeData data;
    // The lone \n must gain a \r, the \r\n must not be doubled, and what follows the zero must be
    // dropped.
    data.setText(QStringLiteral("one\ntwo\r\nthree") + QChar(0) + QStringLiteral("slack"));
    ASSERT_TRUE(Paste(data));
    EXPECT_EQ(doc.m_elements.front()->m_strText, QStringLiteral("one\r\ntwo\r\nthree"));
}

TEST_F(ClipboardFixture, TextAndAPicturePasteTogetherInThatOrder)
{
    QImage picture(30, 20, QImage::Format_RGB32);
    // This near-white is the key colour that the paste makes transparent. One pixel of another
    // colour shows that the rest stays opaque.
    picture.fill(qRgb(253, 254, 255));
    picture.setPixel(0, 0, qRgb(10, 20, 30));
    QMimeData data;
    data.setText(QStringLiteral("Greetings"));
    data.setImageData(picture);
    ASSERT_TRUE(Paste(data));
    ASSERT_EQ(doc.m_elements.size(), 2u);
    EXPECT_EQ(doc.m_elements.front()->m_nKind, KIND_TEXT);
    auto* pasted = dynamic_cast<CPictureElement*>(doc.m_elements.back().get());
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(RectOf(pasted).TopLeft(), CCanvasClipboard::PICTURE_CORNER);
    // Keyed: the key colour is transparent.
    EXPECT_EQ(qAlpha(pasted->Pixels().pixel(5, 5)), 0);
    EXPECT_EQ(qAlpha(pasted->Pixels().pixel(0, 0)), 255);
    EXPECT_EQ(doc.Selection(), CCardElementRefList{pasted});
    // The tracker keeps its own list of selected elements, which must agree with the document's:
    // the picture alone, without the text.
    EXPECT_EQ(view.Tracker().Selected(), std::vector<CCardElement*>{pasted});
}

TEST_F(ClipboardFixture, APictureThatDoesNotDecodePastesNothing)
{
    QMimeData data;
    data.setText(QStringLiteral("words"));
    data.setData(QStringLiteral("application/x-qt-image"), QByteArray("not a picture"));
    // hasImage goes by the offered format and not by the bytes, so Paste does get as far as
    // decoding. The text is good by itself, yet it must not be added when the picture fails.
    ASSERT_TRUE(data.hasImage());
    EXPECT_FALSE(Paste(data));
    EXPECT_EQ(prompt.Messages().size(), 1);
    EXPECT_TRUE(doc.m_elements.empty());
}

TEST_F(ClipboardFixture, APastedBackgroundReplacesThePanelsOwn)
{
    CCardElement* source = AddBackground(1);
    AddBackground(2);
    AddBackground(3);
    Add({100, 100, 150, 150}, 2);
    const QByteArray bytes = Payload({source});
    view.SetCurrentPanel(2);
    ASSERT_TRUE(Paste(*ElementsData(bytes)));
    // Three backgrounds and a rectangle make 4 before the paste, and still 4 after it: the new
    // background takes the place of panel 2's old one and goes to the head of the list.
    ASSERT_EQ(doc.m_elements.size(), 4u);
    const CCardElement* head = doc.m_elements.front().get();
    EXPECT_EQ(head->m_nKind, KIND_BACKGROUND);
    EXPECT_EQ(head->m_nPanel, 2);
    // The background covers the whole 425 by 550 card from its corner at (50, 50): 50 + 425 = 475
    // and 50 + 550 = 600.
    EXPECT_EQ(RectOf(head), CRect(50, 50, 475, 600));
    int onPanel2 = 0;
    for (const auto& e : doc.m_elements)
        onPanel2 += e->m_nKind == KIND_BACKGROUND && e->m_nPanel == 2;
    EXPECT_EQ(onPanel2, 1);
}
