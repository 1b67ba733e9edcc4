// The canvas's insertion of pictures, backgrounds, gallery pictures, screen
// captures and phrases; the dialogs that choose them are the program's.
#include "views/CanvasView.h"

#include "document/CardEdit.h"
#include "elements/PictureElement.h"
#include "elements/TextElement.h"
#include "imaging/MetafilePicture.h"
#include "imaging/PictureFiles.h"
#include "platform/core/IsSpecialFile.h"
#include "platform/core/Prompt.h"
#include "platform/graphics/PixelCap.h"
#include "views/PathFunctions.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QPainter>

#include <cstdint>

namespace {

// Where picture files, captures and phrases land.
constexpr CPoint kPictureCorner{110, 110};
constexpr CPoint kGalleryCorner{120, 200};
constexpr CPoint kPhraseStart{120, 200};
constexpr CPoint kPhraseEnd{400, 400};
constexpr ARGB kPhraseColour = 0xFF0000FFu;
constexpr int kPhrasePoints = 14;
// A metafile larger than this many pixels offers the size whose longer side is kFittedSide.
constexpr std::int64_t kLargeMetafilePixels = 810000;
constexpr std::int64_t kFittedSide = 800;
// Metafile sizes are taken in screen pixels.
constexpr std::int64_t kScreenPixelsPerInch = 96;
// File names longer than this are left out of the metafile question.
constexpr int kLongestNameShown = 50;

QString Tr(const char* text)
{
    return QCoreApplication::translate("CCanvasView", text);
}

QString SizeText(std::int64_t w, std::int64_t h)
{
    return Tr("%1 x %2 pixels").arg(w).arg(h);
}

// The metafile's own size in screen pixels: a placeable header's box at its
// units per inch, otherwise the window the records set, taken as pixels.
CSize ScreenSize(const CMetafilePicture& metafile)
{
    const CSize natural = metafile.GetNaturalSize();
    const int unitsPerInch = metafile.m_header[14] | (metafile.m_header[15] << 8);
    if (unitsPerInch == 0) return natural;
    return CSize(int(std::int64_t(natural.cx) * kScreenPixelsPerInch / unitsPerInch),
                 int(std::int64_t(natural.cy) * kScreenPixelsPerInch / unitsPerInch));
}

void ShowUnreadable(const QString& path)
{
    AfxMessageBox(Tr("%1 could not be read as a picture. The card has not been changed.")
                      .arg(QFileInfo(path).fileName()),
                  MB_OK | MB_ICONERROR);
}

// The metafile of the file; false, with the error shown, when there is none.
bool LoadMetafile(const QString& path, CMetafilePicture& metafile)
{
    if (IsSpecialFile(path)) {
        AfxMessageBox(SpecialFileMessage(path), MB_OK | MB_ICONERROR);
        return false;
    }
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && metafile.Load(&file)) return true;
    ShowUnreadable(path);
    return false;
}

// The size to render the metafile at, asking the user about a large one;
// (0, 0), with the error shown, when it has no width or no height.
CSize ChooseSize(const CMetafilePicture& metafile, const QString& path)
{
    const CSize own = ScreenSize(metafile);
    const std::int64_t w = own.cx;
    const std::int64_t h = own.cy;
    if (w <= 0 || h <= 0) {
        ShowUnreadable(path);
        return {};
    }
    if (w * h <= kLargeMetafilePixels) return own;
    const std::int64_t fittedW = h < w ? kFittedSide : w * kFittedSide / h;
    const std::int64_t fittedH = h < w ? h * kFittedSide / w : kFittedSide;
    QString name = GetPathFileName(path);
    if (name.size() > kLongestNameShown) name.clear();
    const QString text = Tr("The metafile %1 is %2 large. Pictures of that size take much memory.\n\n"
                            "Render it at %3 instead of %2?")
                             .arg(name, SizeText(w, h), SizeText(fittedW, fittedH));
    if (AfxMessageBox(text, MB_YESNO | MB_ICONINFORMATION) != IDYES) return own;
    return CSize(int(std::max<std::int64_t>(fittedW, 1)), int(std::max<std::int64_t>(fittedH, 1)));
}

} // namespace

