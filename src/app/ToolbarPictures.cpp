/*
 * Draws the small pictures for command ids and hands them out as icons. CommandIcon's engine looks
 * for its picture on first use: in the icon theme, then in a strip file beside the program, and at
 * last by drawing it. Drawing runs from Strip through DrawPicture to DrawCommand, which lets a
 * card element draw itself where the command has one and otherwise strokes shapes.
 * ShippedStripFile writes a strip with its ids in the header and ReadShippedStrip reads it back,
 * so both must keep to one format.
 */
#include "app/ToolbarPictures.h"

#include "app/CardDocCommands.h"
#include "app/Resource.h"
#include "document/CardDoc.h"
#include "elements/ElementKindTable.h"
#include "elements/FreehandElement.h"
#include "imaging/FillShape.h"
#include "platform/graphics/Graphics.h"
#include "platform/ui/FrameToolBar.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QStringList>
#include <QtCore/QtMath>
#include <QtGui/QIconEngine>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

const QColor kInk(52, 58, 70);
const QColor kPaper(252, 252, 248);
const QColor kBlue(70, 130, 200);
const QColor kLightBlue(150, 195, 240);
const QColor kRed(210, 60, 60);
const QColor kYellow(250, 205, 60);
const QColor kGreen(80, 160, 90);
const QColor kPink(235, 110, 150);
const QColor kOrange(240, 150, 50);

