/*
 * Shows the current colour as the button's icon and offers a palette menu to change it. The menu
 * is rebuilt each time it opens, and its entries go through Choose, which stores the choice,
 * redraws the icon and emits the signal. Setting a colour from code redraws the icon without
 * emitting.
 */
#include "platform/ui/ColorPickerButton.h"

#include "platform/ui/CommonDialogs.h"

#include <QtGui/QPainter>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidgetAction>

#include <functional>

namespace {

QColor ToQColor(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

QIcon Swatch(COLORREF color, QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(ToQColor(color));
    QPainter painter(&pixmap);
    painter.setPen(QColor(128, 128, 128));
    // One less each way, because a one-pixel outline covers an extra column and row beyond the
    // rectangle's size.
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    return QIcon(pixmap);
}

constexpr int kColumns = 8;

} // namespace

CColorPickerButton::CColorPickerButton(QWidget* parent) : QToolButton(parent), m_pPalette(new QMenu(this))
{
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(32, 14));
    setMenu(m_pPalette);
    // Filled at opening, so a change to the automatic entry made after construction shows up.
    connect(m_pPalette, &QMenu::aboutToShow, this, [this] { BuildPalette(); });
    // Comes after setIconSize, since the swatch is painted at the icon size.
    UpdateSwatch();
}

CColorPickerButton::~CColorPickerButton() = default;

void CColorPickerButton::EnableAutomaticEntry(bool enable)
{
    m_bAutomaticEntry = enable;
}

void CColorPickerButton::SetAutomaticColor(COLORREF color)
{
    m_crAutomatic = color;
    UpdateSwatch();
}

void CColorPickerButton::SetColor(COLORREF color)
{
    m_crColor = color;
    m_bAutomatic = false;
    UpdateSwatch();
}

COLORREF CColorPickerButton::GetColor() const
{
    // The automatic colour is resolved at each call, so changing it also changes the result while
    // automatic is chosen.
    return m_bAutomatic ? m_crAutomatic : m_crColor;
}

// Listeners get the raw choice, so they see AUTOMATIC itself and not the colour it stands for at
// the moment.
void CColorPickerButton::Choose(int color)
{
    m_bAutomatic = color == AUTOMATIC;
    if (!m_bAutomatic) m_crColor = COLORREF(color);
    UpdateSwatch();
    emit ColorChosen(color, m_nTag);
}

const QList<COLORREF>& CColorPickerButton::PaletteColors()
{
    static const QList<COLORREF> colors = {
        RGB(0, 0, 0),       RGB(153, 51, 0),    RGB(51, 51, 0),     RGB(0, 51, 0),      RGB(0, 51, 102),
        RGB(0, 0, 128),     RGB(51, 51, 153),   RGB(51, 51, 51),    RGB(128, 0, 0),     RGB(255, 102, 0),
        RGB(128, 128, 0),   RGB(0, 128, 0),     RGB(0, 128, 128),   RGB(0, 0, 255),     RGB(102, 102, 153),
        RGB(128, 128, 128), RGB(255, 0, 0),     RGB(255, 153, 0),   RGB(153, 204, 0),   RGB(51, 153, 102),
        RGB(51, 204, 204),  RGB(51, 102, 255),  RGB(128, 0, 128),   RGB(153, 153, 153), RGB(255, 0, 255),
        RGB(255, 204, 0),   RGB(255, 255, 0),   RGB(0, 255, 0),     RGB(0, 255, 255),   RGB(0, 204, 255),
        RGB(153, 51, 102),  RGB(192, 192, 192), RGB(255, 153, 204), RGB(255, 204, 153), RGB(255, 255, 153),
        RGB(204, 255, 204), RGB(204, 255, 255), RGB(153, 204, 255), RGB(204, 153, 255), RGB(255, 255, 255),
    };
    return colors;
}

void CColorPickerButton::BuildPalette()
{
    // Removes the previous opening's action, which takes its grid widget with it.
    m_pPalette->clear();
    auto* grid = new QWidget(m_pPalette);
    auto* layout = new QGridLayout(grid);
    layout->setSpacing(2);
    layout->setContentsMargins(4, 4, 4, 4);
    int row = 0;
    const auto addWide = [&](const QString& text, const std::function<void()>& chosen) {
        auto* button = new QPushButton(text, grid);
        button->setFlat(true);
        connect(button, &QPushButton::clicked, this, [this, chosen] {
            // A button inside a widget action does not close the menu by itself. Closing comes
            // first so that the colour dialog does not open under a popup.
            m_pPalette->close();
            chosen();
        });
        layout->addWidget(button, row++, 0, 1, kColumns);
    };
    if (m_bAutomaticEntry) {
        addWide(tr("Automatic"), [this] { Choose(AUTOMATIC); });
    }
    const QList<COLORREF>& colors = PaletteColors();
    for (int i = 0; i < colors.size(); ++i) {
        auto* cell = new QToolButton(grid);
        cell->setAutoRaise(true);
        cell->setIcon(Swatch(colors[i], QSize(14, 14)));
        const COLORREF color = colors[i];
        connect(cell, &QToolButton::clicked, this, [this, color] {
            m_pPalette->close();
            Choose(int(color));
        });
        // With the automatic entry in row 0, colour 10 lands in row 1 + 10 / 8 = 2, column 2.
        layout->addWidget(cell, row + i / kColumns, i % kColumns);
    }
    // Rounds up to whole rows: 40 colours give 47 / 8 = 5, and a part-filled last row would still
    // be counted.
    row += int((colors.size() + kColumns - 1) / kColumns);
    addWide(tr("More Colours..."), [this] {
        // The dialog starts from the colour now in effect; when it returns none, the choice stays
        // and no signal is sent.
        if (const auto chosen = CCommonDialogs::Current().GetColor(GetColor(), tr("Colour")))
            Choose(int(*chosen));
    });
    auto* action = new QWidgetAction(m_pPalette);
    action->setDefaultWidget(grid);
    m_pPalette->addAction(action);
}

void CColorPickerButton::UpdateSwatch()
{
    setIcon(Swatch(GetColor(), iconSize()));
}
