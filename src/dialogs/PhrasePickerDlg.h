#pragma once

#include "dialogs/PhraseListFile.h"

#include <QtWidgets/QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

// Ready-made card texts: the categories of the phrase list, the phrases of
// the chosen one and the two parts the chosen phrase splits into, one for
// the front of the card and one for the inside. OK is offered while a part
// holds text.
class CPhrasePickerDlg : public QDialog {
    Q_OBJECT
public:
    explicit CPhrasePickerDlg(QWidget* parent = nullptr);
    ~CPhrasePickerDlg() override;

    // Reads the phrase list (the one beside the program unless a path was
    // set) and shows its first category and phrase; a list that cannot be
    // read is named in a message and leaves the dialog empty.
    void OnInitDialog();
    // OnInitDialog, then the dialog runs: IDOK or IDCANCEL.
    int DoModal();
    void OnSelChangeCategory();
    void OnSelChangePhrase();

    QComboBox* Categories() const { return m_categories; }
    QListWidget* Phrases() const { return m_phrases; }
    bool CanAccept() const;
    // The list read; a path set before OnInitDialog is read instead of the program's.
    CPhraseListFile& File() { return m_file; }

    // The chosen phrase's two parts.
    QString m_strFirst;
    QString m_strSecond;

private:
    CPhraseListFile m_file;
    QComboBox* m_categories;
    QListWidget* m_phrases;
    QLabel* m_pFirst;
    QLabel* m_pSecond;
    QPushButton* m_pOk;
};
