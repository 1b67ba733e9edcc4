#pragma once

#include "platform/ui/View.h"

#include <QtGui/QColor>

// A plain pane of the card window for a view that is not there yet: it
// fills itself with one colour. Only a pane that takes the focus can
// become the active view by a click.
class CPlaceholderView : public CView {
    Q_OBJECT
public:
    CPlaceholderView(CDocument& document, const QColor& color, Qt::FocusPolicy focus,
                     QWidget* parent = nullptr);
    ~CPlaceholderView() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
};
