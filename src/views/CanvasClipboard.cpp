/*
 * Moves elements, text and pictures between a card and the system clipboard. Paste works in two
 * stages: ReadPayload first reads what is offered into a Payload, and only then do PasteElements,
 * PasteText and PastePicture change the document, each under its own CCardEdit. Afterwards the
 * select tool becomes current and the property pages follow the selection. Cut and duplicate are
 * built on copy, so both replace the clipboard's content.
 */
#include "views/CanvasClipboard.h"

#include "document/CardDoc.h"
#include "document/CardEdit.h"
#include "document/ClipboardPayload.h"
#include "elements/PictureElement.h"
#include "elements/TextElement.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Prompt.h"
#include "platform/core/Windows1252.h"
#include "views/CanvasElementFactory.h"
#include "views/CanvasView.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

namespace {

using Undo = CCardEdit::Undo;
using Modified = CCardEdit::Modified;

// The text as far as its terminating zero, its line breaks as CR LF.
QString ClipboardText(const QString& raw)
{
    const qsizetype end = raw.indexOf(QChar(0));
    QString text = end < 0 ? raw : raw.left(end);
    // CR LF is folded first, or its CR would become a second line break. Thus "a\r\nb\rc" ends as
    // "a\r\nb\r\nc".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

QClipboard* SystemClipboard()
{
    return QGuiApplication::clipboard();
}

} // namespace

CCanvasClipboard::CCanvasClipboard(CCanvasView& view) : m_view(view) {}

QMimeData* CCanvasClipboard::MimeDataOf(const CCardElementRefList& elements)
{
    auto* data = new QMimeData;
    data->setData(CClipboardPayload::Format(), CClipboardPayload::Write(elements));
    return data;
}

void CCanvasClipboard::OnEditCopy()
{
    // The clipboard takes ownership of the data object handed to setMimeData.
    if (QClipboard* clipboard = SystemClipboard())
        clipboard->setMimeData(MimeDataOf(m_view.GetDocument().Selection()));
}

void CCanvasClipboard::OnEditCut()
{
    // The copy reads the selection, so it has to come before the deletion.
    OnEditCopy();
    m_view.DeleteSelection();
}

void CCanvasClipboard::OnEditDuplicate()
{
    OnEditCopy();
    OnEditPaste();
}

void CCanvasClipboard::OnEditPaste()
{
    if (QClipboard* clipboard = SystemClipboard()) Paste(clipboard->mimeData());
}

bool CCanvasClipboard::CanPaste()
{
    const QClipboard* clipboard = SystemClipboard();
    return clipboard != nullptr && CanPaste(clipboard->mimeData());
}

bool CCanvasClipboard::CanPaste(const QMimeData* data)
{
    // Looks at the offered formats alone; the content is checked by Paste, which can still fail.
    return data != nullptr &&
           (data->hasFormat(CClipboardPayload::Format()) || data->hasText() || data->hasImage());
}

CRect CCanvasClipboard::TextRect(std::uint64_t bytes, CSize card)
{
    // Each byte moves the far corner by 2.5 units, counted from the origin and not from
    // TEXT_CORNER. For 101 bytes e is 262 and the box 142 wide; for 6 bytes e is 25, before the
    // corner, and NormalizeRect makes the box run from 25 to 120. Where e exceeds the card's width
    // or height, that coordinate is the card's size less 10.
    const std::uint64_t e = (5 * bytes) / 2 + 10;
    const CPoint end(e <= std::uint64_t(card.cx) ? int(e) : card.cx - 10,
                     e <= std::uint64_t(card.cy) ? int(e) : card.cy - 10);
    CRect rect(TEXT_CORNER, end);
    rect.NormalizeRect();
    // Near e = 120 the box would be too small to show a line of text, or
    // have no size at all: it gets the size a click of the text tool gives.
    if (rect.Width() < MIN_TEXT_SIDE || rect.Height() < MIN_TEXT_SIDE) {
        const CPoint corner = rect.TopLeft();
        rect = CRect(corner, CCanvasElementFactory::ApplyDefaultSize(KIND_TEXT, corner, corner));
    }
    return rect;
}

bool CCanvasClipboard::ReadPayload(const QMimeData* data, Payload& payload)
{
    if (data->hasFormat(CClipboardPayload::Format())) {
        const QByteArray bytes = data->data(CClipboardPayload::Format());
        // An empty block in the program's format ends the paste even if text or a picture is
        // offered as well.
        if (bytes.isEmpty()) return false;
        payload.elements = CClipboardPayload::Read(bytes);
    }
    if (data->hasText()) payload.text = ClipboardText(data->text());
    if (data->hasImage()) {
        const QImage image = qvariant_cast<QImage>(data->imageData());
        // Widened before multiplying, so a huge picture cannot wrap around and pass the limit. One
        // of 8192 by 8192 needs 268435456 bytes, exactly the limit, and is accepted.
        const std::uint64_t bytes = std::uint64_t(image.width()) * std::uint64_t(image.height()) * 4;
        if (image.isNull() || bytes > MAX_PICTURE_BYTES)
            throw CArchiveException(CArchiveException::genericException,
                                    QObject::tr("The picture on the clipboard cannot be pasted."));
        payload.picture = image;
    }
    return true;
}

bool CCanvasClipboard::Paste(const QMimeData* data)
{
    if (data == nullptr) return false;
    Payload payload;
    try {
        // Reading is the only step inside the try, so a failure caught here leaves the card as it
        // was.
        if (!ReadPayload(data, payload)) return false;
    } catch (const CException& e) {
        const QString detail = e.Message().isEmpty() ? QString() : QStringLiteral("\n") + e.Message();
        AfxMessageBox(CCardDoc::SharedErrorText() + detail, MB_OK | MB_ICONERROR);
        return false;
    } catch (const std::bad_alloc&) {
        AfxMessageBox(CCardDoc::SharedErrorText(), MB_OK | MB_ICONERROR);
        return false;
    }
    if (payload.elements) PasteElements(std::move(*payload.elements));
    if (payload.text) PasteText(*payload.text);
    if (payload.picture) PastePicture(*payload.picture);
    // Moving the list out leaves the optional itself filled, so pasted elements still count here.
    const bool pasted = payload.elements || payload.text || payload.picture;
    if (pasted) {
        CCardDoc& doc = m_view.GetDocument();
        doc.m_nCurrentTool = KIND_SELECT;
        m_view.ShowElementProperties(doc.HasOneSelected() ? doc.SelectionHead() : nullptr, false);
    }
    return pasted;
}

void CCanvasClipboard::PasteElements(CCardElementList elements)
{
    CCardDoc& doc = m_view.GetDocument();
    const CRect card(CCardDoc::CANVAS_MARGIN, CCardDoc::CANVAS_MARGIN,
                     CCardDoc::CANVAS_MARGIN + doc.m_nCardWidth, CCardDoc::CANVAS_MARGIN + doc.m_nCardHeight);
    CCardEdit edit(doc, Undo::Snapshot, Modified::Mark);
    doc.ClearSelection();
    // From the element selected first to the one selected last, which ends
    // at the head of the selection again.
    while (!elements.empty()) {
        std::unique_ptr<CCardElement> e = std::move(elements.back());
        elements.pop_back();
        CCardDoc::SetKindFromClass(e.get());
        e->m_nPanel = doc.m_nCurrentPanel;
        if (e->m_nKind == KIND_BACKGROUND) {
            // One background a panel, below everything, covering the card.
            for (auto it = doc.m_elements.begin(); it != doc.m_elements.end();) {
                // The iterator steps on before the removal, which may take the current node out of
                // the list.
                CCardElement* old = (it++)->get();
                if (old->m_nKind == KIND_BACKGROUND && old->m_nPanel == doc.m_nCurrentPanel) edit.Remove(old);
            }
            e->MoveTo(card);
            CCardElement* added = edit.Add(std::move(e));
            edit.Changed(added, CCardEdit::Order);
            // Relies on Add having put the new element at the end of the list, and moves it to the
            // head, the bottom of the stack. A background is neither shifted by PASTE_OFFSET nor
            // selected.
            doc.m_elements.splice(doc.m_elements.begin(), doc.m_elements, std::prev(doc.m_elements.end()));
            continue;
        }
        CRect r;
        e->GetRect(&r);
        r.OffsetRect(PASTE_OFFSET, PASTE_OFFSET);
        e->MoveTo(r);
        doc.AddToSelection(edit.Add(std::move(e)));
    }
}

void CCanvasClipboard::PasteText(const QString& text)
{
    CCardDoc& doc = m_view.GetDocument();
    // The terminating zero is added because TextRect expects it to be counted.
    const std::uint64_t bytes = std::uint64_t(Windows1252::Encode(text).size()) + 1;
    const CRect r = TextRect(bytes, {doc.m_nCardWidth, doc.m_nCardHeight});
    auto e = std::make_unique<CTextElement>(r.TopLeft(), r.BottomRight());
    e->m_strText = text;
    e->m_nPanel = doc.m_nCurrentPanel;
    CCardEdit(doc, Undo::Snapshot, Modified::Mark).Add(std::move(e));
}

void CCanvasClipboard::PastePicture(const QImage& picture)
{
    CCardDoc& doc = m_view.GetDocument();
    auto e =
        std::make_unique<CPictureElement>(PICTURE_CORNER, picture, doc.m_nCardWidth, doc.m_nCardHeight, true);
    e->m_nPanel = doc.m_nCurrentPanel;
    CCardElement* added = CCardEdit(doc, Undo::Snapshot, Modified::Mark).Add(std::move(e));
    // Replaces the selection, so a picture pasted along with elements ends up as the only one
    // selected.
    doc.SelectOnly(added);
}
