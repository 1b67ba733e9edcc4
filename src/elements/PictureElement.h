#pragma once

#include "elements/CardElement.h"
#include "platform/core/ColorTypes.h"

#include <QtGui/QImage>

#include <optional>
#include <random>

struct EffectParams;

namespace Gdiplus {
class Bitmap;
}

// The colour made transparent when a picture is inserted keyed.
inline constexpr COLORREF PICTURE_KEY_COLOR = RGB(253, 254, 255);

// A picture placed on a panel, stretched into its rectangle. Its pixels are
// 32-bit ARGB (QImage::Format_ARGB32) shared with its clones: every change of
// the pixels detaches them, so a clone (an undo level, say) never sees a
// later edit. The pixel size is independent of the rectangle.
class CPictureElement : public CCardElement {
    DECLARE_SERIAL(CPictureElement)

public:
    // The factor by which a picture too large for the card shrinks, step by step.
    static constexpr float kShrinkFactor = 0.9f;
    // Added to the line width for the outline pen.
    static constexpr float kOutlineAddend = 1.0f;

    // For loading: a zero rectangle and no pixels.
    CPictureElement();
    // The source's pixels at topLeft (keyed: with PICTURE_KEY_COLOR made
    // transparent), shrunk by kShrinkFactor until the rectangle fits 10 units
    // inside maxWidth x maxHeight. The source stays the caller's.
    CPictureElement(CPoint topLeft, const Gdiplus::Bitmap* source, int maxWidth, int maxHeight, bool keyed);
    CPictureElement(CPoint topLeft, const QImage& source, int maxWidth, int maxHeight, bool keyed);

    // A card keeps the fill style its file holds.
    void Serialize(CArchive& ar) override;
    // A picture fills solid: made or given attributes, its fill style is 1.
    void SettleAttributes() override;
    // A new element sharing these pixels.
    std::unique_ptr<CCardElement> Clone() const override;
    // A new element with pixels of its own, for the undo levels of effects.
    std::unique_ptr<CPictureElement> Duplicate() const;
    void Draw(Gdiplus::Graphics* g, int column, int row, float offsetX, float offsetY, float gapY, float gapX,
              int cellWidth, int cellHeight) const override;
    // The picture, its frame and its shadow, turned.
    CRect GetExtent() const override;

    // Replaces the pixels by the source's with the key colour made transparent (white, alpha 0).
    void LoadKeyed(const QImage& source, COLORREF key);
    // With an opacity below 255: alpha 255 on every pixel whose alpha is not 0.
    void MakeOpaque();
    // Alpha := the opacity on every pixel whose alpha is not 0.
    void ApplyOpacity();
    // Half the resolution, sampling every second pixel from (0, 0); the
    // rectangle stays. A picture less than 2 pixels wide or high is left alone.
    void HalveSize();
    // The preview protocol (EffectPreview): begin keeps a backup of the pixels
    // (replacing one held before), keep does nothing, any other code restores
    // the backup and drops it.
    void SetEffectBackup(int mode);
    bool BackupActive() const { return m_backup.has_value(); }
    // The picture effect of the id (PictureEffect) with its parameters. A
    // failure shows the effect error message and leaves the pixels as far as
    // they were changed.
    void ApplyEffect(int effectId, const EffectParams* params);

    // The source of the torn edges' offsets, shared by every picture.
    static std::minstd_rand& TornEdgeRandom();

    const QImage& Pixels() const { return m_bitmap; }
    int PixelWidth() const { return m_bitmap.width(); }
    int PixelHeight() const { return m_bitmap.height(); }

private:
    CPictureElement(CPoint topLeft, QImage pixels);
    void ShrinkInto(CPoint topLeft, int maxWidth, int maxHeight);
    void RunEffect(int effectId, const EffectParams& params);
    void ApplyEdgeOutline(int style, const EffectParams& params);

    QImage m_bitmap;
    std::optional<QImage> m_backup;
};
