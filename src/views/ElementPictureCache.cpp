#include "views/ElementPictureCache.h"

#include "elements/CardElement.h"
#include "platform/graphics/BandedDrawing.h"
#include "views/CanvasMapping.h"

#include <QtCore/QThreadPool>
#include <QtGui/QPainter>

#include <algorithm>
#include <memory>

namespace {

// The bounds of what is drawn on a premultiplied picture.
CRect DrawnPixels(const QImage& image)
{
    CRect drawn;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int left = 0;
        while (left < image.width() && qAlpha(row[left]) == 0)
            ++left;
        if (left == image.width()) continue;
        int right = image.width();
        while (qAlpha(row[right - 1]) == 0)
            --right;
        drawn.UnionRect(drawn, CRect(left, y, right, y + 1));
    }
    return drawn;
}

// Whether anything is drawn on the outermost pixels of a premultiplied
// picture, or (for bounds inside it) on the picture's edge within bounds.
bool ReachesEdge(const QImage& image, const CRect& bounds)
{
    const int w = image.width();
    const int h = image.height();
    if (bounds.left > 0 && bounds.top > 0 && bounds.right < w && bounds.bottom < h) return false;
    const auto drawn = [&image](int x, int y) { return qAlpha(image.pixel(x, y)) != 0; };
    for (int x = 0; x < w; ++x) {
        if (drawn(x, 0) || drawn(x, h - 1)) return true;
    }
    for (int y = 0; y < h; ++y) {
        if (drawn(0, y) || drawn(w - 1, y)) return true;
    }
    return false;
}

} // namespace

QImage CElementPictureCache::Render(const CCardElement& e, CSize cardSize, float zoom, CPoint origin,
                                    CSize size) const
{
    if (qsizetype(size.cx) * size.cy * 4 > m_largest * 4) return {};
    QImage image(size.cx, size.cy, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return image;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setTransform(CCanvasMapping(cardSize, zoom, origin).Transform());
    e.DrawToDC(&painter);
    return image;
}

CElementPictureCache::Pictures CElementPictureCache::Prepare(const std::vector<Wanted>& wanted,
                                                             CSize cardSize, float zoom)
{
    if (zoom != m_fZoom || cardSize != m_cardSize) {
        Clear();
        m_fZoom = zoom;
        m_cardSize = cardSize;
    }
    ++m_nPrepare;
    Pictures pictures;
    struct Job {
        const CCardElement* element;
        CRect reach; // as wanted: the key with the revision
        CPoint origin;
        CSize size;
        QImage image;
    };
    std::vector<Job> jobs;
    for (const Wanted& w : wanted) {
        const CPoint origin(CBandedDrawing::AlignDown(w.reach.left), CBandedDrawing::AlignDown(w.reach.top));
        const CSize size(w.reach.right - origin.x, w.reach.bottom - origin.y);
        if (w.reach.IsRectEmpty() || qsizetype(size.cx) * size.cy * 4 > m_largest) continue;
        const auto it = m_entries.find(w.element);
        if (it != m_entries.end() && it->second.revision == w.element->Revision() &&
            it->second.reach == w.reach) {
            it->second.used = m_nPrepare;
            if (!it->second.picture.image.isNull()) pictures.emplace(w.element, it->second.picture);
            continue;
        }
        jobs.push_back({w.element, w.reach, origin, size, {}});
    }

    // The largest first, so that no thread is left with a large one at the end.
    std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) {
        return qsizetype(a.size.cx) * a.size.cy > qsizetype(b.size.cx) * b.size.cy;
    });
    CBandedDrawing::Run(int(jobs.size()), [&jobs, cardSize, zoom, this](int i) {
        Job& job = jobs[std::size_t(i)];
        // Some figures pass the reach they are given: drawn again with room
        // around them, their picture is cut to what they drew.
        job.image = Render(*job.element, cardSize, zoom, job.origin, job.size);
        if (!job.image.isNull() && ReachesEdge(job.image, {0, 0, job.size.cx, job.size.cy})) {
            const int room = std::max(job.size.cx, job.size.cy) / 2 + CBandedDrawing::kRowMultiple;
            const CPoint origin(job.origin.x - CBandedDrawing::AlignDown(room),
                                job.origin.y - CBandedDrawing::AlignDown(room));
            const CSize size(job.size.cx + 2 * room, job.size.cy + 2 * room);
            job.image = Render(*job.element, cardSize, zoom, origin, size);
            const CRect drawn = DrawnPixels(job.image);
            if (job.image.isNull() || drawn.IsRectEmpty() || ReachesEdge(job.image, drawn)) {
                job.image = QImage();
                return;
            }
            const int left = CBandedDrawing::AlignDown(drawn.left);
            const int top = CBandedDrawing::AlignDown(drawn.top);
            job.image = job.image.copy(left, top, drawn.right - left, drawn.bottom - top);
            job.origin = CPoint(origin.x + left, origin.y + top);
        }
    });

    for (Job& job : jobs) {
        // An element that drew up to its picture's edge may reach beyond
        // it: it is drawn directly, and not tried again until it changes.
        const Picture picture{std::move(job.image), job.origin};
        auto [it, added] = m_entries.try_emplace(job.element);
        if (!added) m_bytes -= it->second.picture.image.sizeInBytes();
        it->second = {job.element->Revision(), job.reach, picture, m_nPrepare};
        m_bytes += picture.image.sizeInBytes();
        ++m_drawn;
        if (!picture.image.isNull()) pictures.emplace(job.element, picture);
    }
    Trim();
    return pictures;
}

// The pictures used longest ago go first; those of this draw stay in the
// returned pictures even when the cache lets them go.
void CElementPictureCache::Trim()
{
    if (m_bytes <= m_budget) return;
    std::vector<std::pair<std::uint64_t, const CCardElement*>> byAge;
    byAge.reserve(m_entries.size());
    for (const auto& [element, entry] : m_entries)
        byAge.emplace_back(entry.used, element);
    std::sort(byAge.begin(), byAge.end());
    for (const auto& [used, element] : byAge) {
        if (m_bytes <= m_budget) break;
        const auto it = m_entries.find(element);
        m_bytes -= it->second.picture.image.sizeInBytes();
        m_entries.erase(it);
    }
}

void CElementPictureCache::Clear()
{
    // A picture keeps the paint engine it was drawn with: letting go of
    // hundreds of them is left to a pool thread, not the user interface.
    if (!m_entries.empty()) {
        auto dropped = std::make_shared<std::unordered_map<const CCardElement*, Entry>>(std::move(m_entries));
        QThreadPool::globalInstance()->start([dropped] { dropped->clear(); });
    }
    m_entries.clear();
    m_bytes = 0;
}
