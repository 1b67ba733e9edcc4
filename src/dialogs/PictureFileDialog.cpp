/*
 * Extends Qt's file dialog with a panel that previews the highlighted picture and shows its size.
 * A selection change goes to OnSelChange, which loads the file into m_picture and asks the panel
 * to repaint; the event filter then draws m_picture at the place PreviewRect works out. The check
 * box turns this on and off and stores its state in a static that later dialogs start from.
 * GetPictureFileName is the entry that runs the dialog and returns one path.
 */
#include "dialogs/PictureFileDialog.h"

#include "imaging/MetafilePicture.h"
#include "imaging/PictureFiles.h"
#include "platform/core/IsSpecialFile.h"
#include "platform/graphics/Bitmap.h"
#include "platform/ui/QtCommonDialogs.h"

#include <QtCore/QEvent>
#include <QtCore/QFile>
#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kPreviewWidth = 200;
constexpr int kPreviewHeight = 180;

// The metafile drawn on white at the preview box's size, keeping its
// proportions; null when the file holds no metafile.
QImage RenderMetafilePreview(const QString& path)
{
    // A FIFO or a device would never end loading.
    if (IsSpecialFile(path)) return {};
    QFile file(path);
    CMetafilePicture metafile;
    if (!file.open(QIODevice::ReadOnly) || !metafile.Load(&file)) return {};
    const CSize natural = metafile.GetNaturalSize();
    // PreviewRect divides by these dimensions, so a metafile without a positive size gets no
    // preview.
    if (natural.cx <= 0 || natural.cy <= 0) return {};
    const CRect r = CPictureFileDialog::PreviewRect(CSize(kPreviewWidth, kPreviewHeight), natural);
    // Scaling can round a very flat picture down to nothing: 1000 by 3 becomes 200 by 0.6, which
    // truncates to 0. The image is kept at least one pixel each way so that it can be painted on.
    QImage image(std::max(r.Width(), 1), std::max(r.Height(), 1), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Drawn from the image's own corner, because the centring offset is worked out again when the
    // panel is painted.
    metafile.Draw(painter, CRect(0, 0, image.width(), image.height()), 0);
    return image;
}

} // namespace

bool CPictureFileDialog::s_bPreviewOn = true;

CPictureFileDialog::CPictureFileDialog(const QString& caption, const QString& folder, const QString& filter,
                                       QWidget* parent)
    : QFileDialog(parent, caption, folder, filter)
{
    // The preview panel needs Qt's own dialog.
    setOption(QFileDialog::DontUseNativeDialog);
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);

    auto* panel = new QWidget(this);
    auto* column = new QVBoxLayout(panel);
    m_pPreview = new QWidget(panel);
    // Two pixels more each way than the preview box, one for the frame on each side.
    m_pPreview->setFixedSize(kPreviewWidth + 2, kPreviewHeight + 2);
    m_pPreview->installEventFilter(this);
    m_pWidth = new QLabel(panel);
    m_pHeight = new QLabel(panel);
    m_pInfo = new QLabel(panel);
    m_pCheck = new QCheckBox(tr("&Preview"), panel);
    column->addWidget(m_pPreview);
    column->addWidget(m_pWidth);
    column->addWidget(m_pHeight);
    column->addWidget(m_pInfo);
    column->addWidget(m_pCheck);
    column->addStretch();
    // The panel becomes a new last column spanning all rows of the dialog's grid. Where the layout
    // is not a grid, the panel is left out of it.
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(panel, 0, grid->columnCount(), grid->rowCount(), 1);

    resize(900, 540);
    // Set before the signal is connected, so restoring the state does not call OnPreviewCheck
    // while nothing is selected.
    m_pCheck->setChecked(s_bPreviewOn);
    connect(m_pCheck, &QCheckBox::toggled, this, &CPictureFileDialog::OnPreviewCheck);
    connect(this, &QFileDialog::currentChanged, this, &CPictureFileDialog::OnSelChange);
}

CPictureFileDialog::~CPictureFileDialog() = default;

