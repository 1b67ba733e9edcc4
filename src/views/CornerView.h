#pragma once

#include <QtWidgets/QWidget>

// The square where the two rulers meet.
class CCornerView : public QWidget {
    Q_OBJECT
public:
    explicit CCornerView(QWidget* parent = nullptr);
    ~CCornerView() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
