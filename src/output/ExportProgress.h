#pragma once

// The status bar's progress display as the page-document export drives it.
// The main frame installs its own; until then, and in programs without a main
// frame, the export steps one that shows nothing.
class CExportProgress {
public:
    virtual ~CExportProgress();
    // One step forward; lets waiting events run.
    virtual void StepProgress() = 0;
    virtual void SetPos(int pos) = 0;
    // Hides the progress and gives the pane its text back.
    virtual void Clear() = 0;

    // The progress in use; never null.
    static CExportProgress& Current();
    // Installs progress (not owned) and returns the one it replaces; null restores the silent one.
    static CExportProgress* Install(CExportProgress* progress);
};
