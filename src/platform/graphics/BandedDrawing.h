#pragma once

#include <QtCore/QRect>
#include <QtGui/QImage>

#include <functional>

class QPainter;

// Drawing a picture on every core: the rows of an area are cut into bands,
// each drawn by a painter of its own clipped to its rows, on the toolkit's
// pool threads while the caller waits. Every band's painter sees the whole
// picture with the same device origin, so gradients, dashes and
// device-anchored patterns (the 8 x 8 hatches) are computed from the same
// coordinates as by one painter over the picture, and each band is what that
// painter draws in its rows. Bands start on rows that are multiples of
// kRowMultiple; no two bands write the same row.
//
// On a pool thread the toolkit draws large fills itself rather than handing
// their spans to the same pool and waiting for them, which costs more than
// it gains when every core already draws a band.
class CBandedDrawing {
public:
    static constexpr int kRowMultiple = 8;
    static constexpr int kMinBandRows = 32;

    // Draws one band: the painter is over the whole picture, clipped to rows.
    using BandFunction = std::function<void(QPainter& painter, const QRect& rows)>;

    // Draws area of image in bands (at most bands of them; 0 for as many
    // as the pool has threads). An opaque ARGB32 picture is drawn as
    // premultiplied: its bytes are the same, and the toolkit blends on it
    // without converting every span (alpha stays 255 under source-over).
    static void Draw(QImage& image, const QRect& area, const BandFunction& draw, int bands = 0,
                     bool opaque = false);

    // painter.drawImage(at, image, source) in strips of rows too short for
    // the toolkit to hand to its pool: on the user-interface thread a large
    // copy is then done in place rather than waited for.
    static void DrawImage(QPainter& painter, QPoint at, const QImage& image, const QRect& source);

    // Runs task(0) .. task(count - 1) on the pool threads and waits; on a
    // pool thread (or with a pool of one thread and one task) in the caller.
    static void Run(int count, const std::function<void(int)>& task);

    // Whether this thread draws a band now: lines of a pixel or less are
    // then drawn in a way that every clip cuts alike (see Graphics).
    static bool InBand();

    // The threads the bands may use.
    static int Threads();
    // The multiple of kRowMultiple at or below value.
    static int AlignDown(int value);
};
