/*
 * Builds a toolbar from command ids and one strip of square pictures. Create parents and names the
 * bar, then LoadToolBar adds the shared actions and calls CellIcon for those still without an
 * icon.
 */
#include "platform/ui/FrameToolBar.h"

#include "platform/ui/CommandTable.h"

#include <QtGui/QAction>
#include <QtGui/QPixmap>
#include <QtWidgets/QMainWindow>

#include <algorithm>

CFrameToolBar::CFrameToolBar() = default;

CFrameToolBar::~CFrameToolBar() = default;

bool CFrameToolBar::Create(const QString& title, QMainWindow& frame, int id)
{
    setParent(&frame);
    setWindowTitle(title);
    setObjectName(QStringLiteral("ToolBar%1").arg(id));
    setFloatable(true);
    setMovable(true);
    return true;
}

bool CFrameToolBar::LoadToolBar(const QImage& strip, QRgb keyColor, const QList<int>& buttons,
                                const CCommandTable& table)
{
    const int cell = strip.height();
    // Cells are as wide as the strip is high: a 160 by 16 strip has 10, and a null strip has 0.
    const int cells = cell > 0 ? strip.width() / cell : 0;
    const auto commands = std::count_if(buttons.begin(), buttons.end(), [](int id) { return id != 0; });
    if (!strip.isNull()) setIconSize(QSize(cell, cell));
    int index = 0;
    for (const int id : buttons) {
        if (id == 0) {
            addSeparator();
            continue;
        }
        QAction* action = table.Action(id);
        if (action == nullptr) return false;
        if (action->icon().isNull()) {
            // Separators take no cell, so {5, 0, 7} needs two cells and id 7 uses cell 1. Buttons
            // added before a failure stay on the bar.
            if (index >= cells || cells < commands) return false;
            action->setIcon(CellIcon(strip, index, keyColor));
        }
        addAction(action);
        // Commands that already had an icon count too, which keeps later ones on their own cells.
        ++index;
    }
    return true;
}

QIcon CFrameToolBar::CellIcon(const QImage& strip, int index, QRgb keyColor)
{
    const int cell = strip.height();
    QImage picture = strip.copy(index * cell, 0, cell, cell).convertToFormat(QImage::Format_ARGB32);
    // The comparison covers the alpha byte, so the key is made opaque to match the strip's opaque
    // pixels.
    const QRgb key = keyColor | 0xFF000000u;
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (row[x] == key) row[x] = 0;
        }
    }
    return QIcon(QPixmap::fromImage(picture));
}
