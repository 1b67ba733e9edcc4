#pragma once

class CCanvasView;
class CPanelNavView;

// Where a card window's canvas and navigation strip meet the program: the
// canvas's commands bound to their ids in the command table (the card-layout
// dialog and printing among them), its grid settings read from the
// program's settings, its status texts shown in the status bar, its context
// menus and the strip's command buttons run through the command table.
class CCanvasCommands {
public:
    // The commands the canvas answers while it is the active view.
    static void Bind(CCanvasView& canvas);
    // The grid settings, status texts, command states and context menus,
    // over the main frame while there is one.
    static void Connect(CCanvasView& canvas);
    static void Connect(CPanelNavView& strip);
};
