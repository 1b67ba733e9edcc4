#include "document/ElementHandle.h"

#include "document/CardDoc.h"
#include "document/CardEdit.h"
#include "elements/RectElement.h"

#include <gtest/gtest.h>

TEST(ElementHandle, FindsItsElementOnlyWhileItIsOnTheCardAsItWas)
{
    CCardDoc doc;
    CCardElement* e = CCardEdit(doc, CCardEdit::Undo::Snapshot, CCardEdit::Modified::Mark)
                          .Add(std::make_unique<CRectElement>(CPoint(10, 10), CPoint(50, 50)));
    const CElementHandle handle(e);
    EXPECT_EQ(handle.Get(doc), e);
    EXPECT_EQ(CElementHandle().Get(doc), nullptr);

    // Undo takes it off the card (into the redo level).
    doc.Undo();
    EXPECT_EQ(handle.Get(doc), nullptr);
    doc.Redo();
    ASSERT_EQ(doc.m_elements.size(), 1u);

    // Changed since: another element as far as the handle knows.
    const CElementHandle again(doc.m_elements.front().get());
    {
        CCardEdit edit(doc, CCardEdit::Undo::None, CCardEdit::Modified::Mark);
        edit.Changed(doc.m_elements.front().get(), CCardEdit::Geometry);
    }
    EXPECT_EQ(again.Get(doc), nullptr);
}