QString CPictureFileDialog::GetPictureFileName(const QString& caption, const QString& folder,
                                               const QString& filter, QWidget* parent)
{
    // When the current common dialogs are not the Qt ones, the request goes to them and this
    // dialog is not built.
    if (dynamic_cast<CQtCommonDialogs*>(&CCommonDialogs::Current()) == nullptr)
        return CCommonDialogs::Current().GetOpenFileName(caption, folder, filter);
    CPictureFileDialog dialog(caption, folder, filter, parent);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

QString CPictureFileDialog::PictureFilter(const QString& description)
{
    QStringList patterns;
    for (const char* extension : kPictureExtensions) {
        // Each extension gives two patterns: ".bmp" would add "*.bmp" and "*.BMP".
        patterns << QStringLiteral("*") + QLatin1String(extension);
        patterns << QStringLiteral("*") + QString::fromLatin1(extension).toUpper();
    }
    return description + QStringLiteral(" (") + patterns.join(u' ') + QStringLiteral(")");
}

CRect CPictureFileDialog::PreviewRect(CSize box, CSize picture)
{
    const int W = box.cx;
    const int H = box.cy;
    const int w = picture.cx;
    const int h = picture.cy;
    // An empty rectangle for an empty picture, which also keeps zero out of the divisions below.
    if (w <= 0 || h <= 0) return {};
    // Fits as it is: 100 by 80 in a box of 200 by 180 gives left 50 and top 50, so the rectangle
    // runs from (50, 50) to (150, 130).
    if (w <= W && h <= H) {
        const int left = (W - w) / 2;
        const int top = (H - h) / 2;
        return CRect(left, top, left + w, top + h);
    }
    // Wider than high, so the width fills the box: 400 by 200 in 200 by 180 becomes 100 high and
    // starts 40 down.
    if (w > h) {
        const int bottom = int(float(W) * (float(h) / float(w)));
        const int down = (H - bottom) / 2;
        return CRect(0, down, W, bottom + down);
    }
    // Otherwise the height fills the box: 300 by 600 in 200 by 180 becomes 90 wide and starts 55
    // across.
    const int right = int(float(H) * (float(w) / float(h)));
    const int across = (W - right) / 2;
    return CRect(across, 0, right + across, H);
}

void CPictureFileDialog::OnSelChange(const QString& path)
{
    // Remembered even while the preview is off, so that OnPreviewCheck can show this file once the
    // box is ticked.
    m_strSelected = path;
    if (!m_pCheck->isChecked()) {
        ClearPreview();
        return;
    }
    // Dropped before loading, so a file that cannot be loaded does not leave the previous picture
    // on show.
    m_picture = QImage();
    if (!HasPictureExtension(path)) {
        m_pPreview->update();
        return;
    }
    if (HasMetafileExtension(path)) {
        // A metafile has no pixel size of its own until it is inserted.
        m_picture = RenderMetafilePreview(path);
        m_pPreview->update();
        m_pWidth->clear();
        m_pHeight->clear();
        m_pInfo->setText(m_picture.isNull() ? QString() : tr("Windows metafile"));
        return;
    }
    if (const auto bitmap = LoadBitmapFromFile(path)) m_picture = bitmap->Image();
    m_pPreview->update();
    if (m_picture.isNull()) {
        m_pWidth->clear();
        m_pHeight->clear();
        m_pInfo->clear();
        return;
    }
    m_pWidth->setText(tr("Width: %1 pixels").arg(m_picture.width()));
    m_pHeight->setText(tr("Height: %1 pixels").arg(m_picture.height()));
    m_pInfo->clear();
}

void CPictureFileDialog::OnPreviewCheck(bool on)
{
    // Stored in the static at once, so the next dialog starts with this state even if this one is
    // cancelled.
    s_bPreviewOn = on;
    if (on) {
        OnSelChange(m_strSelected);
    } else {
        ClearPreview();
    }
}

void CPictureFileDialog::ClearPreview()
{
    m_picture = QImage();
    m_pPreview->update();
    m_pWidth->clear();
    m_pHeight->clear();
    m_pInfo->clear();
}

QString CPictureFileDialog::WidthText() const
{
    return m_pWidth->text();
}

QString CPictureFileDialog::HeightText() const
{
    return m_pHeight->text();
}

bool CPictureFileDialog::PreviewOn() const
{
    return m_pCheck->isChecked();
}

void CPictureFileDialog::SetPreviewOn(bool on)
{
    // Goes through the check box, whose toggled signal runs OnPreviewCheck; setting the state it
    // already has emits nothing.
    m_pCheck->setChecked(on);
}

bool CPictureFileDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pPreview && event->type() == QEvent::Paint) {
        // A frame, and the picture inside it.
        QPainter painter(m_pPreview);
        painter.setPen(palette().color(QPalette::Mid));
        // With a one-pixel pen drawRect reaches one pixel past the rectangle's width and height,
        // so it is shrunk by one to keep the right and bottom lines inside the widget.
        painter.drawRect(m_pPreview->rect().adjusted(0, 0, -1, -1));
        if (!m_picture.isNull()) {
            const CRect r = PreviewRect(CSize(kPreviewWidth, kPreviewHeight),
                                        CSize(m_picture.width(), m_picture.height()));
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            // PreviewRect counts from the inner box; the shift by one steps over the frame.
            painter.drawImage(r.ToQRect().translated(1, 1), m_picture);
        }
        // The paint event is used up here, so the widget's own painting does not follow.
        return true;
    }
    return QFileDialog::eventFilter(watched, event);
}
