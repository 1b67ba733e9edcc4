// The canvas draws its scene in row bands on every core, composing the
// elements from pictures it keeps by revision: what it shows is what one
// band shows, pixel for pixel, at every zoom and scroll position, also for
// elements too large to keep; an element is drawn again only when it changed.
#include "support/EveryKindCard.h"
#include "support/PixelDifferences.h"

#include "document/CardDoc.h"
#include "document/CardEdit.h"
#include "elements/CardElement.h"
#include "views/CanvasView.h"

#include <QtGui/QImage>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

struct BandedScene : ::testing::Test {
    std::unique_ptr<CCardDoc> doc = EveryKindCard::Make();
    std::unique_ptr<CCanvasView> view;

    void SetUp() override
    {
        view = std::make_unique<CCanvasView>(*doc);
        view->GridOptions().showGrid = true;
        view->GridOptions().gridSolid = false;
        view->resize(700, 800);
        view->OnInitialUpdate();
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }
    QImage Scene(int bands)
    {
        view->SetSceneBands(bands);
        return view->RenderToImage();
    }
};

TEST_F(BandedScene, BandsShowWhatOneBandShowsAtEveryZoomAndScroll)
{
    const QByteArray saved = EveryKindCard::Saved(*doc);
    using Zoom = void (CCanvasView::*)();
    const Zoom zooms[] = {&CCanvasView::OnZoom25,  &CCanvasView::OnZoom50,  &CCanvasView::OnZoom75,
                          &CCanvasView::OnZoom100, &CCanvasView::OnZoom150, &CCanvasView::OnZoom200,
                          &CCanvasView::OnZoom300};
    for (const Zoom zoom : zooms) {
        (view.get()->*zoom)();
        for (const CPoint scroll : {CPoint(0, 0), CPoint(13, 29)}) {
            view->ScrollTo(scroll);
            const QImage one = Scene(1);
            EXPECT_EQ(PixelDifferences(Scene(0), one), 0) << view->Zoom() << " " << scroll.y;
            EXPECT_EQ(PixelDifferences(Scene(5), one), 0) << view->Zoom() << " " << scroll.y;
        }
    }
    // Elements too large to keep are drawn in the bands themselves.
    view->ElementPictureCache() = CElementPictureCache(CElementPictureCache::kDefaultBudget, 0);
    view->OnZoom150();
    const QImage one = Scene(1);
    EXPECT_EQ(PixelDifferences(Scene(0), one), 0);
    EXPECT_EQ(view->ElementPictureCache().Count(), 0u);
    EXPECT_EQ(EveryKindCard::Saved(*doc), saved);
}

TEST_F(BandedScene, OnlyChangedElementsAreDrawnAgainAndTheBudgetHolds)
{
    view->OnZoom100();
    const QImage before = Scene(0);
    const CElementPictureCache& pictures = view->ElementPictureCache();
    const std::uint64_t drawn = pictures.Drawn();
    EXPECT_GT(pictures.Count(), 10u);
    // A whole redraw of an unchanged card composes what it kept.
    doc->UpdateAllViews(nullptr);
    EXPECT_EQ(PixelDifferences(Scene(0), before), 0);
    EXPECT_EQ(pictures.Drawn(), drawn);
    // One element changed: one picture drawn again.
    CCardElement* e = nullptr;
    for (const auto& element : doc->m_elements)
        if (element->m_nPanel == 1 && element->m_nKind == KIND_RECT) e = element.get();
    ASSERT_NE(e, nullptr);
    {
        CCardEdit edit(*doc, CCardEdit::Undo::Snapshot, CCardEdit::Modified::Mark);
        edit.Changed(e, CCardEdit::Appearance);
        e->m_nOpacity = 100;
    }
    Scene(0);
    EXPECT_EQ(pictures.Drawn(), drawn + 1);

    // A small budget keeps little, and the scene is still whole.
    view->ElementPictureCache() = CElementPictureCache(64 * 1024);
    const QImage small = Scene(0);
    EXPECT_LE(view->ElementPictureCache().Bytes(), 64 * 1024);
    view->ElementPictureCache() = CElementPictureCache();
    EXPECT_EQ(PixelDifferences(Scene(0), small), 0);
}

} // namespace
