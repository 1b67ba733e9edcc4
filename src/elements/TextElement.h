#pragma once

#include "elements/CardElement.h"
#include "platform/graphics/StringFormat.h"

// A block of text laid out in the element's rectangle in the element's
// font, colour and alignments, optionally written vertically, clipped to the
// rectangle with an ellipsis, with a drop shadow when the shadow flag is 1.
// Line width, dash and fill take no part in drawing it.
class CTextElement : public CCardElement {
    DECLARE_SERIAL(CTextElement)

public:
    // The font of new text elements.
    static LogFont DefaultFont();

    CTextElement();
    CTextElement(CPoint start, CPoint end);

    // The text block, then the base block.
    void Serialize(CArchive& ar) override;
    // Every attribute, the font included.
    std::unique_ptr<CCardElement> Clone() const override;
    // Every drawing entry point draws the text block.
    void Draw(Gdiplus::Graphics* g, int column, int row, float offsetX, float offsetY, float gapY, float gapX,
              int cellWidth, int cellHeight) const override;
    // A font height of 0 or below draws nothing.
    void DrawTextBlock(Gdiplus::Graphics* g, int column, int row, float offsetX, float offsetY, float gapY,
                       float gapX, int cellWidth, int cellHeight) const override;
    // The rectangle with the shadow's; a rectangle without room one way (no
    // clip) takes the lines as they run out of it.
    CRect GetExtent() const override;

private:
    // The alignments, the ellipsis and the direction of the block.
    Gdiplus::StringFormat TextFormat() const;
};
