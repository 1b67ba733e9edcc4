#pragma once

#include "elements/ElementKind.h"
#include "platform/core/ColorTypes.h"
#include "platform/core/Object.h"
#include "platform/core/Point.h"
#include "platform/core/Rect.h"
#include "platform/graphics/LogFont.h"
#include "platform/graphics/Pen.h"
#include "platform/graphics/RectF.h"
#include "platform/graphics/SolidBrush.h"

#include <QtCore/QString>
#include <QtGui/QPainterPath>
#include <QtGui/QTransform>

#include <cstdint>
#include <memory>
#include <optional>

class QPainter;

// The schema number every element class writes with its class name.
inline constexpr int kElementSchema = 1;

namespace Gdiplus {
class Graphics;
class GraphicsPath;
} // namespace Gdiplus

// The base of every object placed on a card. It carries every attribute any
// element kind uses, so pages, undo and the file treat all elements alike,
// and the one virtual interface through which elements are drawn, hit-tested,
// moved and copied.
//
// Drawing takes a placement on a printed sheet: the element is drawn in cell
// (column, row) of a grid of cellWidth x cellHeight cells gapX, gapY inches
// apart, shifted by offsetX, offsetY inches. Column = row = 1 with zero
// offsets draws the element at its own rectangle.
class CCardElement : public CObject {
    DECLARE_SERIAL(CCardElement)

public:
    CCardElement();
    ~CCardElement() override;
    CCardElement(const CCardElement&) = delete;
    CCardElement& operator=(const CCardElement&) = delete;

    // The base block (text elements write their text block before it).
    void Serialize(CArchive& ar) override;
    // A new element of the same class with every common attribute copied;
    // classes with data of their own copy it too.
    virtual std::unique_ptr<CCardElement> Clone() const;
    // Drawing only reads the element: the opacity goes into copies of the
    // colours, so one element may be drawn on several threads at once.
    virtual void DrawDefault(Gdiplus::Graphics* g) const;
    virtual void DrawToDC(QPainter* dc) const;
    virtual void Draw(Gdiplus::Graphics* g, int column, int row, float offsetX, float offsetY, float gapY,
                      float gapX, int cellWidth, int cellHeight) const;
    virtual void DrawPlacedToDC(QPainter* dc, int column, int row, float offsetX, float offsetY, float gapY,
                                float gapX, int cellWidth, int cellHeight) const;
    // Anywhere inside the turned bounding box grown by 3 units.
    virtual bool HitTest(const CPoint* point) const;
    virtual CRect* GetRect(CRect* out) const;
    virtual void MoveTo(CRect rect);
    virtual void ResizeTo(CRect rect);
    // Freehand elements only; the others ignore points.
    virtual void AddPoint(const CPoint* point);
    // Everything drawing the element at its own place may paint, in canvas
    // units: its figure turned by its angle, its outline as wide as it is
    // drawn (corners and points included), its shadow and a unit of
    // smoothing at every edge. The base's: the turned rectangle with its shadow.
    virtual CRect GetExtent() const;
    // Text elements only: their block laid out in the placed rectangle.
    virtual void DrawTextBlock(Gdiplus::Graphics* g, int column, int row, float offsetX, float offsetY,
                               float gapY, float gapX, int cellWidth, int cellHeight) const;

    // Brings the attributes a kind fixes back to its values; code that
    // applies attributes to an element calls it afterwards. Drawing never
    // does: it only reads.
    virtual void SettleAttributes() {}

    void SetRect(const CRect& rect) { m_rect = rect; }

    // Stands for the element's drawn state: it changes whenever the element
    // is changed and is never shared by two states of any elements, so a view
    // may key what it has drawn by it. Clones get a revision of their own.
    std::uint64_t Revision() const { return m_nRevision; }
    void BumpRevision() { m_nRevision = NextRevision(); }
    // Every common attribute: kind, alignments, text, vertical flag, colours,
    // opacity, rectangle, reserved value, line width, dash and fill style,
    // no-fill flag, angle, panel and shadow. Not the lock flag, the font or
    // the orientation.
    static void CopyFrom(CCardElement* destination, const CCardElement* source);
    // The bounding box of the rectangle turned by angle degrees about its centre.
    static CRect GetRotatedBounds(int left, int top, int right, int bottom, int angle);

