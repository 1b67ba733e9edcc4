#pragma once

#include "platform/core/Prompt.h"

#include <QtCore/QList>
#include <QtCore/QString>

// A prompt for tests: records every message shown and answers from a queue
// of scripted answers (the first button's answer when the queue is empty).
// Installs itself for its lifetime.
class CScriptedPrompt final : public CPrompt {
public:
    struct Shown {
        QString text;
        unsigned type;
    };

    CScriptedPrompt();
    ~CScriptedPrompt() override;
    CScriptedPrompt(const CScriptedPrompt&) = delete;
    CScriptedPrompt& operator=(const CScriptedPrompt&) = delete;

    void Answer(int answer) { m_answers.append(answer); }
    const QList<Shown>& Messages() const { return m_shown; }
    void Clear() { m_shown.clear(); m_answers.clear(); }

    int MessageBox(const QString& text, unsigned type, const QString& caption) override;

private:
    QList<int> m_answers;
    QList<Shown> m_shown;
    CPrompt* m_previous;
};
