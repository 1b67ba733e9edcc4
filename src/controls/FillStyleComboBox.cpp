/*
 * Lists the fill styles with a live sample of each and exchanges the chosen style number with a
 * page. Each item carries its style as data, which GetSelectedStyle and DrawItem read, while
 * DDX_FillStyle selects by using the style number directly as the item index. The samples come
 * from FillShape with the two swatch colours, so those should be set before the list is shown.
 */
#include "controls/FillStyleComboBox.h"

#include "imaging/FillShape.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/GraphicsPath.h"
#include "platform/ui/DataExchange.h"

#include <QtGui/QPainter>
#include <QtWidgets/QAbstractItemView>

// Keep entry i at style i: selection goes by position and reading by the stored number, so a gap
// or a swap would make the two disagree.
const std::array<FillStyleEntry, 43> g_fillStyleTable = {{
    {0, "No fill"},
    {1, "Solid"},
    {2, "Checkers"},
    {3, "Diamonds"},
    {4, "Dots, light"},
    {5, "Dots, medium"},
    {6, "Dots, dense"},
    {7, "Horizontal lines"},
    {8, "Vertical lines"},
    {9, "Diagonal lines, rising"},
    {10, "Diagonal lines, falling"},
    {11, "Grid"},
    {12, "Diagonal grid"},
    {13, "Dashes across"},
    {14, "Dashes down"},
    {15, "Confetti"},
    {16, "Zigzag"},
    {17, "Bricks"},
    {18, "Diagonal bricks"},
    {19, "Weave"},
    {20, "Plaid"},
    {21, "Dotted grid"},
    {22, "Dotted diamonds"},
    {23, "Shingles"},
    {24, "Spheres"},
    {25, "Across, second to first"},
    {26, "Across, blended"},
    {27, "Across, first to second"},
    {28, "Down, second to first"},
    {29, "Down, blended"},
    {30, "Down, first to second"},
    {31, "Diagonal down, second to first"},
    {32, "Diagonal down, blended"},
    {33, "Diagonal down, first to second"},
    {34, "Diagonal up, second to first"},
    {35, "Diagonal up, blended"},
    {36, "Diagonal up, first to second"},
    {37, "Round glow"},
    {38, "Glow from top left"},
    {39, "Glow from top right"},
    {40, "Glow from bottom right"},
    {41, "Glow from bottom left"},
    {42, "Glow from the centre"},
}};

namespace {

// The name takes this part of the item's width, the swatch the rest.
constexpr double kNameShare = 0.6;
} // namespace

CFillStyleComboBox::CFillStyleComboBox(QWidget* parent) : COwnerDrawnComboBox(parent)
{
    setMaxVisibleItems(15);
    // The box stays narrow in its page; the open list shows names and swatches whole.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(8);
    view()->setMinimumWidth(280);
    FillStyles();
}

QString CFillStyleComboBox::NoFillText()
{
    return tr("None");
}

void CFillStyleComboBox::FillStyles()
{
    for (const FillStyleEntry& entry : g_fillStyleTable)
        AddItem(tr(entry.pszName), entry.nStyle);
    setCurrentIndex(0);
}

// Items added after the table's need a style equal to their index if DDX_FillStyle is to select
// them.
int CFillStyleComboBox::AddItem(const QString& name, int style)
{
    addItem(name);
    const int index = count() - 1;
    if (index >= 0) setItemData(index, style);
    return index;
}

// With no selection the index is -1 and its data is invalid, which gives -1 rather than style 0, a
// real choice.
int CFillStyleComboBox::GetSelectedStyle() const
{
    const QVariant data = itemData(currentIndex());
    return data.isValid() ? data.toInt() : -1;
}

void CFillStyleComboBox::SetSwatchColors(ARGB color1, ARGB color2)
{
    // Unchanged colours cause no repaint, so a page can call this before each exchange at little
    // cost.
    if (color1 == m_swatchColor1 && color2 == m_swatchColor2) return;
    m_swatchColor1 = color1;
    m_swatchColor2 = color2;
    update();
    // The open list is a widget of its own, so updating the closed box does not repaint it.
    view()->viewport()->update();
}

void CFillStyleComboBox::DrawItem(QPainter& painter, const QRect& rect, int index, bool selected) const
{
    const int l = rect.left();
    const int t = rect.top();
    const int w = rect.width();
    const int h = rect.height();
    // For a width of 201 the name's share is 120: the text runs from 3 to 118 and the swatch
    // starts at 122, 76 wide, so the two do not touch.
    const int s = int(w * kNameShare);

    painter.save();
    DrawSelectionFrame(painter, rect, selected);
    if (index >= 0 && index < count()) {
        UseNameFont(painter);
        const int textFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
        painter.drawText(QRect(l - kFrameA + 2, t - kFrameA, s - kFrameB - 2, h - kFrameB), textFlags,
                         itemText(index));
        const QRect swatch(l + s - kSwatchC, t - kSwatchC, w - s - kSwatchD, h - kSwatchD);
        const int style = itemData(index).toInt();
        // An item without data reads as 0 and so gets the text in place of a sample.
        if (style >= 1) {
            // The program's own fill, as an element of that style would show it.
            Gdiplus::Graphics graphics(&painter);
            const Gdiplus::RectF frame(float(swatch.left()), float(swatch.top()), float(swatch.width()),
                                       float(swatch.height()));
            Gdiplus::GraphicsPath figure;
            figure.AddRectangle(frame);
            // The frame and the figure are the same rectangle, so the sample fills the whole
            // swatch.
            FillShape(graphics, frame, style, m_swatchColor1, m_swatchColor2, figure);
        } else {
            painter.drawText(swatch, Qt::AlignCenter | Qt::TextSingleLine, NoFillText());
        }
        // The frame goes on after the fill, which would otherwise cover its inner edge; with no
        // brush given it leaves the sample visible.
        DrawSwatchFrame(painter, swatch);
    }
    painter.restore();
}

void DDX_FillStyle(CDataExchange& dx, CFillStyleComboBox* combo, int& style)
{
    if (dx.m_bSaveAndValidate) {
        const int selected = combo->GetSelectedStyle();
        // A style the list cannot show selects nothing, reads back as -1 and therefore survives
        // the exchange unless the user picks an item.
        if (selected >= 0) style = selected;
    }
    // With 43 items, style 42 selects the last one and 43 clears the selection.
    combo->setCurrentIndex(style >= 0 && style < combo->count() ? style : -1);
}
