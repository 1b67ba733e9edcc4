#pragma once

#include <QtCore/QPoint>

#include <random>
#include <vector>

// The outlines that decorative edges cut into a width x height picture: one
// closed polygon per selected side (EdgeFlag), in the order left, top,
// right, bottom, covering the part cut away. depth is the outline's depth in
// pixels. A side too short for its outline gets no polygon.
namespace EdgeOutlines {

using Outline = std::vector<QPoint>;

// Torn paper: an offset of random() mod depth per pixel, thinned to a corner
// every depth / 2 pixels.
std::vector<Outline> Torn(int width, int height, int depth, int edges, std::minstd_rand& random);
// Teeth with one sloped flank and one square to the side.
std::vector<Outline> Sawtooth(int width, int height, int depth, int edges);
// Symmetric triangular teeth.
std::vector<Outline> Zigzag(int width, int height, int depth, int edges);
// A sine wave swinging between 0 and 2 x depth from the side.
std::vector<Outline> Wave(int width, int height, int depth, int edges);

} // namespace EdgeOutlines