// Drawing happens in a 20 x 20 box whatever the cell size.
QPen Ink(qreal width = 1.3)
{
    return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Leaves its pen and brush set on the painter, as the other drawing helpers do, so whatever is
// drawn next has to choose its own.
void Shape(QPainter& p, const QPainterPath& path, const QColor& fill)
{
    p.setPen(Ink());
    p.setBrush(fill);
    p.drawPath(path);
}

QPainterPath Polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

// Puts 2 * points corners round the centre, even ones at the outer radius and odd ones at the
// inner. The first angle is -90 degrees, which is straight up because y grows downwards. With 5
// points the corners are 36 degrees apart, so the first inner one lies at -54 degrees.
QPainterPath Star(QPointF centre, qreal outer, qreal inner, int points)
{
    QPolygonF polygon;
    for (int i = 0; i < points * 2; ++i) {
        const qreal r = i % 2 == 0 ? outer : inner;
        const qreal a = -M_PI / 2 + i * M_PI / points;
        polygon << centre + QPointF(r * std::cos(a), r * std::sin(a));
    }
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

// Runs from the tip at (10, 17) up the left side to the notch at (10, 6.5) and back down the
// right, whose control points mirror the left ones about x = 10. It is a bare path in the 20 unit
// box, so callers scale it and choose the fill.
QPainterPath Heart()
{
    QPainterPath path(QPointF(10, 17));
    path.cubicTo(3, 12, 1.5, 8, 3.5, 5);
    path.cubicTo(5.5, 2.5, 9, 3, 10, 6.5);
    path.cubicTo(11, 3, 14.5, 2.5, 16.5, 5);
    path.cubicTo(18.5, 8, 17, 12, 10, 17);
    return path;
}

void Page(QPainter& p, const QColor& fill = kPaper)
{
    p.setPen(Ink(1.0));
    p.setBrush(fill);
    p.drawPath(Polygon({{4, 2}, {12.5, 2}, {16, 5.5}, {16, 18}, {4, 18}}));
    p.drawPolyline(QPolygonF({QPointF(12.5, 2), QPointF(12.5, 5.5), QPointF(16, 5.5)}));
}

// The size is in units of the 20 unit box, not in screen pixels, because the painter's scale
// applies to fonts as well.
void Letter(QPainter& p, const QString& text, bool bold, bool italic, bool underline,
            const QRectF& box = {2, 0, 16, 19}, int size = 15)
{
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(size);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    p.setFont(font);
    p.setPen(kInk);
    p.drawText(box, Qt::AlignCenter, text);
}

void Magnifier(QPainter& p, bool plus)
{
    p.setPen(Ink(1.2));
    p.setBrush(kLightBlue.lighter(120));
    p.drawEllipse(QPointF(8, 8), 5.5, 5.5);
    p.setPen(QPen(kInk, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12.2, 12.2), QPointF(17, 17));
    p.setPen(Ink(1.4));
    p.drawLine(QPointF(5.5, 8), QPointF(10.5, 8));
    // The level stroke is drawn for both pictures; the upright one alone tells zooming in from
    // zooming out.
    if (plus) p.drawLine(QPointF(8, 5.5), QPointF(8, 10.5));
}

void Bars(QPainter& p, const QList<QRectF>& bars, const QColor& fill)
{
    p.setPen(Ink(1.0));
    p.setBrush(fill);
    for (const QRectF& bar : bars)
        p.drawRect(bar);
}

void Guide(QPainter& p, QPointF from, QPointF to)
{
    p.setPen(QPen(kRed, 1.2, Qt::DashLine));
    p.drawLine(from, to);
}

void Stack(QPainter& p, bool frontOnTop, bool whole)
{
    // Two overlapping squares; the moved one drawn highlighted.
    const QRectF back(3, 3, 10, 10);
    const QRectF front(7, 7, 10, 10);
    const QColor moved = kBlue;
    const QColor other = QColor(200, 200, 200);
    p.setPen(Ink(1.0));
    // The blue square stands for the moved element: drawn last it covers the grey one, drawn first
    // it is covered. Swapping the two draws within a branch would reverse what the picture says.
    if (frontOnTop) {
        p.setBrush(other);
        p.drawRect(back);
        p.setBrush(moved);
        p.drawRect(front);
    } else {
        p.setBrush(moved);
        p.drawRect(back);
        p.setBrush(other);
        p.drawRect(front);
    }
    // Moving by a single step is told from moving all the way by a dotted outline round the grey
    // square, which also shows the edge hidden under the blue one.
    if (!whole) {
        p.setPen(QPen(kInk, 1.0, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(frontOnTop ? back : front);
    }
}

void Arrow(QPainter& p, QPointF from, QPointF to)
{
    p.setPen(Ink(1.4));
    p.drawLine(from, to);
    // The head is built from the unit vector along the shaft and the one across it, 4 long and 5
    // wide. From (9, 10) to (17, 10) its base corners are (13, 12.5) and (13, 7.5). The two ends
    // must differ, since the difference is divided by its length.
    const QPointF d = to - from;
    const qreal len = std::hypot(d.x(), d.y());
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    p.setBrush(kInk);
    p.drawPolygon(QPolygonF({to, to - u * 4 + n * 2.5, to - u * 4 - n * 2.5}));
}

void Turn(QPainter& p, bool left)
{
    // Three quarters of a circle with the arrow head where the turn ends.
    const QPointF centre(10, 10);
    const qreal r = 6;
    // Angles are in degrees and run counterclockwise, as drawArc counts them. A left turn starts
    // at the lower right, passes over the top and ends at -45 + 270 = 225 degrees, the lower left;
    // a right turn is its mirror image. drawArc wants sixteenths of a degree, hence the factor 16.
    const qreal start = left ? -45 : 225;
    const qreal span = left ? 270 : -270;
    p.setPen(Ink(1.5));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), int(start * 16), int(span * 16));
    const qreal end = qDegreesToRadians(start + span);
    // The sine is subtracted because y grows downwards on the picture. For a left turn the end at
    // 225 degrees gives a tip near (5.8, 14.2).
    const QPointF tip = centre + QPointF(r * std::cos(end), -r * std::sin(end));
    const qreal turn = left ? 1 : -1;
    // This is the direction of travel at the end of the arc, reversed for a clockwise turn, so the
    // head points onward: down and right for a left turn, down and left for a right one.
    const QPointF along = QPointF(-std::sin(end), -std::cos(end)) * turn;
    const QPointF across(-along.y(), along.x());
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPolygon(
        QPolygonF({tip + along * 3, tip - along * 1.5 + across * 3, tip - along * 1.5 - across * 3}));
}

void Padlock(QPainter& p, bool closed)
{
    p.setPen(Ink(1.6));
    p.setBrush(Qt::NoBrush);
    QPainterPath shackle(QPointF(6.5, 10));
    shackle.lineTo(6.5, 6.5);
    // The arc goes from the left leg over the top to (13.5, 6.5), where the right leg begins.
    shackle.arcTo(QRectF(6.5, 3, 7, 7), 180, -180);
    shackle.lineTo(13.5, closed ? 10 : 7.5);
    // Opened, the whole shackle moves right and up, so its left leg ends at y = 8.5, clear of the
    // body's top at 10.
    if (!closed) shackle.translate(3, -1.5);
    p.drawPath(shackle);
    // The body comes after the shackle so that it covers the lower ends of the legs.
    p.setPen(Ink(1.0));
    p.setBrush(kYellow);
    p.drawRoundedRect(QRectF(4.5, 10, 11, 8), 1.5, 1.5);
}

// The tools that make elements show one of their kind, made the way the
// tool makes it on a card the size of the picture and drawn by the element.
struct ElementLook {
    CRect box; // in the 20 x 20 box; the figure may use only part of it
    QColor fill;
    int lineWidth = 1;
};

const CRect kWide(2, 4, 17, 15);
const CRect kSquare(2, 2, 17, 17);
const CRect kLarge(1, 1, 18, 18);
// The tail hangs below the box by half its height.
const CRect kCallout(2, 2, 17, 12);

// Gives the box, fill and line width for kinds that are pictured by their own element. A kind
// without a look yields nothing, which sends DrawCommand on to its hand-drawn pictures.
std::optional<ElementLook> LookOf(ElementKind kind)
{
    switch (kind) {
    case KIND_RECT:
    case KIND_ELLIPSE:
    case KIND_ROUNDRECT:
        return ElementLook{kWide, kLightBlue};
    case KIND_DIAMOND:
    case KIND_TRIANGLE:
    case KIND_FREEHAND_SHAPE:
        return ElementLook{kSquare, kLightBlue};
    case KIND_LINE:
    case KIND_FREEHAND_LINE:
        // A line is all stroke: one unit reads too faint at this size.
        return ElementLook{kSquare, kInk, 2};
    case KIND_TEXT:
        return ElementLook{CRect(0, 0, 20, 19), kInk};
    case KIND_CALLOUT_LEFT:
    case KIND_CALLOUT_RIGHT:
        return ElementLook{kCallout, Qt::white};
    case KIND_HEART:
        return ElementLook{CRect(2, 3, 17, 17), kRed};
    case KIND_SMILEY:
        return ElementLook{kSquare, kYellow};
    case KIND_STAR:
        return ElementLook{kLarge, kYellow};
    // The box is 24 wide on purpose and runs past the picture's edge at 20; its left half spans 4
    // to 16, which is where the crescent shows.
    case KIND_MOON:
        // The crescent fills the left half of its box.
        return ElementLook{CRect(4, 2, 28, 17), kYellow};
    case KIND_SUN:
        // The rays reach out to 1.65 times the disc's radius.
        return ElementLook{CRect(4, 4, 15, 15), kYellow};
    case KIND_BURST:
        return ElementLook{kLarge, kOrange};
    case KIND_ARROW:
        return ElementLook{CRect(2, 3, 17, 16), kGreen};
    default:
        return std::nullopt;
    }
}

// The stroke of a freehand picture: a wave for a line, an uneven loop for a shape.
std::vector<CPoint> FreehandStroke(ElementKind kind, const CRect& box)
{
    // Samples 25 points, both ends included. In the box from 2 to 17 the wave's point 6 has t =
    // 0.25, which gives (5.75, 4.25) and rounds to (6, 4).
    const QPointF centre = QRectF(box.left, box.top, box.Width(), box.Height()).center();
    const qreal half = box.Width() / 2.0;
    std::vector<CPoint> points;
    constexpr int kSteps = 24;
    for (int i = 0; i <= kSteps; ++i) {
        const qreal t = qreal(i) / kSteps;
        QPointF at;
        if (kind == KIND_FREEHAND_LINE) {
            at = QPointF(box.left + t * box.Width(), centre.y() - 0.7 * half * std::sin(t * 2 * M_PI));
        } else {
            const qreal angle = t * 2 * M_PI;
            // The three factors add up to at most 1, so the loop never leaves the circle that fits
            // the box's width. The last step comes round to the starting angle.
            const qreal radius = half * (0.84 + 0.1 * std::sin(2 * angle) + 0.06 * std::cos(3 * angle));
            at = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        }
        points.push_back({qRound(at.x()), qRound(at.y())});
    }
    return points;
}

std::unique_ptr<CCardElement> MakeElement(ElementKind kind, const CRect& box)
{
    // A kind missing from the table, or one listed without a maker, has no element to draw, and
    // the null result makes DrawElementPicture report false.
    const ElementKindEntry* entry = CElementKindTable::Find(kind);
    if (!entry || !entry->make) return nullptr;
    // Card coordinates start at the canvas margin.
    const CPoint origin(CCardDoc::CANVAS_MARGIN, CCardDoc::CANVAS_MARGIN);
    std::unique_ptr<CCardElement> element = entry->make(box.TopLeft() + origin, box.BottomRight() + origin);
    // A freehand element takes its figure from added points and not just from the two corners, so
    // it is fed a sample stroke, moved by the same origin as the box.
    if (dynamic_cast<CFreehandElement*>(element.get())) {
        for (const CPoint& point : FreehandStroke(kind, box)) {
            const CPoint onCard = point + origin;
            element->AddPoint(&onCard);
        }
    }
    return element;
}

// Overwrites colours, fill, line width and shadow after the element is made, so the picture does
// not depend on what the maker chose. The text fields are touched only for kinds with the text
// trait, as the font is dereferenced here.
void ApplyLook(CCardElement& element, const ElementLook& look)
{
    element.m_lineColor = kInk.rgba();
    element.m_fillColor1 = look.fill.rgba();
    element.m_nFillStyle = FILL_SOLID;
    element.m_bNoFill = 0;
    element.m_nLineWidth = look.lineWidth;
    element.m_bShadow = 0;
    if (CElementKindTable::Has(element.m_nKind, TRAIT_TEXT)) {
        element.m_strText = QStringLiteral("A");
        element.m_textColor = kInk.rgba();
        element.m_nHAlign = 1;
        element.m_nVAlign = 1;
        element.m_font->lfHeight = 15;
        element.m_font->lfWeight = 700;
        element.m_font->lfFaceName = QStringLiteral("DejaVu Serif");
    }
}

// Draws the element picture of kind; false when the kind has none.
bool DrawElementPicture(QPainter& p, ElementKind kind)
{
    // Both early returns come before the painter is changed, so after false the caller can still
    // draw by hand in the plain 20 unit box.
    const std::optional<ElementLook> look = LookOf(kind);
    if (!look) return false;
    const std::unique_ptr<CCardElement> element = MakeElement(kind, look->box);
    if (!element) return false;
    ApplyLook(*element, *look);
    // Half a pixel more puts outlines of one unit on whole pixels; text keeps
    // its glyphs' own pixel grid.
    const qreal shift = (kind == KIND_TEXT ? 0.0 : 0.5) - CCardDoc::CANVAS_MARGIN;
    // Takes back the margin that MakeElement added: a box edge at 2 lands at 2.5, or at 2 for
    // text. The shift is not undone, so the painter must not be used for another picture
    // afterwards.
    p.translate(shift, shift);
    Gdiplus::Graphics g(&p);
    // A text size in points comes out that many pixels high.
    g.SetDpi(72, 72);
    element->DrawDefault(&g);
    return true;
}

// Expects a painter already scaled to the 20 unit box. Element pictures are tried first, and a
// command that has one never reaches the switch. An id known to neither draws nothing and leaves
// the cell transparent.
void DrawCommand(QPainter& p, int id)
{
    if (DrawElementPicture(p, CCardDocCommands::ToolKind(id))) return;
    switch (id) {
    case ID_FILE_NEW:
        Page(p);
        p.setPen(Qt::NoPen);
        p.setBrush(kYellow);
        p.drawPath(Star(QPointF(14.5, 14.5), 4.5, 2, 5));
        break;
    case ID_FILE_OPEN:
        Shape(p, Polygon({{2, 5}, {7, 5}, {9, 7}, {16, 7}, {16, 16}, {2, 16}}), kYellow.darker(110));
        Shape(p, Polygon({{4, 10}, {19, 10}, {16, 16}, {2, 16}}), kYellow);
        break;
    case ID_FILE_SAVE:
        // Outlines of width 1 lie on half coordinates here and in the pictures below. In a cell of
        // 20 pixels the edge at 2.5 then covers exactly the pixels from 2 to 3 and is not smeared
        // over two.
        p.setPen(Ink(1.0));
        p.setBrush(kBlue);
        p.drawRoundedRect(QRectF(2.5, 2.5, 15, 15), 1.5, 1.5);
        p.setBrush(kPaper);
        p.drawRect(QRectF(5.5, 2.5, 9, 6));
        p.setBrush(QColor(220, 225, 235));
        p.drawRect(QRectF(5.5, 11.5, 9, 6));
        break;
    case ID_EDIT_CUT:
        p.setPen(Ink(1.3));
        p.drawLine(QPointF(6, 2), QPointF(12.5, 13));
        p.drawLine(QPointF(14, 2), QPointF(7.5, 13));
        // The handles follow the blades so that their discs cover the lower ends of the strokes.
        p.setBrush(kRed);
        p.drawEllipse(QPointF(6, 15), 2.7, 2.7);
        p.drawEllipse(QPointF(14, 15), 2.7, 2.7);
        break;
    case ID_EDIT_COPY:
        p.setPen(Ink(1.0));
        p.setBrush(kPaper);
        p.drawRect(QRectF(2.5, 2.5, 9, 11));
        p.setBrush(kLightBlue.lighter(125));
        p.drawRect(QRectF(8.5, 6.5, 9, 11));
        break;
    case ID_EDIT_PASTE:
        p.setPen(Ink(1.0));
        p.setBrush(QColor(190, 140, 80));
        p.drawRoundedRect(QRectF(3, 3.5, 12, 14.5), 1.5, 1.5);
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(6.5, 2, 5, 3));
        p.setBrush(kPaper);
        p.drawRect(QRectF(9.5, 8.5, 8, 10));
        break;
    case ID_EDIT_UNDO:
    case ID_EDIT_REDO: {
        const bool undo = id == ID_EDIT_UNDO;
        // Redo is undo mirrored about the middle, each x becoming 20 - x: the start at 5 becomes
        // 15 and the arrow tip at 2 becomes 18. A change to one side needs its mirror on the
        // other.
        QPainterPath path(undo ? QPointF(5, 8) : QPointF(15, 8));
        path.cubicTo(undo ? QPointF(12, 3) : QPointF(8, 3), undo ? QPointF(20, 8) : QPointF(0, 8),
                     undo ? QPointF(13, 16) : QPointF(7, 16));
        p.setPen(QPen(kBlue.darker(120), 2.0, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue.darker(120));
        p.drawPolygon(undo ? QPolygonF({QPointF(2, 9.5), QPointF(8.5, 4), QPointF(8, 11)})
                           : QPolygonF({QPointF(18, 9.5), QPointF(11.5, 4), QPointF(12, 11)}));
        break;
    }
    case ID_FILE_PRINT:
        p.setPen(Ink(1.0));
        p.setBrush(kPaper);
        p.drawRect(QRectF(5.5, 2.5, 9, 6));
        p.setBrush(QColor(170, 175, 185));
        p.drawRoundedRect(QRectF(2.5, 7.5, 15, 7), 1.5, 1.5);
        p.setBrush(kPaper);
        p.drawRect(QRectF(5.5, 12.5, 9, 5));
        p.setBrush(kGreen);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(15, 10), 1, 1);
        break;
    case ID_TOOLS_SPELLING:
        Letter(p, QStringLiteral("abc"), true, false, false, QRectF(0, 0, 20, 11), 9);
        p.setPen(QPen(kGreen, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(6, 14), QPointF(9, 17.5), QPointF(16, 10)}));
        break;
    case ID_TOOL_SELECT:
        Shape(p, Polygon({{5, 2}, {5, 16}, {8.5, 12.5}, {11, 18}, {13, 17}, {10.5, 11.5}, {15, 11.5}}),
              Qt::white);
        break;
    case ID_INSERT_PICTURE:
        p.setPen(Ink(1.0));
        p.setBrush(QColor(200, 230, 250));
        p.drawRect(QRectF(2.5, 3.5, 15, 13));
        p.setPen(Qt::NoPen);
        p.setBrush(kGreen);
        p.drawPolygon(
            QPolygonF({QPointF(3, 16), QPointF(8, 9), QPointF(11, 13), QPointF(13, 11), QPointF(17, 16)}));
        p.setBrush(kYellow);
        p.drawEllipse(QPointF(13.5, 7), 2, 2);
        break;
    case ID_BRING_TO_FRONT:
        Stack(p, true, true);
        break;
    case ID_BRING_FORWARD:
        Stack(p, true, false);
        break;
    case ID_SEND_BACKWARD:
        Stack(p, false, false);
        break;
    case ID_SEND_TO_BACK:
        Stack(p, false, true);
        break;
    case ID_ALIGN_LEFT:
        Guide(p, {3, 2}, {3, 18});
        Bars(p, {QRectF(3.5, 4.5, 12, 4), QRectF(3.5, 11.5, 8, 4)}, kLightBlue);
        break;
    case ID_ALIGN_CENTER_HORZ:
        Guide(p, {10, 2}, {10, 18});
        // Both bars share the guide's middle: 3.5 + 13 / 2 and 5.5 + 9 / 2 are each 10. Resizing a
        // bar means moving its start as well.
        Bars(p, {QRectF(3.5, 4.5, 13, 4), QRectF(5.5, 11.5, 9, 4)}, kLightBlue);
        break;
    case ID_ALIGN_RIGHT:
        Guide(p, {17, 2}, {17, 18});
        Bars(p, {QRectF(4.5, 4.5, 12, 4), QRectF(8.5, 11.5, 8, 4)}, kLightBlue);
        break;
    case ID_ALIGN_TOP:
        Guide(p, {2, 3}, {18, 3});
        Bars(p, {QRectF(4.5, 3.5, 4, 12), QRectF(11.5, 3.5, 4, 8)}, kLightBlue);
        break;
    case ID_ALIGN_CENTER_VERT:
        Guide(p, {2, 10}, {18, 10});
        Bars(p, {QRectF(4.5, 3.5, 4, 13), QRectF(11.5, 5.5, 4, 9)}, kLightBlue);
        break;
    case ID_ALIGN_BOTTOM:
        Guide(p, {2, 17}, {18, 17});
        Bars(p, {QRectF(4.5, 4.5, 4, 12), QRectF(11.5, 8.5, 4, 8)}, kLightBlue);
        break;
    case ID_SAME_WIDTH:
        Bars(p, {QRectF(3.5, 3.5, 13, 4), QRectF(3.5, 12.5, 13, 4)}, kLightBlue);
        // Two arrows that overlap in the middle make one with a head at either end.
        Arrow(p, {9, 10}, {17, 10});
        Arrow(p, {11, 10}, {3, 10});
        break;
    case ID_SAME_HEIGHT:
        Bars(p, {QRectF(3.5, 3.5, 4, 13), QRectF(12.5, 3.5, 4, 13)}, kLightBlue);
        Arrow(p, {10, 9}, {10, 17});
        Arrow(p, {10, 11}, {10, 3});
        break;
    case ID_SAME_SIZE:
        Bars(p, {QRectF(2.5, 2.5, 7, 7), QRectF(10.5, 10.5, 7, 7)}, kLightBlue);
        Arrow(p, {8, 12}, {3, 17});
        Arrow(p, {12, 8}, {17, 3});
        break;
    case ID_CENTER_ON_PANEL_HORZ:
    case ID_CENTER_ON_PANEL_VERT:
    case ID_CENTER_ON_PANEL:
        p.setPen(Ink(1.0));
        p.setBrush(kPaper);
        p.drawRect(QRectF(2.5, 2.5, 15, 15));
        // Each test leaves out the guide of the opposite command, so the command for both
        // directions gets the two lines. The pink square comes last to cover their crossing.
        if (id != ID_CENTER_ON_PANEL_VERT) Guide(p, {10, 3}, {10, 17});
        if (id != ID_CENTER_ON_PANEL_HORZ) Guide(p, {3, 10}, {17, 10});
        p.setPen(Ink(1.0));
        p.setBrush(kPink);
        p.drawRect(QRectF(7, 7, 6, 6));
        break;
    case ID_ROTATE_LEFT:
        Turn(p, true);
        break;
    case ID_ROTATE_RIGHT:
        Turn(p, false);
        break;
    case ID_LOCK_SELECTION:
        Padlock(p, true);
        break;
    case ID_UNLOCK_SELECTION:
        Padlock(p, false);
        break;
    case ID_TEXT_BOLD:
        Letter(p, QStringLiteral("B"), true, false, false);
        break;
    case ID_TEXT_ITALIC:
        Letter(p, QStringLiteral("I"), false, true, false);
        break;
    case ID_TEXT_UNDERLINE:
        Letter(p, QStringLiteral("U"), false, false, true);
        break;
    case ID_ZOOM_IN:
        Magnifier(p, true);
        break;
    case ID_ZOOM_OUT:
        Magnifier(p, false);
        break;
    case ID_VIEW_GRID:
        p.setPen(QPen(kInk, 1.0));
        for (int i = 0; i < 4; ++i) {
            // The lines fall at 3.5, 8, 12.5 and 17, the same for both directions.
            const qreal at = 3.5 + i * 4.5;
            p.drawLine(QPointF(at, 3), QPointF(at, 17));
            p.drawLine(QPointF(3, at), QPointF(17, at));
        }
        break;
    case ID_INSERT_GALLERY_PICTURE:
        p.setPen(Ink(1.0));
        p.setBrush(kPaper);
        p.drawRect(QRectF(5.5, 2.5, 12, 10));
        p.setBrush(QColor(200, 230, 250));
        p.drawRect(QRectF(2.5, 7.5, 12, 10));
        p.setPen(Qt::NoPen);
        p.setBrush(kRed);
        // The heart is halved and moved onto the front picture; save and restore keep that change
        // from reaching anything drawn later.
        p.save();
        p.translate(3.5, 8.5);
        p.scale(0.5, 0.5);
        p.drawPath(Heart());
        p.restore();
        break;
    case ID_CARD_LAYOUT:
        p.setPen(Ink(1.0));
        p.setBrush(kPaper);
        p.drawPath(Polygon({{3, 4}, {10, 2}, {10, 17}, {3, 18}}));
        p.setBrush(kPink.lighter(130));
        p.drawPath(Polygon({{10, 2}, {17, 4}, {17, 18}, {10, 17}}));
        break;
    default:
        break;
    }
}

} // namespace

