/*
 * Adds a template list with a preview to the card format dialog. Row 0 of the list is the blank
 * card and row n stands for m_templates[n - 1], a pairing that filling, selecting and deleting
 * must all keep. Changes of the current row lead to UpdatePreview, which sets the template path,
 * the preview image and the state of the Delete button together. Code that changes the list blocks
 * its signals first and calls UpdatePreview once the list and the vector agree again.
 */
#include "output/NewCardDlg.h"

#include "controls/StyledLabel.h"
#include "platform/core/Prompt.h"
#include "platform/ui/ShellOpen.h"

#include <QtCore/QDir>
#include <QtCore/QEvent>
#include <QtCore/QFile>
#include <QtGui/QPainter>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

// The texts stand in the order of the PaperPreset values, so a preset's text and its size share
// one index. A text moved here without its enum value would name the wrong sheet.
const std::array<QString, PAPER_PRESET_COUNT> kPaperTexts = {
    QStringLiteral("Custom size"),
    QStringLiteral("Letter (8.5 x 11 in)"),
    QStringLiteral("Legal (8.5 x 14 in)"),
    QStringLiteral("Executive (7.25 x 10.5 in)"),
    QStringLiteral("A4 (21 x 29.7 cm)"),
    QStringLiteral("A5 (14.8 x 21 cm)"),
    QStringLiteral("B5 (18.2 x 25.7 cm)"),
    QStringLiteral("5.85 x 8.27 in"),
    QStringLiteral("5.83 x 7.87 in"),
    QStringLiteral("7 x 10 in"),
    QStringLiteral("6 x 8 in"),
};

// Where the half-size preview stands inside its frame.
constexpr int kPreviewOffset = 8;

} // namespace

// The base constructor has to run first, because BuildTemplateControls places its group box in the
// base's TopArea.
CNewCardDlg::CNewCardDlg(QWidget* parent) : CCardFormatDlg(tr("New Card"), kPaperTexts, parent)
{
    BuildTemplateControls();
}

CNewCardDlg::~CNewCardDlg() = default;

void CNewCardDlg::BuildTemplateControls()
{
    auto* box = new QGroupBox(tr("Template"), this);
    auto* row = new QHBoxLayout(box);

    m_listTemplates = new QListWidget(box);
    m_listTemplates->setObjectName(QStringLiteral("templateList"));
    row->addWidget(m_listTemplates, 1);

    m_previewFrame = new QFrame(box);
    m_previewFrame->setObjectName(QStringLiteral("previewFrame"));
    // The fixed side of 170 less the offset of 8 on both sides leaves 154 x 154 for the picture,
    // which PaintPreview uses as its limit.
    m_previewFrame->setFixedSize(170, 170);
    m_previewFrame->installEventFilter(this);
    row->addWidget(m_previewFrame);

    auto* side = new QVBoxLayout;
    m_deleteButton = new QPushButton(tr("&Delete"), box);
    m_deleteButton->setObjectName(QStringLiteral("deleteTemplate"));
    auto* helpButton = new QPushButton(tr("&About templates"), box);
    helpButton->setObjectName(QStringLiteral("templateHelp"));
    m_link = new CStyledLabel(tr("My template folder"), box);
    m_link->setObjectName(QStringLiteral("templateLink"));
    m_link->SetStaticStyle(CStyledLabel::SS_LEFTNOWORDWRAP);
    side->addWidget(m_deleteButton);
    side->addWidget(helpButton);
    side->addStretch();
    side->addWidget(m_link);
    row->addLayout(side);

    TopArea()->addWidget(box);

    // The signal's row number is dropped. UpdatePreview asks the list for its current row, so it
    // can also be called directly.
    connect(m_listTemplates, &QListWidget::currentRowChanged, this, &CNewCardDlg::UpdatePreview);
    connect(m_deleteButton, &QPushButton::clicked, this, &CNewCardDlg::OnDeleteTemplate);
    connect(helpButton, &QPushButton::clicked, this, &CNewCardDlg::ShowTemplateHelp);
    // mkpath creates missing parent folders as well and succeeds when the folder already exists,
    // so the link has a folder to open even before a template has been saved.
    connect(m_link, &CStyledLabel::Clicked, this, [] {
        QDir().mkpath(UserTemplateFolder());
        ShellOpenOrReport(UserTemplateFolder());
    });
}

void CNewCardDlg::OnInitDialog()
{
    FillTemplateList();
    SelectFirstTemplate();
    // Row 0 or below after SelectFirstTemplate means that the list holds nothing but the blank
    // card. The message names both folders searched, and the dialog then goes on, since a blank
    // card needs no template.
    if (m_listTemplates->currentRow() <= 0)
        AfxMessageBox(tr("No template cards were found. Templates are looked for in:") +
                          QStringLiteral("\n") + ShippedTemplateFolder() + QStringLiteral("\n") +
                          UserTemplateFolder(),
                      MB_OK);

    CCardFormatDlg::OnInitDialog();

    // The folder is made the first time it is asked for.
    m_link->SetLink(true, true)
        .SetTextColor(0x00FF0000)
        .SetFontUnderline(true)
        .SetFontSize(9)
        .SetLinkCursor(Qt::PointingHandCursor);
    // Measured after the font calls above, because the width and height depend on the size set
    // there. The few extra pixels keep the text from touching the label's edge.
    const QFontMetrics metrics(m_link->LogFont());
    m_link->setMinimumSize(metrics.horizontalAdvance(m_link->Text()) + 4, metrics.height() + 2);

    CheckLayoutRadio(0);
    UpdateFoldInfo();
}

