/*
 * Builds a list of ten named colours plus a more-colours item and exchanges the selected colour
 * with a page. Callers and the table use ARGB while the items hold COLORREF, so AddColor and
 * DDX_ColorCombo convert on the way in and GetColor on the way out. Painting reads the same item
 * data, so changing an item's colour changes both its swatch and the value read back.
 */
#include "controls/ColorComboBox.h"

#include "platform/ui/CommonDialogs.h"
#include "platform/ui/DataExchange.h"

#include <QtGui/QPainter>

// DDX_ColorCombo uses a table position as the item index, so the order here must match the list.
// With ten entries the more-colours item lands at index 10, which MORE_COLORS_INDEX must equal.
const std::array<ColorComboEntry, 10> g_colorComboTable = {{
    {0xFF000000u, "Black"},
    {0xFFFFFFFFu, "White"},
    {0xFFE6E6E6u, "Light grey"},
    {0xFF808080u, "Grey"},
    {0xFFFF0000u, "Red"},
    {0xFFFF8000u, "Orange"},
    {0xFFFFFF00u, "Yellow"},
    {0xFF008000u, "Green"},
    {0xFF0000FFu, "Blue"},
    {0xFF800080u, "Purple"},
}};

namespace {

// The swatch is this part of the item's width.
constexpr int kSwatchDivisor = 4;
// Gap between swatch and name.
constexpr int kTextGap = 5;

} // namespace

CColorComboBox::CColorComboBox(QWidget* parent) : COwnerDrawnComboBox(parent)
{
    FillColors();
    // activated comes only from the user, so setCurrentIndex during an exchange opens no dialog.
    // It also comes when the same item is picked again, which lets the user change the custom
    // colour.
    connect(this, &QComboBox::activated, this, &CColorComboBox::OnSelChange);
}

QString CColorComboBox::MoreColorsText()
{
    return tr("More colours...");
}

void CColorComboBox::FillColors()
{
    for (const ColorComboEntry& entry : g_colorComboTable)
        AddColor(tr(entry.name), entry.color);
    AddColor(MoreColorsText(), MORE_COLORS_START);
    setCurrentIndex(0);
}

int CColorComboBox::AddColor(const QString& name, ARGB color)
{
    addItem(name);
    const int index = count() - 1;
    if (index >= 0) SetItemColor(index, ColorRefFromArgb(color));
    return index;
}

COLORREF CColorComboBox::ItemColor(int index) const
{
    const QVariant data = itemData(index);
    return data.isValid() ? COLORREF(data.toUInt()) : COLORREF(0xFFFFFFFFu);
}

void CColorComboBox::SetItemColor(int index, COLORREF color)
{
    setItemData(index, QVariant::fromValue(quint32(color)));
    update();
}

ARGB CColorComboBox::GetColor() const
{
    // No selection reads as the list's error value -1, that is white.
    return OpaqueArgb(ArgbFromColorRef(ItemColor(currentIndex())));
}

void CColorComboBox::OnSelChange(int index)
{
    if (itemText(index) != MoreColorsText()) return;
    const std::optional<COLORREF> chosen = CCommonDialogs::Current().GetColor(RGB(0, 0, 0), tr("Colour"));
    // A cancelled dialog leaves the item selected with its former colour.
    if (chosen) SetItemColor(index, *chosen);
}

void CColorComboBox::DrawItem(QPainter& painter, const QRect& rect, int index, bool selected) const
{
    const int l = rect.left();
    const int t = rect.top();
    const int w = rect.width();
    const int h = rect.height();
    // For an item 200 wide the swatch is 50 wide, and the name starts 55 from the left with 145
    // left for it.
    const int s = w / kSwatchDivisor;

    painter.save();
    DrawSelectionFrame(painter, rect, selected);
    if (index >= 0 && index < count()) {
        const QColor swatch = isEnabled() ? QColorFromColorRef(ItemColor(index))
                                          : palette().color(QPalette::Disabled, QPalette::Text);
        UseNameFont(painter);
        painter.drawText(QRect(l + s + kTextGap, t, w - s - kTextGap, h), Qt::AlignLeft | Qt::AlignVCenter,
                         itemText(index));
        DrawSwatchFrame(painter, QRect(l - kSwatchC, t - kSwatchC, s, h - kSwatchD), swatch);
    }
    painter.restore();
}

void DDX_ColorCombo(CDataExchange& dx, CColorComboBox* combo, ARGB& value)
{
    if (dx.m_bSaveAndValidate) value = combo->GetColor();
    // This search also runs after reading, so pure red picked through the dialog moves the
    // selection to the named Red. A half-transparent red, 0x80FF0000, matches no entry and goes to
    // the more-colours item.
    for (std::size_t i = 0; i < g_colorComboTable.size(); ++i) {
        if (g_colorComboTable[i].color == value) {
            combo->setCurrentIndex(int(i));
            return;
        }
    }
    combo->setCurrentIndex(CColorComboBox::MORE_COLORS_INDEX);
    combo->SetItemColor(CColorComboBox::MORE_COLORS_INDEX, ColorRefFromArgb(value));
}
