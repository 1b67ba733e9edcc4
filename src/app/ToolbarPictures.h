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
    // The strip for ids as it ships beside the program (SHIPPED_STRIP in
    // the program folder): a binary portable pixmap whose header comment
    // "# ids " lists the commands. Buttons show its cells, drawn once when
    // it was made, so the first window needs no fonts or drawing for them.
    static QByteArray ShippedStripFile(const QList<int>& ids);
    static constexpr const char* SHIPPED_STRIP = "data/toolbar-pictures.ppm";
    // The strip in such a file with the list in its text "ids"; null for
    // anything else.
    static QImage ReadShippedStrip(const QByteArray& bytes);
    // The shipped strip, read once (null when the program has none).
    static const QImage& ShippedStrip();
    // The cell of id in the shipped strip; null where it has none.
    static QImage ShippedPicture(int id);
    // The program's own picture, for its windows.
    static QIcon ProgramIcon();
    // The desktop theme's icon of that name, or a null icon when the theme
    // has none (the drawn picture then serves).
    static QIcon ThemeIcon(const char* name);
    // The picture of command id as its button and menu item show it: the
    // theme's icon of themeName (may be null) or else the shipped or drawn
    // picture, key colour transparent. None is looked up, read or drawn
    // before it is shown.
    static QIcon CommandIcon(int id, const char* themeName);
};
