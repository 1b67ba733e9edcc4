#pragma once

#include <QtWidgets/QDialog>

class QRadioButton;

// Asked by the print command before anything is printed: print the card, or
// export it as a page document. Printing is preselected.
class CPrintChoiceDlg : public QDialog {
    Q_OBJECT
public:
    enum Choice { CHOICE_PRINT = 1, CHOICE_EXPORT_DOCUMENT = 2 };

    explicit CPrintChoiceDlg(QWidget* parent = nullptr);
    ~CPrintChoiceDlg() override;

    // Fills the controls, then runs the dialog: IDOK or IDCANCEL.
    int DoModal();
    void OnInitDialog();
    // Takes the choice and closes the dialog.
    void OnOK();

    // Set by OK.
    int m_nChoice = CHOICE_PRINT;

    QRadioButton* PrintRadio() const { return m_radioPrint; }
    QRadioButton* ExportRadio() const { return m_radioExport; }

private:
    QRadioButton* m_radioPrint;
    QRadioButton* m_radioExport;
};
