#pragma once

#include "platform/ui/CmdTarget.h"

#include <QtWidgets/QWidget>

class CDocument;
class CMDIChildWnd;

// A window onto a document. Views are told of every change the document
// announces through UpdateAllViews (except the view that made it) and are
// reached by commands while they are the active view of their frame.
class CView : public QWidget, public CCmdTarget {
    Q_OBJECT
public:
    explicit CView(CDocument& document, QWidget* parent = nullptr);
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    // The card window holding the view, or null while it has none.
    CMDIChildWnd* GetParentFrame() const;

    // Called once the frame has built all its views.
    virtual void OnInitialUpdate();

protected:
    // The document changed; sender made the change (null: the document
    // itself). The default repaints the view.
    virtual void OnUpdate(CView* sender, long hint, const void* pHint);
    // Taking the focus makes the view the active view of its frame.
    void focusInEvent(QFocusEvent* event) override;

private:
    CDocument* m_pDocument;
};
