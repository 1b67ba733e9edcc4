#pragma once

#include <QtWidgets/QDialog>

class CCanvasView;
class CViewSettingsPage;

// The canvas's view settings: one page in a sheet with OK and Cancel. OK
// gives the canvas the grid and frame settings (and stores the grid's in
// the settings file) and the card the panel colour; Cancel changes nothing.
class CViewSettingsSheet : public QDialog {
    Q_OBJECT
public:
    explicit CViewSettingsSheet(QWidget* parent = nullptr);

    CViewSettingsPage& Page() { return *m_pPage; }

    // Opens the sheet over canvas and applies it on OK.
    static void Run(CCanvasView& canvas);
    // The page's members from the canvas and its card.
    static void Fill(CViewSettingsPage& page, const CCanvasView& canvas);
    // The page's members into the canvas and its card. The card is marked
    // modified when its panel colour changed.
    static void Apply(const CViewSettingsPage& page, CCanvasView& canvas);

private:
    CViewSettingsPage* m_pPage;
};
