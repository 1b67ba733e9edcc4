// Panel pictures (and so sheet and card pictures) are drawn in row bands on
// every core: each is the picture one band draws, pixel for pixel, at every
// scale, and drawing leaves the card as it was.
#include "support/EveryKindCard.h"
#include "support/PixelDifferences.h"

#include "document/CardDoc.h"
#include "output/PanelPainter.h"
#include "output/SheetPictures.h"
#include "platform/graphics/BandedDrawing.h"
#include "platform/graphics/Bitmap.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

namespace {

TEST(BandedPanels, EachPanelPictureIsWhatOneBandDraws)
{
    const std::unique_ptr<CCardDoc> doc = EveryKindCard::Make();
    const QByteArray saved = EveryKindCard::Saved(*doc);
    const CPanelPainter panels(*doc);
    for (const float scale : {0.5f, 1.0f, 2.3f}) {
        for (int panel = 1; panel <= CCardDoc::PANEL_COUNT; ++panel) {
            const std::unique_ptr<Gdiplus::Bitmap> banded = CSheetPictures::PanelPicture(*doc, panel, scale);
            QImage one(banded->Image().size(), banded->Image().format());
            one.fill(Qt::white);
            const qreal margin = CCardDoc::CANVAS_MARGIN;
            const QTransform canvasToPicture =
                QTransform::fromTranslate(-margin, -margin) * QTransform::fromScale(scale, scale);
            CBandedDrawing::Draw(
                one, one.rect(),
                [&](QPainter& painter, const QRect&) { panels.DrawPanel(painter, panel, canvasToPicture); },
                1);
            EXPECT_EQ(PixelDifferences(banded->Image(), one), 0) << scale << " " << panel;
        }
    }
    EXPECT_EQ(EveryKindCard::Saved(*doc), saved);
}

} // namespace
