/*
 * Shows a phrase list by category and gives back the two parts of the phrase the user picks.
 * DoModal first fills the controls and then runs the dialog. Data flows one way: the list file
 * fills the category box, the chosen category fills the phrase list, and the chosen phrase is
 * split into m_strFirst and m_strSecond. Those two strings decide whether OK is offered, and the
 * caller reads them after IDOK.
 */
#include "dialogs/PhrasePickerDlg.h"

#include "platform/core/Prompt.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

CPhrasePickerDlg::CPhrasePickerDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Insert Phrase"));
    auto* column = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_categories = new QComboBox(this);
    form->addRow(tr("&Category:"), m_categories);
    column->addLayout(form);
    m_phrases = new QListWidget(this);
    m_phrases->setMinimumSize(620, 240);
    column->addWidget(m_phrases);
    auto* parts = new QFormLayout;
    m_pFirst = new QLabel(this);
    m_pSecond = new QLabel(this);
    for (QLabel* label : {m_pFirst, m_pSecond}) {
        label->setWordWrap(true);
        label->setFrameShape(QFrame::StyledPanel);
        label->setMinimumHeight(40);
    }
    parts->addRow(tr("Front:"), m_pFirst);
    parts->addRow(tr("Inside:"), m_pSecond);
    column->addLayout(parts);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_pOk = buttons->button(QDialogButtonBox::Ok);
    m_pOk->setEnabled(false);
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_categories, &QComboBox::currentIndexChanged, this, [this] { OnSelChangeCategory(); });
    connect(m_phrases, &QListWidget::currentRowChanged, this, [this] { OnSelChangePhrase(); });
    // Double-clicking bypasses the OK button, so the test that enables that button is repeated
    // here.
    connect(m_phrases, &QListWidget::itemDoubleClicked, this, [this] {
        if (CanAccept()) accept();
    });
}

CPhrasePickerDlg::~CPhrasePickerDlg() = default;

void CPhrasePickerDlg::OnInitDialog()
{
    // A path set through File() before this call is kept; the default applies only while the path
    // is empty.
    if (m_file.FilePath().isEmpty())
        m_file.SetFilePath(QCoreApplication::applicationDirPath() + u'/' +
                           QLatin1String(CPhraseListFile::kFileName));
    {
        // Clearing and refilling the box would otherwise run OnSelChangeCategory part-way through.
        // The block ends before the single explicit call below, which also covers an unreadable
        // list, where the index stays -1 and the phrases must still be emptied.
        const QSignalBlocker blocker(m_categories);
        m_categories->clear();
        if (m_file.Read()) {
            m_categories->addItems(m_file.GetSectionNames());
        } else {
            AfxMessageBox(
                tr("The phrase list %1 could not be read.").arg(QDir::toNativeSeparators(m_file.FilePath())),
                MB_OK | MB_ICONERROR);
        }
        m_categories->setCurrentIndex(m_categories->count() > 0 ? 0 : -1);
    }
    OnSelChangeCategory();
}

int CPhrasePickerDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CPhrasePickerDlg::OnSelChangeCategory()
{
    {
        // Blocked for the same reason as the category box: OnSelChangePhrase should see the
        // finished list, and it must run even when the category has no phrases.
        const QSignalBlocker blocker(m_phrases);
        m_phrases->clear();
        if (m_categories->currentIndex() >= 0) {
            // Each line shown with its parts apart; the line itself is the item's data.
            for (const QString& line : m_file.GetSectionLines(m_categories->currentText())) {
                const auto [first, second] = CPhraseListFile::Split(line);
                // With both parts empty the raw line is shown instead of a bare slash. A phrase
                // split into "Dear" and "Love" is shown as "Dear  /  Love".
                auto* item = new QListWidgetItem(
                    first.isEmpty() && second.isEmpty() ? line : first + QStringLiteral("  /  ") + second,
                    m_phrases);
                item->setData(Qt::UserRole, line);
            }
        }
        if (m_phrases->count() > 0) m_phrases->setCurrentRow(0);
    }
    OnSelChangePhrase();
}

void CPhrasePickerDlg::OnSelChangePhrase()
{
    // Cleared first, so with no current phrase both parts end up empty and OK is disabled.
    m_strFirst.clear();
    m_strSecond.clear();
    if (const QListWidgetItem* item = m_phrases->currentItem())
        std::tie(m_strFirst, m_strSecond) = CPhraseListFile::Split(item->data(Qt::UserRole).toString());
    m_pFirst->setText(m_strFirst);
    m_pSecond->setText(m_strSecond);
    m_pOk->setEnabled(CanAccept());
}

bool CPhrasePickerDlg::CanAccept() const
{
    // One part with text is enough; the other may be empty.
    return !m_strFirst.isEmpty() || !m_strSecond.isEmpty();
}
