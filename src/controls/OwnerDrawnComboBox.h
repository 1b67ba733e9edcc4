#pragma once

#include <QtGui/QBrush>
#include <QtGui/QFont>
#include <QtWidgets/QComboBox>

class QPainter;

// The base of the program's owner-drawn lists (colours, fill styles): the
// closed box and the open list both draw each item through DrawItem, and
// the items share one look: the selection frame, the font of their names
// and the black frame of their swatches.
class COwnerDrawnComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit COwnerDrawnComboBox(QWidget* parent = nullptr);

    // Draws one item into rect; index -1 draws the frame only.
    virtual void DrawItem(QPainter& painter, const QRect& rect, int index, bool selected) const = 0;

protected:
    // Insets of the selection frame (a, b) and of the swatch (c, d).
    static constexpr int kFrameA = -1;
    static constexpr int kFrameB = 3;
    static constexpr int kSwatchC = -2;
    static constexpr int kSwatchD = 5;

    // The selection frame: highlight when selected, else the window colour,
    // which wipes out an earlier frame.
    void DrawSelectionFrame(QPainter& painter, const QRect& rect, bool selected) const;
    // The font and black pen of the item names.
    static void UseNameFont(QPainter& painter);
    // The swatch's black frame, filled with fill (none: over what the swatch shows).
    static void DrawSwatchFrame(QPainter& painter, const QRect& swatch, const QBrush& fill = Qt::NoBrush);

    void paintEvent(QPaintEvent* event) override;
};