    int m_nPanel = 0;
    std::int16_t m_nKind = KIND_UNKNOWN;
    // The text element's font; other elements have none.
    std::optional<LogFont> m_font;
    int m_nHAlign = 1;
    int m_nVAlign = 1;
    QString m_strText;
    int m_bVertical = 0;
    bool m_bLocked = false;
    ARGB m_textColor = 0xFF000000u;
    ARGB m_lineColor = 0xFF000000u;
    ARGB m_fillColor1 = 0xFFFFFFFFu;
    ARGB m_fillColor2 = 0xFF0000FFu;
    // Shapes treat any non-zero value as on, text only 1.
    int m_bShadow = 0;
    COLORREF m_shadowColor = 0x808080u;
    int m_nShadowAlpha = 255;
    int m_nShadowDX = 4;
    int m_nShadowDY = 4;
    std::uint8_t m_nOpacity = 255;
    CRect m_rect;
    int m_nReserved = 0;
    int m_nLineWidth = 0;
    int m_nDashStyle = 0;
    int m_nFillStyle = 1;
    int m_bNoFill = 0;
    int m_nAngle = 0;
    int m_nOrientation = 0;

protected:
    // What a typed constructor sets besides the rectangle.
    struct ShapeDefaults {
        ElementKind kind;
        int fillStyle;
        ARGB lineColor;
        ARGB fillColor1;
        ARGB fillColor2;
        int noFill;
    };
    // The typed construction of the shape and line classes: kind, the
    // rectangle normalised from the drag, line width 1, solid dash, the
    // class's fill style, colours and no-fill flag.
    void InitShape(CPoint start, CPoint end, const ShapeDefaults& defaults);
    // A new element of the source's class made from its rectangle's corners,
    // with every common attribute copied; classes copy their own data after it.
    template <class T> static std::unique_ptr<T> TypedCopy(const T& source)
    {
        CRect r;
        source.GetRect(&r);
        auto copy = std::make_unique<T>(r.TopLeft(), r.BottomRight());
        CopyFrom(copy.get(), &source);
        return copy;
    }
    // The rectangle between two drag points with left <= right and top <= bottom.
    static CRect NormalizedDrag(CPoint start, CPoint end);
    // The text block, written before the base block by text elements.
    void SerializeTextBlock(CArchive& ar);

    // Common drawing steps. BeginDraw sets anti-aliasing and returns the placed rectangle.
    Gdiplus::RectF BeginDraw(Gdiplus::Graphics* g, int column, int row, float offsetX, float offsetY,
                             float gapY, float gapX, int cellWidth, int cellHeight) const;
    // The colours as they are drawn: with the opacity as their alpha.
    ARGB DrawnLineColor() const { return WithAlpha(m_lineColor, m_nOpacity); }
    ARGB DrawnFillColor1() const { return WithAlpha(m_fillColor1, m_nOpacity); }
    ARGB DrawnFillColor2() const { return WithAlpha(m_fillColor2, m_nOpacity); }
    ARGB DrawnTextColor() const { return WithAlpha(m_textColor, m_nOpacity); }
    // The rectangle at its place on the sheet, without drawing anything.
    Gdiplus::RectF PlacedRect(int column, int row, float offsetX, float offsetY, float gapY, float gapX,
                              int cellWidth, int cellHeight) const;
    // Turns the world by angle degrees (anticlockwise on screen) about the rectangle's centre.
    static void TurnAbout(Gdiplus::Graphics* g, const Gdiplus::RectF& placed, int angle);
    // The world back to identity.
    static void EndDraw(Gdiplus::Graphics* g);

    // The world transform TurnAbout sets.
    static QTransform TurnTransform(const Gdiplus::RectF& placed, int angle);
    // The area pen paints along path: the path itself for a hairline.
    static QPainterPath Stroked(const QPainterPath& path, const Gdiplus::Pen& pen);
    // The extent of what is drawn, given in the world turned by angle about placed's centre.
    static CRect ExtentOf(const QPainterPath& drawn, const Gdiplus::RectF& placed, int angle);
    // The placed rectangle of the element's own place.
    Gdiplus::RectF OwnPlace() const { return PlacedRect(1, 1, 0, 0, 0, 0, 0, 0); }

    Gdiplus::SolidBrush ShadowBrush() const;
    // The outline pen in the drawn line colour.
    Gdiplus::Pen LinePen() const;
    Gdiplus::Pen ShadowPen() const;
    // Filled, and so also shadowed, only with a fill style and the no-fill flag clear.
    bool IsFilled() const { return m_nFillStyle != 0 && m_bNoFill == 0; }
    bool DropsFillShadow() const { return IsFilled() && m_bShadow != 0; }

private:
    static std::uint64_t NextRevision();
    std::uint64_t m_nRevision = NextRevision();
};
