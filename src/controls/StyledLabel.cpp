/*
 * Draws a text label with optional gradient, blinking, rotation, second text colour and link
 * behaviour. Setters store state and return the label so calls can be chained; those that change
 * the look mostly go through RedrawWithParent. paintEvent then reads that state in a fixed order:
 * background, text, frame. The blink timer only flips a phase that CurrentTextColor turns into a
 * colour, and a left press either emits Clicked or opens the link.
 */
#include "controls/StyledLabel.h"

#include "platform/ui/ShellOpen.h"

#include <QtCore/QUrl>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <algorithm>

namespace {

constexpr int kBlinkIntervalMs = 500;
// An upper limit: a label 60 pixels wide gets 60 bands of one pixel.
constexpr int kGradientBands = 100;
constexpr int kMaxFaceNameLength = 31;
// A centre-image label whose text holds this breaks into lines.
const QChar kLineBreak = u'\n';

} // namespace

// Colours and font are copied from the widget here, so later palette or font changes do not reach
// the label by themselves; SetSystemBackground reads the button colour again.
CStyledLabel::CStyledLabel(const QString& text, QWidget* parent)
    : QFrame(parent), m_text(text), m_textColor(palette().color(QPalette::WindowText)),
      m_sysBrush(palette().color(QPalette::Button)), m_logFont(font())
{
}

CStyledLabel::~CStyledLabel() = default;

QString CStyledLabel::LinkPrefix()
{
    return QStringLiteral("mailto:");
}

// Mode 0 fills with color1 alone; any other mode draws a gradient from color1 to color2. The brush
// is set only in mode 0, and CurrentTextColor relies on it being empty under a gradient.
CStyledLabel& CStyledLabel::SetBkColor(COLORREF color1, COLORREF color2, int mode)
{
    m_bkColor1 = color1;
    m_bkColor2 = color2;
    m_nBkMode = mode;
    m_bkBrush.reset();
    if (mode == 0) m_bkBrush = QColorFromColorRef(color1);
    RedrawWithParent();
    return *this;
}

CStyledLabel& CStyledLabel::SetTextColor(COLORREF color)
{
    m_textColor = QColorFromColorRef(color);
    RedrawWithParent();
    return *this;
}

CStyledLabel& CStyledLabel::SetText(const QString& text)
{
    m_text = text;
    RedrawWithParent();
    return *this;
}

CStyledLabel& CStyledLabel::SetFontBold(bool bold)
{
    m_logFont.setWeight(bold ? QFont::Bold : QFont::Normal);
    RedrawWithParent();
    return *this;
}

CStyledLabel& CStyledLabel::SetFontName(const QString& faceName)
{
    m_logFont.setFamily(faceName.left(kMaxFaceNameLength));
    RedrawWithParent();
    return *this;
}

CStyledLabel& CStyledLabel::SetFontUnderline(bool underline)
{
    m_logFont.setUnderline(underline);
    RedrawWithParent();
    return *this;
}

CStyledLabel& CStyledLabel::SetFontItalic(bool italic)
{
    m_logFont.setItalic(italic);
    RedrawWithParent();
    return *this;
}

CStyledLabel& CStyledLabel::SetFontSize(int points)
{
    // Qt rejects point sizes of zero or less, so 1 is the smallest passed on.
    m_logFont.setPointSize(std::max(points, 1));
    RedrawWithParent();
    return *this;
}

// With notify set a press emits Clicked and opens nothing, whatever the mode.
CStyledLabel& CStyledLabel::SetLinkMode(int mode, bool notify)
{
    m_nLinkMode = mode;
    m_bNotify = notify;
    return *this;
}

// Shares one mode with SetPrefixLink, so the later call wins and false from either turns both
// kinds of link off.
CStyledLabel& CStyledLabel::SetLink(bool link, bool notify)
{
    return SetLinkMode(link ? LINK_TARGET : LINK_NONE, notify);
}

CStyledLabel& CStyledLabel::SetPrefixLink(bool link, bool notify)
{
    return SetLinkMode(link ? LINK_PREFIX : LINK_NONE, notify);
}

CStyledLabel& CStyledLabel::SetLinkCursor(const QCursor& cursor)
{
    setCursor(cursor);
    return *this;
}

CStyledLabel& CStyledLabel::SetLinkTarget(const QString& target)
{
    m_strLinkTarget = target;
    return *this;
}

// SetBorder sets the same frame style, so the later of the two calls decides and false from either
// removes the other's frame.
CStyledLabel& CStyledLabel::SetSunken(bool sunken)
{
    setFrameStyle(sunken ? (QFrame::StyledPanel | QFrame::Sunken) : QFrame::NoFrame);
    return *this;
}

