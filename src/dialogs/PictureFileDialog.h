#pragma once

#include "platform/core/Rect.h"
#include "platform/core/Size.h"

#include <QtGui/QImage>
#include <QtWidgets/QFileDialog>

class QCheckBox;
class QLabel;

// The open dialog for picture files, with a panel beside the files that
// previews the selected picture and shows its width and height. A check box
// switches the preview on and off; its state is kept for the next opening.
class CPictureFileDialog : public QFileDialog {
    Q_OBJECT
public:
    CPictureFileDialog(const QString& caption, const QString& folder, const QString& filter,
                       QWidget* parent = nullptr);
    ~CPictureFileDialog() override;

    // The chosen picture file, or empty when cancelled: this dialog in the
    // program, the scripted file dialogs in tests.
    static QString GetPictureFileName(const QString& caption, const QString& folder, const QString& filter,
                                      QWidget* parent = nullptr);
    // The filter of the seven picture extensions, after a description.
    static QString PictureFilter(const QString& description);

    // Where a picture of the given size is drawn in a preview box: at its
    // own size, centred, when it fits; otherwise scaled down to the box's
    // width or height, keeping its proportions, and centred the other way.
    static CRect PreviewRect(CSize box, CSize picture);

    // The selection became path: previewed when the box is checked and the
    // path names a picture file.
    void OnSelChange(const QString& path);
    // The check box: on previews the current selection at once, off empties
    // the preview and the size texts.
    void OnPreviewCheck(bool on);

    // What the panel shows.
    const QImage& PreviewPicture() const { return m_picture; }
    QString WidthText() const;
    QString HeightText() const;
    bool PreviewOn() const;
    void SetPreviewOn(bool on);

    // Whether the preview is on, for every opening of the dialog.
    static bool s_bPreviewOn;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ClearPreview();

    QWidget* m_pPreview;
    QLabel* m_pWidth;
    QLabel* m_pHeight;
    QLabel* m_pInfo;
    QCheckBox* m_pCheck;
    QString m_strSelected;
    QImage m_picture;
};
