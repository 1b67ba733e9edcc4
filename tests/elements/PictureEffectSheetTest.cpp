/*
 * Applies picture effects to a painted scene and requires that each run changes the pixels. Every
 * row of the effect table gets its own picture element, and the result also goes onto a sheet
 * beside the untouched scene. The check says no more than that something changed; how the effect
 * looks can be judged from the sheet, which is saved if PW_EFFECT_SHEET names a file.
 */
#include "elements/PictureElement.h"
#include "imaging/EffectParams.h"
#include "imaging/ImageEdgeEffect.h"
#include "imaging/PictureEffect.h"

#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// A photo-like picture: gradients, a disc and stripes.
QImage Scene(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(0xFFFFFFFF);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(40, 90, 200));
    sky.setColorAt(1, QColor(250, 200, 120));
    p.fillRect(image.rect(), sky);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(250, 240, 60));
    p.setPen(Qt::NoPen);
    // The disc sits right of the middle and above it, so the scene is not its own mirror image and
    // both flips have something to change.
    p.drawEllipse(QPointF(w * 0.7, h * 0.35), h * 0.2, h * 0.2);
    p.setBrush(QColor(30, 120, 40));
    p.drawRect(QRectF(0, h * 0.7, w, h * 0.3));
    p.setPen(QPen(QColor(90, 50, 20), 3));
    for (int x = 10; x < w; x += 25)
        p.drawLine(x, int(h * 0.7), x + 8, h);
    return image;
}

struct SheetEffect {
    int id;
    EffectParams params;
};

// Colour and the four sides are the same for all effects, so a table row names just the values it
// needs and the rest are 0.
EffectParams Params(int v1, int v2 = 0, int v3 = 0, int shadow = 0)
{
    EffectParams p;
    p.value1 = v1;
    p.value2 = v2;
    p.value3 = v3;
    p.colour = RGB(255, 255, 255);
    p.left = p.top = p.right = p.bottom = 1;
    p.shadow = shadow;
    return p;
}

TEST(PictureEffectSheet, EveryActingEffectChangesThePicture)
{
    // The torn, sawtooth, zigzag and wave edges appear twice, without and with a shadow.
    const SheetEffect effects[] = {
        {EFFECT_BRIGHTNESS, Params(60)},
        {EFFECT_CONTRAST, Params(60)},
        {EFFECT_COLOR_BALANCE, Params(60, -40, 0)},
        {EFFECT_INVERT, Params(0)},
        {EFFECT_GRAYSCALE, Params(0)},
        {EFFECT_BLACK_WHITE, Params(100)},
        {EFFECT_BLUR, Params(0)},
        {EFFECT_EMBOSS, Params(3)},
        {EFFECT_SHARPEN, Params(0)},
        {EFFECT_SOLARIZE, Params(100)},
        {EFFECT_SHARPEN_MORE, Params(0)},
        {EFFECT_FADE_EDGES_PAGE, Params(20)},
        {EFFECT_FLIP_HORIZONTAL, Params(0)},
        {EFFECT_FLIP_VERTICAL, Params(0)},
        {EFFECT_TORN_EDGES, Params(15)},
        {EFFECT_TORN_EDGES, Params(15, 0, 0, 1)},
        {EFFECT_SAWTOOTH_EDGES, Params(15)},
        {EFFECT_SAWTOOTH_EDGES, Params(15, 0, 0, 1)},
        {EFFECT_ZIGZAG_EDGES, Params(15)},
        {EFFECT_ZIGZAG_EDGES, Params(15, 0, 0, 1)},
        {EFFECT_WAVE_EDGES, Params(6)},
        {EFFECT_WAVE_EDGES, Params(6, 0, 0, 1)},
        {EFFECT_SOFT_EDGES, Params(12)},
        {EFFECT_ROTATE_90, Params(0)},
    };
    constexpr int kW = 180;
    constexpr int kH = 120;
    // A cell is square because a quarter turn makes the scene 120 by 180, which still fits below
    // the 5-pixel margin.
    constexpr int kCell = 190;
    constexpr int kColumns = 5;
    const QImage scene = Scene(kW, kH);
    // One cell more than there are effects, as the first shows the scene itself. With 24 effects
    // that is 25 cells, and rounding up gives (25 + 4) / 5 = 5 rows.
    const int count = int(std::size(effects)) + 1;
    QImage sheet(kColumns * kCell, (count + kColumns - 1) / kColumns * kCell, QImage::Format_ARGB32);
    sheet.fill(0xFFC0C0C0);
    QPainter painter(&sheet);
    painter.drawImage(5, 5, scene);
    // The torn edges draw on a shared random source; a fixed seed makes the sheet come out alike
    // on each run.
    CPictureElement::TornEdgeRandom().seed(1);
    for (int i = 0; i < int(std::size(effects)); ++i) {
        // A new element from the original scene for each run keeps effects from adding up, so one
        // that does nothing cannot hide behind an earlier change.
        CPictureElement picture(CPoint(0, 0), scene, 10000, 10000, false);
        picture.ApplyEffect(effects[i].id, &effects[i].params);
        EXPECT_NE(picture.Pixels(), scene) << effects[i].id;
        const int cell = i + 1;
        // Cells fill row by row: the effect at index 6 goes to cell 7, which is column 2 of row 1,
        // and is drawn at (385, 195).
        painter.drawImage(cell % kColumns * kCell + 5, cell / kColumns * kCell + 5, picture.Pixels());
    }
    // The painter has to let go of the sheet before it is saved.
    painter.end();
    if (const char* out = std::getenv("PW_EFFECT_SHEET")) sheet.save(QString::fromLocal8Bit(out));
}

} // namespace
