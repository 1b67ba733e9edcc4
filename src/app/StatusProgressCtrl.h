#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtWidgets/QProgressBar>

class CFrameStatusBar;

// A progress bar living in one pane of the main window's status bar, right
// of a message in that pane. Until Create gives it a window every operation
// does nothing. It places itself again whenever the status bar's layout
// changes.
class CStatusProgressCtrl : public QObject {
    Q_OBJECT
public:
    CStatusProgressCtrl();
    ~CStatusProgressCtrl() override;

    // Makes the bar's window, hidden, as a child of statusBar in pane
    // paneIndex, taking widthPercent of the room the message leaves.
    bool Create(CFrameStatusBar& statusBar, int paneIndex, int lower, int upper, int step, int widthPercent,
                const QString& paneText);
    bool HasWindow() const { return !m_pBar.isNull(); }
    QProgressBar* GetWindow() const { return m_pBar; }

    void SetRange(int lower, int upper);
    void SetStep(int step);
    // Shows the bar and sets / advances its position.
    void SetPos(int pos);
    void StepIt();
    // Hides the bar and gives the pane back its text: the idle message in
    // pane 0, else the text it had before (with one blank after it).
    void Clear();
    // Writes the pane text while the bar shows and places the bar; false
    // without a window or a status bar.
    bool Reposition();

    int m_nWidthPercent = 100;
    int m_nPaneIndex = 0;
    QString m_strPaneText;
    QString m_strRestoreText;
    QRect m_rcPlaced;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Show();

    QPointer<QProgressBar> m_pBar;
    int m_nStep = 1;
};
