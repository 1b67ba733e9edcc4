#pragma once

#include "document/FoldLayouts.h"
#include "platform/ui/View.h"

class CCardDoc;

// The name of the panel being edited, above the page navigation strip. It
// follows the card's current panel and layout whatever changes them.
class CPanelCaptionView : public CView {
    Q_OBJECT
public:
    explicit CPanelCaptionView(CCardDoc& document, QWidget* parent = nullptr);
    ~CPanelCaptionView() override;

    // Shows the name panel has in layout (the second panel of a flat card is its back).
    void SetPanel(int panel, int layout = LAYOUT_QUARTER_FOLD_TALL);
    int Panel() const { return m_nPanel; }

protected:
    void OnUpdate(CView* sender, long hint, const void* pHint) override;
    void paintEvent(QPaintEvent* event) override;

private:
    CCardDoc& m_doc;
    int m_nPanel = 1;
    int m_nLayout = LAYOUT_QUARTER_FOLD_TALL;
};
