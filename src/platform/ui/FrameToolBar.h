#pragma once

#include <QtCore/QList>
#include <QtGui/QImage>
#include <QtWidgets/QToolBar>

class CCommandTable;
class QMainWindow;

// A toolbar over the command table. Its buttons are the commands' shared
// actions; their pictures come from one picture strip of square cells in
// button order, the strip's key colour showing transparent.
class CFrameToolBar : public QToolBar {
    Q_OBJECT
public:
    CFrameToolBar();
    ~CFrameToolBar() override;

    // A child of frame named after id (the saved bar state knows it by that name).
    bool Create(const QString& title, QMainWindow& frame, int id);
    // buttons: command ids in order, 0 for a separator. Each command takes
    // the next cell of strip; a command whose action has no picture yet
    // gets that cell (so its menu items show it too). False when such a
    // command finds the strip with fewer cells than commands. When every
    // command has its picture the strip may be null (the bar keeps its
    // picture size).
    bool LoadToolBar(const QImage& strip, QRgb keyColor, const QList<int>& buttons,
                     const CCommandTable& table);

    // Cell index of strip as a picture, key colour made transparent.
    static QIcon CellIcon(const QImage& strip, int index, QRgb keyColor);
};
