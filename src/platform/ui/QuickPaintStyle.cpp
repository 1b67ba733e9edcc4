#include "platform/ui/QuickPaintStyle.h"

#include "platform/graphics/BandedDrawing.h"

#include <QtCore/QPointer>
#include <QtGui/QIconEngine>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <QtWidgets/QStyleOption>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Far enough beyond any widget to leave the outer tiles unbounded.
constexpr int kFar = 1 << 24;
// An extent from which an element is cut.
constexpr int kCutFrom = CQuickPaintStyle::TILE * 3 / 2;

bool WholePixelMove(const QTransform& transform)
{
    return transform.type() <= QTransform::TxTranslate && transform.dx() == std::floor(transform.dx()) &&
           transform.dy() == std::floor(transform.dy());
}

// The cuts of [first, last] into tiles: the edge after each tile, the last
// tile and the one before the first open outwards.
struct Cuts {
    int first, last;
    bool cut;
    int From(int at) const { return at == first ? -kFar : at; }
    int To(int at) const
    {
        return !cut || at + CQuickPaintStyle::TILE > last ? kFar : at + CQuickPaintStyle::TILE;
    }
    int Step() const { return cut ? CQuickPaintStyle::TILE : kFar; }
};

// Whether cutting the drawing gives the same pixels: a raster painter moved
// by whole pixels only.
bool Cuttable(const QPainter* painter)
{
    return painter != nullptr && painter->paintEngine() != nullptr &&
           painter->paintEngine()->type() == QPaintEngine::Raster &&
           WholePixelMove(painter->deviceTransform());
}

// Draws with the painter clipped to one tile at a time.
template <typename Draw> void InTiles(QPainter* painter, const QStyleOption* option, Draw draw)
{
    const QRect rect = option != nullptr ? option->rect : QRect();
    const Cuts rows{rect.top(), rect.bottom(), rect.height() >= kCutFrom};
    const Cuts columns{rect.left(), rect.right(), rect.width() >= kCutFrom};
    if ((!rows.cut && !columns.cut) || !Cuttable(painter)) {
        draw();
        return;
    }
    for (int y = rows.first; y <= rows.last; y += rows.Step()) {
        for (int x = columns.first; x <= columns.last; x += columns.Step()) {
            painter->save();
            painter->setClipRect(
                QRect(QPoint(columns.From(x), rows.From(y)), QPoint(columns.To(x) - 1, rows.To(y) - 1)),
                Qt::IntersectClip);
            draw();
            painter->restore();
        }
    }
}

// The rows of a part of a bar drawn at a time: its two long edges and two
// short ones stay under the toolkit's 96 spans.
int BarPartRows(int width)
{
    return std::max(8, 45 - width);
}

// Draws a tall thin element into a picture of its own, some rows at a time
// on a painter bounded by a picture over those rows, and copies it in. False,
// with nothing drawn, where it does not come out opaque (the pixels under it
// would then show) or the painter does not copy it as drawn. (Cut into
// columns, a wide one comes out a shade off at a few corners.)
template <typename Draw> bool InBarParts(QPainter* painter, const QStyleOption* option, Draw draw)
{
    const QRect rect = option->rect;
    if (rect.height() < kCutFrom || rect.width() >= rect.height() || rect.isEmpty() || !Cuttable(painter) ||
        painter->opacity() != 1.0 || painter->compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    QImage bar(rect.size(), QImage::Format_ARGB32_Premultiplied);
    bar.fill(Qt::transparent);
    const int step = BarPartRows(rect.width());
    for (int at = 0; at < rect.height(); at += step) {
        const int rows = std::min(step, rect.height() - at);
        QImage view(bar.scanLine(at), rect.width(), rows, bar.bytesPerLine(), bar.format());
        QPainter partPainter(&view);
        partPainter.setRenderHints(painter->renderHints());
        partPainter.setFont(painter->font());
        partPainter.setPen(painter->pen());
        partPainter.setBrush(painter->brush());
        partPainter.setLayoutDirection(painter->layoutDirection());
        partPainter.translate(-rect.topLeft() - QPoint(0, at));
        draw(&partPainter);
    }
    for (int y = 0; y < bar.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(bar.constScanLine(y));
        for (int x = 0; x < bar.width(); ++x) {
            if (qAlpha(row[x]) != 255) return false;
        }
    }
    CBandedDrawing::DrawImage(*painter, rect.topLeft(), bar, bar.rect());
    return true;
}

// The base style's standard picture, asked for when first used.
class DeferredStandardIcon final : public QIconEngine {
public:
    DeferredStandardIcon(const QStyle* style, QStyle::StandardPixmap which, const QStyleOption* option,
                         const QWidget* widget)
        : m_style(style), m_which(which), m_widget(widget)
    {
        // What a picture takes from an option is in the common part
        // (direction, state, palette).
        if (option != nullptr) m_option = *option;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Resolved().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Resolved().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return Resolved().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Resolved().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Resolved().availableSizes(mode, state);
    }
    bool isNull() override { return Resolved().isNull(); }
    QString iconName() override { return Resolved().name(); }
    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override
    {
        Resolved();
        m_icon.addPixmap(pixmap, mode, state);
    }
    void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        Resolved();
        m_icon.addFile(fileName, size, mode, state);
    }
    QIconEngine* clone() const override { return new DeferredStandardIcon(*this); }
    QString key() const override { return QStringLiteral("PlaitworkDeferredStandardIcon"); }

private:
    const QIcon& Resolved()
    {
        if (!m_resolved) {
            m_resolved = true;
            if (m_style) m_icon = m_style->standardIcon(m_which, m_option ? &*m_option : nullptr, m_widget);
        }
        return m_icon;
    }

    QPointer<const QStyle> m_style;
    QStyle::StandardPixmap m_which;
    QPointer<const QWidget> m_widget;
    std::optional<QStyleOption> m_option;
    bool m_resolved = false;
    QIcon m_icon;
};

} // namespace

CQuickPaintStyle::CQuickPaintStyle(QStyle* base) : QProxyStyle(base) {}

void CQuickPaintStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const
{
    const auto draw = [&] { QProxyStyle::drawPrimitive(element, option, painter, widget); };
    if (element == PE_FrameTabWidget)
        InTiles(painter, option, draw);
    else
        draw();
}

void CQuickPaintStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    const auto draw = [&] { QProxyStyle::drawControl(element, option, painter, widget); };
    if (element == CE_ToolBar)
        InTiles(painter, option, draw);
    else
        draw();
}

void CQuickPaintStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                          QPainter* painter, const QWidget* widget) const
{
    const auto draw = [&](QPainter* target) {
        QProxyStyle::drawComplexControl(control, option, target, widget);
    };
    if (control != CC_ScrollBar || option == nullptr || !InBarParts(painter, option, draw)) draw(painter);
}

QIcon CQuickPaintStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                     const QWidget* widget) const
{
    return QIcon(new DeferredStandardIcon(baseStyle(), standardIcon, option, widget));
}
