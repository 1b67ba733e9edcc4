#pragma once

#include "dialogs/ScreenSource.h"

// The photograph of the primary screen, through the window system.
class CDesktopScreenSource final : public CScreenSource {
public:
    QImage GrabScreen() override;
};
