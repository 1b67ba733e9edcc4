#pragma once

#include <thread>

// The font list, read on a thread of its own while the first window is
// built: reading the system's fonts takes longer than making the window's
// bars, and the first text measured waits for it. Ends with the thread.
class CStartupPreload {
public:
    CStartupPreload();
    ~CStartupPreload();
    CStartupPreload(const CStartupPreload&) = delete;
    CStartupPreload& operator=(const CStartupPreload&) = delete;

private:
    std::jthread m_fonts;
};