QImage CToolbarPictures::Strip(const QList<int>& buttons)
{
    // An id of 0 takes no cell, here or in the loop below, and the two must agree or cells would
    // run past the strip or stay empty. For the ids 5, 0, 9 the strip is two cells wide and 9
    // stands in the second.
    const auto cells = std::count_if(buttons.begin(), buttons.end(), [](int id) { return id != 0; });
    QImage strip(int(cells) * CELL, CELL, QImage::Format_RGB32);
    // Whatever a picture leaves transparent keeps this colour, which marks the background when the
    // strip is later cut into icons.
    strip.fill(KEY_COLOR);
    QPainter painter(&strip);
    int index = 0;
    for (const int id : buttons) {
        if (id == 0) continue;
        DrawPicture(painter, id, QRect(index * CELL, 0, CELL, CELL));
        ++index;
    }
    return strip;
}

void CToolbarPictures::DrawPicture(QPainter& painter, int id, const QRect& cell)
{
    // The pictures are drawn onto the key colour without smoothing at their
    // edges into it, so that no pixel is left a blend of the key colour.
    QImage picture(cell.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        // The inner block ends this painter before the image is converted and read below.
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // Maps the 20 unit box onto the cell, whatever its size, so the drawing code never needs
        // to know it.
        p.scale(cell.width() / 20.0, cell.height() / 20.0);
        DrawCommand(p, id);
    }
    // Half-covered edge pixels become opaque over a neutral grey, then the
    // picture goes onto the strip.
    QImage opaque = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < opaque.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(opaque.scanLine(y));
        for (int x = 0; x < opaque.width(); ++x) {
            // The conversion above gave plain, not premultiplied, colours, which the blend needs.
            // Alpha below 64 is dropped to fully transparent; from 64 to 254 it is mixed with grey
            // 236 and made opaque. An ink red of 52 at alpha 128 becomes (52 * 128 + 236 * 127) /
            // 255 = 143.
            const int a = qAlpha(row[x]);
            if (a < 64) {
                row[x] = 0;
            } else if (a < 255) {
                const auto blend = [a](int c) { return (c * a + 236 * (255 - a)) / 255; };
                row[x] = qRgb(blend(qRed(row[x])), blend(qGreen(row[x])), blend(qBlue(row[x])));
            }
            // A drawn pixel that happens to match the key colour would be taken for background, so
            // it gets another colour.
            if (row[x] == KEY_COLOR) row[x] = qRgb(193, 192, 192);
        }
    }
    // Transparent pixels leave the painter's background alone, so on a strip the key colour stays
    // visible there.
    painter.drawImage(cell.topLeft(), opaque);
}

