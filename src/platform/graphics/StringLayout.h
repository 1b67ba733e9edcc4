#pragma once

#include "platform/graphics/RectF.h"
#include "platform/graphics/StringFormat.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QFont>

#include <memory>

class QBrush;
class QPaintDevice;
class QPainter;
class QTextLayout;

namespace Gdiplus {

// A string laid out in a rectangle the way the graphics library lays it:
// broken into lines at the rectangle's width (unless no-wrap), each line
// aligned along the line, the block aligned across the lines, the last line
// that shows (wholly, with the line-limit flag) trimmed (with an ellipsis at
// its end or in its middle) when the text runs over, clipped to the
// rectangle unless no-clip. Vertical text
// runs downwards with its lines from right to left. A width or height of 0
// leaves that direction unbounded.
class StringLayout {
public:
    StringLayout(const QString& text, const QFont& font, const QPaintDevice* device, const RectF& layout,
                 const StringFormat& format);
    ~StringLayout();

    // The laid-out lines, in order.
    const QStringList& Lines() const { return m_lines; }
    // The rectangle the lines take, in world coordinates.
    RectF Bounds() const;
    // Draws with the painter in world coordinates, moved by offset (a
    // shadow drawn from the same layout as its text).
    void Draw(QPainter* painter, const QBrush& brush, QPointF offset = {}) const;

private:
    void BreakLines(const QString& text);
    void Trim(const QString& text);
    double LineOffset(int index) const;
    double LineWidth(const QString& line) const;
    QTransform LayoutToWorld() const;

    QFont m_font;
    const QPaintDevice* m_device;
    RectF m_layout;
    StringFormat m_format;
    bool m_vertical;
    double m_lineLength;  // along a line; 0 = unbounded
    double m_blockExtent; // across the lines; 0 = unbounded
    double m_lineSpacing;
    QStringList m_lines;
    QList<int> m_lineStarts;
    // The text broken into lines, laid out once and drawn from; a trimmed
    // last line is laid out on its own.
    std::unique_ptr<QTextLayout> m_text;
    std::unique_ptr<QTextLayout> m_trimmedLine;
};

} // namespace Gdiplus
