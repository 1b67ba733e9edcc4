#pragma once

#include "platform/ui/CmdTarget.h"

#include <QtCore/QString>
#include <QtWidgets/QMainWindow>

#include <memory>

class CCommandRouter;
class CCommandTable;
class CDocument;
class CMDIChildWnd;
class CView;
class QMdiArea;

// The main window holding the document windows in an MDI area. It owns the
// command table and routes its commands: active view, that view's document,
// the active document window, this frame, then the application target.
// Its title is the frame title followed by the active document's name
// ("Title - name", or "Title - [name]" while that window is maximised).
class CMDIFrameWnd : public QMainWindow, public CCmdTarget {
    Q_OBJECT
public:
    CMDIFrameWnd();
    ~CMDIFrameWnd() override;

    QMdiArea* MdiArea() const { return m_pMdiArea; }
    CCommandTable& Commands() const { return *m_pCommands; }
    CCommandRouter& Router() const { return *m_pRouter; }
    // The last target of every command route (not owned; may be null).
    void SetAppTarget(CCmdTarget* app) { m_pAppTarget = app; }

    // The active document window (also while the main window is not active).
    CMDIChildWnd* MDIGetActive() const;
    CView* GetActiveView() const;
    CDocument* GetActiveDocument() const;
    // Adds a document window to the MDI area and shows it.
    void AddChildFrame(CMDIChildWnd* child);

    void SetTitle(const QString& title);
    const QString& GetTitle() const { return m_strTitle; }
    // The window title from the frame title and the active document.
    void OnUpdateFrameTitle();
    // Runs the update handlers soon (once, however often it is asked).
    void RequestCommandUpdate();

protected:
    // A document window was added or has gone; the default updates the
    // title and the commands.
    virtual void OnChildFramesChanged();

private:
    void WatchDocument(CMDIChildWnd* child);

    QMdiArea* m_pMdiArea;
    CCommandTable* m_pCommands;
    std::unique_ptr<CCommandRouter> m_pRouter;
    CCmdTarget* m_pAppTarget = nullptr;
    QString m_strTitle;
    bool m_bUpdatePending = false;
};
