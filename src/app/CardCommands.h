#pragma once

#include "platform/ui/MenuItem.h"

#include <QtCore/QList>
#include <QtCore/QString>

class CCommandTable;

// Every command of the program with its menu text, prompt, shortcut and
// picture, and where it appears: the two menu bars (no card open, a card
// open), the two context menus of the canvas and the five toolbars.
class CCardCommands {
public:
    // The five toolbars, in the order the main frame makes them.
    enum Toolbar { TOOLBAR_MAIN, TOOLBAR_LEFT1, TOOLBAR_LEFT2, TOOLBAR_BOTTOM, TOOLBAR_TOP2, TOOLBAR_COUNT };

    // Fills table with every command.
    static void Register(CCommandTable& table);
    // The menu bar while no card is open.
    static QList<CMenuItem> MainMenu();
    // The menu bar while a card is open.
    static QList<CMenuItem> CardMenu();
    // The canvas's context menu over the selection, and anywhere else.
    static QList<CMenuItem> SelectionPopup();
    static QList<CMenuItem> CanvasPopup();
    // The buttons of a toolbar, 0 for a separator.
    static QList<int> ToolbarButtons(Toolbar bar);
    // The commands that show a picture, in table order: every toolbar
    // button and every command with a theme icon (drawn where the theme has
    // none).
    static QList<int> PictureCommands();
};
