#pragma once

#include "imaging/EdgeFlags.h"
#include "platform/core/ColorTypes.h"

#include <QtGui/QImage>

// Effects that work in bands along the picture's sides.
namespace EdgeFades {

// The bevel strength of SoftEdges (the contrast constant K1).
inline constexpr float kBevelStrength = 128.0f;

// Fades bands of percent of the width (left, right) and height (top, bottom)
// towards the colour, in the order right, left, bottom, top, so corners fade
// twice. A band of 0 pixels changes nothing.
QImage FadeEdges(QImage picture, int percent, int edges, COLORREF colour);

// A raised look: bands of percent of the shorter side, mitred at the
// corners, lighter at the top and left, darker at the bottom and right.
QImage SoftEdges(QImage picture, int percent);

} // namespace EdgeFades