QIcon CToolbarPictures::ProgramIcon()
{
    // A folded card: its front and, opened out, the inside.
    QIcon icon;
    // Each size is drawn afresh from a 48 unit box instead of being scaled from one bitmap; at 24
    // pixels the scale is 0.5.
    for (const int size : {16, 24, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / 48.0, size / 48.0);
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(kPaper);
        p.drawPolygon(QPolygonF({QPointF(6, 8), QPointF(24, 4), QPointF(24, 44), QPointF(6, 42)}));
        p.setBrush(kPink);
        p.drawPolygon(QPolygonF({QPointF(24, 4), QPointF(42, 8), QPointF(42, 42), QPointF(24, 44)}));
        p.setPen(Qt::NoPen);
        p.setBrush(kRed);
        p.translate(27, 17);
        p.scale(0.6, 0.6);
        p.drawPath(Heart());
        icon.addPixmap(pixmap);
    }
    return icon;
}

// Gives a null icon for a null name and for one the current theme lacks; the icon engine takes
// that as the sign to look elsewhere.
QIcon CToolbarPictures::ThemeIcon(const char* name)
{
    if (name == nullptr) return {};
    const QString themeName = QString::fromLatin1(name);
    return QIcon::hasThemeIcon(themeName) ? QIcon::fromTheme(themeName) : QIcon();
}

