#pragma once

#include "elements/ElementKind.h"

class CCardDoc;
class CCmdTarget;

// The commands the card document answers itself: the drawing tools, each
// checked while it is the current tool.
class CCardDocCommands {
public:
    static void Bind(CCardDoc& document, CCmdTarget& target);
    // The element kind the tool command id selects; KIND_UNKNOWN for any other command.
    static ElementKind ToolKind(int id);
};
