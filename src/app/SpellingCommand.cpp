/*
 * Runs one spelling check over a card when the command is chosen, with an engine and a suggestion
 * dialog that last only for that run. The handler keeps a reference to the document, which must
 * outlive the registration.
 */
#include "app/SpellingCommand.h"

#include "app/Resource.h"
#include "dialogs/DialogSpellSuggester.h"
#include "document/CardSpellCheck.h"
#include "platform/spelling/HunspellEngineLibrary.h"
#include "platform/ui/CmdTarget.h"

#include <QtWidgets/QApplication>

void CSpellingCommand::Bind(CCardDoc& document, CCmdTarget& target)
{
    target.OnCommand(ID_TOOLS_SPELLING, [&document] { OnToolsSpelling(document); });
}

void CSpellingCommand::OnToolsSpelling(CCardDoc& document)
{
    CHunspellEngineLibrary hunspell;
    CDialogSpellSuggester suggester(QApplication::activeWindow(), CCardSpellCheck::WordListPath());
    CCardSpellCheck(document, hunspell, suggester).CheckSpelling();
}