CSize CCanvasView::ChooseMetafileSize(const QString& path)
{
    CMetafilePicture metafile;
    if (!LoadMetafile(path, metafile)) return {};
    return ChooseSize(metafile, path);
}

QImage CCanvasView::RenderMetafileToBitmap(const QString& path)
{
    CMetafilePicture metafile;
    if (!LoadMetafile(path, metafile)) return {};
    const CSize size = ChooseSize(metafile, path);
    if (size.cx <= 0 || size.cy <= 0) return {};
    QImage bitmap;
    if (WithinPixelCap(size.cx, size.cy)) bitmap = QImage(size.cx, size.cy, QImage::Format_ARGB32);
    if (bitmap.isNull()) {
        AfxMessageBox(Tr("%1 is too large to be rendered as a picture.").arg(QFileInfo(path).fileName()),
                      MB_OK | MB_ICONERROR);
        return {};
    }
    bitmap.fill(QColorFromColorRef(PICTURE_KEY_COLOR));
    QPainter painter(&bitmap);
    metafile.Draw(painter, CRect(0, 0, size.cx, size.cy), 0);
    return bitmap;
}

QImage CCanvasView::ReadPictureFile(const QString& path)
{
    if (HasMetafileExtension(path)) return RenderMetafileToBitmap(path);
    QImage bitmap = CCardDoc::LoadImageFile(path);
    if (bitmap.isNull()) ShowUnreadable(path);
    return bitmap;
}

void CCanvasView::ForgetDrag()
{
    if (m_tracker.IsTracking()) m_tracker.CancelTrack();
    m_drag = Drag::None;
    m_pNewElement.reset();
}

bool CCanvasView::InsertPictureFile(const QString& path)
{
    const QImage bitmap = ReadPictureFile(path);
    m_doc.m_nCurrentTool = KIND_SELECT;
    if (bitmap.isNull()) {
        Refresh();
        return false;
    }
    ForgetDrag();
    CPictureElement* picture = m_doc.InsertPicture(bitmap, kPictureCorner, true, false);
    ShowElementProperties(picture, true);
    return true;
}

bool CCanvasView::SetBackgroundFile(const QString& path)
{
    const QImage bitmap = ReadPictureFile(path);
    return m_doc.SetBackground(bitmap);
}

void CCanvasView::OnInsertGalleryPicture(const QImage& picture)
{
    ForgetDrag();
    m_doc.InsertPicture(picture, kGalleryCorner, false, true);
    update();
}

void CCanvasView::OnInsertScreenCapture(const QImage& capture)
{
    ForgetDrag();
    CPictureElement* picture = m_doc.InsertPicture(capture, kPictureCorner, true, false);
    m_doc.m_nCurrentTool = KIND_SELECT;
    if (picture != nullptr) ShowElementProperties(picture, false);
}

void CCanvasView::OnInsertPhrase(const QString& first, const QString& second)
{
    ForgetDrag();
    LogFont font = CTextElement::DefaultFont();
    font.lfHeight = kPhrasePoints;
    font.lfWeight = 700;
    const int secondPanel = m_doc.m_nLayout == LAYOUT_FLAT ? 2 : 3;
    for (const auto& [text, panel] : {std::pair{first, 1}, std::pair{second, secondPanel}}) {
        if (text.isEmpty()) continue;
        auto element = std::make_unique<CTextElement>(kPhraseStart, kPhraseEnd);
        element->m_strText = text;
        element->m_font = font;
        element->m_textColor = kPhraseColour;
        element->m_nPanel = panel;
        CCardEdit(m_doc, CCardEdit::Undo::Snapshot, CCardEdit::Modified::Mark).Add(std::move(element));
    }
    m_doc.ClearSelection();
    update();
}
