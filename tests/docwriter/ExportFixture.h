#pragma once

// A page-document export in a test: sheet pictures in a private folder, the
// document in another, the messages and progress steps recorded, and the
// document writer loaded afresh from the folder a case names.

#include "output/DocWriterLoader.h"
#include "output/ExportProgress.h"
#include "platform/core/ScriptedPrompt.h"

#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <QtGui/QColor>

#include <gtest/gtest.h>

#include <functional>

// Records the export's calls on the progress display.
class CRecordingProgress final : public CExportProgress {
public:
    CRecordingProgress() : m_previous(CExportProgress::Install(this)) {}
    ~CRecordingProgress() override { CExportProgress::Install(m_previous); }

    void StepProgress() override
    {
        m_calls.append(QStringLiteral("step"));
        if (onStep) onStep();
    }
    void SetPos(int pos) override { m_calls.append(QStringLiteral("pos %1").arg(pos)); }
    void Clear() override { m_calls.append(QStringLiteral("clear")); }

    const QStringList& Calls() const { return m_calls; }
    std::function<void()> onStep;

private:
    QStringList m_calls;
    CExportProgress* m_previous;
};

class ExportFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the sheet pictures of pages 1, 2, ... in the given colours, and the unnumbered one.
    void MakeSheets(int width, int height, const QList<QColor>& colours);
    // The folder of the stand-in module of that name, built with the tests.
    static QString StandIn(const char* name);
    // The stand-in's count of documents not freed.
    static int OpenStandInDocuments();
    QString SheetBase() const;
    QString Output() const;
    QStringList SheetFolderEntries() const;
    // The texts of the messages shown.
    QStringList Texts() const;

    CScriptedPrompt m_prompt;
    CRecordingProgress m_progress;
    QTemporaryDir m_sheets;
    QTemporaryDir m_documents;
};
