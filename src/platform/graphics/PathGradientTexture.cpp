#include "platform/graphics/PathGradientTexture.h"

#include <QtCore/QLineF>

#include <algorithm>
#include <array>
#include <cmath>
#include <list>
#include <mutex>
#include <optional>
#include <vector>

namespace {

// Colours along the ray, from the centre (0) to the outline (kSteps).
constexpr int kSteps = 1024;

struct Ramp {
    std::array<QRgb, kSteps + 1> colors;

    Ramp(ARGB centre, ARGB surround)
    {
        for (int i = 0; i <= kSteps; ++i) {
            const double t = double(i) / kSteps;
            auto lerp = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
            const QColor c(
                lerp(ArgbRed(centre), ArgbRed(surround)), lerp(ArgbGreen(centre), ArgbGreen(surround)),
                lerp(ArgbBlue(centre), ArgbBlue(surround)), lerp(ArgbAlpha(centre), ArgbAlpha(surround)));
            colors[size_t(i)] = qPremultiply(c.rgba());
        }
    }
};

int Step(double t)
{
    return int(std::lround(std::clamp(t, 0.0, 1.0) * kSteps));
}

// For every pixel centre along one axis, the ray fraction on that axis:
// the distance from the centre over the distance from the centre to the
// edge on that side.
std::vector<int> AxisSteps(int n, double extent, double centre)
{
    std::vector<int> steps(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double d = i + 0.5 - centre;
        const double reach = d >= 0 ? extent - centre : centre;
        steps[size_t(i)] = reach > 0 ? Step(std::abs(d) / reach) : kSteps;
    }
    return steps;
}

QImage RenderRectangle(QSizeF extent, QPointF centre, ARGB centreColor, ARGB surroundColor)
{
    const QSize size(int(std::ceil(extent.width())), int(std::ceil(extent.height())));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return image;
    const Ramp ramp(centreColor, surroundColor);
    const std::vector<int> xs = AxisSteps(size.width(), extent.width(), centre.x());
    const std::vector<int> ys = AxisSteps(size.height(), extent.height(), centre.y());
    // Along a ray the larger of the two axis fractions reaches the outline first.
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const int sy = ys[size_t(y)];
        for (int x = 0; x < size.width(); ++x)
            row[x] = ramp.colors[size_t(std::max(xs[size_t(x)], sy))];
    }
    return image;
}

struct CacheKey {
    QSizeF size;
    QPointF centre;
    ARGB centreColor;
    ARGB surroundColor;

    bool operator==(const CacheKey& o) const
    {
        return size == o.size && centre == o.centre && centreColor == o.centreColor &&
               surroundColor == o.surroundColor;
    }
};

class RectangleCache {
public:
    static RectangleCache& Instance()
    {
        static RectangleCache cache;
        return cache;
    }

    // Only the lookup and the insertion hold the lock: the texture is
    // rendered outside it, so threads drawing other textures never wait for
    // one another. Two threads missing the same key both render it; the
    // second keeps the entry the first inserted.
    QImage Get(const CacheKey& key)
    {
        {
            std::lock_guard lock(m_mutex);
            if (std::optional<QImage> found = Find(key)) {
                ++m_hits;
                return *found;
            }
            ++m_misses;
        }
        QImage image = RenderRectangle(key.size, key.centre, key.centreColor, key.surroundColor);
        std::lock_guard lock(m_mutex);
        if (std::optional<QImage> found = Find(key)) return *found;
        m_entries.emplace_front(key, image);
        m_bytes += image.sizeInBytes();
        while (m_entries.size() > 1 && m_bytes > kByteBudget) {
            m_bytes -= m_entries.back().second.sizeInBytes();
            m_entries.pop_back();
        }
        return image;
    }

    void Clear()
    {
        std::lock_guard lock(m_mutex);
        m_entries.clear();
        m_bytes = 0;
        m_hits = m_misses = 0;
    }

    std::uint64_t Hits()
    {
        std::lock_guard lock(m_mutex);
        return m_hits;
    }
    std::uint64_t Misses()
    {
        std::lock_guard lock(m_mutex);
        return m_misses;
    }

private:
    // The entry of the key, moved to the front; called with the lock held.
    std::optional<QImage> Find(const CacheKey& key)
    {
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (it->first == key) {
                m_entries.splice(m_entries.begin(), m_entries, it);
                return m_entries.front().second;
            }
        }
        return std::nullopt;
    }

    // Every size a busy card has at one zoom fits; the textures used
    // longest ago go first.
    static constexpr qsizetype kByteBudget = 64 * 1024 * 1024;
    qsizetype m_bytes = 0;
    std::mutex m_mutex;
    std::list<std::pair<CacheKey, QImage>> m_entries;
    std::uint64_t m_hits = 0;
    std::uint64_t m_misses = 0;
};

} // namespace

QImage PathGradientTexture::Rectangle(QSizeF size, QPointF centre, ARGB centreColor, ARGB surroundColor)
{
    if (!(size.width() >= 1 && size.height() >= 1)) return QImage();
    return RectangleCache::Instance().Get({size, centre, centreColor, surroundColor});
}

// For a convex outline around the centre, the ray fraction of a point p is
// the largest, over the edges not passing through the centre, of
// n.(p - c) / n.(a - c) with n the edge's normal and a a point of it.
QImage PathGradientTexture::Polygon(const QPolygonF& outline, QPointF centre, QSizeF scale, ARGB centreColor,
                                    ARGB surroundColor)
{
    const QRectF bounds = outline.boundingRect();
    const QSize size(std::max(1, int(std::ceil(bounds.width() * scale.width()))),
                     std::max(1, int(std::ceil(bounds.height() * scale.height()))));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return image;
    struct Edge {
        double nx, ny, reach;
    };
    std::vector<Edge> edges;
    for (qsizetype i = 0; i < outline.size(); ++i) {
        const QPointF a = outline[i];
        const QPointF b = outline[(i + 1) % outline.size()];
        const double nx = b.y() - a.y();
        const double ny = -(b.x() - a.x());
        const double reach = nx * (a.x() - centre.x()) + ny * (a.y() - centre.y());
        if (std::abs(reach) > 1e-9) edges.push_back({nx, ny, reach});
    }
    const Ramp ramp(centreColor, surroundColor);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double py = bounds.y() + (y + 0.5) / scale.height() - centre.y();
        for (int x = 0; x < size.width(); ++x) {
            const double px = bounds.x() + (x + 0.5) / scale.width() - centre.x();
            double t = 0;
            for (const Edge& e : edges)
                t = std::max(t, (e.nx * px + e.ny * py) / e.reach);
            row[x] = ramp.colors[size_t(Step(t))];
        }
    }
    return image;
}

std::uint64_t PathGradientTexture::CacheHits()
{
    return RectangleCache::Instance().Hits();
}

std::uint64_t PathGradientTexture::CacheMisses()
{
    return RectangleCache::Instance().Misses();
}

void PathGradientTexture::ClearCache()
{
    RectangleCache::Instance().Clear();
}
