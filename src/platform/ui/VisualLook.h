#pragma once

// The program's one look: Qt's Fusion style with a light, neutral palette,
// the same on every desktop.
class CVisualLook {
public:
    static void Apply();
};
