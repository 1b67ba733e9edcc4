#pragma once

#include <QtWidgets/QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// Asked before a card is sent by mail: how the panels are arranged in the
// picture (four arrangements of all panels, or one panel alone), the name
// of the attached picture, and whether the picture is kept as a file of the
// user's instead. A preview shows the arrangement as labelled boxes, a line
// the picture's size. The caller sets the panel size, runs DoModal and on OK
// reads the arrangement, the file name and the save-to-file flag.
class CMailPictureDlg : public QDialog {
    Q_OBJECT
public:
    // The longest attachment name, and the characters it may not hold.
    static constexpr int MAX_ATTACHMENT_NAME = 50;
    static constexpr char FORBIDDEN_NAME_CHARACTERS[] = "\\/:*?'\"<>|";

    explicit CMailPictureDlg(QWidget* parent = nullptr);
    ~CMailPictureDlg() override;

    // Fills the controls, then runs the dialog: IDOK or IDCANCEL.
    int DoModal();
    // Fills the controls; DoModal calls it, tests call it alone.
    void OnInitDialog();
    // Reads the choices and closes the dialog when the name passes its checks.
    void OnOK();
    void OnBrowse();
    void OnSaveToFile();
    void OnSelchangePanels(int entry);
    // The size of the picture of arrangement (1-9) at 100 pixels an inch, written into the size line.
    void ShowPictureSize(int arrangement);
    void EnableArrangementRadios(bool enable);

    // The result: the PictureArrangement (1-9).
    int m_nArrangement = 1;
    // The result, trimmed: an attachment name, or the picture file's path when saving to a file.
    QString m_strFileName;
    // In: one panel's size in hundredths of an inch, and the card's fold
    // layout, which names the panels (a flat card has two; its panels 3 and
    // 4 are empty in the picture).
    int m_nPanelWidth = 0;
    int m_nPanelHeight = 0;
    int m_nLayout = 0;
    // The result: whether the picture is saved to the file named instead of mailed.
    bool m_bSaveToFile = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    // The arrangement of the checked radio, 1 when none is.
    int CheckedArrangement() const;
    QString PanelLabel(int panel) const;
    void PaintPreview();

    QButtonGroup* m_arrangementRadios;
    QComboBox* m_comboPanels;
    QLineEdit* m_editFileName;
    QCheckBox* m_checkSaveToFile;
    QPushButton* m_buttonBrowse;
    QLabel* m_fileCaption;
    QFrame* m_preview;
    QLabel* m_pictureSize;
};
