/*
 * Runs the modal question about one unknown word and leaves the outcome in public members for the
 * caller to read. A caller resets the record with Init, adds suggestions and calls DoModal, which
 * copies the record into the controls before the event loop starts. The buttons finish through
 * Close, which stores the answer and its text and then accepts the dialog. Replace and Add to Word
 * List may first show a message, and Replace then stays open. Leaving by Esc stores nothing, so
 * the answer that Init set still stands.
 */
#include "dialogs/SpellSuggestDlg.h"

#include "controls/StyledLabel.h"
#include "document/CardSpellCheck.h"
#include "platform/core/Prompt.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {

// The dialog's corner stands this far in from the bottom right of the screen.
constexpr int kInsetX = 420;
constexpr int kInsetY = 460;

// A COLORREF keeps red in its lowest byte, so this is pure red, not the blue of an RRGGBB reading.
constexpr COLORREF kWordColor = 0x0000FF; // RGB(255, 0, 0)
constexpr int kWordPoints = 10;

QPushButton* AddButton(QVBoxLayout* column, const QString& text, const char* name)
{
    // Made without a parent: the dialog becomes its parent and owner when the column's row is
    // added to the main layout.
    auto* button = new QPushButton(text);
    button->setObjectName(QString::fromLatin1(name));
    // In a dialog a push button is auto-default unless told otherwise, and would take Enter when
    // focused. With this off, Enter stays with Replace.
    button->setAutoDefault(false);
    column->addWidget(button);
    return button;
}

} // namespace

// The path is only a starting value: it is read again at each append, so it may be changed after
// construction.
CSpellSuggestDlg::CSpellSuggestDlg(QWidget* parent)
    : QDialog(parent), m_strWordListPath(CCardSpellCheck::WordListPath())
{
    setWindowTitle(tr("Spelling"));
    BuildControls();
}

CSpellSuggestDlg::~CSpellSuggestDlg() = default;

void CSpellSuggestDlg::BuildControls()
{
    auto* main = new QVBoxLayout(this);

    auto* wordRow = new QHBoxLayout;
    auto* wordCaption = new QLabel(tr("Not in the dictionary:"), this);
    wordCaption->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    wordRow->addWidget(wordCaption);
    m_wordLabel = new CStyledLabel(QString(), this);
    m_wordLabel->setObjectName(QStringLiteral("word"));
    m_wordLabel->SetStaticStyle(CStyledLabel::SS_LEFTNOWORDWRAP);
    wordRow->addWidget(m_wordLabel, 1);
    main->addLayout(wordRow);

    m_contextLabel = new QLabel(this);
    m_contextLabel->setObjectName(QStringLiteral("context"));
    m_contextLabel->setWordWrap(true);
    // Without this a label guesses the format, and card text that looks like markup would be shown
    // as rich text.
    m_contextLabel->setTextFormat(Qt::PlainText);
    m_contextLabel->setFrameShape(QFrame::StyledPanel);
    m_contextLabel->setMargin(4);
    m_contextLabel->setMinimumWidth(300);
    main->addWidget(m_contextLabel);

    auto* listCaption = new QLabel(tr("&Suggestions:"), this);
    main->addWidget(listCaption);
    auto* listRow = new QHBoxLayout;
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("suggestions"));
    listCaption->setBuddy(m_list);
    listRow->addWidget(m_list, 1);
    auto* buttons = new QVBoxLayout;
    QPushButton* replace = AddButton(buttons, tr("&Replace"), "replace");
    replace->setDefault(true);
    connect(replace, &QPushButton::clicked, this, &CSpellSuggestDlg::OnReplace);
    connect(AddButton(buttons, tr("&Ignore"), "ignore"), &QPushButton::clicked, this,
            &CSpellSuggestDlg::OnIgnore);
    connect(AddButton(buttons, tr("&Add to Word List"), "add"), &QPushButton::clicked, this,
            &CSpellSuggestDlg::OnAddToWordList);
    buttons->addStretch(1);
    // The mnemonic is T because S already belongs to the suggestions caption.
    connect(AddButton(buttons, tr("S&top Checking"), "stop"), &QPushButton::clicked, this,
            &CSpellSuggestDlg::OnStopChecking);
    listRow->addLayout(buttons);
    main->addLayout(listRow, 1);
}

// Also clears what an earlier showing left, so one dialog object can serve word after word. The
// word list path is kept.
void CSpellSuggestDlg::Init(const QString& context, const QString& word)
{
    m_suggestions.fill(QString());
    m_nSuggestions = 0;
    m_nAnswer = SpellAnswer::Ignore;
    m_strResult.clear();
    m_strContext = context;
    m_strWord = word;
}

