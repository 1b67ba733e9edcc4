/*
 * Draws the strip of panel and command buttons and turns left clicks on it into panel changes and
 * command signals. The button rectangles are fixed functions, and drawing, clicking and the hover
 * cursor use the same ones, so what is seen and what reacts agree. A click first emits the command
 * under it, then picks the panel, then passes that panel to the canvas and the caption. Updates
 * from the document overwrite m_nPanel, so the orange mark follows a change made elsewhere.
 */
#include "views/PanelNavView.h"

#include "document/CardDoc.h"
#include "views/CanvasEnvironment.h"
#include "views/PanelCaptionView.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace {

// Equal to the side of PanelRect (57 - 12 = 45), so drawImage does not have to scale the picture.
constexpr int kPictureSide = 45;
const QColor kBackground(0xC0, 0xFA, 0xFA);
const QColor kFrameGrey(0xC0, 0xC0, 0xC0);
const QColor kMarkOrange(0xFF, 0x80, 0x00);
const QColor kCommandGrey(0x80, 0x80, 0x80);
const QColor kCommandBlue(0xA0, 0xBE, 0xF4);
const QColor kPictureYellow(0xFF, 0xFF, 0x80);
const QColor kPaper(255, 255, 250);
const QColor kHighlight(255, 200, 120);

// The button pictures: a card seen from the front, opened (with the left or
// the right inside panel lit) or from the back.
QImage PanelPicture(int panel)
{
    QImage image(kPictureSide, kPictureSide, QImage::Format_ARGB32);
    image.fill(QColor(235, 240, 250));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(90, 90, 110), 1));
    if (panel == 2 || panel == 3) {
        // The half-pixel coordinates centre the 1-pixel outline on whole pixels, which keeps
        // straight edges sharp under antialiasing; the two halves share the edge at 22.5 as the
        // card's fold.
        const QRectF left(4.5, 8.5, 18, 28);
        const QRectF right(22.5, 8.5, 18, 28);
        painter.setBrush(panel == 2 ? kHighlight : kPaper);
        painter.drawRect(left);
        painter.setBrush(panel == 3 ? kHighlight : kPaper);
        painter.drawRect(right);
    } else {
        const QRectF card(11.5, 6.5, 22, 32);
        painter.setBrush(kHighlight);
        painter.drawRect(card);
        if (panel == 1) {
            QPainterPath heart;
            heart.moveTo(22.5, 28);
            heart.cubicTo(12, 20, 17, 12, 22.5, 17);
            heart.cubicTo(28, 12, 33, 20, 22.5, 28);
            painter.setBrush(QColor(220, 40, 60));
            painter.drawPath(heart);
        } else {
            painter.drawLine(QPointF(17, 33), QPointF(28, 33));
        }
    }
    return image;
}

QImage MailPicture()
{
    // The size is that of MailRect, 78 - 2 = 76 by 450 - 425 = 25, so the picture is not stretched
    // when drawn.
    QImage image(76, 25, QImage::Format_ARGB32);
    image.fill(kPictureYellow);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(90, 90, 110), 1));
    painter.setBrush(Qt::white);
    const QRectF envelope(6.5, 4.5, 24, 16);
    painter.drawRect(envelope);
    painter.drawPolyline(QPolygonF({envelope.topLeft(), QPointF(18.5, 13.5), envelope.topRight()}));
    painter.setPen(Qt::black);
    QFont font;
    font.setPixelSize(12);
    painter.setFont(font);
    painter.drawText(QRectF(32, 0, 44, 25), Qt::AlignCenter, QObject::tr("Mail"));
    return image;
}

QFont LabelFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(14);
    return font;
}

} // namespace

CPanelNavView::CPanelNavView(CCardDoc& document, QWidget* parent) : CView(document, parent), m_doc(document)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt reports moves only while a button is held, and the hand cursor would
    // not appear on hover.
    setMouseTracking(true);
    setFixedWidth(WIDTH);
    for (int panel = 1; panel <= 4; ++panel)
        m_panelImages[panel - 1] = PanelPicture(panel);
    m_mailImage = MailPicture();
}

CPanelNavView::~CPanelNavView() = default;

// The buttons stand 70 pixels apart: panel 1 starts at 10, and panel 4 starts at 10 + 3 * 70 = 220
// and ends at 265, leaving its label room above the gallery button at 295.
CRect CPanelNavView::PanelRect(int panel)
{
    const int top = 10 + (panel - 1) * 70;
    return CRect(12, top, 57, top + 45);
}

