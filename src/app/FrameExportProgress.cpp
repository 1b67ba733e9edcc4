/*
 * Forwards export progress to the main frame and its progress control while an instance is
 * installed.
 */
#include "app/FrameExportProgress.h"

#include "app/MainFrame.h"

CFrameExportProgress::CFrameExportProgress(CMainFrame& frame)
    : m_frame(frame), m_previous(CExportProgress::Install(this))
{
}

CFrameExportProgress::~CFrameExportProgress()
{
    // Puts back the receiver found at construction, so nested instances must end in reverse order.
    CExportProgress::Install(m_previous);
}

void CFrameExportProgress::StepProgress()
{
    m_frame.StepProgress();
}

void CFrameExportProgress::SetPos(int pos)
{
    m_frame.m_wndProgress.SetPos(pos);
}

void CFrameExportProgress::Clear()
{
    m_frame.m_wndProgress.Clear();
}
