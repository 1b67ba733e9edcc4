#pragma once

#include "dialogs/EffectSliderSetup.h"
#include "imaging/EffectParams.h"

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtWidgets/QDialog>

#include <functional>

class QDialogButtonBox;
class QLabel;
class QSlider;

// What the two effect dialogs share: the effect and its parameter record,
// sliders whose position goes into the record's values (the first slider
// into value 1, the second into value 2, the third into value 3) and whose
// movements, once ended, preview the effect on the card, and the placement
// near the cursor.
//
// A slider movement ends when the mouse button or the arrow, page, Home or
// End key that moved it is released, or with each turn of the mouse wheel;
// a key held down previews once, when it is let go.
class CEffectDialog : public QDialog {
    Q_OBJECT
public:
    // Applies the effect with the record to the picture being previewed;
    // the page gives it and it does nothing without an active canvas.
    using PreviewSender = std::function<void(int effect, const EffectParams& params)>;

    // One slider with its caption and the text of its position.
    struct SliderGroup {
        QSlider* slider;
        QLabel* caption;
        QLabel* value;
    };

    // Below the cursor by this much, and at least this far from the right
    // and bottom of the screen.
    static constexpr int kBelowCursor = 20;
    static constexpr int kFromEdge = 300;

    CEffectDialog(QWidget* parent, PreviewSender send);
    ~CEffectDialog() override;

    void SetEffect(int effect) { m_nEffect = effect; }
    int Effect() const { return m_nEffect; }
    // The record the last preview was sent with, or after OK the one to apply.
    const EffectParams& Params() const { return m_params; }
    const QList<SliderGroup>& Sliders() const { return m_groups; }
    const EffectSliderSetup& SliderSetup(int index) const { return m_setups[index]; }

    // Sets up the controls and places the dialog, then runs it: IDOK or IDCANCEL.
    int DoModal();
    // Sets up the controls and places the dialog; DoModal calls it, tests call it alone.
    virtual void OnInitDialog() = 0;
    // OK: the dialog closes, its record as it is.
    virtual void OnOK() { accept(); }

    // The top-left corner of a frame of the given size opened with the
    // cursor at cursor: 20 pixels below it, no nearer than 300 pixels to the
    // screen's right and bottom, and then moved in so the whole frame is on
    // the screen when it is larger than that.
    static QPoint Placement(QPoint cursor, QSize frame, const QRect& screen);

protected:
    // A slider group that is index-th in the record's values (0: value 1).
    SliderGroup MakeSliderGroup();
    void SetSliderSetup(int index, const EffectSliderSetup& setup);
    // The group's slider set up from its set-up, its value text following.
    void SetUpSlider(int index);
    // The OK and Cancel buttons.
    QDialogButtonBox* MakeButtons();
    // The dialog fits its contents and goes near the cursor.
    void PlaceNearCursor();
    // Sends the record, as it stands, as a preview.
    void Preview();
    // A slider's movement ended; the adjust dialog previews the record.
    virtual void OnEndScroll() { Preview(); }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

    int m_nEffect = 0;
    EffectParams m_params;

private:
    void OnSliderPosition(int index, int position);

    PreviewSender m_send;
    QList<SliderGroup> m_groups;
    QList<EffectSliderSetup> m_setups;
    bool m_bPlaced = false;
};
