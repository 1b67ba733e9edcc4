#pragma once

// A program started as main() starts it, with its settings cleared first,
// the questions and file dialogs scripted and the new-card dialog counted.
#include "app/CardApp.h"
#include "app/MainFrame.h"
#include "app/Resource.h"
#include "platform/ui/CommandTable.h"
#include "document/CardDoc.h"
#include "document/NewCardChooser.h"
#include "platform/core/ScriptedPrompt.h"
#include "platform/ui/ScriptedCommonDialogs.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

#include <memory>

// Answers Cancel, counting how often it was asked and whether the main
// window was showing then.
class CountingChooser final : public CNewCardChooser {
public:
    CountingChooser() : m_previous(CNewCardChooser::Install(this)) {}
    ~CountingChooser() override { CNewCardChooser::Install(m_previous); }
    std::optional<NewCardSettings> Choose() override
    {
        ++shown;
        CMainFrame* frame = CMainFrame::Get();
        overVisibleFrame = frame != nullptr && frame->isVisible();
        // File New and Open already answer while the dialog shows.
        newEnabled = frame != nullptr && frame->Commands().Action(ID_FILE_NEW)->isEnabled();
        return std::nullopt;
    }
    int shown = 0;
    bool overVisibleFrame = false;
    bool newEnabled = false;

private:
    CNewCardChooser* m_previous;
};

class AppFixture : public ::testing::Test {
protected:
    AppFixture()
    {
        // Each test keeps its settings in a folder of its own: CTest runs tests side by side.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        QCoreApplication::setOrganizationName(QStringLiteral("Quorvane Quillimo"));
        QCoreApplication::setApplicationName(QStringLiteral("Plaitwork Box"));
        QSettings().clear();
        // Closing the program's window must not end the test program's event loops.
        QApplication::setQuitOnLastWindowClosed(false);
    }
    ~AppFixture() override { app.reset(); }

    // Starts the program with args; the result of its start-up.
    bool Start(const QStringList& args = {})
    {
        app = std::make_unique<CCardApp>();
        return app->InitInstance(args);
    }
    // Ends it as closing its window does (the settings are written).
    void Stop()
    {
        if (app && Frame() != nullptr) Frame()->close();
        app.reset();
    }
    CMainFrame* Frame() const { return app->GetMainFrame(); }
    CCardDoc* ActiveCard() const { return static_cast<CCardDoc*>(Frame()->GetActiveDocument()); }
    // A card file written by the document itself.
    QString WriteCard(const char* name)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        CCardDoc card;
        EXPECT_TRUE(card.OnSaveDocument(path));
        return path;
    }
    static void ProcessDeferred()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    QTemporaryDir settingsDir;
    QTemporaryDir dir;
    CScriptedPrompt prompt;
    CScriptedCommonDialogs dialogs;
    CountingChooser chooser;
    std::unique_ptr<CCardApp> app;
};
