#pragma once

#include "platform/ui/View.h"

// The name of the panel being edited, above the page navigation strip.
class CPanelCaptionView : public CView {
    Q_OBJECT
public:
    explicit CPanelCaptionView(CDocument& document, QWidget* parent = nullptr);
    ~CPanelCaptionView() override;

    // Shows panel's name; the second panel of a flat card is its back.
    void SetPanel(int panel, bool flatCard = false);
    int Panel() const { return m_nPanel; }

    // The names of panels 1-4 as the program shows them; empty for any other value.
    static QString PanelName(int panel);
    // The name of the panel in a card of two (flat) or four panels.
    static QString PanelName(int panel, bool flatCard);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_nPanel = 1;
    bool m_bFlatCard = false;
};
