/*
 * Lets the user choose a sheet size, from a list of presets or typed in, and a fold layout, and
 * shows the sheet and card sizes that follow. A change to the paper, the typed size, the unit or
 * the layout leads to UpdateFoldInfo, which reads the controls into the members and rewrites the
 * two size lines. Sheet sides are held in hundredths of an inch, whatever unit is shown. DoModal
 * fills the controls before the dialog runs, and OnOK closes it only when the sheet passes the
 * size check.
 */
#include "output/CardFormatDlg.h"

#include "document/CardDoc.h"
#include "platform/core/Prompt.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace {

// The radios in the order they stand in the dialog: the folded layouts, the
// two-up layouts, then the flat one.
constexpr int kRadioOrder[CFoldLayouts::COUNT] = {LAYOUT_QUARTER_FOLD_TALL,
                                                  LAYOUT_QUARTER_FOLD_WIDE,
                                                  LAYOUT_HALF_FOLD_SIDE,
                                                  LAYOUT_HALF_FOLD_TOP,
                                                  LAYOUT_TWO_UP_TALL,
                                                  LAYOUT_TWO_UP_WIDE,
                                                  LAYOUT_FLAT};

// Takes inches and prints both units: 8.5 by 11 becomes "8.50 x 11.00 in (21.59 x 27.94 cm)".
QString SizeNumbers(double widthInches, double heightInches)
{
    const double k = InchesToUnit(1.0, UNIT_CENTIMETRES);
    return QStringLiteral("%1 x %2 in (%3 x %4 cm)")
        .arg(widthInches, 0, 'f', 2)
        .arg(heightInches, 0, 'f', 2)
        .arg(widthInches * k, 0, 'f', 2)
        .arg(heightInches * k, 0, 'f', 2);
}

} // namespace

CCardFormatDlg::CCardFormatDlg(const QString& title,
                               const std::array<QString, PAPER_PRESET_COUNT>& paperTexts, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    BuildControls(paperTexts);
}

CCardFormatDlg::~CCardFormatDlg() = default;

void CCardFormatDlg::BuildControls(const std::array<QString, PAPER_PRESET_COUNT>& paperTexts)
{
    auto* main = new QVBoxLayout(this);
    m_topArea = new QVBoxLayout;
    main->addLayout(m_topArea);

    auto* formatRow = new QHBoxLayout;
    main->addLayout(formatRow);

    auto* paperBox = new QGroupBox(tr("Paper"), this);
    auto* paperLayout = new QVBoxLayout(paperBox);
    m_listPaper = new QListWidget(paperBox);
    m_listPaper->setObjectName(QStringLiteral("paperList"));
    // The texts must come in preset order, because GetPaperSize uses the row number as the preset.
    for (const QString& text : paperTexts)
        m_listPaper->addItem(text);
    // High enough to show every preset without scrolling, taking all rows to be as high as the
    // first and adding the frame at top and bottom.
    m_listPaper->setMinimumHeight(m_listPaper->sizeHintForRow(0) * PAPER_PRESET_COUNT +
                                  2 * m_listPaper->frameWidth());
    paperLayout->addWidget(m_listPaper);

    auto* customForm = new QFormLayout;
    m_editWidth = new QLineEdit(paperBox);
    m_editWidth->setObjectName(QStringLiteral("customWidth"));
    m_editHeight = new QLineEdit(paperBox);
    m_editHeight->setObjectName(QStringLiteral("customHeight"));
    m_comboUnits = new QComboBox(paperBox);
    m_comboUnits->setObjectName(QStringLiteral("units"));
    // The order must agree with the SizeUnit values, which are used as indexes of this combo box.
    m_comboUnits->addItem(tr("Inches"));
    m_comboUnits->addItem(tr("Centimetres"));
    customForm->addRow(tr("Custom width:"), m_editWidth);
    customForm->addRow(tr("Custom height:"), m_editHeight);
    customForm->addRow(tr("Units:"), m_comboUnits);
    paperLayout->addLayout(customForm);
    formatRow->addWidget(paperBox);

    auto* foldBox = new QGroupBox(tr("Fold layout"), this);
    auto* foldLayout = new QVBoxLayout(foldBox);
    m_layoutRadios = new QButtonGroup(this);
    for (int layout : kRadioOrder) {
        auto* radio = new QRadioButton(tr(CFoldLayouts::Get(layout).name), foldBox);
        radio->setObjectName(QStringLiteral("layout%1").arg(layout));
        // The button's id is the layout code, not its position, so the radios can be reordered
        // without changing what CheckedLayout returns.
        m_layoutRadios->addButton(radio, layout);
        foldLayout->addWidget(radio);
    }
    foldLayout->addStretch();
    formatRow->addWidget(foldBox);

    m_sheetLine = new QLabel(this);
    m_sheetLine->setObjectName(QStringLiteral("sheetLine"));
    m_cardLine = new QLabel(this);
    m_cardLine->setObjectName(QStringLiteral("cardLine"));
    main->addWidget(m_sheetLine);
    main->addWidget(m_cardLine);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    main->addWidget(buttons);

    // Connected only after all controls exist: adding the first unit above already changes the
    // combo box's index, and UpdateFoldInfo would then use radios and labels not yet created.
    connect(buttons, &QDialogButtonBox::accepted, this, &CCardFormatDlg::OnOK);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_listPaper, &QListWidget::currentRowChanged, this, &CCardFormatDlg::OnSelchangePaperList);
    // idClicked follows clicks, not setChecked, so code that calls CheckLayoutRadio has to refresh
    // the size lines itself.
    connect(m_layoutRadios, &QButtonGroup::idClicked, this, &CCardFormatDlg::UpdateFoldInfo);
    connect(m_editWidth, &QLineEdit::textChanged, this, &CCardFormatDlg::UpdateFoldInfo);
    connect(m_editHeight, &QLineEdit::textChanged, this, &CCardFormatDlg::UpdateFoldInfo);
    connect(m_comboUnits, &QComboBox::currentIndexChanged, this, &CCardFormatDlg::UpdateFoldInfo);
}

