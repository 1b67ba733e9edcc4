/*
 * Computes the points of decorative outlines (torn, saw-tooth, zigzag and wave) along the selected
 * sides of a picture; it draws nothing itself. The four public functions reject a depth of 0 or
 * less, which the side builders rely on when they divide by it, and then let Sides call the
 * matching builder for each selected side. A builder places points from one end of its side to the
 * other and pins the ends to fixed positions, so that rounding in between can't leave the side
 * uncovered. A side too short for its pattern may give no outline.
 */
#include "imaging/EdgeOutlines.h"

#include "imaging/EdgeFlags.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>

namespace EdgeOutlines {
namespace {

// Adds the outline of each selected side, in the order left, top, right,
// bottom; a side for which make gives no points is left out.
template <class MakeSide> std::vector<Outline> Sides(int edges, MakeSide make)
{
    std::vector<Outline> outlines;
    // The order matters for Torn, whose sides draw from one shared generator: selecting the left
    // side as well changes the points of the sides after it. Left-out sides leave no gap, so an
    // index in the result doesn't identify a side.
    for (EdgeFlag side : {EDGE_LEFT, EDGE_TOP, EDGE_RIGHT, EDGE_BOTTOM}) {
        if (!(edges & side)) continue;
        Outline outline = make(side);
        if (!outline.empty()) outlines.push_back(std::move(outline));
    }
    return outlines;
}

bool Vertical(EdgeFlag side)
{
    return side == EDGE_LEFT || side == EDGE_RIGHT;
}

// ---- torn

Outline TornSide(EdgeFlag side, int w, int h, int depth, std::minstd_rand& random)
{
    const bool vertical = Vertical(side);
    const int count = vertical ? h : w;
    if (count < 2) return {};
    Outline points;
    points.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        // One draw for each pixel along the side, giving a depth of 0 to depth - 1.
        const int r = int(random() % unsigned(depth));
        switch (side) {
        case EDGE_LEFT:
            points.emplace_back(r, i);
            break;
        case EDGE_TOP:
            points.emplace_back(i, r);
            break;
        case EDGE_RIGHT:
            points.emplace_back(w - r, i);
            break;
        case EDGE_BOTTOM:
            points.emplace_back(i, h - r);
            break;
        }
    }
    // Runs of points closer than half the depth along the side collapse onto
    // the first point of the run.
    const int half = depth / 2;
    const auto along = [vertical](const QPoint& p) { return vertical ? p.y() : p.x(); };
    // The comparison reads a point that may already have been collapsed, so distances count from
    // the start of the run. With depth 10, half is 5: points 1 to 4 move onto point 0, and point 5
    // starts the next run. Copies stay in the list, so its size remains count; a depth below 4
    // moves nothing.
    for (int k = 0; k + 1 < count; ++k) {
        if (std::abs(along(points[std::size_t(k)]) - along(points[std::size_t(k + 1)])) < half)
            points[std::size_t(k + 1)] = points[std::size_t(k)];
    }
    QPoint& first = points.front();
    QPoint& second = points[1];
    QPoint& secondLast = points[std::size_t(count - 2)];
    QPoint& last = points.back();
    // The outer points go to the side's corners. Their neighbours keep their depth but move level
    // with the corners, so the torn line spans the whole side. At least two points are needed
    // here, hence the early return for shorter sides.
    switch (side) {
    case EDGE_LEFT:
        first = {0, 0}, second.setY(0), secondLast.setY(h), last = {0, h};
        break;
    case EDGE_TOP:
        first = {0, 0}, second.setX(0), secondLast.setX(w), last = {w, 0};
        break;
    case EDGE_RIGHT:
        first = {w, 0}, second.setY(0), secondLast.setY(h), last = {w, h};
        break;
    case EDGE_BOTTOM:
        first = {0, h}, second.setX(0), secondLast.setX(w), last = {w, h};
        break;
    }
    return points;
}

// ---- saw-tooth

// Points 1..n-3 of a row of teeth: odd points step along the side at the
// outline's depth, even points return to the side. The rest of the division
// is spread as one extra pixel on the first steps.
template <class Odd, class Even> void Teeth(Outline& points, int n, int step, int rest, Odd odd, Even even)
{
    // The list must already hold the starting point, since each new point builds on the last. The
    // rest counts down at every point but lengthens only the odd ones: a rest of 3 adds a pixel at
    // points 1 and 3. The corner points appended by the caller take up whatever remains.
    for (int i = 1; i <= n - 3; ++i) {
        --rest;
        const QPoint before = points.back();
        points.push_back(i % 2 == 1 ? odd(before, step + (rest >= 0 ? 1 : 0)) : even(before));
    }
}

Outline SawtoothSide(EdgeFlag side, int w, int h, int depth, int edges)
{
    const int half = depth / 2;
    int length = 0;
    // The sides run clockwise: left upwards, top rightwards, right downwards, bottom leftwards. A
    // side whose starting corner is shared with another selected side starts one depth later,
    // leaving that corner to the neighbour's last tooth.
    switch (side) {
    case EDGE_LEFT:
        length = (edges & EDGE_BOTTOM) ? h - depth : h;
        break;
    case EDGE_TOP:
        length = w - ((edges & EDGE_LEFT) ? depth : 0);
        break;
    case EDGE_RIGHT:
        length = h - ((edges & EDGE_TOP) ? depth : 0);
        break;
    case EDGE_BOTTOM:
        length = (edges & EDGE_RIGHT) ? w - depth : w;
        break;
    }
    if (half < 1 || length <= 0) return {};
    // An odd n leaves one starting point plus two points for each of the m teeth. Length 100 and
    // depth 10 give half 5, n 20 raised to 21, m 10 and step 10. A length below two halves gives m
    // = 0 and has to return before the division.
    int n = length / half;
    if (n % 2 == 0) ++n;
    const int m = (n - 1) / 2;
    if (m < 1) return {};
    const int step = length / m;
    const int rest = length - m * step;
    const int d = depth;

    Outline points;
    points.reserve(std::size_t(n));
    switch (side) {
    case EDGE_LEFT:
        points.emplace_back(0, length);
        Teeth(
            points, n, step, rest, [d](QPoint b, int s) { return QPoint(d, b.y() - s); },
            [](QPoint b) { return QPoint(0, b.y()); });
        points.emplace_back(d, 0);
        points.emplace_back(0, 0);
        break;
    case EDGE_TOP:
        points.emplace_back(w - length, 0);
        Teeth(
            points, n, step, rest, [d](QPoint b, int s) { return QPoint(b.x() + s, d); },
            [](QPoint b) { return QPoint(b.x(), 0); });
        points.emplace_back(w, d);
        points.emplace_back(w, 0);
        break;
    case EDGE_RIGHT:
        points.emplace_back(w, h - length);
        Teeth(
            points, n, step, rest, [w, d](QPoint b, int s) { return QPoint(w - d, b.y() + s); },
            [w](QPoint b) { return QPoint(w, b.y()); });
        points.emplace_back(w - d, h);
        points.emplace_back(w, h);
        break;
    case EDGE_BOTTOM:
        points.emplace_back(length, h);
        Teeth(
            points, n, step, rest, [h, d](QPoint b, int s) { return QPoint(b.x() - s, h - d); },
            [h](QPoint b) { return QPoint(b.x(), h); });
        points.emplace_back(0, h - d);
        points.emplace_back(0, h);
        break;
    }
    return points;
}

// ---- zigzag

// n points along a side of the given length: the rest of the division by
// the number of steps is spread as one extra pixel on the first steps.
Outline ZigzagSide(EdgeFlag side, int w, int h, int depth, int edges)
{
    const int d = depth;
    Outline points;
    if (Vertical(side)) {
        // Two points at each end leave n - 3 steps between them. Height 100 and depth 10 give n
        // 12, raised to 13, and 10 steps of 10 pixels. A height below twice the depth leaves no
        // step to divide by.
        int n = h / d + 2;
        if (n % 2 == 0) ++n;
        if (n - 3 < 1) return {};
        const int step = h / (n - 3);
        int rest = h - (n - 3) * step;
        const int edgeX = side == EDGE_LEFT ? 0 : w;
        const int deepX = side == EDGE_LEFT ? d : w - d;
        points.reserve(std::size_t(n));
        points.emplace_back(edgeX, 0);
        points.emplace_back(deepX, 0);
        for (int i = 2; i <= n - 3; ++i) {
            --rest;
            const int y = points.back().y() + step + (rest > 0 ? 1 : 0);
            points.emplace_back(i % 2 == 1 ? deepX : edgeX, y);
        }
        points.emplace_back(deepX, h);
        points.emplace_back(edgeX, h);
        return points;
    }
    // A selected vertical side has its end points at full depth on the corner rows, so the
    // horizontal outline starts or ends there, one depth in, and the two meet.
    const int x0 = (edges & EDGE_LEFT) ? d : 0;
    const int x1 = (edges & EDGE_RIGHT) ? w - d : w;
    const int length = std::abs(x1 - x0);
    int n = length / d;
    // An odd number of points makes both ends lie on the edge, with the deep points between them.
    if (n % 2 == 0) ++n;
    if (n < 3) return {};
    const int step = length / (n - 1);
    int rest = length - (n - 1) * step;
    const int edgeY = side == EDGE_TOP ? 0 : h;
    const int deepY = side == EDGE_TOP ? d : h - d;
    points.reserve(std::size_t(n));
    points.emplace_back(x0, edgeY);
    for (int i = 1; i <= n - 2; ++i) {
        --rest;
        // The rest is lowered before the test, so a rest of 3 lengthens the first two steps and
        // the closing point at x1 absorbs the third pixel.
        const int x = points.back().x() + step + (rest > 0 ? 1 : 0);
        points.emplace_back(x, i % 2 == 1 ? deepY : edgeY);
    }
    points.emplace_back(x1, edgeY);
    return points;
}

// ---- wave

// The wave's angle factor: degrees.
constexpr double kWaveAngleFactor = std::numbers::pi / 180.0;

Outline WaveSide(EdgeFlag side, int w, int h, int depth)
{
    const bool vertical = Vertical(side);
    // One point for every 2 pixels of the side, plus the two corners.
    const int n = (vertical ? h : w) / 2 + 2;
    const double d = depth;
    Outline points;
    points.reserve(std::size_t(n));
    switch (side) {
    case EDGE_LEFT:
        points.emplace_back(0, 0);
        break;
    case EDGE_TOP:
        points.emplace_back(0, 0);
        break;
    case EDGE_RIGHT:
        points.emplace_back(w, 0);
        break;
    case EDGE_BOTTOM:
        points.emplace_back(0, h);
        break;
    }
    for (int i = 1; i <= n - 2; ++i) {
        // The curve swings around the depth, between 0 and twice the depth from the side. The
        // angle is cut to whole degrees: at depth 10, point 9 lies 18 pixels along at 90 degrees,
        // so its depth is 10 + 10 = 20. A full wave takes about 7.2 depths.
        const double o = d * std::sin(double((100 * i) / depth) * kWaveAngleFactor);
        switch (side) {
        case EDGE_LEFT:
            points.emplace_back(int(d + o), 2 * i);
            break;
        case EDGE_TOP:
            points.emplace_back(2 * i, int(d + o));
            break;
        case EDGE_RIGHT:
            points.emplace_back(int(w - o - d), 2 * i);
            break;
        case EDGE_BOTTOM:
            points.emplace_back(2 * i, int(h - o - d));
            break;
        }
    }
    switch (side) {
    case EDGE_LEFT:
        points.emplace_back(0, h);
        break;
    case EDGE_TOP:
        points.emplace_back(w, 0);
        break;
    case EDGE_RIGHT:
        points.emplace_back(w, h);
        break;
    case EDGE_BOTTOM:
        points.emplace_back(w, h);
        break;
    }
    // The first and last wave points move level with the corners but keep their depth. Otherwise
    // the outline would slant away from the first corner, and an odd length would end a pixel
    // early.
    if (vertical) {
        points[1].setY(0);
        points[std::size_t(n - 2)].setY(h);
    } else {
        points[1].setX(0);
        points[std::size_t(n - 2)].setX(w);
    }
    return points;
}

} // namespace

std::vector<Outline> Torn(int width, int height, int depth, int edges, std::minstd_rand& random)
{
    if (depth <= 0) return {};
    return Sides(edges, [&](EdgeFlag side) { return TornSide(side, width, height, depth, random); });
}

std::vector<Outline> Sawtooth(int width, int height, int depth, int edges)
{
    if (depth <= 0) return {};
    return Sides(edges, [&](EdgeFlag side) { return SawtoothSide(side, width, height, depth, edges); });
}

std::vector<Outline> Zigzag(int width, int height, int depth, int edges)
{
    if (depth <= 0) return {};
    return Sides(edges, [&](EdgeFlag side) { return ZigzagSide(side, width, height, depth, edges); });
}

std::vector<Outline> Wave(int width, int height, int depth, int edges)
{
    if (depth <= 0) return {};
    return Sides(edges, [&](EdgeFlag side) { return WaveSide(side, width, height, depth); });
}

} // namespace EdgeOutlines
