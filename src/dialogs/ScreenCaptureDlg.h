#pragma once

#include "platform/core/Rect.h"

#include <QtGui/QImage>
#include <QtWidgets/QDialog>

class CScreenSource;

// The screen capture: the screen's photograph shown over the whole screen
// with a cross cursor, on which the user marks a rectangle with a rubber
// band, either dragging with the button held or clicking, moving and
// clicking again. The marked area, less the band's own line, is the result.
// Esc ends the dialog without a result.
class CScreenCaptureDlg : public QDialog {
    Q_OBJECT
public:
    // The selection must be at least this many pixels each way.
    static constexpr int MIN_SELECTION = 4;

    explicit CScreenCaptureDlg(CScreenSource& source, QWidget* parent = nullptr);
    ~CScreenCaptureDlg() override;

    // Photographs the screen and places the dialog over it; false, with a
    // message shown, when the screen gives no picture.
    bool OnInitDialog();
    // OnInitDialog, then the dialog runs: IDOK or IDCANCEL.
    int DoModal();

    // The part of the photograph in the rectangle (screen pixels, right
    // and bottom exclusive), clamped to the screen; null when empty.
    QImage CaptureScreenRect(int left, int top, int right, int bottom) const;

    void OnLButtonDown(CPoint point);
    void OnMouseMove(CPoint point, bool leftDown);
    void OnLButtonUp(CPoint point);

    // The marked area after OK; null when nothing was captured.
    QImage m_hBitmap;
    // Start corner (left, top) and moving corner (right, bottom).
    CRect m_rcSel;
    int m_nClicks = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void reject() override;

private:
    CScreenSource& m_source;
    QImage m_screen;
    bool m_bBand = false; // the rubber band is showing
};
