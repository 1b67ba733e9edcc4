/*
 * Loads image files and puts pictures on the current panel, either as an element among the others
 * or as the background drawn behind them. In both cases the new element is built first and then
 * handed to a CCardEdit, which appends it to m_elements and, when it goes out of scope, marks the
 * card modified and tells the views. Inserting a picture takes an undo snapshot; the background
 * changes take none here.
 */
#include "document/CardDoc.h"

#include "document/CardEdit.h"
#include "elements/BackgroundElement.h"
#include "elements/PictureElement.h"
#include "imaging/PictureFiles.h"
#include "platform/graphics/Bitmap.h"

#include <QtGui/QImage>

#include <iterator>

QImage CCardDoc::LoadImageFile(const QString& path)
{
    const std::unique_ptr<Gdiplus::Bitmap> bitmap = LoadBitmapFromFile(path);
    if (!bitmap) return {};
    return bitmap->Image();
}

CPictureElement* CCardDoc::InsertPicture(const QImage& bitmap, CPoint topLeft, bool keyed, bool centred)
{
    if (bitmap.isNull()) return nullptr;
    auto picture = std::make_unique<CPictureElement>(topLeft, bitmap, m_nCardWidth, m_nCardHeight, keyed);
    if (centred) {
        const CRect r = picture->m_rect;
        // Half of the spare width, counted from the canvas margin: a card 500 wide and a picture
        // 200 wide give (500 - 200) / 2 = 150, plus CANVAS_MARGIN. A picture wider than the card
        // overhangs both sides.
        const int left = (m_nCardWidth + r.left - r.right) / 2 + CANVAS_MARGIN;
        const int top = (m_nCardHeight + r.top - r.bottom) / 2 + CANVAS_MARGIN;
        picture->m_rect = CRect(left, top, r.right + left - r.left, r.bottom + top - r.top);
    }
    picture->m_nPanel = m_nCurrentPanel;
    CPictureElement* added = picture.get();
    // The temporary edit ends with this statement, so the views know the element before it is
    // selected.
    CCardEdit(*this, CCardEdit::Undo::Snapshot, CCardEdit::Modified::Mark).Add(std::move(picture));
    SelectOnly(added);
    return added;
}

bool CCardDoc::SetBackground(const QImage& bitmap)
{
    if (bitmap.isNull()) return false;
    // The new background is made before the old one goes.
    const Gdiplus::Bitmap pixels(bitmap);
    auto background = std::make_unique<CBackgroundElement>(&pixels, m_nCardWidth, m_nCardHeight);
    background->m_nPanel = m_nCurrentPanel;
    background->MoveTo(
        CRect(CANVAS_MARGIN, CANVAS_MARGIN, CANVAS_MARGIN + m_nCardWidth, CANVAS_MARGIN + m_nCardHeight));
    CCardEdit edit(*this, CCardEdit::Undo::None, CCardEdit::Modified::Mark);
    // Must come before Add, since the new background would match the same search and be removed
    // too.
    RemoveBackground(edit);
    CCardElement* added = edit.Add(std::move(background));
    // At the head of the list: drawn below everything else.
    m_elements.splice(m_elements.begin(), m_elements, std::prev(m_elements.end()));
    edit.Changed(added, CCardEdit::Order);
    return true;
}

void CCardDoc::RemoveBackground()
{
    CCardEdit edit(*this, CCardEdit::Undo::None, CCardEdit::Modified::Mark);
    RemoveBackground(edit);
    edit.Changed(nullptr, CCardEdit::Membership);
}

void CCardDoc::RemoveBackground(CCardEdit& edit)
{
    // Collected first, because Remove erases from m_elements and would break a loop still running
    // over it.
    std::vector<CCardElement*> backgrounds;
    for (const auto& element : m_elements) {
        if (element->m_nPanel == m_nCurrentPanel &&
            dynamic_cast<CBackgroundElement*>(element.get()) != nullptr)
            backgrounds.push_back(element.get());
    }
    for (CCardElement* background : backgrounds)
        edit.Remove(background);
}
