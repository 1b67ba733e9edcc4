/*
 * Breaks a string into lines, cuts and elides them to fit a rectangle, then measures or draws the
 * result. The constructor does all the layout: BreakLines fills the lines and their start
 * positions, and Trim then shortens both lists. Bounds and Draw only read that state, placing each
 * line with AlignedStart and LineOffset in coordinates along and across the lines, which
 * LayoutToWorld turns into world coordinates for horizontal and vertical text alike.
 */
#include "platform/graphics/StringLayout.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPaintDevice>
#include <QtGui/QPainter>
#include <QtGui/QTextLayout>

#include <algorithm>
#include <cmath>

namespace Gdiplus {

namespace {

// A finite width for lines without a limit, since QTextLine needs a number.
constexpr double kUnbounded = 1e7;

QString WithLineSeparators(QString text)
{
    // The pair goes first; otherwise "\r\n" would become two separators and add an empty line.
    // Replacing it shortens the text, so line starts count in the prepared text, not in the
    // caller's.
    text.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    text.replace(QLatin1Char('\r'), QChar::LineSeparator);
    return text;
}

QString WithoutTrailingSpace(QString line)
{
    while (!line.isEmpty() && (line.back().isSpace() || line.back() == QChar::LineSeparator))
        line.chop(1);
    return line;
}

// With no room the position itself is the anchor. An extent of 40 starts at 0, 30 or 60 in a room
// of 100, and at 0, -20 or -40 in a room of 0; text longer than its room can start below 0.
double AlignedStart(StringAlignment align, double room, double extent)
{
    switch (align) {
    case StringAlignmentNear:
        return 0;
    case StringAlignmentCenter:
        return room > 0 ? (room - extent) / 2 : -extent / 2;
    case StringAlignmentFar:
        return room > 0 ? room - extent : -extent;
    }
    return 0;
}

} // namespace

StringLayout::StringLayout(const QString& text, const QFont& font, const QPaintDevice* device,
                           const RectF& layout, const StringFormat& format)
    : m_font(font), m_device(device), m_layout(layout), m_format(format),
      m_vertical(format.GetFormatFlags() & StringFormatFlagsDirectionVertical)
{
    // Vertical text swaps the roles of width and height. A negative extent becomes 0 and so counts
    // as unbounded.
    m_lineLength = std::max(0.0, double(m_vertical ? layout.Height : layout.Width));
    m_blockExtent = std::max(0.0, double(m_vertical ? layout.Width : layout.Height));
    m_lineSpacing = QFontMetricsF(m_font, const_cast<QPaintDevice*>(device)).lineSpacing();
    const QString prepared = WithLineSeparators(text);
    BreakLines(prepared);
    Trim(prepared);
}

// Defined here, where QTextLayout is a complete type, as the unique_ptr members need in order to
// delete it.
StringLayout::~StringLayout() = default;

void StringLayout::BreakLines(const QString& text)
{
    // An unbounded line must not wrap: a wrapping width of 0 would break the text at every chance.
    const bool wrap = m_lineLength > 0 && !(m_format.GetFormatFlags() & StringFormatFlagsNoWrap);
    m_text = std::make_unique<QTextLayout>(text, m_font, const_cast<QPaintDevice*>(m_device));
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    m_text->setTextOption(option);
    m_text->beginLayout();
    for (QTextLine line = m_text->createLine(); line.isValid(); line = m_text->createLine()) {
        line.setLineWidth(wrap ? m_lineLength : kUnbounded);
        line.setPosition(QPointF(0, 0));
        m_lineStarts.append(line.textStart());
        m_lines.append(WithoutTrailingSpace(text.mid(line.textStart(), line.textLength())));
    }
    m_text->endLayout();
}

// When the block runs over the rectangle, the lines that show stay (at
// least one): those partly visible too, or only whole ones with the line
// limit flag. The last of them takes the rest of the text, trimmed as asked.
void StringLayout::Trim(const QString& text)
{
    const StringTrimming trimming = m_format.GetTrimming();
    if (m_blockExtent <= 0 || trimming == StringTrimmingNone) return;
    // Every line fits when the block holds more of them than there are (a
    // line spacing of 0 gives infinitely many); the count is then an int.
    const double lines = std::max(m_blockExtent / m_lineSpacing, 0.0);
    if (!(lines < double(m_lines.size()))) return;
    const bool wholeOnly = m_format.GetFormatFlags() & StringFormatFlagsLineLimit;
    // With a block of 45 and a spacing of 20, 2.25 lines fit: 2 whole ones, or 3 with the partly
    // visible one. The 1e-6 keeps rounding noise around a whole number from losing or adding a
    // line.
    const int fit = std::max(1, int(wholeOnly ? std::floor(lines + 1e-6) : std::ceil(lines - 1e-6)));
    if (m_lines.size() <= fit) return;
    const int last = fit - 1;
    // Takes everything from the last visible line to the end of the text, with breaks as spaces,
    // so that the elision works on one long line.
    const QString rest =
        WithoutTrailingSpace(text.mid(m_lineStarts[last]).replace(QChar::LineSeparator, u' '));
    m_lines.resize(fit);
    m_lineStarts.resize(fit);
    Qt::TextElideMode mode = Qt::ElideNone;
    if (trimming == StringTrimmingEllipsisCharacter || trimming == StringTrimmingEllipsisWord)
        mode = Qt::ElideRight;
    if (trimming == StringTrimmingEllipsisPath) mode = Qt::ElideMiddle;
    // Trimming without an ellipsis ends here: the surplus lines are gone and the last one keeps
    // its text as broken.
    if (mode == Qt::ElideNone) return;
    const QFontMetricsF metrics(m_font, const_cast<QPaintDevice*>(m_device));
    const double room = m_lineLength > 0 ? m_lineLength : kUnbounded;
    m_lines[last] = metrics.elidedText(rest, mode, room);
    // m_text still holds the old breaks, so the elided line needs a layout of its own, which Draw
    // picks for the last index.
    m_trimmedLine = std::make_unique<QTextLayout>(m_lines[last], m_font, const_cast<QPaintDevice*>(m_device));
    m_trimmedLine->beginLayout();
    QTextLine line = m_trimmedLine->createLine();
    line.setLineWidth(kUnbounded);
    line.setPosition(QPointF(0, 0));
    m_trimmedLine->endLayout();
}

double StringLayout::LineWidth(const QString& line) const
{
    return QFontMetricsF(m_font, const_cast<QPaintDevice*>(m_device)).horizontalAdvance(line);
}

double StringLayout::LineOffset(int index) const
{
    // Counts the lines left after trimming. Three lines of 20 centred in a block of 100 start at
    // 20, 40 and 60.
    const double block = m_lines.size() * m_lineSpacing;
    return AlignedStart(m_format.GetLineAlignment(), m_blockExtent, block) + index * m_lineSpacing;
}

// Layout coordinates run along the line (u) and across the lines (v).
QTransform StringLayout::LayoutToWorld() const
{
    if (!m_vertical) return QTransform::fromTranslate(m_layout.X, m_layout.Y);
    // Downwards, the first line at the right edge: (u, v) -> (x + w - v, y + u).
    const double right = m_layout.X + std::max(0.0f, m_layout.Width);
    return QTransform(0, 1, -1, 0, right, m_layout.Y);
}

RectF StringLayout::Bounds() const
{
    // Starts null, and uniting a null rectangle with another gives the other, so the origin is not
    // drawn into the box.
    QRectF box;
    for (int i = 0; i < m_lines.size(); ++i) {
        const double w = LineWidth(m_lines[i]);
        const double u = AlignedStart(m_format.GetAlignment(), m_lineLength, w);
        box |= QRectF(u, LineOffset(i), w, m_lineSpacing);
    }
    return RectF::FromQRectF(LayoutToWorld().mapRect(box));
}

void StringLayout::Draw(QPainter* painter, const QBrush& brush, QPointF offset) const
{
    painter->save();
    painter->translate(offset);
    // A width or height of 0 means unbounded, and clipping to it would hide all the text.
    const bool clip =
        !(m_format.GetFormatFlags() & StringFormatFlagsNoClip) && m_layout.Width > 0 && m_layout.Height > 0;
    // Set after the offset, so the clip moves with the text, but before LayoutToWorld, because the
    // rectangle is in world coordinates. Intersecting keeps a clip the caller has set.
    if (clip) painter->setClipRect(m_layout.ToQRectF(), Qt::IntersectClip);
    painter->setTransform(LayoutToWorld(), true);
    // Qt paints text with the pen, so the brush has to travel inside one.
    painter->setPen(QPen(brush, 0));
    for (int i = 0; i < m_lines.size(); ++i) {
        // A skipped line still counts in the index, so its blank row stays.
        if (m_lines[i].isEmpty()) continue;
        const bool trimmed = m_trimmedLine && i == m_lines.size() - 1;
        // Trimming only cuts lines from the end, so the indices of the others still match m_text.
        const QTextLine line = trimmed ? m_trimmedLine->lineAt(0) : m_text->lineAt(i);
        const double u = AlignedStart(m_format.GetAlignment(), m_lineLength, line.naturalTextWidth());
        line.draw(painter, QPointF(u, LineOffset(i)));
    }
    painter->restore();
}

} // namespace Gdiplus
