#pragma once

#include "imaging/PictureEffect.h"
#include "platform/core/ColorTypes.h"

struct EffectParams;
struct ShadowParams;
class CCardElement;
class CObjectPropSheet;

// How the pages are written into a picture: plainly, with the opacity also
// written into its pixels, or followed by halving its pixels. Every other
// kind is always applied plainly.
enum ApplyMode : int { APPLY_NORMAL = 0, APPLY_OPACITY = 1, APPLY_HALVE_PICTURE = 111 };

// The four calls through which the property pages and the effect dialogs
// change a card. The canvas view implements them; each runs at once and has
// finished the change (undo level, redraw) when it returns. A page never
// reaches the card in any other way.
class CPropertyMessages {
public:
    virtual ~CPropertyMessages() = default;

    // Writes the sheet's pages into the element they were loaded from, when
    // that element is still the head of the selection; true when it did.
    // Each apply is an undo level, but typingOn (the typing in one edit goes
    // on) joins the level of the apply before when nothing has changed the
    // element since.
    virtual bool OnApplyProperties(CObjectPropSheet& sheet, int mode, bool typingOn) = 0;
    // The shadow's colour, alpha and offsets into every element of every
    // panel and into the elements made from now on; the on/off flags stay.
    // joinLastUndo: the apply just before took the undo level that covers
    // this change too.
    virtual void OnApplyShadowToAll(const ShadowParams& shadow, bool joinLastUndo) = 0;
    // A picture effect on loaded, when it is still the head of the selection.
    virtual void OnApplyEffect(const CCardElement* loaded, int effect, const EffectParams& params) = 0;
    // The preview protocol (EffectPreview) on loaded, under the same condition.
    virtual void OnEffectPreview(const CCardElement* loaded, int code) = 0;
    // Whether effects reach loaded: it is a picture and heads the selection.
    // A target without a card has none.
    virtual bool IsEffectTarget(const CCardElement* loaded) const
    {
        (void)loaded;
        return false;
    }
    // The colour of the card's current panel; white for a target without a card.
    virtual COLORREF CurrentPanelColor() const { return RGB(255, 255, 255); }
};
