#pragma once

#include "output/CardFormatDlg.h"

// Changes the sheet and fold layout of an existing card. The caller gives the
// card's panel size and layout; after OK it reads the sheet and the layout.
class CCardLayoutDlg : public CCardFormatDlg {
    Q_OBJECT
public:
    explicit CCardLayoutDlg(QWidget* parent = nullptr);
    ~CCardLayoutDlg() override;

    void OnInitDialog() override;
    void OnOK() override;

    // In: the card's panel size. OnInitDialog replaces it with the sheet it was cut from.
    int m_nCardWidth = 0;
    int m_nCardHeight = 0;

    // Whether the sheet or the layout chosen differs from what the card had:
    // OK without a change must leave the card exactly as it was.
    bool IsChanged() const;

private:
    int m_nOpeningLayout = 0;
    CSize m_openingSheet;
};
