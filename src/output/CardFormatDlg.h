#pragma once

#include "output/PaperPresets.h"

#include <QtWidgets/QDialog>

#include <array>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QVBoxLayout;

// What the new-card and card-layout dialogs share: the paper list, the
// custom size in two units, the seven fold layouts and the two lines that
// show the sheet and the card panel it gives.
class CCardFormatDlg : public QDialog {
    Q_OBJECT
public:
    ~CCardFormatDlg() override;

    // Fills the controls, then runs the dialog: IDOK or IDCANCEL.
    int DoModal();
    // Fills the controls; DoModal calls it, tests call it alone.
    virtual void OnInitDialog();
    // The OK button: checks the size and closes the dialog when it is good.
    virtual void OnOK();

    // The result: the sheet in hundredths of an inch and the fold layout.
    int m_nSheetWidth = 0;
    int m_nSheetHeight = 0;
    int m_nLayout = 0;

protected:
    // paperTexts: the eleven texts of the paper list in PaperPreset order.
    CCardFormatDlg(const QString& title, const std::array<QString, PAPER_PRESET_COUNT>& paperTexts,
                   QWidget* parent);

    // Where a dialog puts controls of its own, above the paper and layout.
    QVBoxLayout* TopArea() const { return m_topArea; }

    // Sheet size from the paper selection: a preset's, or the custom edits
    // read in the chosen unit; no selection leaves it unchanged.
    void GetPaperSize();
    // Stores the checked layout and writes both information lines.
    void UpdateFoldInfo();
    void OnSelchangePaperList();
    // Checks the radio of layout; a value outside 0-6 checks none.
    void CheckLayoutRadio(int layout);
    int CheckedLayout() const;
    void SetCustomSize(CSize sheet);
    // GetPaperSize, then refuses a sheet side outside 1-25 inches with a message.
    bool ReadAndCheckSheet();

    QListWidget* m_listPaper;

private:
    void BuildControls(const std::array<QString, PAPER_PRESET_COUNT>& paperTexts);
    SizeUnit CurrentUnit() const;
    void EnableCustomSize(bool enable);

    QVBoxLayout* m_topArea;
    QLineEdit* m_editWidth;
    QLineEdit* m_editHeight;
    QComboBox* m_comboUnits;
    QButtonGroup* m_layoutRadios;
    QLabel* m_sheetLine;
    QLabel* m_cardLine;
};