void CPanelNavView::OnUpdate(CView*, long, const void*)
{
    m_nPanel = m_doc.m_nCurrentPanel;
    update();
}

void CPanelNavView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    OnDraw(painter);
}

void CPanelNavView::OnDraw(QPainter& painter)
{
    painter.fillRect(rect(), kBackground);
    painter.setFont(LabelFont());
    painter.setBrush(Qt::NoBrush);
    for (int panel = 1; panel <= m_doc.PanelCount(); ++panel)
        DrawPanelButton(painter, panel, CFoldLayouts::PanelName(m_doc.m_nLayout, panel));
    DrawCommandButtons(painter);
    painter.drawImage(MailRect().ToQRect(), m_mailImage);
}

// panel must be 1 to 4, the range of m_panelImages. The clip cuts a name wider than 65 pixels
// instead of letting it run on, and the save and restore pair keeps that clip from the buttons
// drawn next.
void CPanelNavView::DrawPanelButton(QPainter& painter, int panel, const QString& label)
{
    const QRect button = PanelRect(panel).ToQRect();
    painter.drawImage(button, m_panelImages[panel - 1]);
    const bool marked = panel == m_nPanel;
    painter.setPen(QPen(marked ? kMarkOrange : kFrameGrey, marked ? 2 : 1));
    painter.drawRect(button);
    painter.setPen(Qt::black);
    const QRect labelBox(5, button.bottom() + 3, 65, 20);
    painter.save();
    painter.setClipRect(labelBox);
    painter.drawText(labelBox, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, label);
    painter.restore();
}

void CPanelNavView::DrawCommandButtons(QPainter& painter)
{
    struct Button {
        CRect rect;
        QColor fill;
        QString caption;
    };
    const Button buttons[] = {
        {GalleryRect(), kCommandBlue, tr("Gallery")},
        {PhraseRect(), kCommandBlue, tr("Phrases")},
        {LayoutRect(), kCommandBlue, tr("Layout")},
        {PictureRect(), kPictureYellow, tr("Picture")},
    };
    for (const Button& button : buttons) {
        const QRect r = button.rect.ToQRect();
        painter.fillRect(r, button.fill);
        painter.setPen(QPen(kCommandGrey, 1));
        // drawRect with a 1-pixel pen covers one pixel more than the rectangle's width and height,
        // so the rectangle is shrunk by one to keep the frame inside the fill.
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        painter.setPen(Qt::black);
        painter.drawText(r, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, button.caption);
    }
}

// Emits at most one command, as the rectangles do not overlap, and none while no canvas is set.
void CPanelNavView::RunCommandAt(CPoint point)
{
    if (!m_pCanvas) return;
    if (PhraseRect().PtInRect(point))
        emit CommandClicked(COMMAND_PHRASE);
    else if (GalleryRect().PtInRect(point))
        emit CommandClicked(COMMAND_GALLERY);
    else if (LayoutRect().PtInRect(point))
        emit CommandClicked(COMMAND_LAYOUT);
    else if (PictureRect().PtInRect(point))
        emit CommandClicked(COMMAND_PICTURE);
    else if (MailRect().PtInRect(point))
        emit CommandClicked(COMMAND_MAIL);
}

void CPanelNavView::OnLButtonDown(CPoint point)
{
    // A command runs first, so a dialog it opens is closed before the panel is applied.
    RunCommandAt(point);
    // A click that hits no panel button leaves m_nPanel as it is, and the same panel is then
    // applied again below.
    for (int panel = 1; panel <= m_doc.PanelCount(); ++panel)
        if (PanelRect(panel).PtInRect(point)) m_nPanel = panel;
    if (m_pCanvas) m_pCanvas->SetCurrentPanel(m_nPanel);
    if (m_pCaption) m_pCaption->SetPanel(m_nPanel, m_doc.m_nLayout);
    if (m_pCanvas) m_pCanvas->ActivateCanvas();
    update();
}

void CPanelNavView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(CPoint(event->position().toPoint().x(), event->position().toPoint().y()));
    CView::mousePressEvent(event);
}

bool CPanelNavView::IsOverCommand(CPoint point) const
{
    for (const CRect& r : {GalleryRect(), PhraseRect(), PictureRect(), LayoutRect(), MailRect()})
        if (r.PtInRect(point)) return true;
    return false;
}

void CPanelNavView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (IsOverCommand(CPoint(p.x(), p.y())))
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    CView::mouseMoveEvent(event);
}
