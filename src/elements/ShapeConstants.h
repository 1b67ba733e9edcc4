#pragma once

#include <array>
#include <numbers>

// The fixed factors of the element figures, in one place. Fractions are of the
// placed rectangle's width W or height H; angles are as the figure code names them.
// The values keep every figure inside (or, where the figure is meant to, just
// beyond) its rectangle and recognisable at any aspect ratio.
namespace ShapeConstants {

// Rounded rectangle: corner size max(kRoundMinCorner, min(W, H) / kRoundDivisor), card units.
inline constexpr float kRoundMinCorner = 10.0f;
inline constexpr float kRoundDivisor = 4.0f;

// Shared fractions. A + B = 1 keeps the smiley's mouth and the arrow's shaft
// symmetric about the middle.
inline constexpr float kFractionA = 0.25f; // heart side start, smiley mouth left corner, arrow shaft top
inline constexpr float kFractionB = 0.75f; // arrow head base and shaft bottom, smiley mouth right and depth

// Heart: the lobes' box height. Twice A, so the lobes meet the sides without a step.
inline constexpr float kHeartLobe = 2.0f * kFractionA;

// Smiley: eye diameter (of W), first eye x and both eyes' y, second eye x, mouth corners' y.
inline constexpr float kSmileyEye = 0.1f;
inline constexpr float kSmileyEyeNear = 0.35f;
inline constexpr float kSmileyEyeFar = 0.65f;
inline constexpr float kSmileyMouth = 0.6f;

// Star: outer radius over inner radius (a regular five-pointed star), and the
// point angles. The star is drawn turned a quarter turn anticlockwise, so the
// first outer point, at angle 0 here, points up on the card.
inline constexpr float kStarRatio = 2.618034f;
inline constexpr std::array<double, 5> kStarOuterAngles = {
    0.0, 2.0 * std::numbers::pi / 5.0, 4.0 * std::numbers::pi / 5.0, 6.0 * std::numbers::pi / 5.0,
    8.0 * std::numbers::pi / 5.0};
inline constexpr std::array<double, 5> kStarInnerAngles = {
    1.0 * std::numbers::pi / 5.0, 3.0 * std::numbers::pi / 5.0, 5.0 * std::numbers::pi / 5.0,
    7.0 * std::numbers::pi / 5.0, 9.0 * std::numbers::pi / 5.0};

// Burst: 24 point angles in degrees (spikes at the even indices, slightly
// irregular), and the radius factors. f2, f3, f4 are spike lengths, f1 and f5
// the depth of the shallower notches between them.
inline constexpr std::array<float, 24> kBurstAngles = {0,   14,  31,  45,  58,  76,  92,  105,
                                                       120, 137, 151, 166, 180, 194, 210, 225,
                                                       240, 256, 271, 286, 300, 316, 331, 346};
inline constexpr float kBurstF1 = 0.6f;
inline constexpr float kBurstF2 = 0.82f;
inline constexpr float kBurstF3 = 0.92f;
inline constexpr float kBurstF4 = 0.76f;
inline constexpr float kBurstF5 = 0.62f;
inline constexpr float kBurstHalf = 0.5f;
inline constexpr std::array<float, 24> kBurstFactors = {
    1.0f,     kBurstF1, kBurstF2, kBurstHalf, kBurstF3, kBurstF1,   kBurstF2, kBurstHalf,
    kBurstF4, kBurstF5, kBurstF3, kBurstHalf, 1.0f,     kBurstHalf, kBurstF2, kBurstHalf,
    kBurstF3, kBurstF1, kBurstF2, kBurstHalf, 1.0f,     kBurstF5,   kBurstF3, kBurstHalf};

// Moon: inner ellipse narrowed by m·W on each side; its arc runs from its top
// back over its left side to its bottom.
inline constexpr float kMoonNarrowing = 0.2f;
inline constexpr float kMoonInnerStart = 270.0f;
inline constexpr float kMoonInnerSweep = -180.0f;

// Sun: eight rays; inner and outer ray radius as factors of the disc's radius
// at the rays' angle step. The rays stand clear of the disc up to an aspect
// ratio of k1 / sqrt(2 - k1^2), about 1.9 to 1.
inline constexpr double kSunRayStep = std::numbers::pi / 4.0;
inline constexpr int kSunRayCount = 8;
inline constexpr double kSunRayInner = 1.25;
inline constexpr double kSunRayOuter = 1.65;

} // namespace ShapeConstants
