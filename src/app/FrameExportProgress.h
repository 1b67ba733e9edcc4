#pragma once

#include "output/ExportProgress.h"

class CMainFrame;

// The export's progress shown by the main frame's status-bar progress
// control. Installs itself for its lifetime.
class CFrameExportProgress final : public CExportProgress {
public:
    explicit CFrameExportProgress(CMainFrame& frame);
    ~CFrameExportProgress() override;
    CFrameExportProgress(const CFrameExportProgress&) = delete;
    CFrameExportProgress& operator=(const CFrameExportProgress&) = delete;

    void StepProgress() override;
    void SetPos(int pos) override;
    void Clear() override;

private:
    CMainFrame& m_frame;
    CExportProgress* m_previous;
};
