// One card drawn from two threads at once: drawing only reads the elements
// and the shared caches lock only their lookups, so every thread's picture
// is the one a single thread draws, and the card is left as it was. CI runs
// this program under ThreadSanitizer.
#include "support/EveryKindCard.h"

#include "document/CardDoc.h"
#include "elements/CardElement.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/PathGradientTexture.h"
#include "platform/graphics/SolidBrush.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <array>
#include <thread>

namespace {

// Every panel of the card side by side at 100 pixels per inch, each on its colour.
QImage DrawCard(const CCardDoc& doc)
{
    const int w = doc.m_nCardWidth;
    const int h = doc.m_nCardHeight;
    QImage image(CCardDoc::PANEL_COUNT * w, h, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int panel = 1; panel <= CCardDoc::PANEL_COUNT; ++panel) {
        painter.save();
        painter.translate((panel - 1) * w - CCardDoc::CANVAS_MARGIN, -CCardDoc::CANVAS_MARGIN);
        painter.setClipRect(QRect(CCardDoc::CANVAS_MARGIN, CCardDoc::CANVAS_MARGIN, w, h));
        {
            Gdiplus::Graphics g(&painter);
            g.SetDpi(100, 100);
            const Gdiplus::SolidBrush background{Gdiplus::Color(doc.m_panelColors[std::size_t(panel - 1)])};
            g.FillRectangle(&background, Gdiplus::RectF(float(CCardDoc::CANVAS_MARGIN),
                                                        float(CCardDoc::CANVAS_MARGIN), float(w), float(h)));
            for (const auto& element : doc.m_elements)
                if (element->m_nPanel == panel) element->Draw(&g, 1, 1, 0, 0, 0, 0, 0, 0);
        }
        painter.restore();
    }
    return image;
}

TEST(ThreadedDrawing, TwoThreadsDrawOneCardAsOneThreadDoesAndLeaveItUnchanged)
{
    const std::unique_ptr<CCardDoc> doc = EveryKindCard::Make();
    const QByteArray saved = EveryKindCard::Saved(*doc);
    const QImage alone = DrawCard(*doc);

    // An empty cache makes both threads render and insert the same textures.
    for (int round = 0; round < 3; ++round) {
        PathGradientTexture::ClearCache();
        std::array<QImage, 2> drawn;
        std::thread other([&] { drawn[1] = DrawCard(*doc); });
        drawn[0] = DrawCard(*doc);
        other.join();
        EXPECT_EQ(drawn[0], alone) << round;
        EXPECT_EQ(drawn[1], alone) << round;
    }
    EXPECT_EQ(EveryKindCard::Saved(*doc), saved);
}

} // namespace
