/*
 * Edits the font and colour of a text through combo boxes, check boxes and a colour button, with a
 * preview beside them. SetLogFont breaks the font in PageValues into the page's texts and flags,
 * and DoDataExchange moves those between members and controls. A user's change goes the other way:
 * OnFontChange reads the controls, builds a new font on a copy of the stored one, stores it,
 * redraws the preview and applies the page. The colour skips the members and goes straight into
 * PageValues. The style names are set in OnInitDialog; until then every style text counts as
 * regular.
 */
#include "properties/FontPage.h"

#include "platform/ui/ColorPickerButton.h"
#include "properties/NumericText.h"
#include "properties/PageExchange.h"
#include "properties/PageValues.h"
#include "properties/PropertyTexts.h"

#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {

// The preview shows sizes up to this; a larger font would show no letter whole.
constexpr int kPreviewPointsMax = 36;

// Text cut to at most bytes characters of its Windows-1252 form, in which
// every character is one byte (one that has none becomes one '?').
QString CutToWindows1252Bytes(const QString& text, int bytes)
{
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair counts as one character: its low half is skipped, so a cut never falls
        // inside a pair. With bytes at 2, an "a", a pair and a "b" are cut to the "a" and the
        // whole pair, since the count reaches 2 just before the "b".
        if (text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate()) continue;
        if (count == bytes) return text.left(i);
        ++count;
    }
    return text;
}

// A style text may hold more than one name: "Bold Italic" holds "Bold" as well as "Italic". The
// match is case-sensitive.
bool Holds(const QString& style, const QString& name)
{
    // An empty name would be found in every style.
    return !name.isEmpty() && style.contains(name);
}

void DDX_ComboText(CDataExchange& dx, QComboBox* combo, QString& value)
{
    if (dx.m_bSaveAndValidate) {
        value = combo->currentText();
    } else if (combo->isEditable()) {
        // Sets the text only, so a face or size missing from the list is still shown.
        combo->setEditText(value);
    } else {
        // A value not in the list gives index -1, which leaves the box with nothing chosen.
        combo->setCurrentIndex(combo->findText(value));
    }
}

} // namespace

CFontPage::CFontPage(PageValues& values)
    : CPropertyPage(tr("Font"), values), m_pPreview(new QLabel), m_pStyleCombo(new QComboBox),
      m_pSizeCombo(new QComboBox), m_pFaceCombo(new QComboBox), m_pStrikeOut(new QCheckBox(tr("Strike out"))),
      m_pUnderline(new QCheckBox(tr("Underline"))), m_pColorButton(new CColorPickerButton)
{
    // A combo has a line edit only once it is editable; before this, the calls to lineEdit() below
    // would get null.
    m_pFaceCombo->setEditable(true);
    m_pSizeCombo->setEditable(true);
    // The boxes keep to the bar's width; the open face list shows names whole.
    for (QComboBox* combo : {m_pFaceCombo, m_pSizeCombo, m_pStyleCombo}) {
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(combo == m_pFaceCombo ? 11 : 6);
    }
    m_pSizeCombo->lineEdit()->setMaxLength(MAX_SIZE_CHARS);
    m_pFaceCombo->view()->setTextElideMode(Qt::ElideNone);
    m_pFaceCombo->view()->setMinimumWidth(240);
    m_pColorButton->EnableAutomaticEntry(true);
    m_pColorButton->SetAutomaticColor(AUTOMATIC_COLOR);

    auto* font = new QGroupBox(tr("Font"));
    auto* grid = new QGridLayout(font);
    grid->addWidget(new QLabel(tr("Face")), 0, 0);
    grid->addWidget(m_pFaceCombo, 0, 1);
    grid->addWidget(new QLabel(tr("Size")), 1, 0);
    grid->addWidget(m_pSizeCombo, 1, 1);
    grid->addWidget(new QLabel(tr("Style")), 2, 0);
    grid->addWidget(m_pStyleCombo, 2, 1);
    grid->addWidget(new QLabel(tr("Colour")), 3, 0);
    grid->addWidget(m_pColorButton, 3, 1);
    grid->addWidget(m_pStrikeOut, 4, 0, 1, 2);
    grid->addWidget(m_pUnderline, 5, 0, 1, 2);

    auto* preview = new QGroupBox(tr("Preview"));
    auto* previewBox = new QVBoxLayout(preview);
    m_pPreview->setText(tr("AaBbYyZz"));
    m_pPreview->setAlignment(Qt::AlignCenter);
    m_pPreview->setFixedHeight(70);
    // A large font shows in part; it never widens the page.
    m_pPreview->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    previewBox->addWidget(m_pPreview);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(font);
    layout->addWidget(preview);
    layout->addStretch(1);

    // activated and textEdited report only what the user does, so texts written by the exchange,
    // or while the lists are filled, do not come back as changes.
    for (QComboBox* combo : {m_pFaceCombo, m_pSizeCombo, m_pStyleCombo})
        OnNotify(combo, &QComboBox::activated, [this] { OnFontChange(); });
    for (QComboBox* combo : {m_pFaceCombo, m_pSizeCombo})
        OnNotify(combo->lineEdit(), &QLineEdit::textEdited, [this, combo] { OnFontChange(combo); });
    for (QCheckBox* box : {m_pStrikeOut, m_pUnderline})
        OnNotify(box, &QAbstractButton::clicked, [this] { OnFontChange(); });
    connect(m_pColorButton, &CColorPickerButton::ColorChosen, this, [this](int color, int) {
        if (!NotificationsBlocked()) OnColorChanged(color);
    });

    // Until an element is loaded: the program's own font.
    const QFont standard = QGuiApplication::font();
    LogFont initial;
    initial.lfFaceName = standard.family();
    // pointSize() is -1 for a font sized in pixels; such a font starts as 1.
    initial.lfHeight = std::max(1, standard.pointSize());
    SetLogFont(initial);
}