namespace {

// Resolves its picture the first time it is painted or asked for pixels.
class CommandIconEngine final : public QIconEngine {
public:
    // Only the pointer to the name is kept, so the text must outlive the engine and its clones, as
    // a string literal does.
    CommandIconEngine(int id, const char* themeName) : m_id(id), m_themeName(themeName) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Resolved().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Resolved().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Resolved().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Resolved().availableSizes(mode, state);
    }
    // Answers without resolving, so merely asking whether the icon is empty loads and draws
    // nothing.
    bool isNull() override { return false; }
    // The copy carries over a picture already resolved; otherwise it resolves its own later. The
    // caller owns it.
    QIconEngine* clone() const override { return new CommandIconEngine(*this); }
    QString key() const override { return QStringLiteral("PlaitworkCommandIcon"); }

private:
    // Every query goes through here. The theme's icon wins, then the cell from the shipped strip,
    // then a freshly drawn one.
    const QIcon& Resolved()
    {
        if (m_resolved) return m_icon;
        // A flag of its own, and not a test of the icon, marks the work as done, so a search that
        // ended in a null icon is not repeated at each paint.
        m_resolved = true;
        m_icon = CToolbarPictures::ThemeIcon(m_themeName);
        if (m_icon.isNull()) {
            QImage cell = CToolbarPictures::ShippedPicture(m_id);
            // A strip of one id is a single cell, the same shape that ShippedPicture returns, so
            // cell 0 is right for both.
            if (cell.isNull()) cell = CToolbarPictures::Strip({m_id});
            m_icon = CFrameToolBar::CellIcon(cell, 0, CToolbarPictures::KEY_COLOR);
        }
        return m_icon;
    }

