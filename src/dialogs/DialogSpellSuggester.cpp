/*
 * Runs a fresh dialog for each word, filled with the context, the word and its suggestions, and
 * returns the answer and text the dialog holds once DoModal has ended; DoModal's own result is not
 * used.
 */
#include "dialogs/DialogSpellSuggester.h"

#include "dialogs/SpellSuggestDlg.h"

CDialogSpellSuggester::CDialogSpellSuggester(QWidget* parent, QString wordListPath)
    : m_parent(parent), m_strWordListPath(std::move(wordListPath))
{
}

SpellChoice CDialogSpellSuggester::Suggest(const QString& context, const QString& word,
                                           const QStringList& suggestions)
{
    CSpellSuggestDlg dialog(m_parent);
    dialog.m_strWordListPath = m_strWordListPath;
    dialog.Init(context, word);
    for (const QString& suggestion : suggestions)
        dialog.AddSuggestion(suggestion);
    dialog.DoModal();
    return {dialog.m_nAnswer, dialog.m_strResult};
}
