/*
 * Offers picture effects as clickable links in groups, one group visible at a time, chosen by
 * radio buttons. Tables list the links of each group, and the constructor makes all of them at
 * once; ShowGroup then only hides and shows. A click reaches OnNotify with the effect's id, which
 * checks that there is a target willing to take it, then applies the effect directly or opens a
 * dialog with sliders described by SliderSetups. Preview calls enclose each dialog, and the final
 * effect is applied after the preview has ended.
 */
#include "properties/PictureEffectsPage.h"

#include "controls/StyledLabel.h"
#include "dialogs/AdjustEffectDlg.h"
#include "dialogs/EdgeEffectDlg.h"
#include "imaging/EffectParams.h"
#include "imaging/PictureEffect.h"
#include "platform/core/Prompt.h"
#include "properties/ObjectPropSheet.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

#include <iterator>

namespace {

// The id travels with the link: it becomes the label's object name and the value sent on a click.
// The name is the untranslated text, looked up when the label is made.
struct EffectLink {
    int id;
    const char* name;
};

// QT_TRANSLATE_NOOP only marks a text for translation. The context named here has to be this
// class, because the page's own tr looks the text up there.
const EffectLink kColourLinks[] = {
    {EFFECT_BRIGHTNESS, QT_TRANSLATE_NOOP("CPictureEffectsPage", "Brightness")},
    {EFFECT_CONTRAST, QT_TRANSLATE_NOOP("CPictureEffectsPage", "Contrast")},
    {EFFECT_COLOR_BALANCE, QT_TRANSLATE_NOOP("CPictureEffectsPage", "Colour balance")},
    {EFFECT_INVERT, QT_TRANSLATE_NOOP("CPictureEffectsPage", "Invert colours")},
    {EFFECT_GRAYSCALE, QT_TRANSLATE_NOOP("CPictureEffectsPage", "Greyscale")},
    {EFFECT_BLACK_WHITE, QT_TRANSLATE_NOOP("CPictureEffectsPage", "Black and white")},
};
const EffectLink kFilterLinks[] = {
    {EFFECT_BLUR, QT_TRANSLATE_NOOP("CPictureEffectsPage", "Blur")},
    {EFFECT_EMBOSS, QT_TRANSLATE_NOOP("CPictureEffectsPage", "Emboss")},
    {EFFECT_SHARPEN, QT_TRANSLATE_NOOP("CPictureEffectsPage", "Sharpen")},
    {EFFECT_SOLARIZE, QT_TRANSLATE_NOOP("CPictureEffectsPage", "Solarise")},
};
const EffectLink kTurnLinks[] = {
    {EFFECT_FLIP_HORIZONTAL, QT_TRANSLATE_NOOP("CPictureEffectsPage", "Flip horizontally")},
    {EFFECT_FLIP_VERTICAL, QT_TRANSLATE_NOOP("CPictureEffectsPage", "Flip vertically")},
    {EFFECT_ROTATE_90, QT_TRANSLATE_NOOP("CPictureEffectsPage", "Turn right")},
    {EFFECT_ROTATE_270, QT_TRANSLATE_NOOP("CPictureEffectsPage", "Turn left")},
};
const EffectLink kEdgeLinks[] = {
    {EFFECT_FADE_EDGES_PAGE, QT_TRANSLATE_NOOP("CPictureEffectsPage", "Faded edges")},
    {EFFECT_TORN_EDGES, QT_TRANSLATE_NOOP("CPictureEffectsPage", "Torn edges")},
    {EFFECT_SAWTOOTH_EDGES, QT_TRANSLATE_NOOP("CPictureEffectsPage", "Saw-tooth edges")},
    {EFFECT_ZIGZAG_EDGES, QT_TRANSLATE_NOOP("CPictureEffectsPage", "Zigzag edges")},
    {EFFECT_WAVE_EDGES, QT_TRANSLATE_NOOP("CPictureEffectsPage", "Wavy edges")},
    {EFFECT_SOFT_EDGES, QT_TRANSLATE_NOOP("CPictureEffectsPage", "Soft edges")},
};

// One radio button with its links. The count is stored because a pointer to the links no longer
// knows the length of the array.
struct GroupInfo {
    const EffectLink* links;
    int count;
    const char* button;
    const char* title;
};

// Indexed by Group, so the entries have to stand in the order of that enum.
const GroupInfo kGroups[CPictureEffectsPage::GROUP_COUNT] = {
    {kColourLinks, int(std::size(kColourLinks)), QT_TRANSLATE_NOOP("CPictureEffectsPage", "Colour"),
     QT_TRANSLATE_NOOP("CPictureEffectsPage", "Colour adjustments")},
    {kFilterLinks, int(std::size(kFilterLinks)), QT_TRANSLATE_NOOP("CPictureEffectsPage", "Filters"),
     QT_TRANSLATE_NOOP("CPictureEffectsPage", "Filters")},
    {kTurnLinks, int(std::size(kTurnLinks)), QT_TRANSLATE_NOOP("CPictureEffectsPage", "Flip and turn"),
     QT_TRANSLATE_NOOP("CPictureEffectsPage", "Flip and turn")},
    {kEdgeLinks, int(std::size(kEdgeLinks)), QT_TRANSLATE_NOOP("CPictureEffectsPage", "Edges"),
     QT_TRANSLATE_NOOP("CPictureEffectsPage", "Picture edges")},
};

// How the links look.
constexpr COLORREF kLinkTextColor = 0x800000;
// A COLORREF holds blue in its high byte and red in its low one, so this is a pale blue, and the
// text colour above is a dark blue.
constexpr COLORREF kLinkBackColor = 0xF8E4D8;
constexpr char kLinkFace[] = "DejaVu Sans";
constexpr int kLinkPoints = 10;

// Where the radio buttons and the group's title stand.
constexpr int kButtonLeft = 12;
constexpr int kButtonTop = 8;
// Buttons start 22 apart from 8, so the fourth runs from 74 to 94 and stays clear of the title at
// 104.
constexpr int kButtonPitch = 22;
constexpr int kButtonWidth = 170;
constexpr int kButtonHeight = 20;
constexpr int kTitleTop = 104;
constexpr int kTitleHeight = 22;

// The values go into the setup by position. The caption arrives untranslated and is translated
// here, so callers only mark it with QT_TR_NOOP.
EffectSliderSetup Setup(int minimum, int maximum, int tic, int position, int page, int line,
                        const char* caption)
{
    return {minimum, maximum, tic, position, page, line, CPictureEffectsPage::tr(caption)};
}

} // namespace

