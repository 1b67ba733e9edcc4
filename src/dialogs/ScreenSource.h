#pragma once

#include <QtGui/QImage>

// Where the screen capture takes its photograph of the screen from: the
// real screen in the program, a picture in tests.
class CScreenSource {
public:
    virtual ~CScreenSource() = default;
    // The whole screen as it looks now; null when the desktop gives none.
    virtual QImage GrabScreen() = 0;
};
