#pragma once

#include "platform/core/Rect.h"

#include "platform/ui/View.h"
#include <QtGui/QImage>

#include <array>

class CCanvasEnvironment;
class CCardDoc;
class CPanelCaptionView;

// The strip left of the canvas: a picture button for each panel of the card
// (two on a flat card), command buttons for the gallery, phrases, picture
// files and the card layout, and a mail button. A panel button makes its
// panel the one being edited; a command button announces its command, which
// the program runs through the command table.
class CPanelNavView : public CView {
    Q_OBJECT
public:
    static constexpr int WIDTH = 80;
    enum Command { COMMAND_GALLERY, COMMAND_PHRASE, COMMAND_PICTURE, COMMAND_LAYOUT, COMMAND_MAIL };

    explicit CPanelNavView(CCardDoc& document, QWidget* parent = nullptr);
    ~CPanelNavView() override;

    // The canvas the strip drives and the caption it keeps in step (neither owned).
    void SetCanvas(CCanvasEnvironment* canvas)
    {
        m_pCanvas = canvas;
        update();
    }
    void SetCaption(CPanelCaptionView* caption) { m_pCaption = caption; }

    // The marked panel: the card's current panel, which a panel button
    // changes and which the strip follows whatever else changes it.
    int Panel() const { return m_nPanel; }

    // The button rectangles, in the strip's pixels.
    static CRect PanelRect(int panel);
    static CRect GalleryRect() { return CRect(2, 295, 78, 315); }
    static CRect PhraseRect() { return CRect(2, 320, 78, 340); }
    static CRect PictureRect() { return CRect(2, 345, 78, 380); }
    static CRect LayoutRect() { return CRect(2, 385, 78, 420); }
    static CRect MailRect() { return CRect(2, 425, 78, 450); }

signals:
    // A command button was clicked; the command runs before the panel is applied.
    void CommandClicked(CPanelNavView::Command command);

protected:
    void OnUpdate(CView* sender, long hint, const void* pHint) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void OnDraw(QPainter& painter);
    void DrawPanelButton(QPainter& painter, int panel, const QString& label);
    void DrawCommandButtons(QPainter& painter);
    void OnLButtonDown(CPoint point);
    void RunCommandAt(CPoint point);
    bool IsOverCommand(CPoint point) const;

    CCardDoc& m_doc;
    std::array<QImage, 4> m_panelImages;
    QImage m_mailImage;
    int m_nPanel = 1;
    CCanvasEnvironment* m_pCanvas = nullptr;
    CPanelCaptionView* m_pCaption = nullptr;
};
