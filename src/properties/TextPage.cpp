/*
 * Binds the page of a text element to the shared PageValues: the constructor builds the controls
 * and their handlers, and DoDataExchange moves the values both ways. Clicks on the boxes and
 * buttons of the text, typing and slider moves lead to ApplyPropertyPage, while OnInitDialog
 * resets the page for a newly loaded element. The captions are state of their own, since
 * OnVerticalText reads them back from the buttons to decide which way to swap.
 */
#include "properties/TextPage.h"

#include "properties/NumericFields.h"
#include "properties/PageExchange.h"
#include "properties/PageValues.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QVBoxLayout>

namespace {

// The text as the edit shows it: line breaks as single newlines.
QString Shown(const QString& text)
{
    QString shown = text;
    // The edit returns its lines parted by single newlines, so a stored "a\r\nb" has to become
    // "a\nb" before the two can be compared.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

} // namespace

CTextPage::CTextPage(PageValues& values)
    : CPropertyPage(tr("Text"), values), m_pText(new QPlainTextEdit), m_pVAlignGroup(new QGroupBox),
      m_pHAlignGroup(new QGroupBox), m_pVertical(new QCheckBox(tr("Vertical text"))),
      m_pLock(new QCheckBox(tr("Locked"))), m_pShadow(new QCheckBox(tr("Shadow"))),
      m_pShadowButton(new QPushButton(tr("Shadow settings..."))), m_pSlider(new QSlider),
      m_pTransparency(new QLabel)
{
    m_pText->setTabChangesFocus(true);
    m_pText->setMaximumHeight(90);
    // Radio buttons exclude each other within one parent, so a box for each alignment keeps the
    // two choices independent. The texts come from SetCaptions, which needs both lists filled.
    const auto radioGroup = [](QGroupBox* box, QList<QAbstractButton*>& buttons) {
        auto* row = new QHBoxLayout(box);
        for (int i = 0; i < 3; ++i) {
            auto* button = new QRadioButton;
            buttons.append(button);
            row->addWidget(button);
        }
    };
    radioGroup(m_pVAlignGroup, m_vAlign);
    radioGroup(m_pHAlignGroup, m_hAlign);
    SetCaptions(false);

    for (QLineEdit*& edit : m_edits)
        edit = new QLineEdit;
    auto* place = new QGroupBox(tr("Position and size"));
    auto* grid = new QGridLayout(place);
    const QString captions[FIELD_COUNT] = {tr("Left"), tr("Top"), tr("Width"), tr("Height"), tr("Angle")};
    // Two fields share a row, each a label and an edit: Width, at i = 2, takes row 1, columns 0
    // and 1, and Height, at i = 3, columns 2 and 3.
    for (int i = 0; i < FIELD_COUNT - 1; ++i) {
        grid->addWidget(new QLabel(captions[i]), i / 2, (i % 2) * 2);
        grid->addWidget(m_edits[i], i / 2, (i % 2) * 2 + 1);
    }
    grid->addWidget(new QLabel(captions[FIELD_ANGLE]), 2, 0);
    grid->addWidget(m_edits[FIELD_ANGLE], 2, 1);
    grid->addWidget(m_pLock, 2, 2, 1, 2);

    auto* shadow = new QHBoxLayout;
    shadow->addWidget(m_pShadow);
    shadow->addWidget(m_pShadowButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pText);
    layout->addWidget(m_pVAlignGroup);
    layout->addWidget(m_pHAlignGroup);
    layout->addWidget(m_pVertical);
    layout->addWidget(place);
    layout->addLayout(shadow);
    layout->addWidget(m_pTransparency);
    layout->addWidget(m_pSlider);
    layout->addStretch(1);

    NumericFields().AddPlace(m_edits);

    // Typing on in the text is one change.
    OnNotify(m_pText, &QPlainTextEdit::textChanged, [this] { ApplyPropertyPage(APPLY_NORMAL, m_pText); });
    const auto apply = [this] { ApplyPropertyPage(); };
    for (QAbstractButton* button : m_vAlign + m_hAlign)
        OnNotify(button, &QAbstractButton::clicked, apply);
    OnNotify(m_pShadow, &QAbstractButton::clicked, apply);
    OnNotify(m_pVertical, &QAbstractButton::clicked, [this] { OnVerticalText(); });
    OnNotify(m_pLock, &QAbstractButton::clicked, [this] {
        EnablePositionEdits();
        ApplyPropertyPage();
    });
    OnNotify(m_pShadowButton, &QAbstractButton::clicked, [this] { OnShadowSettings(); });
    BindTransparencySlider(m_pSlider, m_pTransparency, [this] {
        // The slider counts transparency while the element stores opacity, so a position of 55 is
        // kept as 200.
        Values().opacity = std::uint8_t(255 - m_pSlider->value());
        ApplyPropertyPage();
    });
}

CTextPage::~CTextPage() = default;

QStringList CTextPage::VerticalPositions()
{
    return {tr("Top"), tr("Middle"), tr("Bottom")};
}

QStringList CTextPage::HorizontalPositions()
{
    return {tr("Left"), tr("Centre"), tr("Right")};
}

QString CTextPage::VerticalGroupCaption()
{
    return tr("Up and down");
}

QString CTextPage::HorizontalGroupCaption()
{
    return tr("Across");
}

void CTextPage::SetButtonCaptions(const QList<QAbstractButton*>& buttons, const QStringList& captions)
{
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setText(captions[i]);
}

void CTextPage::SetCaptions(bool vertical)
{
    SetButtonCaptions(m_vAlign, vertical ? HorizontalPositions() : VerticalPositions());
    SetButtonCaptions(m_hAlign, vertical ? VerticalPositions() : HorizontalPositions());
    m_pVAlignGroup->setTitle(vertical ? HorizontalGroupCaption() : VerticalGroupCaption());
    m_pHAlignGroup->setTitle(vertical ? VerticalGroupCaption() : HorizontalGroupCaption());
}

// Set up for the element just loaded: its wording, the lock's enabling and
// the slider's whole range.
void CTextPage::OnInitDialog()
{
    // DoDataExchange switches to the vertical wording but not back, so the horizontal one has to
    // be in place before values are loaded. Otherwise a horizontal text shown after a vertical one
    // would keep the swapped captions.
    SetCaptions(false);
    CPropertyPage::OnInitDialog();
    ShowTransparency(m_pSlider, m_pTransparency, Values().opacity, 255);
    EnablePositionEdits();
}

void CTextPage::DoDataExchange(CDataExchange& dx)
{
    PageValues& v = Values();
    if (dx.m_bSaveAndValidate) {
        // A text the user left alone keeps its own line breaks.
        const QString shown = m_pText->toPlainText();
        // Once the text differs, every break is written as CR LF: a stored "a\nb" that gains a
        // letter becomes "a\r\nbc".
        if (shown != Shown(v.text))
            v.text = QString(shown).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    } else if (m_pText->toPlainText() != Shown(v.text)) {
        // Setting the text resets the edit's cursor and undo history, so it is done only when the
        // content differs.
        m_pText->setPlainText(Shown(v.text));
    }
    DDX_RadioKept(dx, m_vAlign, v.vAlign);
    DDX_RadioKept(dx, m_hAlign, v.hAlign);
    DDX_Check(dx, m_pVertical, v.vertical);
    DDX_Check(dx, m_pLock, v.locked);
    DDX_Place(dx, m_edits, v);
    DDX_Check(dx, m_pShadow, v.shadow.bOn);
    if (v.vertical != 0) SetCaptions(true);
    DDX_Transparency(dx, m_pSlider, m_pTransparency, v.opacity);
    // Comes after the lock box has been filled, since the enabling is read from that box.
    if (!dx.m_bSaveAndValidate) EnablePositionEdits();
}

void CTextPage::EnablePositionEdits()
{
    EnableUnlessLocked(m_pLock, m_edits);
}

void CTextPage::OnVerticalText()
{
    // By what the controls show now, not by the box.
    const bool horizontalShown = m_vAlign[0]->text() == VerticalPositions()[0];
    // With Top, Middle, Bottom showing, the first group turns to Left, Centre, Right, and back on
    // the next click. The test compares translated words, so a translation must keep Top and Left
    // different.
    SetButtonCaptions(m_vAlign, horizontalShown ? HorizontalPositions() : VerticalPositions());
    m_pVAlignGroup->setTitle(horizontalShown ? HorizontalGroupCaption() : VerticalGroupCaption());
    m_pHAlignGroup->setTitle(horizontalShown ? VerticalGroupCaption() : HorizontalGroupCaption());
    // The second group is judged by its own first button, which is still unchanged here because
    // only the group's title has been set.
    const bool hHorizontalShown = m_hAlign[0]->text() == HorizontalPositions()[0];
    SetButtonCaptions(m_hAlign, hHorizontalShown ? VerticalPositions() : HorizontalPositions());
    ApplyPropertyPage();
}
