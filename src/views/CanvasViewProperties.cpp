// The canvas's side of the property messages: the pages, the shadow dialog
// and the effect dialogs change the card only through these.
#include "views/CanvasView.h"

#include "document/CardEdit.h"
#include "elements/CardElement.h"
#include "elements/PictureElement.h"
#include "imaging/EffectParams.h"
#include "properties/ObjectPropSheet.h"

#include <algorithm>

namespace {

CPictureElement* AsPicture(CCardElement* e)
{
    return e != nullptr && e->m_nKind == KIND_PICTURE ? dynamic_cast<CPictureElement*>(e) : nullptr;
}

} // namespace

CCardElement* CCanvasView::PropertiesElement(const CCardElement* loaded) const
{
    CCardElement* head = m_doc.SelectionHead();
    return head != nullptr && head == loaded ? head : nullptr;
}

bool CCanvasView::OnApplyProperties(CObjectPropSheet& sheet, int mode, bool typingOn)
{
    CCardElement* e = PropertiesElement(sheet.LoadedElement());
    if (e == nullptr) return false;
    // Typing on in one edit keeps the undo level of its first apply, while
    // nothing else has changed the element.
    const bool join =
        typingOn && e == m_pLastApplied && e->Revision() == m_nLastAppliedRevision && m_doc.CanUndo();
    try {
        CCardEdit edit(m_doc, join ? CCardEdit::Undo::None : CCardEdit::Undo::Snapshot,
                       CCardEdit::Modified::Mark);
        edit.Changed(e, CCardEdit::Geometry | CCardEdit::Appearance);
        sheet.ApplyPages(e, mode);
        edit.Commit();
    } catch (...) {
        // The change ends where it failed; the undo level holds what was there.
    }
    m_pLastApplied = e;
    m_nLastAppliedRevision = e->Revision();
    return true;
}

void CCanvasView::OnApplyShadowToAll(const ShadowParams& shadow, bool joinLastUndo)
{
    CCardEdit edit(m_doc, joinLastUndo ? CCardEdit::Undo::None : CCardEdit::Undo::Snapshot,
                   CCardEdit::Modified::Mark);
    for (const auto& e : m_doc.m_elements) {
        edit.Changed(e.get(), CCardEdit::Appearance);
        CObjectPropSheet::ApplyShadowColours(e.get(), shadow);
    }
    // Elements made from now on get it too.
    m_bDefaultShadow = 1;
    m_defaultShadow = shadow;
}

void CCanvasView::OnApplyEffect(const CCardElement* loaded, int effect, const EffectParams& params)
{
    CCardElement* e = PropertiesElement(loaded);
    if (e == nullptr) return;
    CPictureElement* picture = AsPicture(e);
    // While a preview holds the picture's backup, effects work from it and take no undo level.
    const bool changes = picture != nullptr && effect >= EFFECT_FIRST;
    const bool snapshot = changes && !picture->BackupActive();
    CCardEdit edit(m_doc, snapshot ? CCardEdit::Undo::SnapshotDeepPictures : CCardEdit::Undo::None,
                   CCardEdit::Modified::Mark);
    if (!changes) return;
    edit.Changed(e, CCardEdit::Appearance);
    picture->ApplyEffect(effect, &params);
}

void CCanvasView::OnEffectPreview(const CCardElement* loaded, int code)
{
    CCardElement* e = PropertiesElement(loaded);
    if (e == nullptr) return;
    try {
        CCardEdit edit(m_doc, CCardEdit::Undo::None, CCardEdit::Modified::Keep);
        if (CPictureElement* picture = AsPicture(e)) {
            edit.Changed(e, CCardEdit::Appearance);
            picture->SetEffectBackup(code);
        }
    } catch (...) {
        // A preview that fails leaves the picture as it is.
    }
}

bool CCanvasView::IsEffectTarget(const CCardElement* loaded) const
{
    return AsPicture(PropertiesElement(loaded)) != nullptr;
}

COLORREF CCanvasView::CurrentPanelColor() const
{
    const int panel = std::clamp(m_doc.m_nCurrentPanel, 1, int(m_doc.m_panelColors.size()));
    return ColorRefFromArgb(m_doc.m_panelColors[std::size_t(panel - 1)]);
}
