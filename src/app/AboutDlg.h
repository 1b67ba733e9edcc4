#pragma once

#include <QtWidgets/QDialog>

class QLabel;

// The About box: the program's name, a link to its home page, a line about
// the program and an information text left empty.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(const QString& homePage, QWidget* parent = nullptr);
    ~CAboutDlg() override;

    QLabel* m_pTitle;
    QLabel* m_pLink;
    QLabel* m_pLabel;
    QLabel* m_pInfo;
};
