#include "platform/graphics/ArcAngles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

double ArcAngles::Parametric(double width, double height, double angle)
{
    const double a = std::abs(width) / 2.0;
    const double b = std::abs(height) / 2.0;
    if (a == b || a == 0 || b == 0) return angle;
    // The point (a cos t, b sin t) lies on the ray at the angle when
    // tan t = (a / b) tan angle, in the same quadrant.
    const double rad = angle * std::numbers::pi / 180.0;
    const double t = std::atan2(a * std::sin(rad), b * std::cos(rad)) * 180.0 / std::numbers::pi;
    return t + 360.0 * std::round((angle - t) / 360.0);
}

ArcAngles::Span ArcAngles::ParametricSpan(double width, double height, double startAngle, double sweepAngle)
{
    const double sweep = std::clamp(sweepAngle, -360.0, 360.0);
    const double t0 = Parametric(width, height, startAngle);
    const double t1 = std::abs(sweep) == 360.0 ? t0 + sweep : Parametric(width, height, startAngle + sweep);
    return {t0, t1};
}