    int m_id;
    const char* m_themeName;
    bool m_resolved = false;
    QIcon m_icon;
};

} // namespace

namespace {

// The key under which ReadShippedStrip stores the id list in the image and ShippedPicture finds it
// again.
const QString kIdsText = QStringLiteral("ids");
// The comment of the shipped strip's header that lists its commands.
const QByteArray kIdsComment = QByteArrayLiteral("# ids ");
// Larger than any strip of the program's commands.
constexpr int kMostCells = 4096;

// Spelled out instead of using isspace, whose answer can depend on the locale and which must not
// be given negative char values.
bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

} // namespace

// The ids must not contain 0: Strip would leave it out while the header still lists it, and
// ShippedPicture refuses a strip whose width does not match its list.
QByteArray CToolbarPictures::ShippedStripFile(const QList<int>& ids)
{
    const QImage strip = Strip(ids);
    QStringList texts;
    for (const int id : ids)
        texts << QString::number(id);
    // For the ids 5 and 9 the header begins with P6 and the line "# ids 5,9", followed by the size
    // and 255. Exactly one line break may follow 255, as the pixels start right after it.
    QByteArray file = "P6\n" + kIdsComment + texts.join(QLatin1Char(',')).toLatin1() + '\n' +
                      QByteArray::number(strip.width()) + ' ' + QByteArray::number(strip.height()) +
                      "\n255\n";
    // Written colour by colour, because a 32-bit pixel in memory has a fourth byte and an order
    // that depends on the machine.
    for (int y = 0; y < strip.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(strip.constScanLine(y));
        for (int x = 0; x < strip.width(); ++x)
            file.append(char(qRed(row[x]))).append(char(qGreen(row[x]))).append(char(qBlue(row[x])));
    }
    return file;
}

