/*
 * Keeps one pointer to the installed progress display and lets a silent object stand in whenever
 * that pointer is null, so that callers can step the progress without a check.
 */
#include "output/ExportProgress.h"

namespace {

class CSilentProgress final : public CExportProgress {
public:
    void StepProgress() override {}
    void SetPos(int) override {}
    void Clear() override {}
};

CSilentProgress g_silentProgress;
CExportProgress* g_progress = nullptr;

} // namespace

CExportProgress::~CExportProgress() = default;

CExportProgress& CExportProgress::Current()
{
    return g_progress ? *g_progress : g_silentProgress;
}

CExportProgress* CExportProgress::Install(CExportProgress* progress)
{
    CExportProgress* old = g_progress;
    g_progress = progress;
    return old;
}
