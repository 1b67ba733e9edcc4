#pragma once

#include "properties/PageValues.h"
#include "properties/PropertyMessages.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class CCardElement;
class CPropertyPage;
class QTabWidget;

// The sheet in the properties bar: the pages that fit the kind of the one
// selected element, filled from it, and no OK or Apply button: a page that
// changes asks the active canvas (CPropertyMessages) to apply, and the canvas
// calls back into the apply functions here, which write the pages' values
// into the element.
//
// The sheet makes each of its seven pages when it is first needed and keeps
// it for its whole life; a change of element kind only changes which of them
// are shown. It remembers the element it loaded, so a page never writes into
// an element it was not loaded from.
class CObjectPropSheet : public QWidget {
    Q_OBJECT
public:
    // The seven pages (destroyed backwards).
    enum PageSlot : int {
        PAGE_NO_SELECTION,
        PAGE_LINE,
        PAGE_APPEARANCE,
        PAGE_EFFECTS,
        PAGE_POSITION,
        PAGE_TEXT,
        PAGE_FONT,
        PAGE_COUNT
    };
    // Finds the canvas the pages' changes go to; null when there is none.
    using TargetFinder = std::function<CPropertyMessages*()>;

    CObjectPropSheet(QWidget* parent, std::int16_t kind);
    ~CObjectPropSheet() override;

    void SetMessageTarget(TargetFinder finder) { m_findTarget = std::move(finder); }
    CPropertyMessages* ActiveTarget() const { return m_findTarget ? m_findTarget() : nullptr; }

    // ---- page sets
    // The pages of a kind, in tab order; the first is shown.
    static QList<PageSlot> PageSet(int kind);
    // Shows the page set of kind (its pages made as it first shows them),
    // the first page in front, also when the kind is the one shown.
    // activeIndex is not used. The pages no longer show an element; the
    // first one is set up by the load that follows (at once when nothing is
    // selected).
    void SetElementKind(std::int16_t kind, int activeIndex = 0);
    std::int16_t ElementKind() const { return m_nKind; }
    // The page of slot, made now when no page set has shown it yet.
    CPropertyPage* Page(PageSlot slot);
    bool HasPage(PageSlot slot) const { return m_pages[slot] != nullptr; }
    QList<CPropertyPage*> ShownPages() const;
    CPropertyPage* ActivePage() const;
    void SetActivePage(int index);
    // While the page set changes, the pages ignore their controls.
    bool IsChangingPages() const { return m_bChangingPages; }
    QTabWidget* Tabs() const { return m_pTabs; }

    // ---- loading
    // The page set of e's kind loaded from e, or the no-selection page for null.
    void ShowElement(CCardElement* e);
    // Copy an element into the values (every kind but line and text; lines;
    // text) and refresh the page in front.
    void LoadElement(const CCardElement* e);
    void LoadLineElement(const CCardElement* e);
    void LoadTextElement(const CCardElement* e);
    // The element the pages were loaded from, or null.
    const CCardElement* LoadedElement() const { return m_pLoaded; }
    PageValues& Values() { return m_values; }
    // The loaded element was changed by something else than the pages: its
    // values again, the page in front refreshed, the page set kept.
    void ReloadElement();

    // While a page's apply runs (the pages changing their own element).
    bool IsApplying() const { return m_nApplying > 0; }
    class Applying {
    public:
        explicit Applying(CObjectPropSheet& sheet) : m_sheet(sheet) { ++m_sheet.m_nApplying; }
        ~Applying() { --m_sheet.m_nApplying; }
        Applying(const Applying&) = delete;
        Applying& operator=(const Applying&) = delete;

    private:
        CObjectPropSheet& m_sheet;
    };

    // ---- applying (called by the canvas inside its change)
    // The pages into e by its kind: text, line, picture with mode (halving
    // after the values when asked), any other kind plainly.
    void ApplyPages(CCardElement* e, int mode);
    void ApplyToElement(CCardElement* e, int mode);
    void ApplyToLineElement(CCardElement* e);
    void ApplyToTextElement(CCardElement* e);
    // Halves a picture's pixels; other kinds are left alone.
    static void HalvePicture(CCardElement* e);
    // The shadow's colour, alpha and offsets into e; its on/off flag stays.
    static void ApplyShadowColours(CCardElement* e, const ShadowParams& shadow);

private:
    void OnTabChanged(int index);
    void SetModified(PageSlot slot, bool modified);
    // The values are in: the page in front is set up or refreshed.
    void Loaded(const CCardElement* e);
    // The loader of e's kind.
    void Load(const CCardElement* e);

    QTabWidget* m_pTabs; // a child of the sheet
    PageValues m_values;
    std::array<std::unique_ptr<CPropertyPage>, PAGE_COUNT> m_pages;
    TargetFinder m_findTarget;
    const CCardElement* m_pLoaded = nullptr;
    std::int16_t m_nKind = KIND_UNKNOWN;
    int m_nActive = -1;
    int m_nApplying = 0;
    bool m_bChangingPages = false;
};
