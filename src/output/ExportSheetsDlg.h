#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QDialog>

class CStyledLabel;
class QComboBox;
class QLineEdit;

// Asks where and how the card's printed sheets are exported: the file (typed
// or chosen with Browse among six file types), which also says whether the
// sheets become pictures or the pages of a page document, and the
// resolution. The same extension rules apply to a typed path as to a chosen
// one, and a relative path is taken in the last folder.
class CExportSheetsDlg : public QDialog {
    Q_OBJECT
public:
    // The page document's extension and the picture type the picture export starts with.
    static const QString DOCUMENT_EXTENSION; // "pdf"
    static const QString PICTURE_EXTENSION;  // "png"
    // Resolution entries: entry n gives scale n + 1 (100 pixels per inch more each).
    static constexpr int RESOLUTION_COUNT = 6;
    static constexpr int DEFAULT_RESOLUTION = 2;

    explicit CExportSheetsDlg(QWidget* parent = nullptr);
    ~CExportSheetsDlg() override;

    // Fills the controls, then runs the dialog: IDOK or IDCANCEL.
    int DoModal();
    // Fills the controls; DoModal calls it, tests call it alone.
    void OnInitDialog();
    // Checks and takes the path and the resolution; closes the dialog when they are good.
    void OnOK();
    void OnBrowse();
    void OnLinkClicked(int link);

    // The path rules of both the Browse dialog and OK: a path without an
    // extension, or with one that is no accepted name, gets the type's
    // extension added; an accepted extension, in any case, is kept. Returns
    // the path, with the extension that decides the export (lower case) in extension.
    static QString ApplyExtensionRules(const QString& path, const QString& typeExtension, QString* extension);
    // The Browse dialog's file types, in filter order, and each one's extension.
    static QStringList FileTypes();
    static QString FileTypeExtension(int index);

    // In: the extension preset by the command; out: the chosen file's extension.
    QString m_strExt;
    // Out: true for sheet pictures, false for a page document.
    bool m_bToPictures = true;
    // In: the path shown; out: the absolute path chosen.
    QString m_strPath;
    // Out: pixels per canvas unit.
    float m_fScale = 3.0f;
    // In: the folder Browse opens in and relative paths start from; out: the folder chosen last.
    QString m_strFolder;

    QLineEdit* PathEdit() const { return m_editPath; }
    QComboBox* ResolutionCombo() const { return m_comboResolution; }

private:
    CStyledLabel* MakeLink(const QString& text, int link);

    QString m_strTypeExt; // the extension of the file type in force
    QLineEdit* m_editPath;
    QComboBox* m_comboResolution;
    CStyledLabel* m_link1;
    CStyledLabel* m_link2;
};
