/*
 * Runs the modal dialog that collects the file, kind and resolution of an export and leaves them
 * in public members for the caller to read after IDOK. DoModal fills the controls from the path,
 * extension and folder set beforehand, then enters the event loop. Browsing changes the path box,
 * the folder and the file type in force; the final path, extension and scale are taken from the
 * controls when OK is pressed. Both ways send the path through the same extension rules, with the
 * type in force supplying a missing extension.
 */
#include "output/ExportSheetsDlg.h"

#include "controls/StyledLabel.h"
#include "document/CardDoc.h"
#include "platform/core/Prompt.h"
#include "platform/ui/CommonDialogs.h"
#include "views/PathFunctions.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <array>
#include <exception>

namespace {

// The text is the untranslated filter line of the file dialog; the extension is lower case and has
// no dot, as the comparisons below need it.
struct FileType {
    const char* text;
    const char* extension;
};

// Filter order: the page document first, then the pictures.
constexpr std::array<FileType, 6> kFileTypes = {{
    {"Page document (*.pdf)", "pdf"},
    {"BMP picture (*.bmp)", "bmp"},
    {"PNG picture (*.png)", "png"},
    {"JPEG picture (*.jpg)", "jpg"},
    {"GIF picture (*.gif)", "gif"},
    {"TIFF picture (*.tif)", "tif"},
}};
// Picture extensions accepted when typed besides the types' own.
constexpr std::array<const char*, 2> kFurtherExtensions = {"jpeg", "tiff"};

// The comparison is case-sensitive, so the caller lowers the extension first.
bool IsAcceptedExtension(const QString& extension)
{
    for (const FileType& type : kFileTypes)
        if (extension == QLatin1String(type.extension)) return true;
    for (const char* further : kFurtherExtensions)
        if (extension == QLatin1String(further)) return true;
    return false;
}

// Translates at call time in the dialog's context, because the constant table can hold only the
// untranslated literals.
QString Tr(const char* text)
{
    return CExportSheetsDlg::tr(text);
}

} // namespace

const QString CExportSheetsDlg::DOCUMENT_EXTENSION = QStringLiteral("pdf");
const QString CExportSheetsDlg::PICTURE_EXTENSION = QStringLiteral("png");

CExportSheetsDlg::CExportSheetsDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Export Sheets"));
    auto* main = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    main->addLayout(form);

    auto* pathRow = new QHBoxLayout;
    m_editPath = new QLineEdit(this);
    m_editPath->setObjectName(QStringLiteral("exportPath"));
    m_editPath->setMinimumWidth(360);
    auto* browse = new QPushButton(tr("&Browse..."), this);
    browse->setObjectName(QStringLiteral("browse"));
    // Enter after browsing exports; it does not browse again.
    browse->setAutoDefault(false);
    pathRow->addWidget(m_editPath, 1);
    pathRow->addWidget(browse);
    auto* pathLabel = new QLabel(tr("&File:"), this);
    pathLabel->setBuddy(m_editPath);
    form->addRow(pathLabel, pathRow);

    m_comboResolution = new QComboBox(this);
    m_comboResolution->setObjectName(QStringLiteral("resolution"));
    // Entry 0 reads 100 and entry 5 reads 600; OnOK turns the index back into the scale, so the
    // order and the step of 100 must stay in line with it.
    for (int entry = 0; entry < RESOLUTION_COUNT; ++entry)
        m_comboResolution->addItem(tr("%1 pixels per inch").arg((entry + 1) * 100));
    form->addRow(tr("&Resolution:"), m_comboResolution);

    auto* links = new QHBoxLayout;
    m_link1 = MakeLink(tr("Pictures or a page document?"), 1);
    m_link2 = MakeLink(tr("Which resolution?"), 2);
    links->addWidget(m_link1);
    links->addSpacing(16);
    links->addWidget(m_link2);
    links->addStretch();
    main->addLayout(links);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    main->addWidget(buttons);

    connect(browse, &QPushButton::clicked, this, &CExportSheetsDlg::OnBrowse);
    // OK goes to OnOK and not straight to accept, so that the dialog closes only after the checks
    // have passed.
    connect(buttons, &QDialogButtonBox::accepted, this, &CExportSheetsDlg::OnOK);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

CExportSheetsDlg::~CExportSheetsDlg() = default;

CStyledLabel* CExportSheetsDlg::MakeLink(const QString& text, int link)
{
    auto* label = new CStyledLabel(text, this);
    label->setObjectName(QStringLiteral("link%1").arg(link));
    label->SetStaticStyle(CStyledLabel::SS_LEFTNOWORDWRAP);
    // The link number is captured by value because the lambda outlives this call.
    connect(label, &CStyledLabel::Clicked, this, [this, link] { OnLinkClicked(link); });
    return label;
}

