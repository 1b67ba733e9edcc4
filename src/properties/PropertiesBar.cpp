#include "properties/PropertiesBar.h"

#include "document/CardDoc.h"
#include "document/CardEdit.h"
#include "elements/CardElement.h"

#include <QtCore/QEvent>
#include <QtWidgets/QLayout>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include <algorithm>

CPropertiesBar::CPropertiesBar(std::int16_t kind) : m_nKind(kind) {}

CPropertiesBar::~CPropertiesBar()
{
    SetDocument(nullptr);
}

bool CPropertiesBar::Create(const QString& title, QMainWindow& frame, int id)
{
    if (!CDockingPaneBar::Create(title, frame, id)) return false;
    // The pages scroll when the bar is shorter than they are.
    auto* scroller = new QScrollArea(this);
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    m_pSheet = m_pPropSheet = new CObjectPropSheet(scroller, m_nKind);
    scroller->setWidget(m_pSheet);
    setWidget(scroller);
    m_pSheet->installEventFilter(this);
    return true;
}

bool CPropertiesBar::eventFilter(QObject* watched, QEvent* event)
{
    // A page set shown or a page made changes what the pages need.
    if (watched == m_pSheet && event->type() == QEvent::LayoutRequest) FitPages();
    return CDockingPaneBar::eventFilter(watched, event);
}

void CPropertiesBar::FitPages()
{
    // The bar widens to the widest pages shown so far, with room for the
    // vertical scroll bar, so the pages do not scroll sideways; it does not
    // narrow again, so the card window beside it keeps its width as the
    // selection changes. The user may still make it narrower.
    auto* scroller = qobject_cast<QScrollArea*>(widget());
    // Until it is shown the bar has no width of its own to compare with.
    if (scroller == nullptr || m_pSheet == nullptr || !scroller->isVisible()) return;
    const int needed = m_pSheet->minimumSizeHint().width() + scroller->verticalScrollBar()->sizeHint().width() +
                       2 * scroller->frameWidth();
    if (needed <= m_nFittedWidth) return;
    m_nFittedWidth = needed;
    const int wider = needed - scroller->width();
    if (wider <= 0) return;
    if (isFloating()) {
        resize(width() + wider, height());
    } else if (auto* frame = qobject_cast<QMainWindow*>(parentWidget())) {
        frame->resizeDocks({this}, {width() + wider}, Qt::Horizontal);
        // Laid out now, so the pages are never shown for a moment in the old width.
        if (frame->layout() != nullptr) frame->layout()->activate();
    }
}

void CPropertiesBar::focusInEvent(QFocusEvent* event)
{
    CDockingPaneBar::focusInEvent(event);
    if (m_pSheet != nullptr) m_pSheet->setFocus();
}

CCardDoc* CPropertiesBar::Document() const
{
    return m_pDoc;
}

void CPropertiesBar::SetDocument(CCardDoc* doc)
{
    for (const QMetaObject::Connection& connection : m_connections)
        disconnect(connection);
    m_connections.clear();
    m_pDoc = doc;
    if (doc != nullptr) {
        m_connections << connect(doc, &CCardDoc::SelectionChanged, this, [this] {
            ShowSelection();
        }) << connect(doc, &CDocument::ViewsUpdated, this, [this](QObject*, long hint, const void* pHint) {
            OnViewsUpdated(hint, pHint);
        }) << connect(doc, &QObject::destroyed, this, [this] { SetDocument(nullptr); });
    }
    ShowSelection();
}

void CPropertiesBar::ShowSelection()
{
    if (m_pSheet == nullptr) return;
    CCardDoc* doc = m_pDoc;
    m_pSheet->ShowElement(doc != nullptr && doc->HasOneSelected() ? doc->SelectionHead() : nullptr);
    FitPages();
}

void CPropertiesBar::ShowProperties(const CCardDoc* doc, CCardElement* e, bool showBar)
{
    if (m_pSheet == nullptr || doc == nullptr || doc != m_pDoc) return;
    // Only the one selected element ever has its pages shown, so the element
    // the pages show is always on the card.
    CCardElement* selected = m_pDoc->HasOneSelected() ? m_pDoc->SelectionHead() : nullptr;
    if (selected != nullptr && selected == m_pSheet->LoadedElement()) {
        // Loaded again, its page kept in front.
        m_pSheet->ReloadElement();
    } else {
        m_pSheet->ShowElement(selected);
    }
    FitPages();
    if (showBar && e != nullptr) show();
}

void CPropertiesBar::OnViewsUpdated(long hint, const void* pHint)
{
    if (m_pSheet == nullptr || hint != CCardEdit::HINT || pHint == nullptr || m_pSheet->IsApplying()) return;
    const CCardElement* loaded = m_pSheet->LoadedElement();
    if (loaded == nullptr) return;
    const auto& changed = static_cast<const CCardEdit::Change*>(pHint)->elements;
    if (std::find(changed.begin(), changed.end(), loaded) != changed.end()) m_pSheet->ReloadElement();
}
