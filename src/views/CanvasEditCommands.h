#pragma once

#include <vector>

class CCardDoc;
class CCardElement;

// The editing commands of the canvas over a card and its selection. Each is
// one edit of the card (an undo level taken where the command takes one, the
// card marked modified where it is) and returns whether it changed the card;
// the view shows the properties.
class CCanvasEditCommands {
public:
    enum class Edge { Left, Right, Top, Bottom, CenterHorz, CenterVert };
    enum SameSize { SAME_WIDTH = 1, SAME_HEIGHT = 2, SAME_BOTH = 3 };
    enum class TextStyle { Bold, Italic, Underline };
    struct TextStyleState {
        bool bold = false;
        bool italic = false;
        bool underline = false;
    };

    explicit CCanvasEditCommands(CCardDoc& doc) : m_doc(doc) {}

    // Stacking order of the element selected last.
    bool BringToFront();
    bool BringForward();
    bool SendToBack();
    bool SendBackward();

    bool Align(Edge edge);
    // The size of the element selected first given to every selected element.
    bool MakeSameSize(int what);
    bool CenterOnCard(bool horizontally, bool vertically);
    // Lock or unlock the selection, or every element of the card (no undo
    // level, the modified flag left as it is).
    void SetLocked(bool locked, bool everyElement);
    // Turns every selected element by 45 degrees (left: clockwise on screen).
    bool Rotate(bool left);
    // Shifts the unlocked selected elements by (dx, dy); an element whose
    // centre would leave the card stays.
    bool Nudge(int dx, int dy);
    // Removes the unlocked selected elements; the selection is emptied.
    bool DeleteSelection();
    // Every element of the current panel but the backgrounds, in list order.
    void SelectAll();
    // Toggles the style of every selected text element; the state of the
    // last one toggled.
    TextStyleState ToggleTextStyle(TextStyle style);
    // The style of the text element selected last, or none.
    bool ReadSelectedTextStyle(TextStyleState& state) const;
    bool IsSingleTextSelected() const;
    // Makes panel current; the selection is emptied. False when it already was.
    bool SetCurrentPanel(int panel);

private:
    void MoveBackgroundsToHead();
    // The selected elements, the one selected first first.
    std::vector<CCardElement*> Selected() const;

    CCardDoc& m_doc;
};
