#pragma once

#include "dialogs/EffectSliderSetup.h"
#include "platform/core/ColorTypes.h"
#include "properties/PropertyPage.h"

#include <QtCore/QList>

#include <array>

class CStyledLabel;
class QLabel;
class QRadioButton;

// The page in front while a picture is selected: twenty picture effects as
// links in four groups (colour, filters, flip and turn, edges), one group
// shown at a time and chosen by four radio buttons. A click on a link
// applies its effect at once or opens its dialog, whose previews the
// picture shows while it is open:
// - a dialog effect: preview begin, the dialog's previews, then on OK
//   preview end and the effect with the dialog's values, on Cancel preview
//   end alone (the picture as it was, no undo level);
// - invert, greyscale, blur and sharpen: preview keep, then the effect;
// - flips and turns: the effect alone.
// Only the links' clicks act, and only while the page is in its sheet, a
// canvas is active and the picture the page was loaded from heads the
// selection. The edge dialogs but soft edges open with the colour of the
// card's current panel as it is at the click.
class CPictureEffectsPage : public CPropertyPage {
    Q_OBJECT
public:
    enum Group { GROUP_COLOUR, GROUP_FILTERS, GROUP_TURN, GROUP_EDGES, GROUP_COUNT };
    // Where the links stand in the page: link i of a group at
    // (kLinkLeft, kLinkTop + i * kLinkPitch), kLinkWidth by kLinkHeight pixels.
    static constexpr int kLinkLeft = 20;
    static constexpr int kLinkTop = 135;
    static constexpr int kLinkPitch = 22;
    static constexpr int kLinkWidth = 150;
    static constexpr int kLinkHeight = 18;

    explicit CPictureEffectsPage(PageValues& values);
    ~CPictureEffectsPage() override;

    // The effects of a group, in link order.
    static QList<int> GroupEffects(Group group);
    // The sliders of an effect's dialog; none for an effect without one.
    static QList<EffectSliderSetup> SliderSetups(int effect);

    // The link of an effect (its id is the link's), or null.
    CStyledLabel* Link(int effect) const;
    QRadioButton* GroupButton(Group group) const { return m_groupButtons[group]; }
    QLabel* GroupTitle() const { return m_pTitle; }
    // The panel colour the last edge dialog was given.
    COLORREF PanelColor() const { return m_panelColor; }

    void OnColorGroup() { ShowGroup(GROUP_COLOUR); }
    void OnFilterGroup() { ShowGroup(GROUP_FILTERS); }
    void OnTurnGroup() { ShowGroup(GROUP_TURN); }
    void OnEdgeGroup() { ShowGroup(GROUP_EDGES); }
    // A click on the link with the id: its effect, or its dialog.
    using CPropertyPage::OnNotify;
    void OnNotify(int id);

protected:
    void OnInitDialog() override;
    void DoDataExchange(CDataExchange&) override {}

private:
    void CreateLinks();
    CStyledLabel* CreateLink(const QString& text, const QRect& rect, int id);
    void HideAllLinks();
    void ShowGroup(Group group);
    void RunAdjustDialog(int id);
    void RunEdgeDialog(int id);

    std::array<QRadioButton*, GROUP_COUNT> m_groupButtons; // children of the page
    QLabel* m_pTitle;
    std::array<QList<CStyledLabel*>, GROUP_COUNT> m_links;
    COLORREF m_panelColor = RGB(255, 255, 255);
};
