/*
 * Freezes the screen as a photograph, lets the user mark a rectangle on it and cuts that part out.
 * OnInitDialog must succeed before the window is shown, because every later step works on the
 * photograph in m_screen. The Qt mouse handlers only translate events for OnLButtonDown,
 * OnMouseMove and OnLButtonUp, which share m_nClicks to tell dragging from clicking twice. The
 * release that completes a selection leaves the result in m_hBitmap and ends the dialog.
 */
#include "dialogs/ScreenCaptureDlg.h"

#include "dialogs/ScreenSource.h"
#include "platform/core/Prompt.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

CPoint PointOf(const QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    return {p.x(), p.y()};
}

} // namespace

CScreenCaptureDlg::CScreenCaptureDlg(CScreenSource& source, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_source(source)
{
    setWindowTitle(tr("Screen Capture"));
    setCursor(Qt::CrossCursor);
    // Without tracking, Qt reports moves only while a button is held, and the band could not
    // follow the mouse between two clicks.
    setMouseTracking(true);
}

CScreenCaptureDlg::~CScreenCaptureDlg() = default;

bool CScreenCaptureDlg::OnInitDialog()
{
    // Taken before DoModal shows the window, so the dialog itself is not in the photograph.
    m_screen = m_source.GrabScreen();
    m_hBitmap = QImage();
    m_nClicks = 0;
    m_bBand = false;
    if (m_screen.isNull()) {
        AfxMessageBox(tr("The screen could not be photographed: this desktop does not allow it."),
                      MB_OK | MB_ICONINFORMATION);
        return false;
    }
    const QPoint cursor = mapFromGlobal(QCursor::pos());
    m_rcSel = CRect(cursor.x(), cursor.y(), cursor.x(), cursor.y());
    // The client area is the screen, so mouse positions are screen pixels.
    const QSize logical = m_screen.deviceIndependentSize().toSize();
    setGeometry(0, 0, logical.width(), logical.height());
    return true;
}

int CScreenCaptureDlg::DoModal()
{
    if (!OnInitDialog()) return IDCANCEL;
    showFullScreen();
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

// Converts first, then clamps. At a ratio of 1.5 the rectangle from (10, 10) to (110, 60) becomes
// (15, 15) to (165, 90), a picture of 150 by 75 pixels.
QImage CScreenCaptureDlg::CaptureScreenRect(int left, int top, int right, int bottom) const
{
    if (right <= left || bottom <= top) return {};
    // Mouse positions are in the screen's logical pixels, the photograph in its device pixels.
    const qreal ratio = m_screen.devicePixelRatio();
    left = std::max(int(left * ratio), 0);
    top = std::max(int(top * ratio), 0);
    right = std::min(int(right * ratio), m_screen.width());
    bottom = std::min(int(bottom * ratio), m_screen.height());
    // Tested again because clamping can leave nothing of a rectangle that lies off the screen.
    if (right <= left || bottom <= top) return {};
    QImage part = m_screen.copy(left, top, right - left, bottom - top);
    // The copy carries the screen's ratio; at 1.0 its logical size equals its pixel size.
    part.setDevicePixelRatio(1.0);
    return part;
}

void CScreenCaptureDlg::OnLButtonDown(CPoint point)
{
    ++m_nClicks;
    // An odd count starts a new selection with both corners on the point; an even one sets the
    // moving corner of the selection already begun.
    if (m_nClicks % 2 == 1) {
        m_rcSel = CRect(point.x, point.y, point.x, point.y);
    } else {
        m_rcSel.right = point.x;
        m_rcSel.bottom = point.y;
    }
}

void CScreenCaptureDlg::OnMouseMove(CPoint point, bool leftDown)
{
    if (!leftDown && m_nClicks != 1) return;
    // Moving with the button held makes this a drag. The count becomes even, so the coming release
    // completes the selection without a second click.
    if (leftDown) m_nClicks = 2;
    m_rcSel.right = point.x;
    m_rcSel.bottom = point.y;
    m_bBand = true;
    update();
}

void CScreenCaptureDlg::OnLButtonUp(CPoint point)
{
    // The first click of click, move, click.
    if (m_nClicks % 2 == 1) return;
    m_rcSel.right = point.x;
    m_rcSel.bottom = point.y;
    // Measured without sign, as the user may mark towards the left or upwards. The smallest width
    // accepted, say 10 to 14, is captured from 11 to 13, which is two logical pixels.
    const bool tooSmall = std::abs(m_rcSel.right - m_rcSel.left) < MIN_SELECTION ||
                          std::abs(m_rcSel.bottom - m_rcSel.top) < MIN_SELECTION;
    CRect r = m_rcSel;
    r.NormalizeRect();
    if (tooSmall) {
        m_hBitmap = QImage();
        AfxMessageBox(tr("The marked area is too small. Mark at least %1 by %1 pixels.").arg(MIN_SELECTION),
                      MB_OK | MB_ICONINFORMATION);
    } else {
        // One pixel in on every side leaves the band's line out.
        m_hBitmap = CaptureScreenRect(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1);
    }
    // Released only now, since CaptureScreenRect reads it. The dialog is accepted for a too small
    // area as well, so callers must check m_hBitmap for null.
    m_screen = QImage();
    m_bBand = false;
    accept();
}

void CScreenCaptureDlg::reject()
{
    // Esc: nothing is captured.
    m_hBitmap = QImage();
    QDialog::reject();
}

void CScreenCaptureDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_screen.isNull()) painter.drawImage(rect(), m_screen);
    if (!m_bBand) return;
    // A normalized copy is drawn; m_rcSel itself keeps its start and moving corners for the next
    // move.
    CRect band = m_rcSel;
    band.NormalizeRect();
    // A light line with a dark one beside it shows on any picture.
    painter.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(band.left, band.top, band.Width(), band.Height());
    // The dark dots go over the light outline, which stays visible in the gaps.
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1, Qt::DotLine));
    painter.drawRect(band.left, band.top, band.Width(), band.Height());
}

void CScreenCaptureDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) OnLButtonDown(PointOf(event));
}

void CScreenCaptureDlg::mouseMoveEvent(QMouseEvent* event)
{
    setCursor(Qt::CrossCursor);
    // The buttons held are tested because a move event names no single button of its own.
    OnMouseMove(PointOf(event), (event->buttons() & Qt::LeftButton) != 0);
}

void CScreenCaptureDlg::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) OnLButtonUp(PointOf(event));
}
