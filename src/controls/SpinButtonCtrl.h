#pragma once

#include <QtWidgets/QWidget>

class QToolButton;

// An up-down control beside a buddy edit: an up and a down arrow, and the
// buddy's Up and Down keys. Each step is reported as DeltaPos with -1 for up
// and +1 for down; the control keeps no position of its own.
class CSpinButtonCtrl : public QWidget {
    Q_OBJECT
public:
    explicit CSpinButtonCtrl(QWidget* parent = nullptr);
    ~CSpinButtonCtrl() override;

    void SetBuddy(QWidget* buddy);
    QToolButton* UpButton() const { return m_pUp; }
    QToolButton* DownButton() const { return m_pDown; }

signals:
    void DeltaPos(int delta);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* m_pUp; // children of the control
    QToolButton* m_pDown;
    QWidget* m_pBuddy = nullptr;
};