QImage CToolbarPictures::ReadShippedStrip(const QByteArray& bytes)
{
    // "P6", its width, height and 255 apart by white space, comments from
    // '#' to the line's end between them, one white-space byte, the rows.
    qsizetype at = 0;
    QString ids;
    // Returns the next word of the header after skipping white space and comments, and notes the
    // id list on the way. At the end of the bytes it returns an empty word, which fails the checks
    // below.
    const auto field = [&]() -> QByteArray {
        for (;;) {
            while (at < bytes.size() && IsSpace(bytes[at]))
                ++at;
            if (at >= bytes.size() || bytes[at] != '#') break;
            qsizetype end = bytes.indexOf('\n', at);
            if (end < 0) end = bytes.size();
            const QByteArray comment = bytes.mid(at, end - at);
            if (comment.startsWith(kIdsComment)) ids = QString::fromLatin1(comment.mid(kIdsComment.size()));
            // Stops on the line break itself, which the white-space loop swallows in the next
            // round.
            at = end;
        }
        const qsizetype from = at;
        while (at < bytes.size() && !IsSpace(bytes[at]))
            ++at;
        return bytes.mid(from, at - from);
    };
    if (field() != "P6") return {};
    bool widthOk = false, heightOk = false, levelsOk = false;
    const int width = field().toInt(&widthOk);
    const int height = field().toInt(&heightOk);
    const int levels = field().toInt(&levelsOk);
    // The width is bounded before the image is allocated, so a damaged header cannot ask for a
    // huge one.
    if (!widthOk || !heightOk || !levelsOk || levels != 255 || width < 1 || height != CELL ||
        width > kMostCells * CELL)
        return {};
    // The last field stopped on the white space after 255, and just that one byte is skipped,
    // since a pixel byte may itself have the value of a blank. If the data ended there, the
    // remaining size becomes -1 and the next test refuses it.
    ++at;
    // The size must match exactly, so both a cut-off file and one with extra bytes are refused.
    // The wide type keeps the product from overflowing an int.
    if (bytes.size() - at != qsizetype(width) * height * 3) return {};
    QImage strip(width, height, QImage::Format_RGB32);
    const auto* in = reinterpret_cast<const uchar*>(bytes.constData()) + at;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(strip.scanLine(y));
        for (int x = 0; x < width; ++x, in += 3)
            row[x] = qRgb(in[0], in[1], in[2]);
    }
    strip.setText(kIdsText, ids);
    return strip;
}

