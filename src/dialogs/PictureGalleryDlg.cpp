/*
 * Lists the picture files of the gallery folder and previews the selected one. OnInitDialog
 * settles the folder and fills the list, and DoModal calls it before running the dialog.
 * OnSelChange turns the selected name into m_strPath and loads m_pPreview, the two results a
 * caller reads afterwards. The event filter paints m_pPreview into its area at the size
 * PreviewSize gives.
 */
#include "dialogs/PictureGalleryDlg.h"

#include "imaging/PictureFiles.h"
#include "platform/core/Prompt.h"
#include "platform/graphics/Bitmap.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtGui/QPainter>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Where the preview's top-left corner sits in its area.
constexpr int kPreviewX = 10;
constexpr int kPreviewY = 10;

} // namespace

CPictureGalleryDlg::CPictureGalleryDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Picture Gallery"));
    auto* column = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    m_list = new QListWidget(this);
    m_list->setMinimumWidth(180);
    m_pPreviewArea = new QWidget(this);
    m_pPreviewArea->setMinimumSize(300, 300);
    // The area is a plain widget; its paint events are handled in eventFilter below.
    m_pPreviewArea->installEventFilter(this);
    row->addWidget(m_list);
    row->addWidget(m_pPreviewArea, 1);
    column->addLayout(row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QListWidget::currentRowChanged, this, [this] { OnSelChange(); });
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

CPictureGalleryDlg::~CPictureGalleryDlg() = default;

QString CPictureGalleryDlg::GalleryPath() const
{
    return m_strFolder + u'/' + QLatin1String(kGalleryFolder);
}

void CPictureGalleryDlg::OnInitDialog()
{
    // A folder set by the caller is kept; an empty one is replaced, since GalleryPath builds on
    // it.
    if (m_strFolder.isEmpty()) m_strFolder = QCoreApplication::applicationDirPath();
    // Held to the end of the method, so filling the list and choosing the first row do not load
    // pictures. The explicit OnSelChange below does it once, and also clears the path and preview
    // when the list is empty.
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    // Files only; a name that is nothing but an extension is not a picture.
    const QFileInfoList entries =
        QDir(GalleryPath()).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        // The dot must not come first: in "a.bmp" it is at 1 and the name passes, in ".bmp" it is
        // at 0 and the name is skipped, and a name without a dot gives -1.
        if (name.lastIndexOf(u'.') > 0 && HasPictureExtension(name)) m_list->addItem(name);
    }
    if (m_list->count() > 0) m_list->setCurrentRow(0);
    OnSelChange();
    if (m_list->count() == 0) {
        AfxMessageBox(tr("There are no gallery pictures.") + QStringLiteral("\n\n") +
                          tr("The gallery pictures belong in the folder %1.")
                              .arg(QDir::toNativeSeparators(GalleryPath())),
                      MB_OK | MB_ICONINFORMATION);
    }
}

int CPictureGalleryDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CPictureGalleryDlg::OnSelChange()
{
    const QListWidgetItem* item = m_list->currentItem();
    // Items hold bare file names, so the full path is put together again from the same folder that
    // was listed.
    m_strPath = item != nullptr ? GalleryPath() + u'/' + item->text() : QString();
    // Reset first, so a picture that fails to load leaves a null preview and not the one before
    // it.
    m_pPreview = QImage();
    if (!m_strPath.isEmpty()) {
        if (const auto bitmap = LoadBitmapFromFile(m_strPath)) m_pPreview = bitmap->Image();
    }
    update();
    m_pPreviewArea->update();
}

QSize CPictureGalleryDlg::PreviewSize(QSize area, QSize picture)
{
    // An area of 300 by 300 leaves room for 280 by 270. The lower limit of 1 keeps the room
    // positive in an area smaller than its margins.
    const int roomW = std::max(area.width() - kPreviewMarginX, 1);
    const int roomH = std::max(area.height() - kPreviewMarginY, 1);
    if (picture.width() <= roomW && picture.height() <= roomH) return picture;
    // The smaller factor satisfies both directions: 560 by 270 in a room of 280 by 270 gives 0.5
    // and 1, so the result is 280 by 135.
    const double scale = std::min(double(roomW) / picture.width(), double(roomH) / picture.height());
    // A very flat picture could truncate to zero: 2800 by 5 at 0.1 is 280 by 0, raised to 280 by
    // 1.
    return QSize(std::max(int(picture.width() * scale), 1), std::max(int(picture.height() * scale), 1));
}

bool CPictureGalleryDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pPreviewArea && event->type() == QEvent::Paint) {
        if (m_pPreview.isNull()) return true;
        const QSize size = PreviewSize(m_pPreviewArea->size(), m_pPreview.size());
        const QRect r(kPreviewX, kPreviewY, size.width(), size.height());
        QPainter painter(m_pPreviewArea);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(r, m_pPreview);
        painter.setPen(QPen(Qt::black, 1));
        // Drawn after the picture, so the top and left lines lie over its edge instead of being
        // hidden by it.
        painter.drawRect(r);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
