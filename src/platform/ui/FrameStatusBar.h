#pragma once

#include <QtCore/QList>
#include <QtWidgets/QStatusBar>

class QLabel;
class QMainWindow;

// Pane styles.
enum : unsigned {
    SBPS_NORMAL = 0x0000,
    SBPS_NOBORDERS = 0x0100,
    SBPS_DISABLED = 0x04000000,
    SBPS_STRETCH = 0x08000000,
};

// The status bar with indicator panes: pane 0 is the message pane and
// takes what the other panes leave; each further pane has a command id, a
// style and a width in pixels. Command prompts show over pane 0 while a
// menu item or button is under the pointer.
class CFrameStatusBar : public QStatusBar {
    Q_OBJECT
public:
    CFrameStatusBar();
    ~CFrameStatusBar() override;

    bool Create(QMainWindow& frame, int id);
    // Makes one pane per id, replacing the panes there were.
    bool SetIndicators(const QList<int>& ids);
    void SetPaneInfo(int index, int id, unsigned style, int width);
    void SetPaneText(int index, const QString& text, bool update = true);
    QString GetPaneText(int index) const;
    // The pane's rectangle in the status bar's coordinates (empty when hidden).
    QRect GetItemRect(int index) const;
    int CommandToIndex(int id) const;
    int GetCount() const { return int(m_panes.size()); }
    // The message pane's text while nothing else is shown.
    static QString IdleMessage();

private:
    struct Pane {
        int id;
        unsigned style;
        QLabel* label; // a child of the bar
    };
    QList<Pane> m_panes;
};