const QImage& CToolbarPictures::ShippedStrip()
{
    // Read here rather than by the toolkit's image reader, which loads every
    // image-format plugin to ask whether it reads the file.
    static const QImage strip = [] {
        // The static is filled on the first call, which needs the application object for its
        // directory. A missing or refused file is remembered as a null image and not tried again.
        QFile file(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(SHIPPED_STRIP));
        // Allows the pixels of the largest strip plus 65536 bytes for the header, checked before
        // the file is read into memory.
        if (!file.open(QIODevice::ReadOnly) || file.size() > qint64(kMostCells) * CELL * CELL * 3 + 65536)
            return QImage();
        return ReadShippedStrip(file.readAll());
    }();
    return strip;
}

QImage CToolbarPictures::ShippedPicture(int id)
{
    // Maps each id to its cell number, built once. With the list "5,9" the id 9 maps to cell 1,
    // whose picture starts at x = CELL. Of an id listed twice, the later cell counts.
    static const QHash<int, int> cells = [] {
        QHash<int, int> index;
        const QImage& strip = ShippedStrip();
        const QStringList ids = strip.text(kIdsText).split(QLatin1Char(','), Qt::SkipEmptyParts);
        // A strip whose cells do not match its list serves nothing.
        if (strip.width() != ids.size() * CELL) return index;
        for (int i = 0; i < ids.size(); ++i)
            index.insert(ids[i].toInt(), i);
        return index;
    }();
    const auto cell = cells.constFind(id);
    // The null image tells the icon engine to draw the picture itself.
    if (cell == cells.constEnd()) return {};
    return ShippedStrip().copy(*cell * CELL, 0, CELL, CELL);
}

// The returned icon owns the engine. No picture is looked up yet, so making icons for many
// commands stays cheap.
QIcon CToolbarPictures::CommandIcon(int id, const char* themeName)
{
    return QIcon(new CommandIconEngine(id, themeName));
}
