/*
 * Carries a page's control changes to the active canvas and blocks the notifications that its own
 * work would set off. A change goes through ApplyPropertyPage, which either waits for the
 * outermost ApplyBatch or calls SendApply at once; that stores the controls in the values and
 * hands the sheet to the target. Effects, previews and the shadow for all elements go to the same
 * target directly.
 */
#include "properties/PropertyPage.h"

#include "dialogs/ShadowDlg.h"
#include "platform/core/Prompt.h"
#include "properties/NumericFields.h"
#include "properties/ObjectPropSheet.h"
#include "properties/PageExchange.h"
#include "properties/PageValues.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>

CPropertyPage::CPropertyPage(const QString& caption, PageValues& values)
    : m_strCaption(caption), m_values(values), m_pNumericFields(std::make_unique<CNumericFields>(*this))
{
}

CPropertyPage::~CPropertyPage() = default;

bool CPropertyPage::NotificationsBlocked() const
{
    return IsExchanging() || m_nLockout > 0 || (m_pSheet != nullptr && m_pSheet->IsChangingPages());
}

void CPropertyPage::Activate()
{
    if (m_bSetUp) {
        UpdateData(false);
        return;
    }
    // Set before OnInitDialog runs, so an Activate reached from inside the set-up would only
    // refresh.
    m_bSetUp = true;
    ++m_nLockout;
    OnInitDialog();
    --m_nLockout;
}

void CPropertyPage::OnInitDialog()
{
    UpdateData(false);
}

int CPropertyPage::ShowMessage(const QString& text, unsigned type)
{
    // A counter, not a flag: a message shown during set-up takes it from 1 to 2 and back to 1, so
    // the page stays blocked until the set-up ends.
    ++m_nLockout;
    const int answer = AfxMessageBox(text, type);
    --m_nLockout;
    return answer;
}

bool CPropertyPage::ApplyPropertyPage(int mode, const QObject* typedIn)
{
    if (m_nBatch > 0) {
        // The edit is kept only if every waiting apply names it: A then A stays A, while A then B
        // becomes null and stays null until the batch ends.
        m_pPendingTyping = m_bApplyPending && m_pPendingTyping != typedIn ? nullptr : typedIn;
        m_bApplyPending = true;
        // A plain apply does not replace a special mode, so 111 followed by 0 is still sent as
        // 111.
        if (mode != APPLY_NORMAL) m_nPendingMode = mode;
        return false;
    }
    return SendApply(mode, typedIn);
}

bool CPropertyPage::SendApply(int mode, const QObject* typedIn)
{
    if (m_pSheet == nullptr) return false;
    // Compared before m_pLastTyping is overwritten; the null test keeps two applies without an
    // edit from counting as continued typing.
    const bool typingOn = typedIn != nullptr && typedIn == m_pLastTyping;
    m_pLastTyping = typedIn;
    UpdateData(true);
    CPropertyMessages* target = m_pSheet->ActiveTarget();
    if (target == nullptr) return false;
    // Must live through the call: the properties bar skips its reload while the sheet is applying.
    const CObjectPropSheet::Applying applying(*m_pSheet);
    return target->OnApplyProperties(*m_pSheet, mode, typingOn);
}

void CPropertyPage::ApplyShadowToAll(const ShadowParams& shadow, bool joinLastUndo)
{
    if (m_pSheet == nullptr) return;
    if (CPropertyMessages* target = m_pSheet->ActiveTarget())
        target->OnApplyShadowToAll(shadow, joinLastUndo);
}

void CPropertyPage::ApplyShadowDialog(const ShadowParams& shadow, bool applyToAll)
{
    m_values.shadow = shadow;
    const bool applied = ApplyPropertyPage();
    if (applyToAll) ApplyShadowToAll(m_values.shadow, applied);
}

void CPropertyPage::OnShadowSettings()
{
    CShadowDlg dlg;
    dlg.m_params = m_values.shadow;
    ++m_nLockout;
    const int result = dlg.DoModal();
    --m_nLockout;
    if (result == IDOK) ApplyShadowDialog(dlg.m_params, dlg.m_bApplyToAll == 1);
}

void CPropertyPage::ApplyEffect(int effect, const EffectParams& params)
{
    if (m_pSheet == nullptr) return;
    // Stores the controls without applying them; the target receives only the effect and its
    // parameters.
    UpdateData(true);
    if (CPropertyMessages* target = m_pSheet->ActiveTarget())
        target->OnApplyEffect(m_pSheet->LoadedElement(), effect, params);
}

void CPropertyPage::EffectPreview(int code)
{
    if (m_pSheet == nullptr) return;
    if (CPropertyMessages* target = m_pSheet->ActiveTarget())
        target->OnEffectPreview(m_pSheet->LoadedElement(), code);
}

CPropertyPage::ApplyBatch::ApplyBatch(CPropertyPage& page) : m_page(page)
{
    ++m_page.m_nBatch;
}

CPropertyPage::ApplyBatch::~ApplyBatch()
{
    if (--m_page.m_nBatch > 0 || !m_page.m_bApplyPending) return;
    // Copied and cleared before sending, so an apply made during SendApply finds nothing left over
    // from this batch.
    const int mode = m_page.m_nPendingMode;
    const QObject* typedIn = m_page.m_pPendingTyping;
    m_page.m_bApplyPending = false;
    m_page.m_nPendingMode = APPLY_NORMAL;
    m_page.m_pPendingTyping = nullptr;
    m_page.SendApply(mode, typedIn);
}

void CPropertyPage::BindTransparencySlider(QSlider* slider, QLabel* label, std::function<void()> changed)
{
    SetUpTransparencySlider(slider);
    // The position a drag began at: a press and release without a move changes nothing.
    auto pressedAt = std::make_shared<int>(0);
    // Connected without the notification check, so the label follows the drag even while the page
    // is blocked.
    connect(slider, &QSlider::sliderMoved, label,
            [label](int position) { label->setText(TransparencyText(position)); });
    connect(slider, &QSlider::sliderPressed, this, [slider, pressedAt] { *pressedAt = slider->value(); });
    OnNotify(slider, &QSlider::valueChanged, [slider, label, changed] {
        label->setText(TransparencyText(slider->value()));
        // During a drag only the label changes here, and the release handler calls changed once; a
        // keyboard step has no slider held down and applies at once.
        if (!slider->isSliderDown()) changed();
    });
    OnNotify(slider, &QSlider::sliderReleased, [slider, pressedAt, changed] {
        if (slider->value() != *pressedAt) changed();
    });
}
