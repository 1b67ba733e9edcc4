#pragma once

#include <QtGui/QImage>
#include <QtWidgets/QDialog>

class QListWidget;
class QWidget;

// The ready-made pictures that come with the program: the picture files of
// the gallery folder beside the program, listed by name, the selected one
// previewed. After OK the caller makes a picture element of m_pPreview.
class CPictureGalleryDlg : public QDialog {
    Q_OBJECT
public:
    // The gallery folder under the program's folder.
    static constexpr char kGalleryFolder[] = "data/gallery";
    // Room the preview leaves inside its area, across and down.
    static constexpr int kPreviewMarginX = 20;
    static constexpr int kPreviewMarginY = 30;

    explicit CPictureGalleryDlg(QWidget* parent = nullptr);
    ~CPictureGalleryDlg() override;

    // Lists the pictures (m_strFolder, the program's folder when empty) and
    // previews the first; tells the user when there are none.
    void OnInitDialog();
    // OnInitDialog, then the dialog runs: IDOK or IDCANCEL.
    int DoModal();
    // The list's selection changed: the selected picture is previewed.
    void OnSelChange();

    // The size a picture of w x h is previewed at in an area of W x H: its
    // own size when it fits the area less the margins, otherwise scaled
    // down, keeping its proportions, until it does.
    static QSize PreviewSize(QSize area, QSize picture);

    QListWidget* List() const { return m_list; }

    // The folder that holds the program (no trailing separator).
    QString m_strFolder;
    // Full path of the selected picture; empty when none is selected.
    QString m_strPath;
    // The selected picture; null when none is selected or it cannot be read.
    QImage m_pPreview;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString GalleryPath() const;

    QListWidget* m_list;
    QWidget* m_pPreviewArea;
};
