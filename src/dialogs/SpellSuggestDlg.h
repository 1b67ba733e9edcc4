#pragma once

#include "document/SpellSuggester.h"

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtWidgets/QDialog>

#include <array>
#include <optional>

class CStyledLabel;
class QLabel;
class QListWidget;

// Asks what to do with a word the spelling engine does not know. It shows
// the text being checked, the word in red bold letters and up to fifteen
// suggestions, and closes with one of four answers: replace the word with
// the selected suggestion, ignore it, stop the check, or add it to the
// user's word list. Esc and the close box ignore the word.
class CSpellSuggestDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int MAX_SUGGESTIONS = 15;

    explicit CSpellSuggestDlg(QWidget* parent = nullptr);
    ~CSpellSuggestDlg() override;

    // Before each showing: no suggestions, the answer Ignore.
    void Init(const QString& context, const QString& word);
    // Keeps the first MAX_SUGGESTIONS; later ones are dropped.
    void AddSuggestion(const QString& text);
    // Fills the controls and places the dialog, then runs it: IDOK or IDCANCEL.
    int DoModal();
    // Fills the controls and places the dialog; DoModal calls it, tests call it alone.
    void OnInitDialog();

    void OnReplace();
    void OnIgnore();
    void OnStopChecking();
    void OnAddToWordList();
    // Appends word as a line of the word list; false (and nothing written) when that fails.
    bool AppendToWordList(const QString& word);

    // Where the dialog's top-left corner goes on a screen: 420 by 460 pixels
    // in from the bottom right, moved in so that a frame of size stays on the
    // screen; nothing (the dialog stays where it is) on a smaller screen.
    static std::optional<QPoint> Placement(const QRect& screen, const QSize& frame);

    QString m_strContext;
    QString m_strWord;
    // The answer, and with Replace the suggestion chosen.
    SpellAnswer m_nAnswer = SpellAnswer::Ignore;
    QString m_strResult;
    std::array<QString, MAX_SUGGESTIONS> m_suggestions;
    int m_nSuggestions = 0;
    // The file Add writes to.
    QString m_strWordListPath;

private:
    void BuildControls();
    void Close(SpellAnswer answer, const QString& result = {});

    QLabel* m_contextLabel;
    CStyledLabel* m_wordLabel;
    QListWidget* m_list;
};
