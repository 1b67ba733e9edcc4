/*
 * Holds a picture as 32-bit pixels and draws it stretched to the element's rectangle, so the two
 * sizes are independent. Constructors take the pixels in, and ShrinkInto fits only the rectangle
 * to the space given. ApplyEffect wraps RunEffect, which changes the pixels and leaves the
 * rectangle alone. While a preview runs, a backup image lets each trial of an adjustable effect
 * start from the same pixels, until SetEffectBackup puts them back.
 */
#include "elements/PictureElement.h"

#include "elements/BackgroundElement.h"

#include "imaging/EffectParams.h"
#include "imaging/FillShape.h"
#include "imaging/ImageEdgeEffect.h"
#include "imaging/ImageFilter.h"
#include "imaging/PictureEffect.h"
#include "imaging/PicturePixels.h"
#include "imaging/PixelRows.h"
#include "platform/core/Archive.h"
#include "platform/core/Prompt.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Graphics.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QTransform>

#include <algorithm>

using namespace Gdiplus;

IMPLEMENT_SERIAL(CPictureElement, CCardElement, kElementSchema)

namespace {

// The wait cursor for long pixel work, when there is a screen to show it on.
class WaitCursor {
public:
    // Without a QGuiApplication there is no cursor to set. The answer is remembered so that the
    // destructor undoes only what was done here.
    WaitCursor() : m_shown(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
    {
        if (m_shown) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~WaitCursor()
    {
        if (m_shown) QGuiApplication::restoreOverrideCursor();
    }
    // Qt stacks override cursors, so a copy would restore one too many.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool m_shown;
};

QString EffectErrorText()
{
    return QCoreApplication::translate("CPictureElement", "The picture effect could not be applied.");
}

// Effects that start from the preview backup when one is held.
bool StartsFromBackup(int effectId)
{
    // The effects listed read settings in RunEffect, so a new setting replaces the last trial:
    // brightness 20 and then 30 gives 30 on the backup, not 30 on top of 20. The others take no
    // settings and build on the current pixels.
    switch (effectId) {
    case EFFECT_BRIGHTNESS:
    case EFFECT_CONTRAST:
    case EFFECT_COLOR_BALANCE:
    case EFFECT_BLACK_WHITE:
    case EFFECT_EMBOSS:
    case EFFECT_SOLARIZE:
    case EFFECT_FADE_EDGES:
    case EFFECT_FADE_EDGES_PAGE:
    case EFFECT_TORN_EDGES:
    case EFFECT_SAWTOOTH_EDGES:
    case EFFECT_ZIGZAG_EDGES:
    case EFFECT_WAVE_EDGES:
    case EFFECT_SOFT_EDGES:
        return true;
    default:
        return false;
    }
}

QImage Turned(const QImage& image, int degrees)
{
    return image.transformed(QTransform().rotate(degrees));
}

// Replaces the alpha of every pixel whose alpha is not 0.
QImage WithVisibleAlpha(QImage pixels, int alpha)
{
    // The alpha must be 0 to 255 to fit the top byte. With 255, 0x80112233 becomes 0xFF112233,
    // while 0x00FFFFFF stays see-through.
    const std::uint32_t a = std::uint32_t(alpha) << 24;
    return PixelRows::MapPixels(std::move(pixels), [a](std::uint32_t p) {
        return (p & PixelRows::kAlphaMask) ? (p & 0x00FFFFFFu) | a : p;
    });
}

} // namespace

CPictureElement::CPictureElement()
{
    SettleAttributes();
}

CPictureElement::CPictureElement(CPoint topLeft, QImage pixels)
    : m_bitmap(PixelRows::Argb32(std::move(pixels)))
{
    SettleAttributes();
    m_nKind = KIND_PICTURE;
    // One unit per pixel: 300 by 200 pixels at (10, 20) reach to (310, 220).
    m_rect = CRect(topLeft.x, topLeft.y, topLeft.x + m_bitmap.width(), topLeft.y + m_bitmap.height());
}

CPictureElement::CPictureElement(CPoint topLeft, const Bitmap* source, int maxWidth, int maxHeight,
                                 bool keyed)
    : CPictureElement(topLeft, source ? source->Image() : QImage(), maxWidth, maxHeight, keyed)
{
}

CPictureElement::CPictureElement(CPoint topLeft, const QImage& source, int maxWidth, int maxHeight,
                                 bool keyed)
{
    SettleAttributes();
    m_nKind = KIND_PICTURE;
    if (keyed)
        LoadKeyed(source, PICTURE_KEY_COLOR);
    else
        m_bitmap = PixelRows::Argb32(source);
    // Reads the size of the bitmap, so the pixels must be in place first.
    ShrinkInto(topLeft, maxWidth, maxHeight);
    m_nLineWidth = 0;
    m_nDashStyle = 0;
    m_nAngle = 0;
    m_lineColor = 0xFF000000u;
}

void CPictureElement::ShrinkInto(CPoint topLeft, int maxWidth, int maxHeight)
{
    // The picture has to stay 10 units inside each limit: limits of 410 and 310 allow 400 by 300.
    int w = m_bitmap.width();
    int h = m_bitmap.height();
    // Both sides shrink together by the same factor, each kept at a pixel at
    // least, until the picture fits or cannot get any smaller.
    while (w > maxWidth - 10 || h > maxHeight - 10) {
        const int shrunkW = std::max(int(float(w) * kShrinkFactor), 1);
        const int shrunkH = std::max(int(float(h) * kShrinkFactor), 1);
        // Limits of 10 or less can never be met; once both sides have stopped at 1 this ends the
        // loop.
        if (shrunkW == w && shrunkH == h) break;
        w = shrunkW;
        h = shrunkH;
    }
    m_rect = CRect(topLeft.x, topLeft.y, topLeft.x + w, topLeft.y + h);
    m_rect.NormalizeRect();
}

std::unique_ptr<CCardElement> CPictureElement::Clone() const
{
    // Passing the QImage shares its pixels until one side changes them, so a clone is cheap.
    // CopyFrom comes after the constructor so that the attributes it copies replace the ones set
    // there.
    std::unique_ptr<CPictureElement> copy(new CPictureElement(m_rect.TopLeft(), m_bitmap));
    CopyFrom(copy.get(), this);
    return copy;
}

std::unique_ptr<CPictureElement> CPictureElement::Duplicate() const
{
    // Unlike Clone, this gives the new element a pixel buffer of its own at once.
    std::unique_ptr<CPictureElement> copy(new CPictureElement(m_rect.TopLeft(), m_bitmap.copy()));
    CopyFrom(copy.get(), this);
    return copy;
}

void CPictureElement::Serialize(CArchive& ar)
{
    CCardElement::Serialize(ar);
    if (ar.IsStoring()) {
        PicturePixels::Write(ar, m_bitmap);
        return;
    }
    m_bitmap = PicturePixels::Read(ar);
    // A backup belongs to the pixels just replaced; if it were kept, the next adjustable effect
    // would bring the old picture back.
    m_backup.reset();
}

void CPictureElement::SettleAttributes()
{
    m_nFillStyle = FILL_SOLID;
}

void CPictureElement::Draw(Graphics* g, int column, int row, float offsetX, float offsetY, float gapY,
                           float gapX, int cellWidth, int cellHeight) const
{
    const RectF placed = BeginDraw(g, column, row, offsetX, offsetY, gapY, gapX, cellWidth, cellHeight);
    TurnAbout(g, placed, m_nAngle);
    Pen pen(Color(DrawnLineColor()), float(m_nLineWidth) + kOutlineAddend, UnitWorld);
    pen.SetDashStyle(m_nDashStyle);
    const SolidBrush shadow = ShadowBrush();
    if (m_bNoFill == 0 && m_bShadow != 0)
        g->FillRectangle(&shadow, placed.X + float(m_nShadowDX), placed.Y + float(m_nShadowDY), placed.Width,
                         placed.Height);
    // The picture is drawn after the outline, so its opaque pixels cover the half of the line that
    // lies inside the rectangle.
    if (m_nLineWidth > 0) g->DrawRectangle(&pen, placed);
    const Bitmap pixels(m_bitmap);
    g->DrawImage(&pixels, placed);
    EndDraw(g);
}

void CPictureElement::LoadKeyed(const QImage& source, COLORREF key)
{
    WaitCursor wait;
    // A COLORREF holds red in its lowest byte, so the key is brought into the pixels' order first.
    // The alpha is masked off, so a pixel matches by colour alone.
    const std::uint32_t keyRgb = ArgbFromColorRef(key) & 0x00FFFFFFu;
    m_bitmap = PixelRows::MapPixels(PixelRows::Argb32(source), [keyRgb](std::uint32_t p) {
        return (p & 0x00FFFFFFu) == keyRgb ? 0x00FFFFFFu : p;
    });
}

void CPictureElement::MakeOpaque()
{
    // At opacity 255 nothing is done, so pixels with an alpha of their own keep it.
    if (m_nOpacity != 255) m_bitmap = WithVisibleAlpha(std::move(m_bitmap), 255);
}

void CPictureElement::ApplyOpacity()
{
    // The opacity replaces the alpha and is not multiplied in, so applying 128 twice still gives
    // 128.
    m_bitmap = WithVisibleAlpha(std::move(m_bitmap), m_nOpacity);
}

// Keeps every second pixel of every second row without averaging. An odd last row or column is
// dropped, so 5 by 3 becomes 2 by 1, and a picture with a side under 2 pixels stays as it is.
void CPictureElement::HalveSize()
{
    const int w = m_bitmap.width() / 2;
    const int h = m_bitmap.height() / 2;
    if (w < 1 || h < 1) return;
    QImage half(w, h, QImage::Format_ARGB32);
    // A failed allocation gives a null image, and the picture then keeps its size.
    if (half.isNull()) return;
    const PixelRows::ReadRows in = PixelRows::Readable(m_bitmap);
    const PixelRows::WriteRows out = PixelRows::Writable(half);
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* source = in[2 * y];
        std::uint32_t* target = out[y];
        for (int x = 0; x < w; ++x)
            target[x] = source[2 * x];
    }
    m_bitmap = half;
}

void CPictureElement::SetEffectBackup(int mode)
{
    if (mode == EFFECT_PREVIEW_KEEP) return;
    if (mode == EFFECT_PREVIEW_BEGIN) {
        // Sharing is a copy: the next change of the pixels detaches them.
        m_backup = m_bitmap;
        return;
    }
    // Any other mode ends the preview. The backup is cleared once restored, so a second call
    // changes nothing.
    if (m_backup) {
        m_bitmap = *m_backup;
        m_backup.reset();
    }
}

void CPictureElement::ApplyEffect(int effectId, const EffectParams* params)
{
    if (effectId < EFFECT_FIRST || params == nullptr) return;
    WaitCursor wait;
    // A standard exception from an effect ends here as a message, so the caller does not have to
    // handle it.
    try {
        RunEffect(effectId, *params);
    } catch (const std::exception&) {
        AfxMessageBox(EffectErrorText(), MB_OK | MB_ICONERROR);
    }
}

void CPictureElement::RunEffect(int effectId, const EffectParams& p)
{
    // This must come before the filter runs, or each trial would add to the one before.
    if (m_backup && StartsFromBackup(effectId)) m_bitmap = *m_backup;
    CImageFilter filter;
    switch (effectId) {
    case EFFECT_BRIGHTNESS:
        filter.Brightness(&m_bitmap, p.value1);
        break;
    case EFFECT_CONTRAST:
        filter.Contrast(&m_bitmap, p.value1);
        break;
    case EFFECT_COLOR_BALANCE:
        filter.ColorBalance(&m_bitmap, p.value1, p.value2, p.value3);
        break;
    case EFFECT_INVERT:
        filter.Invert(&m_bitmap);
        break;
    case EFFECT_GRAYSCALE:
        filter.Grayscale(&m_bitmap);
        break;
    case EFFECT_BLACK_WHITE:
        filter.BlackAndWhite(&m_bitmap, p.value1);
        break;
    case EFFECT_BLUR:
        // The divisor 25 is the number of ones in a 5 by 5 kernel, so the average brightness is
        // kept.
        filter.Convolve(&m_bitmap, Convolution::Kernel::Ones(5), 25, 0);
        break;
    case EFFECT_EMBOSS:
        filter.Emboss(&m_bitmap, p.value1);
        break;
    case EFFECT_SHARPEN:
        // A centre of 15 less eight neighbours gives 7, the divisor, so flat areas keep their
        // colour: (15 * 100 - 8 * 100) / 7 = 100.
        filter.Convolve(&m_bitmap, Convolution::Kernel::Centred3x3(15, -1), 7, 0);
        break;
    case EFFECT_SOLARIZE:
        filter.Solarize(&m_bitmap, p.value1);
        break;
    case EFFECT_SHARPEN_MORE:
        // Here 9 less 8 gives 1: flat areas again stay the same, but differences between
        // neighbours grow more than with the kernel above.
        filter.Convolve(&m_bitmap, Convolution::Kernel::Centred3x3(9, -1), 1, 0);
        break;
    case EFFECT_FADE_EDGES:
    case EFFECT_FADE_EDGES_PAGE:
        filter.FadeEdges(&m_bitmap, p.value1, p.EdgeFlags(), p.colour);
        break;
    case EFFECT_FLIP_HORIZONTAL:
        m_bitmap = m_bitmap.mirrored(true, false);
        break;
    case EFFECT_FLIP_VERTICAL:
        m_bitmap = m_bitmap.mirrored(false, true);
        break;
    case EFFECT_TORN_EDGES:
    case EFFECT_SAWTOOTH_EDGES:
    case EFFECT_ZIGZAG_EDGES:
    case EFFECT_WAVE_EDGES:
        ApplyEdgeOutline(effectId, p);
        break;
    case EFFECT_SOFT_EDGES:
        filter.SoftEdges(&m_bitmap, p.value1);
        break;
    case EFFECT_ROTATE_90:
        // Quarter turns swap the sides of the bitmap: 200 by 100 pixels become 100 by 200.
        m_bitmap = Turned(m_bitmap, 90);
        break;
    case EFFECT_ROTATE_270:
        m_bitmap = Turned(m_bitmap, 270);
        break;
    default:
        break;
    }
}

std::minstd_rand& CPictureElement::TornEdgeRandom()
{
    // One generator serves all pictures and moves on with each use, so the same settings can tear
    // differently the next time. It starts from the default seed, so each run of the program
    // begins with the same sequence.
    static std::minstd_rand generator;
    return generator;
}

void CPictureElement::ApplyEdgeOutline(int style, const EffectParams& p)
{
    // The outline works on opaque pixels, and the opacity is put back afterwards, which gives it
    // to the new edge pixels too. Both tests must see the same m_nOpacity.
    if (m_nOpacity < 255) MakeOpaque();
    // With a shadow the picture keeps its own size: the composition's top left.
    m_bitmap = CImageEdgeEffect::Apply(m_bitmap, style, p.value1, p.EdgeFlags(), p.colour, p.shadow != 0,
                                       CImageEdgeEffect::kShadowGrey, CImageEdgeEffect::kShadowOffset,
                                       CImageEdgeEffect::kShadowOffset, CImageEdgeEffect::kShadowBlurLevel,
                                       TornEdgeRandom(), true);
    if (m_nOpacity < 255) ApplyOpacity();
}

CRect CPictureElement::GetExtent() const
{
    const RectF placed = OwnPlace();
    QPainterPath drawn;
    drawn.addRect(placed.ToQRectF());
    // The pen and the conditions repeat those in Draw and must change with them, or the extent
    // would no longer match what is drawn.
    if (m_nLineWidth > 0) {
        const Pen pen(Color(DrawnLineColor()), float(m_nLineWidth) + kOutlineAddend, UnitWorld);
        // Stroked finishes before addPath changes the path, so only the plain rectangle is
        // outlined.
        drawn.addPath(Stroked(drawn, pen));
    }
    if (m_bNoFill == 0 && m_bShadow != 0)
        drawn.addRect(placed.ToQRectF().translated(m_nShadowDX, m_nShadowDY));
    return ExtentOf(drawn, placed, m_nAngle);
}
