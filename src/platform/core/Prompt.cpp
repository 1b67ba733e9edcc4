/*
 * Routes message boxes to one replaceable prompt, falling back to a console version that answers
 * without waiting for anyone.
 */
#include "platform/core/Prompt.h"

#include <cstdio>

namespace {

// Used before the program installs its own: prints the text and gives the
// first button's answer.
class CDefaultPrompt final : public CPrompt {
public:
    int MessageBox(const QString& text, unsigned type, const QString&) override
    {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        // The mask strips icon bits, so MB_YESNOCANCEL | MB_ICONQUESTION still matches and yields
        // IDYES.
        switch (type & MB_TYPEMASK) {
        case MB_YESNO:
        case MB_YESNOCANCEL:
            return IDYES;
        default:
            return IDOK;
        }
    }
};

CDefaultPrompt g_defaultPrompt;
CPrompt* g_prompt = nullptr;

} // namespace

CPrompt::~CPrompt() = default;

CPrompt& CPrompt::Current() { return g_prompt ? *g_prompt : g_defaultPrompt; }

CPrompt* CPrompt::Install(CPrompt* prompt)
{
    // The pointer is not owned, so an installed prompt must outlive its use. Passing null brings
    // back the default.
    CPrompt* old = g_prompt;
    g_prompt = prompt;
    return old;
}

int AfxMessageBox(const QString& text, unsigned type)
{
    return CPrompt::Current().MessageBox(text, type, QStringLiteral("Plaitwork Box"));
}
