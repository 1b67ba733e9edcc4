/*
 * Builds the dialog in code and turns its state into three results: an arrangement number, a name
 * or path, and a save flag. DoModal refills the controls through OnInitDialog before running them,
 * and the caller must have set the panel size and layout by then because the labels and the size
 * line read them. While the dialog is open, the radios drive the preview and the panel list
 * decides whether the radios count. OnOK stores the choices and checks the name, and the dialog is
 * accepted only when that check passes.
 */
#include "output/MailPictureDlg.h"

#include "app/CardApp.h"
#include "document/FoldLayouts.h"
#include "output/CardPictures.h"
#include "platform/core/Prompt.h"
#include "platform/ui/CommonDialogs.h"
#include "views/PathFunctions.h"

#include <QtCore/QEvent>
#include <QtCore/QFileInfo>
#include <QtGui/QPainter>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include <array>

namespace {

// The texts, preview starts and preview cells are all indexed by arrangement minus 1, so a new
// arrangement needs an entry in each table, in the same order.
constexpr int kArrangementCount = 4;
const char* const kArrangementTexts[kArrangementCount] = {
    "Grid, row by row",
    "Grid, column by column",
    "All in a row",
    "All in a column",
};

// The preview: boxes of one side, each arrangement starting at its own
// corner so that it sits in the middle of the frame.
constexpr int kBoxSide = 46;
// Four boxes and a margin of 8 at either end: 4 * 46 + 16 = 200. The longest arrangements, a row
// or a column, therefore just fit.
constexpr int kPreviewSide = 4 * kBoxSide + 16;
// With a side of 200, a grid is 92 wide and starts at (54, 54), a row starts at (8, 77) and a
// column at (77, 8).
constexpr std::array<QPoint, kArrangementCount> kPreviewStarts = {{
    {(kPreviewSide - 2 * kBoxSide) / 2, (kPreviewSide - 2 * kBoxSide) / 2},
    {(kPreviewSide - 2 * kBoxSide) / 2, (kPreviewSide - 2 * kBoxSide) / 2},
    {(kPreviewSide - 4 * kBoxSide) / 2, (kPreviewSide - kBoxSide) / 2},
    {(kPreviewSide - kBoxSide) / 2, (kPreviewSide - 4 * kBoxSide) / 2},
}};
// Where box k (panel k + 1) of each arrangement lies, in boxes.
constexpr std::array<std::array<QPoint, 4>, kArrangementCount> kPreviewCells = {{
    {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
    {{{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
    {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
    {{{0, 0}, {0, 1}, {0, 2}, {0, 3}}},
}};

// The picture types Browse offers, each with the extensions the picture
// writer knows it by; the first extension is appended to a name without one.
struct PictureType {
    const char* filter;
    // A type with a single extension leaves the second slot null, so loops over the slots must
    // test for it.
    std::array<const char*, 2> extensions;
};
constexpr std::array<PictureType, 5> kPictureTypes = {{
    {"PNG picture (*.png)", {"png", nullptr}},
    {"JPEG picture (*.jpg *.jpeg)", {"jpg", "jpeg"}},
    {"Bitmap picture (*.bmp)", {"bmp", nullptr}},
    {"GIF picture (*.gif)", {"gif", nullptr}},
    {"TIFF picture (*.tif *.tiff)", {"tif", "tiff"}},
}};

// Joins the entries with ";;", the separator Qt file dialogs expect between filters.
// ChosenExtension compares against the same translated texts, so both must pass them through tr in
// the same way.
QString PictureFilter()
{
    QStringList entries;
    for (const PictureType& type : kPictureTypes)
        entries << CMailPictureDlg::tr(type.filter);
    return entries.join(QStringLiteral(";;"));
}

bool IsPictureExtension(const QString& extension)
{
    // The table holds lower case only, so "PNG" matches after this conversion.
    const QString lower = extension.toLower();
    for (const PictureType& type : kPictureTypes)
        for (const char* known : type.extensions)
            if (known != nullptr && lower == QLatin1String(known)) return true;
    return false;
}

// The extension of the type chosen in the file dialog; PNG's when it says none.
QString ChosenExtension(const QString& chosenFilter)
{
    for (const PictureType& type : kPictureTypes)
        if (chosenFilter == CMailPictureDlg::tr(type.filter)) return QString::fromLatin1(type.extensions[0]);
    return QString::fromLatin1(kPictureTypes[0].extensions[0]);
}

// A path that names a folder and a file in it.
bool HasFolderAndFileName(const QString& path)
{
    // The last slash must exist and must not end the path: "card.png" and "/home/you/" both fail,
    // while "/card.png" passes with its slash at index 0.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash >= 0 && slash < path.size() - 1;
}

bool HasForbiddenCharacter(const QString& name)
{
    // The characters are walked up to the terminating zero of the string, so the set can grow
    // without a count to update.
    for (const char* c = CMailPictureDlg::FORBIDDEN_NAME_CHARACTERS; *c != '\0'; ++c)
        if (name.contains(QLatin1Char(*c))) return true;
    return false;
}

} // namespace

// The controls are only created here. They get their starting values in OnInitDialog, which needs
// fields the caller sets after construction.
CMailPictureDlg::CMailPictureDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Send Card by Mail"));
    BuildControls();
}

CMailPictureDlg::~CMailPictureDlg() = default;

void CMailPictureDlg::BuildControls()
{
    auto* main = new QVBoxLayout(this);

    auto* arrangementRow = new QHBoxLayout;
    main->addLayout(arrangementRow);
    auto* arrangementBox = new QGroupBox(tr("Arrangement of the panels"), this);
    auto* arrangementLayout = new QVBoxLayout(arrangementBox);
    m_arrangementRadios = new QButtonGroup(this);
    // Each button's id is its arrangement number, so checkedId and idClicked deliver an
    // arrangement without a lookup. The loop relies on the four values being consecutive and
    // starting at 1.
    for (int arrangement = ARRANGE_GRID; arrangement <= ARRANGE_COLUMN; ++arrangement) {
        auto* radio = new QRadioButton(tr(kArrangementTexts[arrangement - 1]), arrangementBox);
        radio->setObjectName(QStringLiteral("arrangement%1").arg(arrangement));
        m_arrangementRadios->addButton(radio, arrangement);
        arrangementLayout->addWidget(radio);
    }
    arrangementLayout->addStretch();
    arrangementRow->addWidget(arrangementBox);

    m_preview = new QFrame(this);
    m_preview->setObjectName(QStringLiteral("preview"));
    m_preview->setFixedSize(kPreviewSide, kPreviewSide);
    // The frame is a plain QFrame, and its paint events are intercepted by eventFilter instead of
    // being handled in a subclass.
    m_preview->installEventFilter(this);
    arrangementRow->addWidget(m_preview);

    auto* panelsRow = new QHBoxLayout;
    main->addLayout(panelsRow);
    auto* panelsLabel = new QLabel(tr("&Panels:"), this);
    m_comboPanels = new QComboBox(this);
    m_comboPanels->setObjectName(QStringLiteral("panels"));
    panelsLabel->setBuddy(m_comboPanels);
    panelsRow->addWidget(panelsLabel);
    panelsRow->addWidget(m_comboPanels, 1);

    m_pictureSize = new QLabel(this);
    m_pictureSize->setObjectName(QStringLiteral("pictureSize"));
    main->addWidget(m_pictureSize);

    m_checkSaveToFile = new QCheckBox(tr("&Save the picture to a file instead of mailing it"), this);
    m_checkSaveToFile->setObjectName(QStringLiteral("saveToFile"));
    main->addWidget(m_checkSaveToFile);

    m_fileCaption = new QLabel(this);
    m_fileCaption->setObjectName(QStringLiteral("fileCaption"));
    main->addWidget(m_fileCaption);
    auto* fileRow = new QHBoxLayout;
    main->addLayout(fileRow);
    m_editFileName = new QLineEdit(this);
    m_editFileName->setObjectName(QStringLiteral("fileName"));
    m_fileCaption->setBuddy(m_editFileName);
    m_buttonBrowse = new QPushButton(tr("&Browse..."), this);
    m_buttonBrowse->setObjectName(QStringLiteral("browse"));
    // Push buttons in a dialog are auto-default, so without this Browse could take the Enter key
    // from OK.
    m_buttonBrowse->setAutoDefault(false);
    fileRow->addWidget(m_editFileName, 1);
    fileRow->addWidget(m_buttonBrowse);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    main->addWidget(buttons);

    // Connected to OnOK and not straight to accept, so that a refused name keeps the dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, &CMailPictureDlg::OnOK);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // idClicked comes from clicks, not from setChecked, so OnInitDialog has to write the size line
    // itself.
    connect(m_arrangementRadios, &QButtonGroup::idClicked, this, [this](int arrangement) {
        ShowPictureSize(arrangement);
        m_preview->update();
    });
    // activated is sent for a choice by the user, not for setCurrentIndex or for filling the list,
    // so OnInitDialog can rebuild the entries without running this handler.
    connect(m_comboPanels, &QComboBox::activated, this, &CMailPictureDlg::OnSelchangePanels);
    connect(m_checkSaveToFile, &QCheckBox::toggled, this, &CMailPictureDlg::OnSaveToFile);
    connect(m_buttonBrowse, &QPushButton::clicked, this, &CMailPictureDlg::OnBrowse);
}

int CMailPictureDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

// Puts the radios, the check box and the panel list back to their defaults, so a dialog object can
// be run again. The text of the name edit is left as it is.
void CMailPictureDlg::OnInitDialog()
{
    m_arrangementRadios->button(ARRANGE_GRID)->setChecked(true);
    m_nArrangement = ARRANGE_GRID;
    m_bSaveToFile = false;
    {
        // The signal is held back so that OnSaveToFile runs just once, by the call below. That
        // call cannot be dropped in favour of the signal, since a box that is already clear sends
        // none.
        const QSignalBlocker block(m_checkSaveToFile);
        m_checkSaveToFile->setChecked(false);
    }
    OnSaveToFile();
    // The order of entries is a contract with OnOK, which computes the arrangement from the index:
    // 0 is all panels, 1 the edited panel, 2 to 5 are panels 1 to 4.
    m_comboPanels->clear();
    m_comboPanels->addItem(tr("All panels"));
    m_comboPanels->addItem(tr("The panel being edited"));
    for (int panel = 1; panel <= 4; ++panel)
        m_comboPanels->addItem(PanelLabel(panel));
    m_comboPanels->setCurrentIndex(0);
    // An earlier run may have ended with a single panel chosen, which leaves the radios disabled.
    EnableArrangementRadios(true);
    ShowPictureSize(ARRANGE_GRID);
}

QString CMailPictureDlg::PanelLabel(int panel) const
{
    // An empty name means that the layout has no such panel. It stays in the list all the same,
    // because leaving it out would shift the indexes OnOK relies on.
    const QString name = CFoldLayouts::PanelName(m_nLayout, panel);
    if (name.isEmpty()) return tr("Panel %1 (not on this card: empty)").arg(panel);
    // The name is put in last, so a percent sign in it cannot be mistaken for a placeholder.
    return tr("Panel %1: %2").arg(panel).arg(name);
}

// Panel sides are in hundredths of an inch and the picture has 100 pixels an inch, so one unit is
// one pixel. With panels of 425 x 550, a grid gives 850 x 1100, a row 1700 x 550, a column 425 x
// 2200 and a single panel 425 x 550. An arrangement outside 1 to 9 shows 0 x 0.
void CMailPictureDlg::ShowPictureSize(int arrangement)
{
    const int w = m_nPanelWidth;
    const int h = m_nPanelHeight;
    QSize size;
    if (arrangement == ARRANGE_GRID || arrangement == ARRANGE_GRID_BY_COLUMN)
        size = QSize(2 * w, 2 * h);
    else if (arrangement == ARRANGE_ROW)
        size = QSize(4 * w, h);
    else if (arrangement == ARRANGE_COLUMN)
        size = QSize(w, 4 * h);
    else if (arrangement >= ARRANGE_CURRENT_PANEL && arrangement <= ARRANGE_PANEL4)
        size = QSize(w, h);
    else
        size = QSize(0, 0);
    m_pictureSize->setText(tr("Picture size: %1 x %2 pixels").arg(size.width()).arg(size.height()));
}

void CMailPictureDlg::EnableArrangementRadios(bool enable)
{
    for (QAbstractButton* radio : m_arrangementRadios->buttons())
        radio->setEnabled(enable);
}

int CMailPictureDlg::CheckedArrangement() const
{
    // checkedId is -1 when no radio is checked, which the range test turns into the grid. Callers
    // can thus use the result minus 1 as a table index.
    const int checked = m_arrangementRadios->checkedId();
    return checked >= ARRANGE_GRID && checked <= ARRANGE_COLUMN ? checked : ARRANGE_GRID;
}

void CMailPictureDlg::OnSelchangePanels(int entry)
{
    // All single panels have the same size, so the arrangement for the current panel stands for
    // each of them here. The preview needs no repaint in this branch because it follows the
    // radios, which keep their check while disabled.
    if (entry != 0) {
        EnableArrangementRadios(false);
        ShowPictureSize(ARRANGE_CURRENT_PANEL);
        return;
    }
    EnableArrangementRadios(true);
    ShowPictureSize(CheckedArrangement());
    m_preview->update();
}

void CMailPictureDlg::OnSaveToFile()
{
    // Browse picks a path on disk and so is shown only when saving to a file. An attachment has
    // just a name.
    const bool saveToFile = m_checkSaveToFile->isChecked();
    m_buttonBrowse->setVisible(saveToFile);
    m_fileCaption->setText(saveToFile ? tr("Save the picture &as:") : tr("&Attachment name:"));
}

void CMailPictureDlg::OnBrowse()
{
    CCardApp* app = CCardApp::Get();
    // A last folder that is gone would be offered as a file name: its parent is taken then.
    QString start = app != nullptr ? app->m_strLastFolder : QString();
    if (!start.isEmpty() && !QFileInfo::exists(start)) start = QFileInfo(start).absolutePath();
    QString chosenType;
    QString path = CCommonDialogs::Current().GetSaveFileName(tr("Save Card Picture"), start, PictureFilter(),
                                                             &chosenType);
    // A cancelled dialog gives an empty path. Returning here leaves both the last folder and the
    // typed name unchanged.
    if (path.isEmpty()) return;
    // The folder, as the export and the web page dialogs keep it: a file here
    // would become the folder of their next bare name.
    if (app != nullptr) app->m_strLastFolder = QFileInfo(path).absolutePath();
    // A known extension wins over the chosen type: "card.png" stays so even with JPEG selected,
    // while a bare "card" becomes "card.jpg".
    if (!IsPictureExtension(GetPathExtension(path))) path += QLatin1Char('.') + ChosenExtension(chosenType);
    m_editFileName->setText(path);
}

void CMailPictureDlg::OnOK()
{
    // The result fields are written before the checks, so they can change even when the name is
    // refused. They count as the answer only after DoModal returns IDOK.
    m_bSaveToFile = m_checkSaveToFile->isChecked();
    const int entry = m_comboPanels->currentIndex();
    // The single-panel arrangements follow ARRANGE_COLUMN (4) in list order: entry 1 gives 5, the
    // edited panel, and entry 3 gives 7, panel 2. Entry 0 leaves the decision to the radios.
    m_nArrangement = entry > 0 ? entry + ARRANGE_COLUMN : CheckedArrangement();
    m_strFileName = m_editFileName->text().trimmed();
    if (m_bSaveToFile) {
        // A path has to contain slashes, so the forbidden characters and the length limit below
        // apply to attachment names alone.
        if (!HasFolderAndFileName(m_strFileName)) {
            AfxMessageBox(tr("Please type the full path of the picture file, with its folder and its "
                             "name, such as /home/you/Pictures/card.png, or choose it with Browse."),
                          MB_OK);
            return;
        }
    } else {
        if (m_strFileName.isEmpty() || HasForbiddenCharacter(m_strFileName)) {
            AfxMessageBox(tr("Please type a name for the attached picture. It may not contain any of "
                             "these characters: \\ / : * ? ' \" < > |"),
                          MB_OK);
            return;
        }
        // A name of exactly 50 characters passes and one of 51 is refused. The trimmed text is
        // what is counted.
        if (m_strFileName.size() > MAX_ATTACHMENT_NAME) {
            AfxMessageBox(tr("The name of the attached picture may be at most %1 characters long.")
                              .arg(MAX_ATTACHMENT_NAME),
                          MB_OK);
            return;
        }
    }
    accept();
}

bool CMailPictureDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true ends the handling of the event, so the frame does not paint itself over the
    // preview. Other events go on to QDialog.
    if (watched == m_preview && event->type() == QEvent::Paint) {
        PaintPreview();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void CMailPictureDlg::PaintPreview()
{
    // The radios' arrangement, even while a single panel is chosen.
    const int arrangement = CheckedArrangement();
    QPainter painter(m_preview);
    painter.fillRect(m_preview->rect(), palette().window());
    painter.setPen(palette().color(QPalette::Mid));
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so without
    // the adjustment the right and bottom edges would fall outside the frame.
    painter.drawRect(m_preview->rect().adjusted(0, 0, -1, -1));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    // Given in pixels because the boxes are too. A point size would grow with the screen's
    // resolution and overflow them.
    font.setPixelSize(10);
    painter.setFont(font);
    const QPoint start = kPreviewStarts[std::size_t(arrangement - 1)];
    for (int panel = 1; panel <= 4; ++panel) {
        const QPoint cell = kPreviewCells[std::size_t(arrangement - 1)][std::size_t(panel - 1)];
        // For the grid by column, panel 2 has cell (0, 1), so its box starts at (54, 54 + 46) =
        // (54, 100). Neighbouring boxes share their border line, since an outline is drawn one
        // pixel past the box's size.
        const QRect box(start + cell * kBoxSide, QSize(kBoxSide, kBoxSide));
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::white);
        painter.drawRect(box);
        // A panel the layout does not have (a flat card's 3 and 4) stays an empty box, as in the picture.
        painter.setPen(Qt::blue);
        painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, CFoldLayouts::PanelName(m_nLayout, panel));
    }
}
