#pragma once

#include <QtWidgets/QScrollBar>

// The canvas's scroll bar. It paints itself in strips of rows too short for
// the toolkit to hand to its thread pool: from the user-interface thread the
// toolkit splits every fill of many rows among the pool's threads and waits
// for them, which for the few fills of a bar the height of the canvas took
// longer than drawing the scene.
class CCanvasScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_bInStrip = false;
};
