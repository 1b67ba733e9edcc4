#pragma once

#include <QtCore/QString>

// How one slider of an effect dialog is set up: its range, the spacing of
// its ticks, where it starts, how far a page step and an arrow key move it,
// and the caption beside it.
struct EffectSliderSetup {
    int minimum = 0;
    int maximum = 0;
    int ticFrequency = 0;
    int position = 0;
    int pageSize = 0;
    int lineSize = 0;
    QString caption;
};
