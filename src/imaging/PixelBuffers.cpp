/*
 * Gives large ARGB32 pictures their pixel memory from a pool of anonymous mappings, and smaller
 * ones Qt's own. NewArgb32 takes a buffer from the pool and hands it to the QImage with GiveBack
 * as its cleanup function, so it returns once the last image sharing those pixels is gone. The
 * pool then keeps it for a request of the same byte count or unmaps it. The kept list and its byte
 * total change together under one mutex.
 */
#include "imaging/PixelBuffers.h"

#include <sys/mman.h>

#include <cstdint>
#include <mutex>
#include <vector>

namespace PixelBuffers {

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;

struct Buffer {
    void* mapping; // what mmap gave, for munmap
    std::size_t mappedBytes;
    uchar* pixels; // on a huge-page boundary inside the mapping
    std::size_t bytes;
};

class Pool {
public:
    // Never destroyed: pictures freed during the program's exit still give
    // their buffers back.
    static Pool& Instance()
    {
        static Pool* pool = new Pool;
        return *pool;
    }

    // A kept buffer of exactly bytes, or a new mapping.
    Buffer* Take(std::size_t bytes)
    {
        {
            std::lock_guard lock(m_mutex);
            for (auto it = m_kept.begin(); it != m_kept.end(); ++it) {
                if ((*it)->bytes == bytes) {
                    // The buffer still holds the old picture's pixels. Only the byte count has to
                    // match, so 2000 x 1000 can reuse the memory of 1000 x 2000.
                    Buffer* found = *it;
                    m_kept.erase(it);
                    m_keptBytes -= qsizetype(bytes);
                    return found;
                }
            }
        }
        // One huge page more than asked leaves room to move the start up to a boundary: a mapping
        // at 5 MiB puts the pixels at 6 MiB.
        const std::size_t mapped = bytes + kHugePage;
        void* mapping = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapping == MAP_FAILED) return nullptr;
        const auto start = reinterpret_cast<std::uintptr_t>(mapping);
        auto* pixels = reinterpret_cast<uchar*>((start + kHugePage - 1) / kHugePage * kHugePage);
#ifdef MADV_HUGEPAGE
        madvise(pixels, (bytes + kHugePage - 1) / kHugePage * kHugePage, MADV_HUGEPAGE);
#endif
        return new Buffer{mapping, mapped, pixels, bytes};
    }

    // Kept for the next picture of its size while the budget allows; the
    // buffers kept longest go first.
    void Give(Buffer* buffer)
    {
        // Collected under the lock but unmapped after it, so that other threads do not wait for
        // munmap.
        std::vector<Buffer*> dropped;
        {
            std::lock_guard lock(m_mutex);
            m_kept.push_back(buffer);
            m_keptBytes += qsizetype(buffer->bytes);
            // The buffer just given can go too: one of 300 MiB exceeds the budget alone, so the
            // list is emptied and it is unmapped at once.
            while (m_keptBytes > kKeptBytes && !m_kept.empty()) {
                dropped.push_back(m_kept.front());
                m_keptBytes -= qsizetype(m_kept.front()->bytes);
                m_kept.erase(m_kept.begin());
            }
        }
        for (Buffer* b : dropped)
            Free(b);
    }

    qsizetype KeptBytes()
    {
        std::lock_guard lock(m_mutex);
        return m_keptBytes;
    }

    void ReleaseKept()
    {
        std::vector<Buffer*> dropped;
        {
            std::lock_guard lock(m_mutex);
            dropped.swap(m_kept);
            m_keptBytes = 0;
        }
        for (Buffer* b : dropped)
            Free(b);
    }

private:
    static void Free(Buffer* buffer)
    {
        munmap(buffer->mapping, buffer->mappedBytes);
        delete buffer;
    }

    std::mutex m_mutex;
    std::vector<Buffer*> m_kept;
    qsizetype m_keptBytes = 0;
};

void GiveBack(void* info)
{
    Pool::Instance().Give(static_cast<Buffer*>(info));
}

} // namespace

QImage NewArgb32(QSize size)
{
    if (size.isEmpty()) return QImage();
    const qsizetype stride = qsizetype(size.width()) * 4;
    const qsizetype bytes = stride * size.height();
    // 1000 x 1000 pixels are 4,000,000 bytes and stay with Qt; 1024 x 1024 are 4,194,304, exactly
    // the limit, and use the pool.
    if (bytes / stride != size.height() || bytes < kLargeBytes) return QImage(size, QImage::Format_ARGB32);
    Buffer* buffer = Pool::Instance().Take(std::size_t(bytes));
    // When no mapping can be had Qt still tries its own allocation, and the caller gets a null
    // image if that fails as well.
    if (buffer == nullptr) return QImage(size, QImage::Format_ARGB32);
    return QImage(buffer->pixels, size.width(), size.height(), stride, QImage::Format_ARGB32, GiveBack,
                  buffer);
}

qsizetype KeptBytes()
{
    return Pool::Instance().KeptBytes();
}

void ReleaseKept()
{
    Pool::Instance().ReleaseKept();
}

} // namespace PixelBuffers