CStyledLabel& CStyledLabel::SetBorder(bool border)
{
    setFrameStyle(border ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    return *this;
}

CStyledLabel& CStyledLabel::SetTransparent(bool transparent)
{
    m_bTransparent = transparent;
    // The attribute promises Qt that the label paints all its pixels, which holds only while
    // paintEvent draws the background. It must therefore change together with m_bTransparent.
    setAttribute(Qt::WA_OpaquePaintEvent, !transparent);
    return *this;
}

CStyledLabel& CStyledLabel::SetBlinkText(bool blink)
{
    m_blinkTimer.stop();
    m_nBlinkMode = blink ? 1 : 0;
    if (blink) {
        // A false phase gives the hidden colour, so blinking starts with the text hidden and the
        // first tick, after 500 ms, shows it.
        m_bBlinkPhase = false;
        m_blinkTimer.start(kBlinkIntervalMs, this);
    }
    return *this;
}

CStyledLabel& CStyledLabel::Set3DText(bool on, bool raised)
{
    m_b3DText = on;
    m_b3DRaised = raised;
    RedrawWithParent();
    return *this;
}

CStyledLabel& CStyledLabel::Set3DTextColor(COLORREF color)
{
    m_3dColor = QColorFromColorRef(color);
    RedrawWithParent();
    return *this;
}

// The angle takes effect only while rotated is true.
CStyledLabel& CStyledLabel::SetRotation(int degrees, bool rotated)
{
    m_nRotation = degrees;
    m_bRotated = rotated;
    RedrawWithParent();
    return *this;
}

CStyledLabel& CStyledLabel::SetLogFont(const QFont& font)
{
    m_logFont = font;
    m_logFont.setFamily(font.family().left(kMaxFaceNameLength));
    RedrawWithParent();
    return *this;
}

CStyledLabel& CStyledLabel::SetSystemBackground()
{
    m_sysBrush = palette().color(QPalette::Button);
    RedrawWithParent();
    return *this;
}

CStyledLabel& CStyledLabel::SetStaticStyle(unsigned style)
{
    m_nStyle = style;
    RedrawWithParent();
    return *this;
}

// Called after a change to the look.
void CStyledLabel::RedrawWithParent()
{
    update();
    // A see-through label shows what lies beneath it: the parent repaints there too.
    if (QWidget* parent = parentWidget(); parent && m_bTransparent) parent->update(geometry());
}

// Splits rect into vertical bands from left to right, each in one colour. Width 250 with count 100
// gives bands of 2 pixels, and the last one runs to the right edge, from 198 to 250. A channel
// going from 0 to 255 steps by 65280 / 100 = 652 in 256ths, so the last band has 99 * 652 / 256 =
// 252, just short of the end colour.
std::vector<CStyledLabel::SGradientBand> CStyledLabel::GradientBands(const CRect& rect, COLORREF start,
                                                                     COLORREF end, int count)
{
    const int width = std::max(rect.Width(), 0);
    // There are no more bands than pixels, so a band is at least one pixel wide. An empty rect
    // gives no bands, and the divisor of 1 then avoids a division by zero.
    const int n = std::min(count, width);
    const int divisor = std::max(n, 1);
    const int bandWidth = width / divisor;
    const int channels[2][3] = {{GetRValue(start), GetGValue(start), GetBValue(start)},
                                {GetRValue(end), GetGValue(end), GetBValue(end)}};
    int value[3];
    int step[3];
    for (int c = 0; c < 3; ++c) {
        // Channels are kept in 256ths so that small steps are not lost: from 0 to 50 over 100
        // bands the step is 128, half a level, where whole numbers would give 0.
        value[c] = channels[0][c] * 256;
        step[c] = ((channels[1][c] - channels[0][c]) * 256) / divisor;
    }

    std::vector<SGradientBand> bands;
    bands.reserve(std::max(n, 0));
    int left = rect.left;
    for (int i = 0; i < n; ++i) {
        // Ending at rect.right takes up the remainder of the width division, so no strip stays
        // unpainted.
        const int right = (i == n - 1) ? rect.right : left + bandWidth;
        bands.push_back({CRect(left, rect.top, right, rect.bottom),
                         QColor(value[0] / 256, value[1] / 256, value[2] / 256)});
        left = right;
        for (int c = 0; c < 3; ++c)
            value[c] += step[c];
    }
    return bands;
}

void CStyledLabel::DrawGradient(QPainter& painter, const CRect& rect, COLORREF start, COLORREF end, int count)
{
    for (const SGradientBand& band : GradientBands(rect, start, end, count))
        painter.fillRect(band.rect.ToQRect(), band.color);
}

int CStyledLabel::TextFlags() const
{
    int flags = 0;
    // This style overrides the alignment types below. Text with a line break starts at the top and
    // must not get TextSingleLine, which would put it all on one line.
    if (m_nStyle & SS_CENTERIMAGE) {
        flags = m_text.contains(kLineBreak) ? Qt::AlignHCenter | Qt::AlignTop
                                            : Qt::AlignCenter | Qt::TextSingleLine;
        return flags;
    }
    switch (m_nStyle & SS_TYPEMASK) {
    case SS_CENTER:
        flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
        break;
    case SS_RIGHT:
        flags = Qt::AlignRight | Qt::AlignTop | Qt::TextWordWrap;
        break;
    case SS_LEFTNOWORDWRAP:
        flags = Qt::AlignLeft | Qt::AlignTop;
        break;
    default:
        flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        break;
    }
    if (m_text.contains(u'\t')) flags |= Qt::TextExpandTabs;
    return flags;
}

// While m_bkBrush is empty, as it is under a gradient, there is no single background colour to
// hide the text in, so the hidden phase uses black.
QColor CStyledLabel::CurrentTextColor() const
{
    // Blinking: every other tick the text takes the background's colour.
    if (m_nBlinkMode == 1 && !m_bBlinkPhase) return m_bkBrush.value_or(QColor(Qt::black));
    return m_textColor;
}

void CStyledLabel::DrawBackground(QPainter& painter, const QRect& client) const
{
    // Without a colour from SetBkColor, mode 0 falls back to the system colour.
    if (m_nBkMode == 0)
        painter.fillRect(client, m_bkBrush.value_or(m_sysBrush));
    else
        DrawGradient(painter, CRect::FromQRect(client), m_bkColor1, m_bkColor2, kGradientBands);
}

void CStyledLabel::DrawText(QPainter& painter, const QRect& client) const
{
    painter.setPen(CurrentTextColor());
    // Rotated text ignores the static style and the second colour: its baseline starts at the
    // label's middle instead of being centred there. Qt turns clockwise for positive angles, so
    // the minus makes 90 degrees read upwards. The restore keeps the frame, drawn later,
    // unrotated.
    if (m_bRotated) {
        painter.save();
        painter.translate(client.width() / 2, client.height() / 2);
        painter.rotate(-m_nRotation);
        painter.drawText(QPointF(0, 0), m_text);
        painter.restore();
        return;
    }
    const int flags = TextFlags();
    painter.drawText(client, flags, m_text);
    // The second copy lies on top of the first, shifted one pixel down and right when raised and
    // up and left otherwise. Both use the same flags, so their lines break alike.
    if (m_b3DText) {
        painter.setPen(m_3dColor);
        painter.drawText(client.translated(m_b3DRaised ? QPoint(1, 1) : QPoint(-1, -1)), flags, m_text);
    }
}

void CStyledLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect client = rect();
    if (!m_bTransparent) DrawBackground(painter, client);
    painter.setFont(m_logFont);
    DrawText(painter, client);
    // Last, so that the background fill does not cover the frame.
    drawFrame(&painter);
}

void CStyledLabel::timerEvent(QTimerEvent* event)
{
    // Other timers of the widget belong to the base class and must not flip the blink phase.
    if (event->timerId() != m_blinkTimer.timerId()) {
        QFrame::timerEvent(event);
        return;
    }
    m_bBlinkPhase = !m_bBlinkPhase;
    RedrawWithParent();
}

// A target link opens the link target, or the label's text when that is empty; fromUserInput
// completes input such as a bare host name. A prefix link uses the text alone and ignores the
// target, and any other mode does nothing.
void CStyledLabel::OpenLink() const
{
    if (m_nLinkMode == LINK_TARGET)
        ShellOpenOrReport(
            QUrl::fromUserInput(m_strLinkTarget.isEmpty() ? m_text : m_strLinkTarget).toString());
    else if (m_nLinkMode == LINK_PREFIX)
        ShellOpenOrReport(LinkPrefix() + m_text);
}

void CStyledLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        if (m_bNotify)
            emit Clicked();
        else
            OpenLink();
    }
    // The base handler still runs on this label after Clicked, so a slot that removes the label
    // must use deleteLater instead of deleting it at once.
    QFrame::mousePressEvent(event);
}
