// The live preview of a picture effect on a 12-megapixel photo (4000 x 3000)
// selected on a card in a 1200 x 900 canvas at 100%, as an effect dialog
// drives it: the preview begins once, then each end of a slider movement is
// one effect from the picture's backup followed by the repaint that shows
// it. A preview should appear within 100 ms of the slider's release.
#include "document/CardDoc.h"
#include "elements/PictureElement.h"
#include "imaging/EffectParams.h"
#include "imaging/PictureEffect.h"
#include "views/CanvasView.h"

#include "DrawnPhoto.h"

#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

struct PhotoCard {
    CCardDoc doc;
    std::unique_ptr<CCanvasView> view;
    QImage window{1200, 900, QImage::Format_RGB32};
    CPictureElement* picture = nullptr;

    PhotoCard()
    {
        auto photo =
            std::make_unique<CPictureElement>(CPoint(60, 80), DrawnPhoto(4000, 3000), 400, 500, false);
        photo->m_nPanel = 1;
        picture = photo.get();
        doc.m_elements.push_back(std::move(photo));
        doc.SelectOnly(picture);
        view = std::make_unique<CCanvasView>(doc);
        view->resize(1200, 900);
        view->OnInitialUpdate();
        view->show();
        view->render(&window);
    }
    void Paint() { view->render(&window); }
};

// Made at first use and destroyed in main before the application object:
// widgets must not outlive it.
std::unique_ptr<PhotoCard> g_card;

PhotoCard& Card()
{
    if (!g_card) g_card = std::make_unique<PhotoCard>();
    return *g_card;
}

// One preview of the effect with the slider at alternating positions, and
// with paint the repaint that shows it.
void Preview(benchmark::State& state, int effect, int value, bool shadow, bool paint)
{
    PhotoCard& card = Card();
    CCanvasView& view = *card.view;
    EffectParams params;
    params.effectId = effect;
    params.shadow = shadow;
    params.colour = RGB(250, 240, 200);
    params.left = params.top = params.right = params.bottom = 1;
    view.OnEffectPreview(card.picture, EFFECT_PREVIEW_BEGIN);
    int step = 0;
    for (auto _ : state) {
        params.value1 = value + (++step % 2);
        view.OnApplyEffect(card.picture, effect, params);
        if (paint) card.Paint();
    }
    view.OnEffectPreview(card.picture, EFFECT_PREVIEW_END);
    if (card.doc.CanUndo()) state.SkipWithError("a preview took an undo level");
}

void BM_PreviewBrightness(benchmark::State& state)
{
    Preview(state, EFFECT_BRIGHTNESS, 60, false, state.range(0) != 0);
    state.SetLabel(state.range(0) != 0 ? "effect and repaint" : "effect alone");
}
BENCHMARK(BM_PreviewBrightness)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// For comparison: the same repaint after a change of the picture that
// leaves its pixels alone.
void BM_RepaintPicture(benchmark::State& state)
{
    PhotoCard& card = Card();
    for (auto _ : state) {
        card.picture->BumpRevision();
        card.doc.UpdateAllViews(nullptr);
        card.Paint();
    }
}
BENCHMARK(BM_RepaintPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PreviewColorBalance(benchmark::State& state)
{
    Preview(state, EFFECT_COLOR_BALANCE, 40, false, true);
}
BENCHMARK(BM_PreviewColorBalance)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PreviewTornEdgesWithShadow(benchmark::State& state)
{
    Preview(state, EFFECT_TORN_EDGES, 15, true, true);
}
BENCHMARK(BM_PreviewTornEdgesWithShadow)->Unit(benchmark::kMillisecond)->UseRealTime();

// The dialog's OK: the preview ends (the backup back in place), the effect
// is applied with its undo level and the card repainted.
void BM_ConfirmBrightness(benchmark::State& state)
{
    PhotoCard& card = Card();
    CCanvasView& view = *card.view;
    EffectParams params;
    for (auto _ : state) {
        view.OnEffectPreview(card.picture, EFFECT_PREVIEW_BEGIN);
        params.value1 = 30;
        view.OnApplyEffect(card.picture, EFFECT_BRIGHTNESS, params);
        view.OnEffectPreview(card.picture, EFFECT_PREVIEW_END);
        view.OnApplyEffect(card.picture, EFFECT_BRIGHTNESS, params);
        card.Paint();
    }
}
BENCHMARK(BM_ConfirmBrightness)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_card.reset();
    return 0;
}
