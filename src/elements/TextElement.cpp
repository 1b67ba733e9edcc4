/*
 * Stores, copies, draws and measures a block of text. Drawing places the rectangle, turns the
 * graphics about it and writes the string with a format built from the alignments and direction.
 * The extent uses the same format and the same cut at a zero character, so measured and drawn text
 * match. The font is optional, and both paths check it before use.
 */
#include "elements/TextElement.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/StringFormat.h"

using namespace Gdiplus;

IMPLEMENT_SERIAL(CTextElement, CCardElement, kElementSchema)

namespace {

constexpr int kDefaultHeight = 18;
constexpr int kNormalWeight = 400;
constexpr std::uint8_t kSwissFamily = 32;
const char* const kDefaultFace = "DejaVu Sans";

// 0 near, 1 centre, 2 far; anything else leaves the format's default.
void SetAlignment(StringFormat& format, int align, Status (StringFormat::*set)(StringAlignment))
{
    // The range check comes before the cast to the enumeration. Passing the setter lets one check
    // serve both the horizontal and the vertical alignment.
    if (align >= StringAlignmentNear && align <= StringAlignmentFar) (format.*set)(StringAlignment(align));
}

// The text as far as a terminating zero.
QString DrawnText(const QString& text)
{
    // A zero after two characters leaves those two; a leading zero leaves an empty string.
    const qsizetype end = text.indexOf(QChar(0));
    return end < 0 ? text : text.left(end);
}

} // namespace

LogFont CTextElement::DefaultFont()
{
    LogFont lf;
    lf.lfHeight = kDefaultHeight;
    lf.lfWeight = kNormalWeight;
    lf.lfPitchAndFamily = kSwissFamily;
    lf.lfFaceName = QString::fromLatin1(kDefaultFace);
    return lf;
}

CTextElement::CTextElement()
{
    m_font = DefaultFont();
}

CTextElement::CTextElement(CPoint start, CPoint end)
{
    m_font = DefaultFont();
    m_nKind = KIND_TEXT;
    m_rect = NormalizedDrag(start, end);
    m_nAngle = 0;
    m_nHAlign = 0;
    m_nVAlign = 0;
    m_bVertical = 0;
    m_textColor = 0xFF000000u;
}

void CTextElement::Serialize(CArchive& ar)
{
    // The order fixes the layout of the stored data: swapping these two calls would make existing
    // files unreadable.
    SerializeTextBlock(ar);
    CCardElement::Serialize(ar);
}

std::unique_ptr<CCardElement> CTextElement::Clone() const
{
    auto copy = TypedCopy(*this);
    copy->m_font = m_font;
    return copy;
}

void CTextElement::Draw(Graphics* g, int column, int row, float offsetX, float offsetY, float gapY,
                        float gapX, int cellWidth, int cellHeight) const
{
    DrawTextBlock(g, column, row, offsetX, offsetY, gapY, gapX, cellWidth, cellHeight);
}

void CTextElement::DrawTextBlock(Graphics* g, int column, int row, float offsetX, float offsetY, float gapY,
                                 float gapX, int cellWidth, int cellHeight) const
{
    // Returns before TurnAbout, so there is nothing for EndDraw to finish on this path.
    if (!m_font || m_font->lfHeight <= 0) return;
    const RectF layout = PlacedRect(column, row, offsetX, offsetY, gapY, gapX, cellWidth, cellHeight);
    const SolidBrush textBrush{Color(DrawnTextColor())};
    const QString text = DrawnText(m_strText);
    const Font font = Font::FromLogFont(*m_font);

    const StringFormat format = TextFormat();

    // The layout stays unturned; the angle is applied to the graphics, and EndDraw follows on both
    // branches below.
    TurnAbout(g, layout, m_nAngle);
    if (m_bShadow == 1) {
        const SolidBrush shadowBrush = ShadowBrush();
        g->DrawString(text, &font, layout, &format, &textBrush, &shadowBrush,
                      PointF(float(m_nShadowDX), float(m_nShadowDY)));
    } else {
        g->DrawString(text, &font, layout, &format, &textBrush);
    }
    EndDraw(g);
}

StringFormat CTextElement::TextFormat() const
{
    StringFormat format(0);
    SetAlignment(format, m_nHAlign, &StringFormat::SetAlignment);
    SetAlignment(format, m_nVAlign, &StringFormat::SetLineAlignment);
    format.SetTrimming(StringTrimmingEllipsisPath);
    if (m_bVertical != 0) format.SetFormatFlags(StringFormatFlagsDirectionVertical);
    return format;
}

CRect CTextElement::GetExtent() const
{
    // A rectangle with room both ways clips the text to it.
    if (m_rect.Width() > 0 && m_rect.Height() > 0) return CCardElement::GetExtent();
    // Without, the text runs on unclipped: the box its lines take.
    const RectF layout = OwnPlace();
    // The path starts with the rectangle, so the extent still has it when there is no usable font
    // or measuring fails.
    QPainterPath drawn;
    drawn.addRect(layout.ToQRectF());
    if (m_font && m_font->lfHeight > 0) {
        // The one-pixel bitmap only provides a Graphics to measure with; nothing is drawn on it.
        Bitmap measure(1, 1);
        Graphics g(&measure);
        const Font font = Font::FromLogFont(*m_font);
        const StringFormat format = TextFormat();
        RectF lines;
        if (g.MeasureString(DrawnText(m_strText), &font, layout, &format, &lines) == Ok) {
            // A line's ink may reach a little past its advance (italic overhangs).
            const qreal slack = font.GetSize();
            // With a font size of 12 the box grows by 12 on the left and on the right, and its
            // height is unchanged.
            drawn.addRect(lines.ToQRectF().adjusted(-slack, 0, slack, 0));
        }
    }
    // The shadow is a shifted copy of everything gathered so far, so this has to come after the
    // lines are added.
    if (m_bShadow == 1) drawn.addPath(drawn.translated(m_nShadowDX, m_nShadowDY));
    return ExtentOf(drawn, layout, m_nAngle);
}