CPictureEffectsPage::CPictureEffectsPage(PageValues& values)
    : CPropertyPage(tr("Effects"), values), m_pTitle(new QLabel(this))
{
    for (int g = 0; g < GROUP_COUNT; ++g) {
        m_groupButtons[g] = new QRadioButton(tr(kGroups[g].button), this);
        m_groupButtons[g]->setGeometry(kButtonLeft, kButtonTop + g * kButtonPitch, kButtonWidth,
                                       kButtonHeight);
        // The group number is captured by value, so each button keeps its own. The signal is
        // clicked, which setChecked does not send, so ShowGroup can check a button without being
        // called again.
        OnNotify(m_groupButtons[g], &QAbstractButton::clicked, [this, g] { ShowGroup(Group(g)); });
    }
    QFont bold = m_pTitle->font();
    bold.setBold(true);
    m_pTitle->setFont(bold);
    m_pTitle->setGeometry(kButtonLeft, kTitleTop, kButtonWidth, kTitleHeight);
    CreateLinks();
    // Six rows are the length of the longest groups, colour and edges; a longer group needs a
    // larger number here.
    setMinimumSize(kLinkLeft + kLinkWidth + kButtonLeft, kLinkTop + 6 * kLinkPitch + kButtonTop);
}

CPictureEffectsPage::~CPictureEffectsPage() = default;

QList<int> CPictureEffectsPage::GroupEffects(Group group)
{
    QList<int> ids;
    for (int i = 0; i < kGroups[group].count; ++i)
        ids.append(kGroups[group].links[i].id);
    return ids;
}