void CSpellSuggestDlg::AddSuggestion(const QString& text)
{
    if (m_nSuggestions < MAX_SUGGESTIONS) m_suggestions[m_nSuggestions++] = text;
}

int CSpellSuggestDlg::DoModal()
{
    OnInitDialog();
    // IDOK says only that a button closed the dialog, be it Replace, Ignore, Stop or Add;
    // m_nAnswer tells which.
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CSpellSuggestDlg::OnInitDialog()
{
    m_contextLabel->setText(m_strContext);
    m_wordLabel->SetText(m_strWord);
    m_wordLabel->SetTextColor(kWordColor).SetFontBold(true).SetFontSize(kWordPoints);
    // Measured after the styling above, so that the height is taken with the bold font of the new
    // size.
    m_wordLabel->setMinimumHeight(QFontMetrics(m_wordLabel->LogFont()).height());

    m_list->clear();
    for (int i = 0; i < m_nSuggestions; ++i)
        m_list->addItem(m_suggestions[i]);
    // Selecting the first row lets Enter accept the first suggestion at once.
    if (m_nSuggestions > 0) m_list->setCurrentRow(0);

    // The size must be settled before Placement, which needs it to keep the frame on the screen.
    adjustSize();
    QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    if (const auto corner = Placement(screen->availableGeometry(), frameGeometry().size())) move(*corner);
}

// On a 1920 by 1040 screen at the origin, a 400 by 300 frame goes to (1500, 580). A frame 500 wide
// moves left to 1420, and one wider than the screen starts at its left edge. A height of 460 or
// less gives no position. Adding left and top serves screens whose origin is not zero.
std::optional<QPoint> CSpellSuggestDlg::Placement(const QRect& screen, const QSize& frame)
{
    const int x = screen.width() - kInsetX;
    const int y = screen.height() - kInsetY;
    if (x <= 0 || y <= 0) return std::nullopt;
    // Kept on the screen when the dialog is larger than the inset.
    return QPoint(screen.left() + std::max(0, std::min(x, screen.width() - frame.width())),
                  screen.top() + std::max(0, std::min(y, screen.height() - frame.height())));
}

void CSpellSuggestDlg::OnReplace()
{
    if (m_nSuggestions == 0) {
        AfxMessageBox(
            tr("There is no suggestion for this word. Ignore it, add it to your word list, or change "
               "it on the card."),
            MB_ICONINFORMATION);
        return;
    }
    const QListWidgetItem* item = m_list->currentItem();
    // A row can be current but not selected, for instance after a Ctrl+click on it, so both are
    // tested.
    if (item == nullptr || !item->isSelected()) {
        AfxMessageBox(tr("Choose the suggestion that is to replace the word."), MB_ICONINFORMATION);
        return;
    }
    Close(SpellAnswer::Replace, item->text());
}

void CSpellSuggestDlg::OnIgnore()
{
    Close(SpellAnswer::Ignore);
}

void CSpellSuggestDlg::OnStopChecking()
{
    Close(SpellAnswer::Stop);
}

void CSpellSuggestDlg::OnAddToWordList()
{
    // The answer is Add even when the write fails, so the user is told here; the caller gets no
    // sign of it.
    if (!AppendToWordList(m_strWord)) {
        AfxMessageBox(
            tr("\"%1\" could not be added to your word list %2. It is accepted until the check ends.")
                .arg(m_strWord, QDir::toNativeSeparators(m_strWordListPath)),
            MB_ICONERROR);
    }
    Close(SpellAnswer::Add);
}

bool CSpellSuggestDlg::AppendToWordList(const QString& word)
{
    // The folder may not exist yet. If it cannot be made, opening the file fails and reports that.
    QDir().mkpath(QFileInfo(m_strWordListPath).absolutePath());
    QFile file(m_strWordListPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) return false;
    // One word a line.
    const QByteArray line = (word + u'\n').toUtf8();
    // Writes are buffered, so the byte count alone proves little; the flush brings out an error
    // such as a full disk.
    return file.write(line) == line.size() && file.flush();
}

// Both members are set before accept, which ends the event loop DoModal waits in. The default
// result keeps m_strResult empty for every answer but Replace.
void CSpellSuggestDlg::Close(SpellAnswer answer, const QString& result)
{
    m_nAnswer = answer;
    m_strResult = result;
    accept();
}
