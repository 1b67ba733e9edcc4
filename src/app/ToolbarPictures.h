#pragma once

#include <QtCore/QList>
#include <QtGui/QIcon>
#include <QtGui/QImage>

class QPainter;

// The toolbars' pictures, drawn in code: a strip of square cells, one per
// command in button order, on the key colour RGB(192, 192, 192) that the
// toolbar makes transparent.
class CToolbarPictures {
public:
    static constexpr int CELL = 20;
    static constexpr QRgb KEY_COLOR = 0xFFC0C0C0;

    // The strip for buttons (0 entries, separators, take no cell).
    static QImage Strip(const QList<int>& buttons);
    // Draws the picture of command id into the cell at cell.
    static void DrawPicture(QPainter& painter, int id, const QRect& cell);
    // The program's own picture, for its windows.
    static QIcon ProgramIcon();
    // The desktop theme's icon of that name, or a null icon when the theme
    // has none (the drawn picture then serves).
    static QIcon ThemeIcon(const char* name);
    // The picture of command id as its button and menu item show it: the
    // theme's icon of themeName (may be null) or else the drawn picture, key
    // colour transparent. Neither is looked up or drawn before it is shown.
    static QIcon CommandIcon(int id, const char* themeName);
};