CFontPage::~CFontPage() = default;

const QStringList& CFontPage::SizeTexts()
{
    static const QStringList sizes = {QString::fromLatin1(PropertyTexts::kMinimumSizeText),
                                      "9",
                                      "10",
                                      "11",
                                      "12",
                                      "14",
                                      "16",
                                      "18",
                                      "20",
                                      "22",
                                      "24",
                                      "26",
                                      "28",
                                      "32",
                                      "36",
                                      "40",
                                      "44",
                                      "48",
                                      "54",
                                      "60",
                                      "66",
                                      "72",
                                      "80",
                                      "88",
                                      "96",
                                      "108",
                                      "120",
                                      "144",
                                      "160",
                                      "180",
                                      "240",
                                      "360",
                                      "720",
                                      "1500"};
    return sizes;
}

void CFontPage::SetLogFont(const LogFont& font)
{
    m_bStrikeOut = font.lfStrikeOut;
    m_bUnderline = font.lfUnderline;
    m_strFace = font.lfFaceName;
    // A height counts in points.
    m_strSize = QString::number(font.lfHeight);
    // Only two weights are told apart: 600 shows as Regular, and the next font change on the page
    // stores it as 400. The names have to equal those OnInitDialog puts in the list, or the style
    // box finds no match.
    const bool bold = font.lfWeight >= 700;
    const bool italic = font.lfItalic != 0;
    m_strStyle = bold && italic ? tr("Bold Italic")
                 : italic       ? tr("Italic")
                 : bold         ? tr("Bold")
                                : tr("Regular");
}

void CFontPage::OnElementLoaded()
{
    SetLogFont(Values().font);
}

void CFontPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // Each family once, however many character sets it has.
    m_pFaceCombo->clear();
    for (const QString& family : QFontDatabase::families()) {
        // MatchFixedString ignores case, so names that differ only in case make one entry.
        if (m_pFaceCombo->findText(family, Qt::MatchFixedString) < 0) m_pFaceCombo->addItem(family);
    }
    // The first item added to an empty combo becomes current and its text lands in the edit, which
    // is why the members are exchanged again once the lists are full.
    m_pSizeCombo->clear();
    m_pSizeCombo->addItems(SizeTexts());
    m_strRegular = tr("Regular");
    m_strBold = tr("Bold");
    m_strItalic = tr("Italic");
    m_strBoldItalic = tr("Bold Italic");
    m_pStyleCombo->clear();
    m_pStyleCombo->addItems({m_strRegular, m_strBold, m_strItalic, m_strBoldItalic});
    // The lists are filled: the texts again, and the preview in the font.
    UpdateData(false);
    ShowPreview();
}

