#pragma once

// The sides of a picture that an edge effect works on, as flags.
enum EdgeFlag { EDGE_LEFT = 1, EDGE_TOP = 2, EDGE_RIGHT = 4, EDGE_BOTTOM = 8 };
