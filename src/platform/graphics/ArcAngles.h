#pragma once

// The graphics library's arc angles are degrees, clockwise from the
// positive x axis on the y-down surface, measured geometrically: the arc at
// angle a passes through the ellipse point on the ray from the centre at a.
// Drawing needs the parametric angle t of that point, (cx + rx cos t, cy + ry sin t).
class ArcAngles {
public:
    // The parametric angle (degrees, clockwise) of the point at the
    // geometric angle on an ellipse of the given width and height, unwrapped
    // to lie within 90 degrees of it.
    static double Parametric(double width, double height, double angle);

    // The parametric start and end of an arc; the sweep is limited to one
    // full turn either way.
    struct Span {
        double start;
        double end;
    };
    static Span ParametricSpan(double width, double height, double startAngle, double sweepAngle);
};