int CExportSheetsDlg::DoModal()
{
    // Filled on every call, so text left from an earlier run is replaced by the members' values.
    OnInitDialog();
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CExportSheetsDlg::OnInitDialog()
{
    // Lowered so that a preset such as PDF compares equal to DOCUMENT_EXTENSION in OnBrowse; an
    // empty preset starts as png.
    m_strTypeExt = m_strExt.isEmpty() ? PICTURE_EXTENSION : m_strExt.toLower();
    // Index 2 is 300 pixels per inch. The incoming m_fScale is not read, so each run starts from
    // this entry.
    m_comboResolution->setCurrentIndex(DEFAULT_RESOLUTION);
    m_editPath->setText(m_strPath);
    for (CStyledLabel* link : {m_link1, m_link2}) {
        link->SetLink(true, true)
            .SetTextColor(0x00FF0000)
            .SetFontUnderline(true)
            .SetFontSize(9)
            .SetLinkCursor(Qt::PointingHandCursor);
        // Measured only after size and underline are set, so that the minimum size fits the font
        // in use, with 4 pixels to spare across and 2 down.
        const QFontMetrics metrics(link->LogFont());
        link->setMinimumSize(metrics.horizontalAdvance(link->Text()) + 4, metrics.height() + 2);
    }
}

QStringList CExportSheetsDlg::FileTypes()
{
    // Keeps the table's order, since OnBrowse turns a text's position in this list back into an
    // extension.
    QStringList types;
    for (const FileType& type : kFileTypes)
        types << Tr(type.text);
    return types;
}

QString CExportSheetsDlg::FileTypeExtension(int index)
{
    // The -1 that indexOf gives for a filter text not in the list ends up as png, like any other
    // index out of range.
    return index >= 0 && index < int(kFileTypes.size()) ? QString::fromLatin1(kFileTypes[index].extension)
                                                        : PICTURE_EXTENSION;
}

QString CExportSheetsDlg::ApplyExtensionRules(const QString& path, const QString& typeExtension,
                                              QString* extension)
{
    // An accepted extension in the path wins over the type: Card.JPG stays as it is and yields jpg
    // even when the type is pdf. With type png, card.v2 becomes card.v2.png, because v2 is not an
    // accepted name. The extension pointer is written on both ways out and must not be null.
    const QString typed = GetPathExtension(path).toLower();
    if (!typed.isEmpty() && IsAcceptedExtension(typed)) {
        *extension = typed;
        return path;
    }
    *extension = typeExtension;
    return path + QLatin1Char('.') + typeExtension;
}

void CExportSheetsDlg::OnBrowse()
{
    const QStringList types = FileTypes();
    // Entry 0 is the page document and entry 2 is PNG. The variable goes in as the filter to start
    // with and is read afterwards as the filter chosen.
    QString chosenType = types[m_strTypeExt == DOCUMENT_EXTENSION ? 0 : 2];
    const QString chosen =
        CCommonDialogs::Current().GetSaveFileName(tr("Export Sheets"), CCommonDialogs::InFolder(m_strFolder),
                                                  types.join(QStringLiteral(";;")), &chosenType);
    // An empty name leaves the path box, the folder and the type in force as they were.
    if (chosen.isEmpty()) return;
    m_strFolder = QFileInfo(chosen).absolutePath();
    // Kept in the member because OnOK uses it again: after a choice with the BMP type, typing just
    // card exports to card.bmp.
    m_strTypeExt = FileTypeExtension(int(types.indexOf(chosenType)));
    QString extension;
    m_editPath->setText(QDir::toNativeSeparators(ApplyExtensionRules(chosen, m_strTypeExt, &extension)));
    m_editPath->setFocus();
}

void CExportSheetsDlg::OnOK()
{
    try {
        // Blanks around the name are dropped, so a box holding only blanks counts as empty.
        const QString typed = QDir::fromNativeSeparators(m_editPath->text().trimmed());
        if (typed.isEmpty()) {
            AfxMessageBox(tr("Please type the name of the file to export to, or choose one with Browse."),
                          MB_OK | MB_ICONWARNING);
            return;
        }
        m_fScale = float(m_comboResolution->currentIndex() + 1);
        // Entries from 400 pixels per inch up ask first, and any answer but Yes returns to the
        // open dialog. The scale is already stored by then, so m_fScale counts only after IDOK.
        if (m_fScale > 3.0f &&
            AfxMessageBox(
                tr("Pictures above 300 pixels per inch are very large and take a long time to make. "
                   "Export at %1 pixels per inch anyway?")
                    .arg(int(m_fScale) * 100),
                MB_YESNO | MB_ICONWARNING) != IDYES)
            return;
        // With /home/cards as the last folder, out/card becomes /home/cards/out/card before the
        // extension rules see it.
        const QString absolute = QFileInfo(typed).isRelative() ? QDir(m_strFolder).filePath(typed) : typed;
        // This call also fills m_strExt, which the next line reads to choose between pictures and
        // a document, so the order matters.
        m_strPath = QDir::cleanPath(ApplyExtensionRules(absolute, m_strTypeExt, &m_strExt));
        m_bToPictures = m_strExt != DOCUMENT_EXTENSION;
        m_strFolder = QFileInfo(m_strPath).absolutePath();
        accept();
    } catch (const std::exception&) {
        // The exception is stopped here because Qt does not support one leaving a slot. The dialog
        // stays open, as accept is the last step of the try block.
        AfxMessageBox(CCardDoc::SharedErrorText(), MB_OK | MB_ICONERROR);
    }
}

void CExportSheetsDlg::OnLinkClicked(int link)
{
    if (link == 1)
        AfxMessageBox(tr("The file type decides what is exported.\n\n"
                         "A page document (PDF) holds each printed sheet as a page, ready to print or to "
                         "send to a print shop.\n\n"
                         "A picture type (PNG, JPEG, BMP, GIF or TIFF) writes each sheet as a picture "
                         "file. A card with two sheets gives two files, numbered 1 and 2 after the name.\n\n"
                         "PNG keeps every colour exactly; JPEG gives the smallest files."),
                      MB_ICONINFORMATION);
    else
        AfxMessageBox(tr("The resolution is the number of picture pixels for each inch of the sheet.\n\n"
                         "100 pixels per inch is enough to look at the card on a screen; 300 pixels per "
                         "inch prints sharply. Higher resolutions give very large files and take longer, "
                         "so you are asked before they are used."),
                      MB_ICONINFORMATION);
}
