// The sheet's loaders and apply functions: an element's fields into the
// page values and back.
#include "properties/ObjectPropSheet.h"

#include "elements/CardElement.h"
#include "elements/PictureElement.h"
#include "properties/PropertyPage.h"
#include "properties/PropertyTexts.h"

#include <cstdint>
#include <utility>

namespace {

// The braces fill ShadowParams by position, so this order has to match the order of its members.
ShadowParams ShadowOf(const CCardElement* e)
{
    return {e->m_bShadow, e->m_shadowColor, e->m_nShadowAlpha, e->m_nShadowDX, e->m_nShadowDY};
}

// Writes the whole shadow: the on/off flag here, the rest through ApplyShadowColours, which leaves
// the flag alone.
void SetShadow(CCardElement* e, const ShadowParams& shadow)
{
    e->m_bShadow = shadow.bOn;
    CObjectPropSheet::ApplyShadowColours(e, shadow);
}

CRect RectOf(const CCardElement* e)
{
    CRect r;
    e->GetRect(&r);
    return r;
}

// x, y, width, height into rect form; a width or height below 1 keeps the
// element's own.
CRect PlacedRect(const PageValues& v, const CCardElement* e)
{
    // Reads the element's present rectangle, so it has to run before the element is moved. With x
    // 10, a width of 0 and an element 40 wide, the result runs from 10 to 50.
    const CRect current = RectOf(e);
    const int width = v.width >= 1 ? v.width : current.Width();
    const int height = v.height >= 1 ? v.height : current.Height();
    return {v.x, v.y, v.x + width, v.y + height};
}

// Null for every other kind, so callers use the result both as the picture and as the test for
// one.
CPictureElement* AsPicture(CCardElement* e)
{
    return e->m_nKind == KIND_PICTURE ? dynamic_cast<CPictureElement*>(e) : nullptr;
}

// What every loader takes: shadow, opacity and lock.
void LoadCommon(PageValues& v, const CCardElement* e)
{
    v.shadow = ShadowOf(e);
    v.opacity = e->m_nOpacity;
    v.locked = e->m_bLocked ? 1 : 0;
}

// The rectangle as x, y, width and height.
void LoadPlace(PageValues& v, const CCardElement* e)
{
    const CRect r = RectOf(e);
    v.x = r.left;
    v.y = r.top;
    v.width = r.Width();
    v.height = r.Height();
}

// Any element but a picture gives an empty text, which also clears the size left in the values by
// a picture loaded before.
QString PictureInfo(const CCardElement* e)
{
    const auto* picture = e->m_nKind == KIND_PICTURE ? dynamic_cast<const CPictureElement*>(e) : nullptr;
    if (picture == nullptr) return {};
    return QString::fromLatin1(PropertyTexts::kPictureInfoPrefix) + QString::number(picture->PixelWidth()) +
           QString::fromLatin1(PropertyTexts::kPictureInfoSeparator) +
           QString::number(picture->PixelHeight()) + QString::fromLatin1(PropertyTexts::kPictureInfoSuffix);
}

} // namespace

// ---- loading

void CObjectPropSheet::LoadElement(const CCardElement* e)
{
    PageValues& v = m_values;
    LoadCommon(v, e);
    LoadPlace(v, e);
    v.lineWidth = e->m_nLineWidth;
    v.angle = e->m_nAngle;
    v.lineColor = e->m_lineColor;
    v.fillColor1 = e->m_fillColor1;
    v.fillColor2 = e->m_fillColor2;
    v.fillStyle = e->m_nFillStyle;
    v.noFill = e->m_bNoFill;
    v.dashStyle = e->m_nDashStyle;
    v.info = PictureInfo(e);
    v.kind = e->m_nKind;
    // The marks are cleared before Loaded, because Loaded activates the page in front, which
    // should then find itself unmodified.
    SetModified(PAGE_POSITION, false);
    SetModified(PAGE_APPEARANCE, false);
    Loaded(e);
}

void CObjectPropSheet::LoadLineElement(const CCardElement* e)
{
    PageValues& v = m_values;
    LoadCommon(v, e);
    v.lineWidth = e->m_nLineWidth;
    v.lineColor = e->m_lineColor;
    v.dashStyle = e->m_nDashStyle;
    v.orientation = e->m_nOrientation;
    // A line is loaded as four edges, not through LoadPlace. The x, y, width and height in the
    // values stay as the last other element left them, and ApplyToLineElement does not read them.
    const CRect r = RectOf(e);
    v.left = r.left;
    v.top = r.top;
    v.right = r.right;
    v.bottom = r.bottom;
    SetModified(PAGE_LINE, false);
    Loaded(e);
}

void CObjectPropSheet::LoadTextElement(const CCardElement* e)
{
    PageValues& v = m_values;
    LoadCommon(v, e);
    LoadPlace(v, e);
    v.text = e->m_strText;
    v.angle = e->m_nAngle;
    v.vAlign = e->m_nVAlign;
    v.hAlign = e->m_nHAlign;
    v.vertical = e->m_bVertical;
    // An element may have no font of its own; the page then starts from a default one. Applying
    // stores the page's font in the element, so after the first apply it has one.
    v.font = e->m_font.value_or(LogFont{});
    v.textColor = e->m_textColor;
    SetModified(PAGE_TEXT, false);
    SetModified(PAGE_FONT, false);
    Loaded(e);
}

// ---- applying

