/*
 * Carries a change to a card from the undo snapshot to the single message the views receive. The
 * constructor takes the snapshot, so the edit must exist before the card is touched. Add, Remove
 * and Changed then gather flags and elements, which Commit, called directly or by the destructor,
 * works through once.
 */
#include "document/CardEdit.h"

#include "document/CardDoc.h"
#include "elements/CardElement.h"

#include <algorithm>

CCardEdit::CCardEdit(CCardDoc& doc, Undo undo, Modified modified) : m_doc(doc), m_modified(modified)
{
    if (undo != Undo::None) m_doc.SaveUndoSnapshot(undo == Undo::SnapshotDeepPictures ? 1 : 0);
}

CCardEdit::~CCardEdit()
{
    Commit();
}

void CCardEdit::Changed(CCardElement* e, unsigned what)
{
    m_what |= what;
    if (e != nullptr && std::find(m_changed.begin(), m_changed.end(), e) == m_changed.end())
        m_changed.push_back(e);
}

CCardElement* CCardEdit::Add(std::unique_ptr<CCardElement> e)
{
    CCardElement* added = e.get();
    m_doc.m_elements.push_back(std::move(e));
    Changed(added, Membership);
    return added;
}

std::unique_ptr<CCardElement> CCardEdit::Remove(CCardElement* e)
{
    auto& list = m_doc.m_elements;
    const auto it = std::find_if(list.begin(), list.end(), [e](const auto& p) { return p.get() == e; });
    if (it == list.end()) return nullptr;
    m_doc.RemoveFromSelection(e);
    std::unique_ptr<CCardElement> removed = std::move(*it);
    list.erase(it);
    // The caller may destroy the removed element before Commit runs, so no pointer to it may stay
    // in m_changed.
    m_changed.erase(std::remove(m_changed.begin(), m_changed.end(), e), m_changed.end());
    m_what |= Membership;
    return removed;
}

void CCardEdit::Commit()
{
    if (m_bCommitted) return;
    m_bCommitted = true;
    Change change{m_what, {}};
    // The flags belong to the whole edit: one Appearance report settles every listed element, even
    // one reported only for Geometry.
    for (CCardElement* e : m_changed) {
        // An apply may have set what the element's kind fixes.
        if (m_what & Appearance) e->SettleAttributes();
        e->BumpRevision();
        change.elements.push_back(e);
    }
    if (m_modified == Modified::Mark) m_doc.SetModifiedFlag(true);
    m_doc.UpdateAllViews(nullptr, HINT, &change);
}
