/*
 * Asks whether to print the card or export it as a document, and leaves the answer in m_nChoice.
 * DoModal resets the choice to printing before each run, and OnOK stores it before closing.
 */
#include "output/PrintChoiceDlg.h"

#include "platform/core/Prompt.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

CPrintChoiceDlg::CPrintChoiceDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Print"));
    auto* main = new QVBoxLayout(this);
    main->addWidget(new QLabel(tr("What would you like to do with the card?"), this));
    m_radioPrint = new QRadioButton(tr("&Print it on a printer"), this);
    m_radioPrint->setObjectName(QStringLiteral("print"));
    m_radioExport =
        new QRadioButton(tr("&Export it as a page document (PDF) to print later or elsewhere"), this);
    m_radioExport->setObjectName(QStringLiteral("exportDocument"));
    main->addWidget(m_radioPrint);
    main->addWidget(m_radioExport);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    main->addWidget(buttons);
    // OK goes through OnOK because a direct accept would close the dialog without storing the
    // choice. Cancel leaves m_nChoice as it was.
    connect(buttons, &QDialogButtonBox::accepted, this, &CPrintChoiceDlg::OnOK);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

CPrintChoiceDlg::~CPrintChoiceDlg() = default;

int CPrintChoiceDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CPrintChoiceDlg::OnInitDialog()
{
    m_radioPrint->setChecked(true);
}

void CPrintChoiceDlg::OnOK()
{
    // The two radios share a parent and so exclude each other, which makes testing one of them
    // enough.
    m_nChoice = m_radioPrint->isChecked() ? CHOICE_PRINT : CHOICE_EXPORT_DOCUMENT;
    accept();
}
