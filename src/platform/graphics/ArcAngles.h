#pragma once

// Converts the graphics library's arc angles (degrees, clockwise from the
// positive x axis on the y-down surface, measured geometrically on the
// ellipse) to Qt's (degrees, anticlockwise, parametric on the ellipse).
class ArcAngles {
public:
    struct QtArc {
        double start;
        double sweep;
    };

    // For an ellipse of the given width and height; the sweep is limited to
    // one full turn either way.
    static QtArc ToQt(double width, double height, double startAngle, double sweepAngle);

    // The parametric angle (clockwise, degrees) of the ellipse point on the
    // ray at the geometric angle, unwrapped to lie within 90 degrees of it.
    static double Parametric(double width, double height, double angle);
};
