#pragma once

#include <QtCore/QString>

class QMainWindow;

// Keeps the bars' arrangement of a main window (which bars show, where they
// dock, their order and sizes) in the profile section given.
class CBarStateStore {
public:
    static void SaveBarState(const QMainWindow& frame, const QString& section);
    // Restores the saved arrangement; false when none was saved (or it
    // cannot be read), so the caller lays the bars out itself.
    static bool LoadBarState(QMainWindow& frame, const QString& section);
};
