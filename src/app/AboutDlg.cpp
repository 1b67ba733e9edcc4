/*
 * Builds a small dialog entirely in its constructor: the labels are made and styled first, then
 * laid out beside the program's picture and above an OK button. The home page address comes in as
 * a parameter and is opened only when the link label is activated.
 */
#include "app/AboutDlg.h"

#include "app/ToolbarPictures.h"
#include "platform/ui/ShellOpen.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

CAboutDlg::CAboutDlg(const QString& homePage, QWidget* parent)
    : QDialog(parent), m_pTitle(new QLabel(tr("Plaitwork Box"), this)), m_pLink(new QLabel(this)),
      m_pLabel(new QLabel(this)), m_pInfo(new QLabel(this))
{
    setWindowTitle(tr("About Plaitwork Box"));

    QFont titleFont = m_pTitle->font();
    titleFont.setBold(true);
    titleFont.setPointSize(11);
    m_pTitle->setFont(titleFont);
    QPalette black = m_pTitle->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    m_pTitle->setPalette(black);

    QFont linkFont = m_pLink->font();
    linkFont.setPointSize(9);
    m_pLink->setFont(linkFont);
    // The href is a placeholder. QLabel hands it to linkActivated, and the handler ignores it and
    // opens the real address, which therefore never has to be escaped into the markup.
    m_pLink->setText(
        QStringLiteral("<a href=\"home\" style=\"color:#0000ff\">%1</a>").arg(tr("Visit the home page")));
    m_pLink->setCursor(Qt::PointingHandCursor);
    m_pLink->setToolTip(homePage);
    // The lambda keeps its own copy of the address, because the constructor's reference may be
    // gone by the time of a click.
    connect(m_pLink, &QLabel::linkActivated, this, [homePage] { ShellOpenOrReport(homePage); });

    m_pLabel->setText(
        tr("Version %1\nDesigns, prints and exports folded greeting cards.").arg(QStringLiteral("0.1")));
    m_pInfo->clear();

    auto* mark = new QLabel(this);
    mark->setPixmap(CToolbarPictures::ProgramIcon().pixmap(48, 48));
    mark->setAlignment(Qt::AlignTop);

    auto* texts = new QVBoxLayout;
    texts->addWidget(m_pTitle);
    texts->addWidget(m_pLabel);
    texts->addWidget(m_pLink);
    texts->addWidget(m_pInfo);
    auto* top = new QHBoxLayout;
    top->addWidget(mark);
    top->addSpacing(8);
    top->addLayout(texts, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Adding the two parentless layouts under this one passes their ownership to the dialog.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
}

CAboutDlg::~CAboutDlg() = default;