void CObjectPropSheet::ApplyPages(CCardElement* e, int mode)
{
    // Only a picture receives the caller's mode. Other kinds are applied plainly, so a picture
    // mode that reaches them has no effect.
    switch (e->m_nKind) {
    case KIND_TEXT:
        ApplyToTextElement(e);
        break;
    case KIND_LINE:
        ApplyToLineElement(e);
        break;
    case KIND_PICTURE:
        ApplyToElement(e, mode);
        if (mode == APPLY_HALVE_PICTURE) HalvePicture(e);
        break;
    default:
        ApplyToElement(e, APPLY_NORMAL);
        break;
    }
}

void CObjectPropSheet::ApplyToElement(CCardElement* e, int mode)
{
    const PageValues& v = m_values;
    // Null when e is no picture. This decides below which fields are written, whether the opacity
    // call is made and whether the aspect is kept.
    CPictureElement* picture = AsPicture(e);
    // A style read as -1 (nothing chosen) keeps the element's.
    if (v.dashStyle >= 0) e->m_nDashStyle = v.dashStyle;
    e->m_nLineWidth = v.lineWidth;
    e->m_nAngle = v.angle;
    e->m_lineColor = v.lineColor;
    e->m_fillColor1 = v.fillColor1;
    e->m_fillColor2 = v.fillColor2;
    if (v.fillStyle >= 0) e->m_nFillStyle = v.fillStyle;
    // On a picture these two flags carry the keep-aspect boxes. Writing them to its fields would
    // turn a choice about size into a missing fill or a shadow, so they are only read further
    // down. The shadow's colour and offsets are left alone with them.
    if (picture == nullptr) {
        e->m_bNoFill = v.noFill;
        SetShadow(e, v.shadow);
    }
    e->m_nOpacity = v.opacity;
    // Comes after the opacity field is set, so the picture already holds the new value when the
    // call runs.
    if (picture != nullptr && mode == APPLY_OPACITY) picture->ApplyOpacity();
    e->m_bLocked = v.locked != 0;
    // Worked out once, before the move, since it falls back on the element's current size. The
    // aspect step below starts from this same rectangle.
    const CRect placed = PlacedRect(v, e);
    if (e->m_nKind == KIND_FREEHAND_LINE || e->m_nKind == KIND_FREEHAND_SHAPE) {
        e->ResizeTo(placed);
    } else {
        e->MoveTo(placed);
    }
    // A picture keeps its pixels' aspect when a keep-aspect box is set: the
    // width rules (first box) or the height does; a picture without pixels
    // has no aspect to keep.
    if (picture != nullptr && picture->PixelWidth() > 0 && picture->PixelHeight() > 0) {
        // The products below are taken in 64 bits: 50000 times 50000 is already more than an int
        // holds. Multiplying before dividing keeps the ratio, and the division drops the fraction.
        const std::int64_t pw = picture->PixelWidth();
        const std::int64_t ph = picture->PixelHeight();
        const std::int64_t width = placed.Width();
        const std::int64_t height = placed.Height();
        // For 400 by 300 pixels placed 200 wide, the height becomes 200 * 300 / 400 = 150,
        // whatever was typed. The top left corner stays, and this box wins when both are set.
        if (v.shadow.bOn == 1) {
            e->MoveTo(CRect(placed.left, placed.top, placed.right, int(placed.top + width * ph / pw)));
        } else if (v.noFill == 1) {
            // The other way round: with the same pixels and a height of 90, the width becomes 90 *
            // 400 / 300 = 120.
            e->MoveTo(CRect(placed.left, placed.top, int(placed.left + height * pw / ph), placed.bottom));
        }
    }
    SetModified(PAGE_APPEARANCE, false);
}

void CObjectPropSheet::ApplyToLineElement(CCardElement* e)
{
    // Not const, unlike in the other apply functions: the edges are put in order in the values
    // themselves, so these match what the element receives. A left of 80 and a right of 20 are
    // kept as 20 and 80.
    PageValues& v = m_values;
    e->m_nLineWidth = v.lineWidth;
    e->m_lineColor = v.lineColor;
    if (v.dashStyle >= 0) e->m_nDashStyle = v.dashStyle;
    // A negative value means no direction was chosen, and the line keeps its own, as with the dash
    // style.
    if (v.orientation >= 0) e->m_nOrientation = v.orientation;
    SetShadow(e, v.shadow);
    // The edges in order; the direction is the orientation's alone.
    if (v.left > v.right) std::swap(v.left, v.right);
    if (v.top > v.bottom) std::swap(v.top, v.bottom);
    e->m_bLocked = v.locked != 0;
    e->m_nOpacity = v.opacity;
    e->MoveTo(CRect(v.left, v.top, v.right, v.bottom));
    SetModified(PAGE_LINE, false);
}

void CObjectPropSheet::ApplyToTextElement(CCardElement* e)
{
    const PageValues& v = m_values;
    e->m_strText = v.text;
    e->m_nAngle = v.angle;
    e->m_bVertical = v.vertical;
    // A negative alignment stands for no choice in the group and keeps the element's, so a page
    // with no button checked cannot store an invalid one.
    if (v.hAlign >= 0) e->m_nHAlign = v.hAlign;
    if (v.vAlign >= 0) e->m_nVAlign = v.vAlign;
    SetShadow(e, v.shadow);
    e->m_font = v.font;
    e->m_textColor = v.textColor;
    e->m_bLocked = v.locked != 0;
    e->MoveTo(PlacedRect(v, e));
    e->m_nOpacity = v.opacity;
}

void CObjectPropSheet::HalvePicture(CCardElement* e)
{
    if (CPictureElement* picture = AsPicture(e)) picture->HalveSize();
}

void CObjectPropSheet::ApplyShadowColours(CCardElement* e, const ShadowParams& shadow)
{
    e->m_shadowColor = shadow.color;
    e->m_nShadowAlpha = shadow.alpha;
    e->m_nShadowDX = shadow.dx;
    e->m_nShadowDY = shadow.dy;
}
