#pragma once

#include <memory>
#include <vector>

class CCardDoc;
class CCardElement;

// One change to a card. Every change the user makes goes through one of
// these: the undo snapshot is taken when it is made, the change is applied
// by its owner (who names each element it changes), and Commit gives every
// changed element a new revision, marks the card modified when asked and
// tells the views once what changed.
//
//     CCardEdit edit(doc, CCardEdit::Undo::Snapshot, CCardEdit::Modified::Mark);
//     edit.Changed(e, CCardEdit::Geometry);
//     e->MoveTo(r);
class CCardEdit {
public:
    enum class Undo { None, Snapshot, SnapshotDeepPictures };
    enum class Modified { Keep, Mark };
    enum What : unsigned { Geometry = 1, Appearance = 2, Order = 4, Card = 8, Membership = 16 };

    // What the views are told, as the hint of UpdateAllViews with HINT.
    struct Change {
        unsigned what = 0;
        // The changed elements that are still on the card, each once.
        std::vector<const CCardElement*> elements;
    };
    static constexpr long HINT = 0x4345;

    // The snapshot is taken here.
    CCardEdit(CCardDoc& doc, Undo undo, Modified modified);
    // Commits if Commit() was not called.
    ~CCardEdit();
    CCardEdit(const CCardEdit&) = delete;
    CCardEdit& operator=(const CCardEdit&) = delete;

    // e was, or is about to be, changed; null stands for the whole element
    // list (undo, redo, a new card).
    void Changed(CCardElement* e, unsigned what);
    // Appended to the element list.
    CCardElement* Add(std::unique_ptr<CCardElement> e);
    // Taken out of the element list and out of the selection; null when e
    // is not on the card.
    std::unique_ptr<CCardElement> Remove(CCardElement* e);
    // Bumps the revisions, sets the modified flag, one UpdateAllViews with
    // what changed. Later calls do nothing.
    void Commit();

private:
    CCardDoc& m_doc;
    Modified m_modified;
    unsigned m_what = 0;
    std::vector<CCardElement*> m_changed;
    bool m_bCommitted = false;
};
