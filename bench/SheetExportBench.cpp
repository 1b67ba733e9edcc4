// Exporting and printing a busy flat letter card: its two sheet pictures at
// scale 3 (300 pixels per inch) written as PNG, the page document made of
// them, one sheet encoded by each PNG encoder tried (the file's size as a
// counter), and the card printed to PDF.
#include "document/CardDoc.h"
#include "elements/EllipseElement.h"
#include "elements/PictureElement.h"
#include "elements/RectElement.h"
#include "elements/StarElement.h"
#include "elements/TextElement.h"
#include "output/CardPrinter.h"
#include "output/SheetExport.h"
#include "output/SheetPictures.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/PngWriter.h"

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QImageWriter>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

// A photograph-like picture: smooth colour ramps with a pattern over them.
QImage Photo(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 255) / width, (y * 255) / height, ((x ^ y) * 7) & 0xFF));
    return image;
}

std::unique_ptr<CCardElement> MakeElement(int i, int panel)
{
    const CPoint a(60 + (i * 67) % 700, 60 + (i * 89) % 950);
    std::unique_ptr<CCardElement> e;
    switch (i % 5) {
    case 0:
        e = std::make_unique<CRectElement>(a, CPoint(a.x + 120, a.y + 80));
        e->m_nFillStyle = 2 + i % 41;
        break;
    case 1:
        e = std::make_unique<CEllipseElement>(a, CPoint(a.x + 100, a.y + 100));
        e->m_nFillStyle = 36 + i % 7; // radial and rectangular gradients
        break;
    case 2:
        e = std::make_unique<CStarElement>(a, CPoint(a.x + 90, a.y + 90));
        e->m_bShadow = 1;
        break;
    case 3: {
        auto text = std::make_unique<CTextElement>(a, CPoint(a.x + 300, a.y + 80));
        text->m_strText = QStringLiteral("With warmest wishes for a happy birthday, number %1").arg(i);
        e = std::move(text);
        break;
    }
    default:
        e = std::make_unique<CPictureElement>(a, Photo(400, 300), 300, 225, false);
        break;
    }
    e->m_nPanel = panel;
    e->m_nAngle = (i * 15) % 90;
    return e;
}

// A flat letter card with 40 elements on each side.
std::unique_ptr<CCardDoc> BusyFlatCard()
{
    auto doc = std::make_unique<CCardDoc>();
    doc->m_nLayout = LAYOUT_FLAT;
    doc->SetCardSize(850, 1100);
    doc->m_panelColors = {0xFFFFF0E0u, 0xFFE0F0FFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
    for (int panel = 1; panel <= 2; ++panel)
        for (int i = 0; i < 40; ++i)
            doc->m_elements.push_back(MakeElement(i, panel));
    return doc;
}

void BM_SheetPicturesPngScale3(benchmark::State& state)
{
    const auto doc = BusyFlatCard();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.png"));
    for (auto _ : state)
        if (!CSheetPictures::SaveFoldedSheetImages(*doc, path, 3.0f, false))
            state.SkipWithError("not written");
}
BENCHMARK(BM_SheetPicturesPngScale3)->Unit(benchmark::kMillisecond)->Iterations(3);

// The whole export as the command runs it, to PNG files and to a page document
// (the sheets as temporary pictures, read in by the document writer module).
void BM_ExportSheetsScale3(benchmark::State& state)
{
    const bool toPictures = state.range(0) == 1;
    const auto doc = BusyFlatCard();
    QTemporaryDir dir;
    const QString path = dir.filePath(toPictures ? QStringLiteral("card.png") : QStringLiteral("card.pdf"));
    for (auto _ : state)
        if (!CSheetExport::ExportSheets(*doc, path, 3.0f, toPictures)) state.SkipWithError("not exported");
    state.SetLabel(toPictures ? "pictures" : "page document");
}
BENCHMARK(BM_ExportSheetsScale3)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ComposeSheetScale3(benchmark::State& state)
{
    const auto doc = BusyFlatCard();
    const CSheetPictures sheets(*doc, 3.0f);
    for (auto _ : state)
        benchmark::DoNotOptimize(sheets.Compose(1));
}
BENCHMARK(BM_ComposeSheetScale3)->Unit(benchmark::kMillisecond)->Iterations(3);

// One composed sheet, encoded into memory.
void EncodeSheet(benchmark::State& state, const std::function<bool(const QImage&, QBuffer&)>& encode)
{
    const auto doc = BusyFlatCard();
    const QImage sheet = CSheetPictures(*doc, 3.0f).Compose(1)->Image();
    qint64 bytes = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        if (!encode(sheet, buffer)) state.SkipWithError("not encoded");
        bytes = buffer.size();
    }
    state.counters["MB"] = double(bytes) / 1e6;
}

void BM_EncodeSheetQtDefault(benchmark::State& state)
{
    EncodeSheet(state, [](const QImage& sheet, QBuffer& buffer) {
        return QImageWriter(&buffer, "png").write(sheet);
    });
}
BENCHMARK(BM_EncodeSheetQtDefault)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_EncodeSheetQtQuality(benchmark::State& state)
{
    // The toolkit's quality setting picks the zlib level: the lower, the faster.
    EncodeSheet(state, [&state](const QImage& sheet, QBuffer& buffer) {
        QImageWriter writer(&buffer, "png");
        writer.setQuality(int(state.range(0)));
        return writer.write(sheet);
    });
}
BENCHMARK(BM_EncodeSheetQtQuality)->Arg(80)->Arg(70)->Unit(benchmark::kMillisecond)->Iterations(2);

// libpng with the level, the filter bits and the zlib strategy of the arguments.
void BM_EncodeSheetLibpng(benchmark::State& state)
{
    const PngSettings settings{int(state.range(0)), int(state.range(1)), int(state.range(2))};
    EncodeSheet(state, [&settings](const QImage& sheet, QBuffer& buffer) {
        return PngWriter::Write(sheet, buffer, settings);
    });
}
constexpr int kSub = 0x10, kAllFilters = 0xF8, kDefaultStrategy = 0, kRle = 3, kFiltered = 1;
BENCHMARK(BM_EncodeSheetLibpng)
    ->Args({6, kAllFilters, kDefaultStrategy})
    ->Args({1, kSub, kDefaultStrategy})
    ->Args({2, kSub, kDefaultStrategy})
    ->Args({2, kSub, kRle})
    ->Args({3, kSub, kRle})
    ->Args({6, kSub, kRle})
    ->Args({2, kSub, kFiltered})
    ->Args({1, kAllFilters, kRle})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

void BM_PrintToPdf(benchmark::State& state)
{
    const auto doc = BusyFlatCard();
    QTemporaryDir dir;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("card.pdf")));
        CCardPrinter cardPrinter(*doc);
        cardPrinter.SetUpPrinter(printer);
        if (!cardPrinter.Print(printer)) state.SkipWithError("not printed");
    }
}
BENCHMARK(BM_PrintToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
