#pragma once

#include "platform/ui/CmdTarget.h"
#include "platform/ui/View.h"

#include <QtCore/QPointer>
#include <QtWidgets/QMdiSubWindow>

#include <functional>

class CDocument;

// A document window inside the main frame's MDI area. It shows one
// document, keeps which of its views is active, and is a command target
// between that document and the main frame.
class CMDIChildWnd : public QMdiSubWindow, public CCmdTarget {
    Q_OBJECT
public:
    // Asked before the window closes; false keeps it open.
    using CloseGuard = std::function<bool(CMDIChildWnd&)>;

    // docCommands is the document's command target (not owned; may be null).
    CMDIChildWnd(CDocument& document, CCmdTarget* docCommands);
    ~CMDIChildWnd() override;

    // Builds the window's client area; false when it cannot be built.
    bool LoadFrame();

    CDocument* GetActiveDocument() const { return m_pDocument; }
    CCmdTarget* GetDocumentCommands() const { return m_pDocCommands; }
    CView* GetActiveView() const { return m_pActiveView; }
    void SetActiveView(CView* view);
    void SetCloseGuard(CloseGuard guard) { m_closeGuard = std::move(guard); }
    // Whether the window opens maximised in the MDI area.
    void SetOpenMaximized(bool maximized) { m_bOpenMaximized = maximized; }
    bool OpensMaximized() const { return m_bOpenMaximized; }

signals:
    void ActiveViewChanged(CView* view);

protected:
    // Creates the views into the window; the default makes none.
    virtual bool OnCreateClient();
    void closeEvent(QCloseEvent* event) override;

private:
    CDocument* m_pDocument;
    CCmdTarget* m_pDocCommands;
    QPointer<CView> m_pActiveView;
    CloseGuard m_closeGuard;
    bool m_bOpenMaximized = false;
};
