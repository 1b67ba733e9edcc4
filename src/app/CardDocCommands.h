#pragma once

class CCardDoc;
class CCmdTarget;

// The commands the card document answers itself: the drawing tools, each
// checked while it is the current tool.
class CCardDocCommands {
public:
    static void Bind(CCardDoc& document, CCmdTarget& target);
};
