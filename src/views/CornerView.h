#pragma once

#include "platform/ui/View.h"

// The square where the two rulers meet.
class CCornerView : public CView {
    Q_OBJECT
public:
    explicit CCornerView(CDocument& document, QWidget* parent = nullptr);
    ~CCornerView() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
