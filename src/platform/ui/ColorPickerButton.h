#pragma once

#include "platform/core/ColorTypes.h"

#include <QtWidgets/QToolButton>

class QMenu;

// A button showing a colour that opens a palette: an optional automatic
// entry, forty colours and a "More Colours..." entry with the colour
// dialog. A choice is reported to the parent through ColorChosen with the
// chosen COLORREF, or -1 for the automatic colour, and the button's tag.
class CColorPickerButton : public QToolButton {
    Q_OBJECT
public:
    static constexpr int AUTOMATIC = -1;

    explicit CColorPickerButton(QWidget* parent = nullptr);
    ~CColorPickerButton() override;

    void EnableAutomaticEntry(bool enable);
    void SetAutomaticColor(COLORREF color);
    void SetColor(COLORREF color);
    // The colour shown; the automatic colour while the automatic entry is chosen.
    COLORREF GetColor() const;
    bool IsAutomatic() const { return m_bAutomatic; }
    void SetTag(int tag) { m_nTag = tag; }
    int GetTag() const { return m_nTag; }

    // Chooses as a click in the palette would: color, or AUTOMATIC.
    void Choose(int color);
    // The palette's colours, row by row.
    static const QList<COLORREF>& PaletteColors();

signals:
    void ColorChosen(int color, int tag);

private:
    void BuildPalette();
    void UpdateSwatch();

    QMenu* m_pPalette; // a child of the button
    bool m_bAutomaticEntry = false;
    bool m_bAutomatic = false;
    COLORREF m_crAutomatic = RGB(0, 0, 0);
    COLORREF m_crColor = RGB(0, 0, 0);
    int m_nTag = 0;
};