void CFontPage::DoDataExchange(CDataExchange& dx)
{
    DDX_Check(dx, m_pStrikeOut, m_bStrikeOut);
    DDX_Check(dx, m_pUnderline, m_bUnderline);
    DDX_ComboText(dx, m_pFaceCombo, m_strFace);
    DDX_ComboText(dx, m_pSizeCombo, m_strSize);
    if (dx.m_bSaveAndValidate && m_strSize.size() > MAX_SIZE_CHARS)
        dx.Fail(m_pSizeCombo, tr("Enter no more than %1 characters.").arg(MAX_SIZE_CHARS));
    DDX_ComboText(dx, m_pStyleCombo, m_strStyle);
    DDX_ColorButton(dx, m_pColorButton, Values().textColor);
}

void CFontPage::OnFontChange(const QObject* typedIn)
{
    UpdateData(true);
    // A copy, so that fields the page has no control for keep their values.
    LogFont font = Values().font;
    font.lfStrikeOut = std::uint8_t(m_bStrikeOut);
    font.lfUnderline = std::uint8_t(m_bUnderline);
    font.lfFaceName = CutToWindows1252Bytes(m_strFace, MAX_FACE_BYTES);
    // Sizes beyond the list's ends are built with its ends; the size shown stays as typed.
    QString size = m_strSize;
    const QStringList& sizes = SizeTexts();
    // The last entry is cut to four characters, which is enough for 1500; a longer last size would
    // lose its end here. A typed 2000 is built as 1500, while 13, though not listed, stays 13.
    if (LeadingInteger(size) > LeadingInteger(sizes.last())) size = sizes.last().left(4);
    // The lower test is against 2, and the replacement is only the first character of the first
    // entry.
    if (LeadingInteger(size) < 2) size = sizes.first().left(1);
    font.lfHeight = LeadingInteger(size);
    font.lfWeight = 400;
    font.lfItalic = 0;
    if (Holds(m_strStyle, m_strItalic)) font.lfItalic = 1;
    if (Holds(m_strStyle, m_strBold)) font.lfWeight = 700;
    // In English the two tests above have already set both; this one serves a translation whose
    // combined name does not contain the single ones.
    if (Holds(m_strStyle, m_strBoldItalic)) {
        font.lfItalic = 1;
        font.lfWeight = 700;
    }
    // Stored first, since ShowPreview reads the font from the values.
    Values().font = font;
    ShowPreview();
    ApplyPropertyPage(APPLY_NORMAL, typedIn);
}

void CFontPage::ShowPreview()
{
    const LogFont& lf = Values().font;
    QFont font(lf.lfFaceName);
    // Limits the preview alone: a height of 72 is drawn at 36 and stays 72 in the values. The
    // lower end keeps the size above zero, which QFont requires.
    font.setPointSize(std::clamp(int(lf.lfHeight), 1, kPreviewPointsMax));
    font.setWeight(lf.lfWeight >= 700 ? QFont::Bold : QFont::Normal);
    font.setItalic(lf.lfItalic != 0);
    font.setUnderline(lf.lfUnderline != 0);
    font.setStrikeOut(lf.lfStrikeOut != 0);
    m_pPreview->setFont(font);
}

void CFontPage::OnColorChanged(int color)
{
    // AUTOMATIC marks the automatic entry and is no colour, so it is replaced before the
    // conversion.
    const COLORREF chosen = color == CColorPickerButton::AUTOMATIC ? AUTOMATIC_COLOR : COLORREF(color);
    Values().textColor = ArgbFromColorRef(chosen);
    ApplyPropertyPage();
}
