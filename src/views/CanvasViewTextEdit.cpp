// The canvas's in-place text edit: opened by a double click on a text
// element of the current panel, ended when the edit loses the focus.
#include "controls/InPlaceEdit.h"
#include "document/CardEdit.h"
#include "elements/CardElement.h"
#include "elements/TextElement.h"
#include "views/CanvasView.h"

void CCanvasView::EditTextInPlace(CCardElement* e)
{
    if (e == nullptr) return;
    if (m_pInPlaceEdit) m_pInPlaceEdit->clearFocus(); // ends the one open
    CRect r;
    e->GetRect(&r);
    r = LogicalToDevice(r);
    r.NormalizeRect();
    r.InflateRect(1, 1);
    const QFont font = CInPlaceEdit::EditFont(e->m_font.value_or(CTextElement::DefaultFont()), m_fZoom);
    m_editElement = CElementHandle(e);
    auto* edit =
        new CInPlaceEdit(this, QRect(r.left, r.top, r.Width(), r.Height()), font, e->m_nHAlign, e->m_strText);
    m_pInPlaceEdit = edit;
    connect(edit, &CInPlaceEdit::EndLabelEdit, this, [this](const QString& text) { OnEndInplaceEdit(text); });
    // Saving and closing take what was typed: Ctrl+S leaves the focus here.
    connect(&m_doc, &CDocument::EndingEdits, edit, &CInPlaceEdit::End);
}

CInPlaceEdit* CCanvasView::InPlaceEdit() const
{
    return m_pInPlaceEdit.data();
}

void CCanvasView::OnEndInplaceEdit(const QString& text)
{
    CCardElement* e = m_editElement.Get(m_doc);
    m_editElement.Reset();
    // An element taken off the card meanwhile (by undo, say) is left alone.
    if (e == nullptr) return;
    if (e->m_strText != text) {
        // The undo level holds the text as it was before.
        CCardEdit edit(m_doc, CCardEdit::Undo::Snapshot, CCardEdit::Modified::Mark);
        edit.Changed(e, CCardEdit::Appearance);
        e->m_strText = text;
    }
    m_doc.SelectOnly(e);
    ShowElementProperties(e, false);
}
