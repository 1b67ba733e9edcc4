// Saving and loading cards through real files: one of 10,000 mixed elements
// and one holding a single 4000 x 3000 picture.
#include "document/CardDoc.h"
#include "elements/FreehandLineElement.h"
#include "elements/LineElement.h"
#include "elements/PictureElement.h"
#include "elements/RectElement.h"
#include "elements/StarElement.h"
#include "elements/TextElement.h"
#include "imaging/PixelBuffers.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

// Builds cards in memory and times writing them to a file and reading them back. Each benchmark
// prepares its card, or a saved file of it, in a temporary directory before the timed loop, so the
// loop holds the save or load with little else. The loads read a file the same program has just
// written and check the element count, so a card read in part does not pass for a fast load. The
// directory object must live as long as the loop, because its destructor removes the files.
std::unique_ptr<CCardElement> MakeElement(int i)
{
    // Places repeat after 1200 elements, the common multiple of 300 and 400: elements 100 and 1300
    // both start at (160, 160).
    const CPoint a(60 + i % 300, 60 + i % 400);
    const CPoint b(a.x + 40, a.y + 30);
    std::unique_ptr<CCardElement> e;
    switch (i % 5) {
    case 0:
        e = std::make_unique<CRectElement>(a, b);
        break;
    case 1: {
        auto text = std::make_unique<CTextElement>(a, b);
        // The number makes every string in the card different.
        text->m_strText = QStringLiteral("Many happy returns %1").arg(i);
        e = std::move(text);
        break;
    }
    case 2:
        e = std::make_unique<CLineElement>(a, b);
        break;
    case 3: {
        auto stroke = std::make_unique<CFreehandLineElement>(a, a);
        for (int p = 0; p < 20; ++p) {
            // The stroke zigzags within 13 units of height while moving right one unit a point:
            // the offsets run 0, 7, 1, 8, 2 and so on.
            const CPoint pt(a.x + p, a.y + (p * 7) % 13);
            stroke->AddPoint(&pt);
        }
        e = std::move(stroke);
        break;
    }
    default:
        e = std::make_unique<CStarElement>(a, b);
        break;
    }
    // Four panels against five kinds spread each kind over all the panels: rectangle 0 goes to
    // panel 1, rectangle 5 to panel 2.
    e->m_nPanel = 1 + i % 4;
    return e;
}

// Appends to what the card already holds, so the count checked after a load is right only if doc
// starts empty.
void FillCard(CCardDoc& doc, int count)
{
    for (int i = 0; i < count; ++i)
        doc.m_elements.push_back(MakeElement(i));
}

void BM_SaveCard10000(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("card.pwc"));
    CCardDoc doc;
    FillCard(doc, 10000);
    for (auto _ : state) {
        if (!doc.OnSaveDocument(path)) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveCard10000)->Unit(benchmark::kMillisecond);

void BM_LoadCard10000(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("card.pwc"));
    {
        // The scope destroys the card that was saved before the timing begins.
        CCardDoc doc;
        FillCard(doc, 10000);
        doc.OnSaveDocument(path);
    }
    for (auto _ : state) {
        // A new card for each pass; its destruction, with all its elements, falls inside the
        // measured time.
        CCardDoc doc;
        if (!doc.OnOpenDocument(path) || doc.m_elements.size() != 10000) state.SkipWithError("load failed");
    }
}
BENCHMARK(BM_LoadCard10000)->Unit(benchmark::kMillisecond);

void AddPicture(CCardDoc& doc)
{
    // ARGB32 keeps each pixel as one 32-bit QRgb, which is what allows the cast of the row below.
    QImage pixels(4000, 3000, QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(pixels.scanLine(y));
        // Opaque pixels in a pattern that repeats every 256 in both directions: x = 300, y = 5
        // gives red 44, green 5, blue 41.
        for (int x = 0; x < pixels.width(); ++x)
            row[x] = qRgba(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF, 255);
    }
    auto picture = std::make_unique<CPictureElement>(CPoint(60, 60), pixels, 100000, 100000, false);
    picture->m_nPanel = 1;
    doc.m_elements.push_back(std::move(picture));
}

// A card holding the picture, saved in dir.
QString SavedPictureCard(const QTemporaryDir& dir)
{
    // The path is good only while the caller's dir exists, so the caller has to keep dir until its
    // last read.
    const QString path = dir.filePath(QStringLiteral("picture.pwc"));
    CCardDoc doc;
    AddPicture(doc);
    doc.OnSaveDocument(path);
    return path;
}

// The twelve million pixels are computed once, outside the timing; every pass then saves the same
// card to the same path.
void BM_SavePicture4000x3000(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.pwc"));
    CCardDoc doc;
    AddPicture(doc);
    for (auto _ : state) {
        if (!doc.OnSaveDocument(path)) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SavePicture4000x3000)->Unit(benchmark::kMillisecond);

void BM_LoadPicture4000x3000(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = SavedPictureCard(dir);
    for (auto _ : state) {
        CCardDoc doc;
        if (!doc.OnOpenDocument(path) || doc.m_elements.size() != 1) state.SkipWithError("load failed");
    }
}
BENCHMARK(BM_LoadPicture4000x3000)->Unit(benchmark::kMillisecond);

// The same with no freed picture memory to take again: every load faults
// in a new 48 MB.
void BM_LoadPicture4000x3000FreshMemory(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = SavedPictureCard(dir);
    for (auto _ : state) {
        // Giving the kept memory back is left out of the time, but has to come before each load,
        // or the load could reuse the buffer of the pass before.
        state.PauseTiming();
        PixelBuffers::ReleaseKept();
        state.ResumeTiming();
        CCardDoc doc;
        if (!doc.OnOpenDocument(path) || doc.m_elements.size() != 1) state.SkipWithError("load failed");
        state.PauseTiming();
        // The picture is freed while the clock stands still, which leaves just an emptied card to
        // be destroyed in measured time. This differs from the plain load above, where freeing is
        // counted.
        doc.m_elements.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadPicture4000x3000FreshMemory)->Unit(benchmark::kMillisecond);

// The reference for the load: reading the same file's bytes into memory.
void BM_ReadBytesOfPicture4000x3000(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = SavedPictureCard(dir);
    for (auto _ : state) {
        // Opened anew in each pass, so opening and closing are part of the reference too.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) state.SkipWithError("open failed");
        const QByteArray bytes = file.readAll();
        benchmark::DoNotOptimize(bytes.constData());
    }
}
BENCHMARK(BM_ReadBytesOfPicture4000x3000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Has to come before the application object, which picks its platform plugin when constructed.
    // This replaces any value already set in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
