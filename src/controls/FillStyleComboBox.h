#pragma once

#include "platform/core/ColorTypes.h"

#include "controls/OwnerDrawnComboBox.h"

#include <array>

class CDataExchange;
class QPainter;

// One fill style of the fill-style list and its name.
struct FillStyleEntry {
    FillStyleEntry(int style, const char* name) : nStyle(style), pszName(name) {}
    int nStyle;
    const char* pszName;
};

// The 43 fill styles in list order: entry i holds style i.
extern const std::array<FillStyleEntry, 43> g_fillStyleTable;

// A list of the fill styles, each item drawn as its name beside a swatch
// filled in that style with the two swatch colours (the element's fill
// colours, set by the page before each exchange); style 0 shows a text in
// place of a swatch. Each item keeps its style in its data.
class CFillStyleComboBox : public COwnerDrawnComboBox {
    Q_OBJECT
public:
    explicit CFillStyleComboBox(QWidget* parent = nullptr);

    // The text in the swatch of style 0.
    static QString NoFillText();

    // The 43 styles; the first is selected.
    void FillStyles();
    // Appends an item whose data is style; its index, or -1.
    int AddItem(const QString& name, int style);
    // The selected item's style, or -1 when nothing is selected.
    int GetSelectedStyle() const;
    // The two colours the swatches are filled with; the list redraws.
    void SetSwatchColors(ARGB color1, ARGB color2);

    // Draws one item into rect: the selection frame, the name and the
    // swatch. index -1 draws the frame only.
    void DrawItem(QPainter& painter, const QRect& rect, int index, bool selected) const override;

    ARGB m_swatchColor1 = 0xFF000000u;
    ARGB m_swatchColor2 = 0xFF000000u;
};

// Exchanges a fill style with the list: reading takes the selected style
// when one is selected (else the value stays); then, both ways, the item of
// that style is selected, or none for a style outside 0-42.
void DDX_FillStyle(CDataExchange& dx, CFillStyleComboBox* combo, int& style);
