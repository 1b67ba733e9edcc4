#pragma once

#include "platform/ui/DataExchange.h"
#include "properties/PropertyMessages.h"

#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <functional>
#include <memory>

class CNumericFields;
class CObjectPropSheet;
class QLabel;
class QSlider;
struct EffectParams;
struct PageValues;
struct ShadowParams;

// The base of the property sheet's pages. A page describes its controls, how
// they exchange with the sheet's values and which change applies; the base
// holds the rest: the set-up when the page is first shown after joining a
// page set, the exchange, the lockout of control notifications, the numeric
// edit fields and the live apply through the active canvas.
//
// Control notifications are ignored while the page exchanges, is being set
// up, shows a message, or while its sheet changes its page set; so loading
// an element never applies it back and nothing recurses.
class CPropertyPage : public QWidget, public CDataExchangeHost {
    Q_OBJECT
public:
    CPropertyPage(const QString& caption, PageValues& values);
    ~CPropertyPage() override;

    const QString& Caption() const { return m_strCaption; }
    PageValues& Values() const { return m_values; }
    // The sheet that shows the page in its page set, or null: a page outside
    // a sheet applies nothing.
    CObjectPropSheet* Sheet() const { return m_pSheet; }
    void SetSheet(CObjectPropSheet* sheet) { m_pSheet = sheet; }
    bool IsModified() const { return m_bModified; }
    void SetModified(bool modified) { m_bModified = modified; }

    // The page joined a page set: it is set up again when next shown.
    void RequireSetUp() { m_bSetUp = false; }
    bool IsSetUp() const { return m_bSetUp; }
    // The page is shown: set up when it has not been since it joined its
    // page set, else its controls refreshed from the values.
    void Activate();
    // The sheet has loaded an element into the values: a page that keeps
    // state of its own besides them takes it here, before it is shown.
    virtual void OnElementLoaded() {}
    // The page is left: its controls into the values; false keeps it shown.
    bool Deactivate() { return UpdateData(true); }

    bool NotificationsBlocked() const;

    // ---- the live apply, each only while the page is in its sheet
    // The controls into the values (a field that does not convert is
    // reported and the apply still follows), then the view writes the pages
    // into the element. True when the element took them. typedIn names the
    // edit whose typing applies: the applies of one edit typed in without
    // anything else between them are one undo level.
    bool ApplyPropertyPage(int mode = APPLY_NORMAL, const QObject* typedIn = nullptr);
    // The shadow's colour, alpha and offsets into every element.
    void ApplyShadowToAll(const ShadowParams& shadow, bool joinLastUndo = false);
    // The shadow dialog closed with OK: its values become the page's shadow
    // and are applied; with applyToAll every element then takes them, both
    // in one undo level.
    void ApplyShadowDialog(const ShadowParams& shadow, bool applyToAll);
    // The shadow button: the shadow dialog on the page's shadow, applied
    // as above when it closes with OK.
    void OnShadowSettings();
    void ApplyEffect(int effect, const EffectParams& params);
    void EffectPreview(int code);

    // While one lives, the page's applies wait and become one apply when the
    // outermost ends (a handler whose writes run nested handlers changes the
    // element once, as one undo level).
    class ApplyBatch {
    public:
        explicit ApplyBatch(CPropertyPage& page);
        ~ApplyBatch();
        ApplyBatch(const ApplyBatch&) = delete;
        ApplyBatch& operator=(const ApplyBatch&) = delete;

    private:
        CPropertyPage& m_page;
    };

    // The line page's rule that a line's four edges may not all be equal;
    // other pages have no such rule.
    virtual bool ValidateEndpoints() { return true; }
    // A message box with the page's notifications blocked while it shows.
    int ShowMessage(const QString& text, unsigned type);

    CNumericFields& NumericFields() { return *m_pNumericFields; }

protected:
    // The set-up; the default exchanges the values into the controls.
    virtual void OnInitDialog();
    QWidget& ExchangeWidget() override { return *this; }

    // Runs handler on the control's signal unless notifications are blocked.
    template <class Sender, class Signal>
    void OnNotify(Sender* sender, Signal signal, std::function<void()> handler)
    {
        connect(sender, signal, this, [this, handler = std::move(handler)] {
            if (!NotificationsBlocked()) handler();
        });
    }
    // A transparency slider (position = 255 - opacity) with its label:
    // changed runs when a drag ends and on every keyboard or page step,
    // never for each pixel of a drag; the label follows the slider.
    void BindTransparencySlider(QSlider* slider, QLabel* label, std::function<void()> changed);

private:
    bool SendApply(int mode, const QObject* typedIn);

    QString m_strCaption;
    PageValues& m_values;
    CObjectPropSheet* m_pSheet = nullptr;
    std::unique_ptr<CNumericFields> m_pNumericFields;
    bool m_bModified = false;
    bool m_bSetUp = false;
    int m_nLockout = 0;
    int m_nBatch = 0;
    bool m_bApplyPending = false;
    int m_nPendingMode = APPLY_NORMAL;
    // The edit the waiting applies were all typed in, or null.
    const QObject* m_pPendingTyping = nullptr;
    // The edit the last apply was typed in, or null.
    const QObject* m_pLastTyping = nullptr;
};
