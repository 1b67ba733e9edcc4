#pragma once

#include <QtCore/QSize>
#include <QtWidgets/QDockWidget>

class QMainWindow;

// A dockable pane with a title and a close control. It keeps three sizes:
// docked at the top or bottom, docked at a side, and floating. The close
// control calls OnCloseBar, which a derived bar can take over.
class CDockingPaneBar : public QDockWidget {
    Q_OBJECT
public:
    CDockingPaneBar();
    ~CDockingPaneBar() override;

    // A child of frame named after id (the saved bar state knows it by that name).
    bool Create(const QString& title, QMainWindow& frame, int id);
    void SetSizes(QSize horizontal, QSize vertical, QSize floating);
    QSize GetSizeHorizontal() const { return m_szHorz; }
    QSize GetSizeVertical() const { return m_szVert; }
    QSize GetSizeFloating() const { return m_szFloat; }

    QSize sizeHint() const override;

protected:
    // The close control was used; the default hides the bar.
    virtual void OnCloseBar();
    void closeEvent(QCloseEvent* event) override;

private:
    void ApplySize();

    QMainWindow* m_pFrame = nullptr;
    QSize m_szHorz;
    QSize m_szVert;
    QSize m_szFloat;
};