void CNewCardDlg::FillTemplateList()
{
    // Clearing the list can change its current row. Unblocked, that would run UpdatePreview while
    // the new m_templates and the old rows do not match.
    const QSignalBlocker block(m_listTemplates);
    m_templates = FindTemplates();
    m_listTemplates->clear();
    m_listTemplates->addItem(tr("(Blank card)"));
    for (const STemplateEntry& entry : m_templates)
        m_listTemplates->addItem(entry.name);
}

void CNewCardDlg::SelectFirstTemplate()
{
    {
        const QSignalBlocker block(m_listTemplates);
        // The first template is preferred, and the blank card is taken when there is none.
        // UpdatePreview is called outside the block, as setCurrentRow sends no signal if the row
        // stays the same.
        m_listTemplates->setCurrentRow(m_listTemplates->count() > 1 ? 1 : 0);
    }
    UpdatePreview();
}

const STemplateEntry* CNewCardDlg::SelectedTemplate() const
{
    const int row = m_listTemplates->currentRow();
    // Null for the blank card (row 0) and for no selection (row -1). Row 3 gives m_templates[2].
    // The pointer goes into the vector, so it must not be used after the vector is refilled or an
    // entry erased.
    if (row <= 0 || row > int(m_templates.size())) return nullptr;
    return &m_templates[row - 1];
}

void CNewCardDlg::UpdatePreview()
{
    const STemplateEntry* entry = SelectedTemplate();
    m_strTemplatePath = entry ? entry->path : QString();
    // A picture that is missing or cannot be read gives a null image. PaintPreview then draws the
    // empty frame and HasPreview returns false, while the template itself stays chosen.
    m_preview = entry ? QImage(TemplatePreviewPath(entry->path)) : QImage();
    UpdateDeleteButton();
    m_previewFrame->update();
}

void CNewCardDlg::UpdateDeleteButton()
{
    const STemplateEntry* entry = SelectedTemplate();
    // Shipped templates cannot be deleted, and neither can the blank card, for which entry is
    // null.
    m_deleteButton->setEnabled(entry && !entry->shipped);
}

bool CNewCardDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_previewFrame && event->type() == QEvent::Paint) {
        PaintPreview();
        return true;
    }
    return CCardFormatDlg::eventFilter(watched, event);
}

void CNewCardDlg::PaintPreview()
{
    QPainter painter(m_previewFrame);
    painter.fillRect(m_previewFrame->rect(), palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(m_previewFrame->rect().adjusted(0, 0, -1, -1));
    if (m_preview.isNull()) return;
    // Half size; a preview of a large card is made smaller still to fit the frame.
    const QSize room = m_previewFrame->size() - QSize(2 * kPreviewOffset, 2 * kPreviewOffset);
    // A preview of 200 x 280 is shown at 100 x 140. One of 600 x 800 is still 300 x 400 when
    // halved, so it is scaled to about 115 x 154, keeping its proportions.
    QSize size = m_preview.size() / 2;
    if (size.width() > room.width() || size.height() > room.height()) size.scale(room, Qt::KeepAspectRatio);
    const QRect target(QPoint(kPreviewOffset, kPreviewOffset), size);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_preview);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(target.adjusted(0, 0, -1, -1));
}

void CNewCardDlg::ShowTemplateHelp()
{
    AfxMessageBox(tr("A template is a card saved with Save as Template. Choose one to begin a new card "
                     "with its design, scaled to the sheet and layout you pick."),
                  MB_ICONINFORMATION);
}

void CNewCardDlg::OnDeleteTemplate()
{
    const STemplateEntry* entry = SelectedTemplate();
    // The same condition as in UpdateDeleteButton, repeated because this method is public and can
    // be called without the button.
    if (!entry || entry->shipped) {
        AfxMessageBox(tr("Choose one of your own templates to delete."), MB_ICONINFORMATION);
        return;
    }
    if (AfxMessageBox(tr("Delete the template \"%1\"?").arg(entry->name), MB_YESNO | MB_ICONQUESTION) !=
        IDYES)
        return;

    // A missing preview is no reason to keep the card.
    const QString preview = TemplatePreviewPath(entry->path);
    // The preview goes first: if it cannot be removed, the card file and its list entry are both
    // still in place.
    if (QFile::exists(preview) && !QFile::remove(preview)) {
        AfxMessageBox(tr("The file %1 could not be deleted.").arg(preview), MB_ICONERROR);
        return;
    }
    if (!QFile::remove(entry->path)) {
        AfxMessageBox(tr("The file %1 could not be deleted.").arg(entry->path), MB_ICONERROR);
        return;
    }

    const int row = m_listTemplates->currentRow();
    // From here on entry is no longer valid. The row was read beforehand, and row - 1 leaves out
    // the blank card.
    m_templates.erase(m_templates.begin() + (row - 1));
    {
        const QSignalBlocker block(m_listTemplates);
        // takeItem hands the item over to the caller, so it has to be deleted here. The signals
        // are blocked because taking the current item moves the selection.
        delete m_listTemplates->takeItem(row);
        m_listTemplates->setCurrentRow(m_listTemplates->count() > 1 ? 1 : 0);
    }
    UpdatePreview();
}