// The sliders an effect's dialog shows, in order, each with its range, tick spacing, start
// position, page step and line step. The start positions lie inside their ranges, such as 0 in
// -250 to 250 for brightness.
QList<EffectSliderSetup> CPictureEffectsPage::SliderSetups(int effect)
{
    switch (effect) {
    case EFFECT_BRIGHTNESS:
        return {Setup(-250, 250, 20, 0, 10, 10, QT_TR_NOOP("Brightness"))};
    case EFFECT_CONTRAST:
        return {Setup(-115, 115, 20, 0, 10, 10, QT_TR_NOOP("Contrast"))};
    case EFFECT_COLOR_BALANCE:
        // The one effect with three sliders. Their place in the list is their index in the dialog,
        // so red, green and blue have to keep this order.
        return {Setup(-250, 250, 20, 0, 10, 10, QT_TR_NOOP("Red")),
                Setup(-250, 250, 20, 0, 10, 10, QT_TR_NOOP("Green")),
                Setup(-250, 250, 20, 0, 10, 10, QT_TR_NOOP("Blue"))};
    case EFFECT_BLACK_WHITE:
        return {Setup(0, 255, 25, 100, 20, 20, QT_TR_NOOP("Threshold"))};
    case EFFECT_EMBOSS:
        return {Setup(2, 10, 1, 3, 1, 1, QT_TR_NOOP("Depth"))};
    case EFFECT_SOLARIZE:
        return {Setup(0, 128, 20, 10, 10, 10, QT_TR_NOOP("Threshold"))};
    case EFFECT_FADE_EDGES_PAGE:
        return {Setup(2, 50, 5, 20, 5, 1, QT_TR_NOOP("Width in percent"))};
    case EFFECT_TORN_EDGES:
    case EFFECT_SAWTOOTH_EDGES:
    case EFFECT_ZIGZAG_EDGES:
        return {Setup(2, 50, 5, 15, 5, 1, QT_TR_NOOP("Depth in pixels"))};
    case EFFECT_WAVE_EDGES:
        return {Setup(2, 10, 5, 4, 5, 1, QT_TR_NOOP("Depth in pixels"))};
    case EFFECT_SOFT_EDGES:
        return {Setup(2, 50, 5, 12, 5, 1, QT_TR_NOOP("Width in percent"))};
    // Effects that take no setting have no sliders. RunEdgeDialog takes the first entry without a
    // test, so an effect sent there must not end up here.
    default:
        return {};
    }
}

// Finds a link by the id kept in its object name. Hidden groups are searched too, and an id
// without a link gives null.
CStyledLabel* CPictureEffectsPage::Link(int effect) const
{
    for (const auto& group : m_links) {
        for (CStyledLabel* link : group) {
            if (link->objectName().toInt() == effect) return link;
        }
    }
    return nullptr;
}

void CPictureEffectsPage::CreateLinks()
{
    for (int g = 0; g < GROUP_COUNT; ++g) {
        for (int i = 0; i < kGroups[g].count; ++i) {
            const EffectLink& link = kGroups[g].links[i];
            // Rows are counted from the top again for each group, so the groups lie over one
            // another and only one of them may be visible.
            const QRect rect(kLinkLeft, kLinkTop + kLinkPitch * i, kLinkWidth, kLinkHeight);
            m_links[g].append(CreateLink(tr(link.name), rect, link.id));
        }
    }
}

CStyledLabel* CPictureEffectsPage::CreateLink(const QString& text, const QRect& rect, int id)
{
    auto* link = new CStyledLabel(text, this);
    link->setObjectName(QString::number(id));
    link->setGeometry(rect);
    link->SetLink(true, true)
        .SetTextColor(kLinkTextColor)
        .SetBkColor(kLinkBackColor, 0, 0)
        .SetFontBold(false)
        .SetFontName(QString::fromLatin1(kLinkFace))
        .SetFontSize(kLinkPoints)
        .SetLinkCursor(Qt::PointingHandCursor);
    // Connects the label through the OnNotify that takes a sender and a signal; the call inside
    // the lambda is the other one, which takes an effect id.
    OnNotify(link, &CStyledLabel::Clicked, [this, id] { OnNotify(id); });
    return link;
}

void CPictureEffectsPage::HideAllLinks()
{
    for (const auto& group : m_links) {
        for (CStyledLabel* link : group)
            link->hide();
    }
}

void CPictureEffectsPage::ShowGroup(Group group)
{
    // Everything is hidden first, whichever group was shown before, because the groups share the
    // same place.
    HideAllLinks();
    for (CStyledLabel* link : m_links[group])
        link->show();
    m_pTitle->setText(tr(kGroups[group].title));
    // Needed when the call does not come from a click, as in OnInitDialog, where no button is
    // checked yet; after a click it changes nothing.
    m_groupButtons[group]->setChecked(true);
}

void CPictureEffectsPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // The links are made without being hidden, so a group has to be chosen before the page is
    // seen.
    ShowGroup(GROUP_EDGES);
}

void CPictureEffectsPage::OnNotify(int id)
{
    // A page outside the current page set has no sheet, and then there is neither a target nor a
    // loaded element to work on.
    if (Sheet() == nullptr) return;
    CPropertyMessages* target = Sheet()->ActiveTarget();
    // The target decides whether the loaded element can take an effect. This comes before any
    // dialog, so a click that cannot lead to a result opens nothing.
    if (target == nullptr || !target->IsEffectTarget(Sheet()->LoadedElement())) return;
    switch (id) {
    case EFFECT_BRIGHTNESS:
    case EFFECT_CONTRAST:
    case EFFECT_COLOR_BALANCE:
    case EFFECT_BLACK_WHITE:
    case EFFECT_EMBOSS:
    case EFFECT_SOLARIZE:
        RunAdjustDialog(id);
        break;
    case EFFECT_INVERT:
    case EFFECT_GRAYSCALE:
    case EFFECT_BLUR:
    case EFFECT_SHARPEN:
        // These four need no settings and run at once with default parameters. Unlike the flips
        // and turns below, they make a preview call first.
        EffectPreview(EFFECT_PREVIEW_KEEP);
        ApplyEffect(id, EffectParams{});
        break;
    case EFFECT_FLIP_HORIZONTAL:
    case EFFECT_FLIP_VERTICAL:
    case EFFECT_ROTATE_90:
    case EFFECT_ROTATE_270:
        ApplyEffect(id, EffectParams{});
        break;
    case EFFECT_FADE_EDGES_PAGE:
    case EFFECT_TORN_EDGES:
    case EFFECT_SAWTOOTH_EDGES:
    case EFFECT_ZIGZAG_EDGES:
    case EFFECT_WAVE_EDGES:
    case EFFECT_SOFT_EDGES:
        // Read at each click, so the dialog starts from the colour the panel has now;
        // RunEdgeDialog passes it on.
        m_panelColor = target->CurrentPanelColor();
        RunEdgeDialog(id);
        break;
    default:
        break;
    }
}

void CPictureEffectsPage::RunAdjustDialog(int id)
{
    const QList<EffectSliderSetup> setups = SliderSetups(id);
    EffectPreview(EFFECT_PREVIEW_BEGIN);
    // The callback lets the dialog apply effects while it is still open. It may capture this,
    // because the dialog is a local object and ends before the function does.
    CAdjustEffectDlg dlg(this,
                         [this](int effect, const EffectParams& params) { ApplyEffect(effect, params); });
    dlg.SetEffect(id);
    // The count is set before the setups, which are then given by index: three for colour balance,
    // one for each other effect that comes here.
    dlg.SetSliderCount(int(setups.size()));
    for (int i = 0; i < setups.size(); ++i)
        dlg.SetSetup(i, setups[i]);
    const bool ok = dlg.DoModal() == IDOK;
    // The preview ends on OK and on cancel alike, so each begin has its end. It ends before the
    // final effect is applied, which keeps that effect out of the preview.
    EffectPreview(EFFECT_PREVIEW_END);
    if (ok) ApplyEffect(id, dlg.Params());
}

void CPictureEffectsPage::RunEdgeDialog(int id)
{
    EffectPreview(EFFECT_PREVIEW_BEGIN);
    CEdgeEffectDlg dlg(this, [this](int effect, const EffectParams& params) { ApplyEffect(effect, params); });
    dlg.SetEffect(id);
    // Each of the six edge effects has exactly one setup, so front has an entry to return. A new
    // edge effect needs its case in SliderSetups first.
    dlg.SetSetup(SliderSetups(id).front());
    // Soft edges are given no colour; the other five start with the panel's.
    if (id != EFFECT_SOFT_EDGES) dlg.SetColor(m_panelColor);
    const bool ok = dlg.DoModal() == IDOK;
    EffectPreview(EFFECT_PREVIEW_END);
    // The parameters are read from the dialog after it has closed, which works because the object
    // lives to the end of the function.
    if (ok) ApplyEffect(id, dlg.Params());
}