// The controls are filled anew on each call, before exec shows the dialog.
int CCardFormatDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

// Starts with the custom paper at 850 by 1100 hundredths, which is 8.5 by 11 inches. With the
// signals blocked no slot reads half-set controls, but the sheet members and size lines are not
// refreshed here either.
void CCardFormatDlg::OnInitDialog()
{
    const QSignalBlocker blockList(m_listPaper);
    const QSignalBlocker blockWidth(m_editWidth);
    const QSignalBlocker blockHeight(m_editHeight);
    const QSignalBlocker blockUnits(m_comboUnits);
    m_listPaper->setCurrentRow(PAPER_CUSTOM);
    // The unit is set before the size, since SetCustomSize writes its numbers in the current unit.
    m_comboUnits->setCurrentIndex(UNIT_INCHES);
    SetCustomSize({850, 1100});
    // Called directly because the blocked list does not run OnSelchangePaperList.
    EnableCustomSize(true);
}

SizeUnit CCardFormatDlg::CurrentUnit() const
{
    return m_comboUnits->currentIndex() == UNIT_CENTIMETRES ? UNIT_CENTIMETRES : UNIT_INCHES;
}

// Unless the caller blocks the signals, each changed text runs UpdateFoldInfo, so the first update
// sees the new width with the old height.
void CCardFormatDlg::SetCustomSize(CSize sheet)
{
    m_editWidth->setText(FormatSheetSide(sheet.cx, CurrentUnit()));
    m_editHeight->setText(FormatSheetSide(sheet.cy, CurrentUnit()));
}

void CCardFormatDlg::EnableCustomSize(bool enable)
{
    m_editWidth->setEnabled(enable);
    m_editHeight->setEnabled(enable);
    m_comboUnits->setEnabled(enable);
}

void CCardFormatDlg::GetPaperSize()
{
    const int preset = m_listPaper->currentRow();
    // With no row selected the sheet keeps its last size.
    if (preset < 0) return;
    if (preset == PAPER_CUSTOM) {
        m_nSheetWidth = ParseSheetSide(m_editWidth->text(), CurrentUnit());
        m_nSheetHeight = ParseSheetSide(m_editHeight->text(), CurrentUnit());
        return;
    }
    const CSize size = PaperPresetSize(preset);
    m_nSheetWidth = size.cx;
    m_nSheetHeight = size.cy;
}

// A code that belongs to no radio, such as -1, leaves them all unchecked, and CheckedLayout then
// returns -1.
void CCardFormatDlg::CheckLayoutRadio(int layout)
{
    // Unchecking every radio of an exclusive group needs the group opened.
    m_layoutRadios->setExclusive(false);
    for (QAbstractButton* radio : m_layoutRadios->buttons())
        radio->setChecked(m_layoutRadios->id(radio) == layout);
    m_layoutRadios->setExclusive(true);
}

int CCardFormatDlg::CheckedLayout() const
{
    return m_layoutRadios->checkedId();
}

void CCardFormatDlg::UpdateFoldInfo()
{
    GetPaperSize();
    const double w = m_nSheetWidth / 100.0;
    const double h = m_nSheetHeight / 100.0;

    QString cardNumbers;
    // While no radio is checked m_nLayout keeps its last value and the card line shows no numbers.
    if (const int layout = CheckedLayout(); layout >= 0) {
        m_nLayout = layout;
        const CSize panel = CFoldLayouts::CardFromSheet({m_nSheetWidth, m_nSheetHeight}, layout);
        cardNumbers = SizeNumbers(panel.cx / 100.0, panel.cy / 100.0);
    }
    m_sheetLine->setText(tr("Sheet: ") + SizeNumbers(w, h));
    m_cardLine->setText(tr("Card: ") + cardNumbers);
}

void CCardFormatDlg::OnSelchangePaperList()
{
    // For a preset the size fields are disabled but keep their text, so the typed size is there
    // again when the custom row is chosen.
    EnableCustomSize(m_listPaper->currentRow() == PAPER_CUSTOM);
    UpdateFoldInfo();
}

// Reads the controls again, so that the check applies to what the dialog shows now. After a
// refusal the members still hold the refused size.
bool CCardFormatDlg::ReadAndCheckSheet()
{
    GetPaperSize();
    if (IsSheetSizeAllowed({m_nSheetWidth, m_nSheetHeight})) return true;
    // The range in the unit the sizes are typed in.
    const SizeUnit unit = CurrentUnit();
    const auto side = [unit](int hundredths) {
        return QString::number(InchesToUnit(hundredths / 100.0, unit));
    };
    AfxMessageBox(tr("The sheet must measure between %1 and %2 %3 on each side.")
                      .arg(side(MIN_SHEET_SIDE), side(MAX_SHEET_SIDE),
                           unit == UNIT_CENTIMETRES ? tr("centimetres") : tr("inches")),
                  MB_OK);
    return false;
}

// A refused sheet leaves the dialog open for another try; accept ends exec, and DoModal returns
// IDOK.
void CCardFormatDlg::OnOK()
{
    if (ReadAndCheckSheet()) accept();
}
