/*
 * Shows the tabbed property pages that fit an element's kind and fills them from that element.
 * ShowElement rebuilds the tabs through SetElementKind, then Load picks the loader for the kind;
 * the loader fills the shared values and ends in Loaded, which records the element and activates
 * the page in front. Pages are made on first use and owned here, the tab widget only displays
 * them. While tabs are rebuilt or set back, m_bChangingPages makes OnTabChanged ignore the signals
 * this causes.
 */
#include "properties/ObjectPropSheet.h"

#include "elements/CardElement.h"
#include "elements/ElementKindTable.h"
#include "properties/AppearancePage.h"
#include "properties/FontPage.h"
#include "properties/LinePage.h"
#include "properties/NoSelectionPage.h"
#include "properties/PictureEffectsPage.h"
#include "properties/PositionPage.h"
#include "properties/PropertyPage.h"
#include "properties/TextPage.h"

#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

CObjectPropSheet::CObjectPropSheet(QWidget* parent, std::int16_t kind) : QWidget(parent)
{
    m_pTabs = new QTabWidget(this);
    m_pTabs->setDocumentMode(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pTabs);
    connect(m_pTabs, &QTabWidget::currentChanged, this, [this](int index) { OnTabChanged(index); });
    SetElementKind(kind);
}

// The pages go before the tab widget that shows them, last made first.
CObjectPropSheet::~CObjectPropSheet()
{
    // Removing a page can change the current tab and so signal; the flag keeps OnTabChanged away
    // from pages that are being destroyed.
    m_bChangingPages = true;
    // A deleted widget leaves its Qt parent, so the tab widget, deleted later as a child of the
    // sheet, finds no page to delete a second time.
    for (auto page = m_pages.rbegin(); page != m_pages.rend(); ++page)
        page->reset();
}

namespace {

// One plain function for each page type, all with the same signature, so that the table below can
// hold them as pointers and Page can pick one by slot.
template <class Page> std::unique_ptr<CPropertyPage> Make(PageValues& values)
{
    return std::make_unique<Page>(values);
}

// The maker of each page, in slot order.
constexpr std::unique_ptr<CPropertyPage> (*kMakers[CObjectPropSheet::PAGE_COUNT])(PageValues&) = {
    Make<CNoSelectionPage>, Make<CLinePage>, Make<CAppearancePage>, Make<CPictureEffectsPage>,
    Make<CPositionPage>,    Make<CTextPage>, Make<CFontPage>,
};

} // namespace

CPropertyPage* CObjectPropSheet::Page(PageSlot slot)
{
    if (slot < 0 || slot >= PAGE_COUNT) return nullptr;
    std::unique_ptr<CPropertyPage>& page = m_pages[slot];
    if (!page) page = kMakers[slot](m_values);
    return page.get();
}

QList<CObjectPropSheet::PageSlot> CObjectPropSheet::PageSet(int kind)
{
    // A kind the table does not know, such as the one used for no selection, ends here, before its
    // traits are asked for.
    if (CElementKindTable::Find(kind) == nullptr) return {PAGE_NO_SELECTION};
    if (CElementKindTable::Has(kind, TRAIT_TEXT)) return {PAGE_TEXT, PAGE_FONT};
    // The straight line has a page of its own (its edges and direction); a
    // picture (not a background) has its effects in front.
    if (kind == KIND_LINE) return {PAGE_LINE};
    if (kind == KIND_PICTURE) return {PAGE_EFFECTS, PAGE_APPEARANCE, PAGE_POSITION};
    return {PAGE_APPEARANCE, PAGE_POSITION};
}

void CObjectPropSheet::SetElementKind(std::int16_t kind, int)
{
    m_bChangingPages = true;
    // Forgotten before the tabs change, so ReloadElement does nothing until a loader has run for
    // the new page set.
    m_pLoaded = nullptr;
    m_nKind = kind;
    // removeTab does not delete the page; it stays in m_pages and is shown again when a later kind
    // needs it.
    while (m_pTabs->count() > 0)
        m_pTabs->removeTab(m_pTabs->count() - 1);
    // Every page made so far loses its sheet, and only those of the new set get it back, so a page
    // that is not shown has none.
    for (const auto& page : m_pages) {
        if (page) page->SetSheet(nullptr);
    }
    for (PageSlot slot : PageSet(kind)) {
        CPropertyPage* page = Page(slot);
        page->SetSheet(this);
        page->RequireSetUp();
        m_pTabs->addTab(page, page->Caption());
    }
    m_pTabs->setCurrentIndex(0);
    // Set by hand, because OnTabChanged returned early for the index changes made above.
    m_nActive = 0;
    m_bChangingPages = false;
    if (kind == KIND_UNKNOWN) ActivePage()->Activate();
}

QList<CPropertyPage*> CObjectPropSheet::ShownPages() const
{
    QList<CPropertyPage*> pages;
    for (int i = 0; i < m_pTabs->count(); ++i)
        pages.append(static_cast<CPropertyPage*>(m_pTabs->widget(i)));
    return pages;
}

CPropertyPage* CObjectPropSheet::ActivePage() const
{
    return static_cast<CPropertyPage*>(m_pTabs->currentWidget());
}

void CObjectPropSheet::SetActivePage(int index)
{
    m_pTabs->setCurrentIndex(index);
}

void CObjectPropSheet::OnTabChanged(int index)
{
    if (m_bChangingPages || index == m_nActive) return;
    auto* left = static_cast<CPropertyPage*>(m_pTabs->widget(m_nActive));
    if (left != nullptr && !left->Deactivate()) {
        // A value that does not convert keeps its page in front.
        m_bChangingPages = true;
        // This signals again at once. The flag makes that nested call return, and m_nActive still
        // names the page that refused to be left.
        m_pTabs->setCurrentIndex(m_nActive);
        m_bChangingPages = false;
        return;
    }
    m_nActive = index;
    if (CPropertyPage* page = ActivePage()) page->Activate();
}

void CObjectPropSheet::ShowElement(CCardElement* e)
{
    SetElementKind(e != nullptr ? e->m_nKind : std::int16_t(KIND_UNKNOWN));
    if (e != nullptr) Load(e);
}

void CObjectPropSheet::ReloadElement()
{
    if (m_pLoaded != nullptr) Load(m_pLoaded);
}

void CObjectPropSheet::Load(const CCardElement* e)
{
    switch (e->m_nKind) {
    case KIND_TEXT:
        LoadTextElement(e);
        break;
    case KIND_LINE:
        LoadLineElement(e);
        break;
    default:
        LoadElement(e);
        break;
    }
}

void CObjectPropSheet::SetModified(PageSlot slot, bool modified)
{
    // A page not made yet has no modified mark to change, and setting a mark is no reason to make
    // it.
    if (m_pages[slot]) m_pages[slot]->SetModified(modified);
}

void CObjectPropSheet::Loaded(const CCardElement* e)
{
    // Recorded before the pages are told, so a page that asks for the loaded element during its
    // refresh gets this one.
    m_pLoaded = e;
    // Each shown page hears of the new element, but only the one in front is activated; the others
    // are activated when their tab is chosen.
    for (CPropertyPage* page : ShownPages())
        page->OnElementLoaded();
    if (CPropertyPage* page = ActivePage()) page->Activate();
}
