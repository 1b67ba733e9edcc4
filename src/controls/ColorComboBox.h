#pragma once

#include "platform/core/ColorTypes.h"

#include "controls/OwnerDrawnComboBox.h"

#include <array>

class CDataExchange;
class QPainter;

// One named colour of the colour lists.
struct ColorComboEntry {
    ARGB color;
    const char* name;
};

// The named colours every colour list offers, in list order.
extern const std::array<ColorComboEntry, 10> g_colorComboTable;

// A list of named colours, each item drawn with a swatch beside its name,
// and a last item that opens the colour dialog for any other colour. Each
// item keeps its colour as a COLORREF in its data; the more-colours item
// keeps the colour chosen or exchanged in last (a mid grey at first), and
// its text stays the same.
class CColorComboBox : public COwnerDrawnComboBox {
    Q_OBJECT
public:
    static constexpr int MORE_COLORS_INDEX = 10;
    static constexpr ARGB MORE_COLORS_START = 0xFF6F6F6Fu;

    explicit CColorComboBox(QWidget* parent = nullptr);

    // The text of the more-colours item.
    static QString MoreColorsText();

    // The ten named colours and the more-colours item; the first is selected.
    void FillColors();
    // Appends an item; its data is the colour as a COLORREF. The item's
    // index, or -1 when it could not be added.
    int AddColor(const QString& name, ARGB color);
    // The selected item's colour, opaque; opaque white with no selection.
    ARGB GetColor() const;
    // An item's colour as a COLORREF (0xFFFFFFFF for an item that does not exist).
    COLORREF ItemColor(int index) const;
    void SetItemColor(int index, COLORREF color);

    // Draws one item into rect: the selection frame (highlight or window
    // colour), the swatch (the disabled text colour while disabled) and the
    // name to its right. index -1 draws the frame only.
    void DrawItem(QPainter& painter, const QRect& rect, int index, bool selected) const override;

private:
    // The user chose an item: the more-colours item asks for a colour.
    void OnSelChange(int index);
};

// Exchanges an ARGB colour with a colour list: reading takes the list's
// colour; then, both ways, the first named colour equal to the value in all
// four bytes is selected, or else the more-colours item, which takes the
// value as its colour.
void DDX_ColorCombo(CDataExchange& dx, CColorComboBox* combo, ARGB& value);
