#include "platform/graphics/BandedDrawing.h"

#include <QtCore/QThread>
#include <QtCore/QThreadPool>
#include <QtGui/QPainter>

#include <algorithm>
#include <atomic>
#include <deque>
#include <latch>
#include <mutex>
#include <vector>

namespace {

thread_local bool t_inBand = false;

} // namespace

bool CBandedDrawing::InBand()
{
    return t_inBand;
}

int CBandedDrawing::AlignDown(int value)
{
    const int m = kRowMultiple;
    return value >= 0 ? value / m * m : -((-value + m - 1) / m * m);
}

int CBandedDrawing::Threads()
{
    return std::max(1, QThreadPool::globalInstance()->maxThreadCount());
}

namespace {

// Work handed to the pool: a worker takes the next task until none is left.
struct Job {
    const std::function<void(int)>* task;
    int count;
    std::atomic<int> next{0};
    std::latch done;
    Job(const std::function<void(int)>* t, int n, int workers) : task(t), count(n), done(workers) {}
};

// The jobs' tickets, one per worker started. They are handed over under a
// lock of the standard library, which the thread checker sees (the pool's
// own locks are the toolkit's): a worker needs nothing from the pool's
// hand-over but to be run.
std::mutex g_ticketLock;
std::deque<Job*> g_tickets;

void Work()
{
    Job* job = nullptr;
    {
        std::lock_guard lock(g_ticketLock);
        job = g_tickets.front();
        g_tickets.pop_front();
    }
    for (int i = job->next++; i < job->count; i = job->next++)
        (*job->task)(i);
    job->done.count_down();
}

} // namespace

void CBandedDrawing::Run(int count, const std::function<void(int)>& task)
{
    if (count <= 0) return;
    QThreadPool* pool = QThreadPool::globalInstance();
    if (pool->contains(QThread::currentThread())) {
        for (int i = 0; i < count; ++i)
            task(i);
        return;
    }
    const int workers = std::min(count, Threads());
    Job job(&task, count, workers);
    {
        std::lock_guard lock(g_ticketLock);
        g_tickets.insert(g_tickets.end(), std::size_t(workers), &job);
    }
    for (int w = 0; w < workers; ++w)
        pool->start(&Work);
    job.done.wait();
}

void CBandedDrawing::DrawImage(QPainter& painter, QPoint at, const QImage& image, const QRect& source)
{
    // The toolkit splits a copy of 96 rows or more.
    constexpr int kStripRows = 64;
    for (int y = 0; y < source.height(); y += kStripRows) {
        const int rows = std::min(kStripRows, source.height() - y);
        painter.drawImage(at + QPoint(0, y), image, QRect(source.x(), source.y() + y, source.width(), rows));
    }
}

void CBandedDrawing::Draw(QImage& image, const QRect& area, const BandFunction& draw, int bands, bool opaque)
{
    const QRect rows = area & image.rect();
    if (rows.isEmpty()) return;
    uchar* bits = image.bits(); // detaches once, here
    if (bits == nullptr) return;
    const qsizetype stride = image.bytesPerLine();
    QImage::Format format = image.format();
    if (opaque && format == QImage::Format_ARGB32) format = QImage::Format_ARGB32_Premultiplied;

    // Band edges on multiples of kRowMultiple, about equal heights.
    const int wanted = bands > 0 ? bands : Threads();
    const int most = std::max(1, rows.height() / kMinBandRows);
    const int count = std::clamp(wanted, 1, most);
    std::vector<int> edges{rows.top()};
    for (int i = 1; i < count; ++i) {
        const int edge = AlignDown(rows.top() + int(qint64(rows.height()) * i / count));
        if (edge > edges.back()) edges.push_back(edge);
    }
    edges.push_back(rows.bottom() + 1);

    Run(int(edges.size()) - 1, [&](int i) {
        const int from = edges[std::size_t(i)];
        const int to = edges[std::size_t(i) + 1];
        // A picture of its own over the same pixels: a painter each.
        QImage whole(bits, image.width(), image.height(), stride, format);
        QPainter painter(&whole);
        const QRect clip(rows.left(), from, rows.width(), to - from);
        painter.setClipRect(clip);
        t_inBand = true;
        draw(painter, clip);
        t_inBand = false;
    });
}
