#pragma once

#include "document/SpellSuggester.h"

class QWidget;

// Puts each unknown word to the user with the spelling suggestion dialog.
class CDialogSpellSuggester final : public CSpellSuggester {
public:
    // parent: the window the dialog belongs to; wordListPath: where Add writes.
    CDialogSpellSuggester(QWidget* parent, QString wordListPath);

    SpellChoice Suggest(const QString& context, const QString& word, const QStringList& suggestions) override;

private:
    QWidget* m_parent;
    QString m_strWordListPath;
};
