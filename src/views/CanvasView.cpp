/*
 * Runs the card-editing canvas: it turns mouse and key events into selection, tracking and element
 * creation, and keeps a picture of the scene that repaints can reuse. Edits go to the document
 * through m_edit or CCardEdit, and its notifications come back to Refresh, which compares the
 * elements with those last drawn and marks only the differences dirty. paintEvent then brings the
 * picture up to date, by scrolling, partly or whole, and draws the overlays on top. Mouse points
 * are converted from window pixels to canvas units through Mapping(), which reads the zoom and the
 * scroll bars at that moment.
 */
#include "views/CanvasView.h"

#include "controls/InPlaceEdit.h"
#include "document/CardDoc.h"
#include "document/CardEdit.h"
#include "elements/CardElement.h"
#include "elements/ElementKindTable.h"
#include "elements/FreehandElement.h"
#include "platform/graphics/BandedDrawing.h"
#include "platform/ui/Profile.h"
#include "views/CanvasElementFactory.h"
#include "views/CanvasHitTest.h"
#include "views/RulerView.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QRegion>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <cstdlib>

namespace {

// The scroll area beyond the canvas, in canvas units, and its scale.
constexpr float kScrollExtra = 130.0f;
// Applied only to a canvas that is not wider than it is high; 1.0 leaves that size as it is.
constexpr float kScrollScale = 1.0f;
// Pixels for one step of a scroll bar; wheelEvent multiplies it by 8 for each wheel notch.
constexpr int kScrollLine = 5;

// Qt reports the position in fractions of a pixel; toPoint rounds it to the nearest whole one.
CPoint PixelOf(const QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    return {p.x(), p.y()};
}

bool CtrlHeld(const QInputEvent* event)
{
    return (event->modifiers() & Qt::ControlModifier) != 0;
}

} // namespace

CCanvasView::CCanvasView(CCardDoc& document, QWidget* parent)
    : CView(document, parent), m_doc(document), m_tracker(document), m_edit(document)
{
    // With tracking on, moves arrive with no button held too, so the position text, the ruler
    // marks and the cursor follow the mouse all the time.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Qt does not clear the window before painting, which holds as long as paintEvent covers it
    // entirely with the scene picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_pHScroll = new QScrollBar(Qt::Horizontal, this);
    m_pVScroll = new QScrollBar(Qt::Vertical, this);
    for (QScrollBar* bar : {m_pHScroll, m_pVScroll}) {
        bar->setSingleStep(kScrollLine);
        connect(bar, &QScrollBar::valueChanged, this, [this] { OnScrolled(); });
    }
    // Selection changes made anywhere arrive here, so code that changes the selection through the
    // document need not ask for a repaint itself.
    connect(&m_doc, &CCardDoc::SelectionChanged, this, [this] { Refresh(); });
    connect(&m_doc, &CCardDoc::SelectionReset, this, [this] { ShowElementProperties(nullptr, false); });
}

CCanvasView::~CCanvasView()
{
    // An edit still open goes with the window, reporting nothing.
    delete m_pInPlaceEdit.data();
    // The hook is called directly because ShowElementProperties would also move the focus to this
    // view, which is going away.
    if (m_hooks.showProperties) m_hooks.showProperties(nullptr, false);
}

// Either ruler may be null; ScaleRulers and MarkRulers skip a missing one.
void CCanvasView::SetRulers(CRulerView* horizontal, CRulerView* vertical)
{
    m_pHRuler = horizontal;
    m_pVRuler = vertical;
    for (CRulerView* ruler : {horizontal, vertical}) {
        if (ruler != nullptr) ruler->SetCanvas(this);
    }
    ScaleRulers(true, true);
}

void CCanvasView::OnInitialUpdate()
{
    // This layout opens at 50% instead of the default 75%. The zoom is set directly because the
    // scroll sizes and rulers are worked out just below, and the first paint reports it to the
    // status bar.
    if (m_doc.m_nLayout == LAYOUT_HALF_FOLD_SIDE) {
        m_fZoom = 0.5f;
        m_fSavedZoom = 0.75f;
    }
    UpdateScrollSizes();
    ScaleRulers(true, true);
    CView::OnInitialUpdate();
}

void CCanvasView::OnUpdate(CView*, long hint, const void* pHint)
{
    // Only this hint carries a CCardEdit::Change, so pHint may be read as one only after this
    // test, and a sender using the hint has to pass one. Any other hint says nothing about what
    // changed, so the whole scene is drawn again.
    if (hint != CCardEdit::HINT) {
        InvalidateScene();
        UpdateScene();
        return;
    }
    // An edit: the scene is drawn again where elements changed; a new card
    // size or layout changes the whole scene.
    if ((static_cast<const CCardEdit::Change*>(pHint)->what & CCardEdit::Card) != 0) UpdateScrollSizes();
    // After a card change UpdateScrollSizes has already invalidated the scene, so the comparison
    // inside Refresh returns at once and the next paint draws everything.
    Refresh();
}

// ---- coordinates

CCanvasMapping CCanvasView::Mapping() const
{
    // The mapping is a snapshot of card size, zoom and scroll position. Ask for a new one after
    // any of them changes instead of keeping it.
    return CCanvasMapping({m_doc.m_nCardWidth, m_doc.m_nCardHeight}, m_fZoom, ScrollPosition());
}

CPoint CCanvasView::ScrollPosition() const
{
    return {m_pHScroll->value(), m_pVScroll->value()};
}

// The scroll bars limit the values to their range, so the position reached can be short of the one
// asked for. Each bar that really moves runs OnScrolled.
void CCanvasView::ScrollTo(CPoint pixels)
{
    m_pHScroll->setValue(pixels.x);
    m_pVScroll->setValue(pixels.y);
}

int CCanvasView::CanvasToPixel(Qt::Orientation axis, int canvasUnits) const
{
    const CCanvasMapping mapping = Mapping();
    return axis == Qt::Horizontal ? mapping.ToPixelX(canvasUnits) : mapping.ToPixelY(canvasUnits);
}

int CCanvasView::PixelToCanvas(Qt::Orientation axis, int pixel) const
{
    const CCanvasMapping mapping = Mapping();
    return axis == Qt::Horizontal ? mapping.ToCanvasX(pixel) : mapping.ToCanvasY(pixel);
}

// Asks only for the pixels to be shown again; the scene picture is not marked dirty. That is
// enough for the element being created, which PaintOverlays draws over the picture.
void CCanvasView::InvalidateElement(const CCardElement* e)
{
    // The handles reach a few pixels past the rectangle, the drawing past it as far as its extent.
    CRect r;
    e->GetRect(&r);
    CRect pixels = LogicalToDevice(r);
    // The two inflations add up to 11 or 12 pixels on each side. They are in pixels, after the
    // mapping, because the handles do not grow with the zoom.
    pixels.InflateRect(4, 5, 5, 4);
    pixels.InflateRect(7, 7);
    CRect drawn = LogicalToDevice(m_extents.Of(*e));
    drawn.InflateRect(2, 2);
    // Shadows or other drawing may lie outside the rectangle, so the area is the union of both and
    // neither the handles nor the drawing leave remains behind.
    pixels.UnionRect(pixels, drawn);
    UpdateScene(pixels.ToQRect());
}

// ---- scrolling and zoom

void CCanvasView::UpdateScrollSizes()
{
    // The extra area keeps the proportions of the canvas: the shorter side gets 130 units and the
    // longer one 130 times the ratio. For a canvas of 800 x 600 at zoom 0.5, r is 1.333, the width
    // (800 + 173.3) * 0.5 = 486 and the height (600 + 130) * 0.5 = 365, both cut to whole pixels.
    const float cw = float(m_doc.m_nCanvasWidth);
    const float ch = float(m_doc.m_nCanvasHeight);
    const float z = m_fZoom;
    const float r = cw / ch;
    if (r > 1.0f) {
        m_scrollTotal = {int((cw + kScrollExtra * r) * z), int((ch + kScrollExtra) * z)};
    } else {
        m_scrollTotal = {int((cw + kScrollExtra) * z * kScrollScale),
                         int((ch + kScrollExtra / r) * z * kScrollScale)};
    }
    LayoutScrollBars();
    InvalidateScene();
    UpdateScene();
}

// Places the bars along the bottom and right edges, leaving the corner between them free, and sets
// how far they reach. Needs m_scrollTotal to be up to date.
void CCanvasView::LayoutScrollBars()
{
    const int barWidth = m_pVScroll->sizeHint().width();
    const int barHeight = m_pHScroll->sizeHint().height();
    m_pHScroll->setGeometry(0, height() - barHeight, std::max(width() - barWidth, 0), barHeight);
    m_pVScroll->setGeometry(width() - barWidth, 0, barWidth, std::max(height() - barHeight, 0));
    const int visibleWidth = std::max(width() - barWidth, 1);
    const int visibleHeight = std::max(height() - barHeight, 1);
    // The range is what does not fit: a total of 486 with 400 visible gives 0 to 86. When
    // everything fits it is 0 to 0, which brings the value back to 0. A value that a smaller range
    // cuts off emits valueChanged and so runs OnScrolled from here.
    m_pHScroll->setRange(0, std::max(m_scrollTotal.cx - visibleWidth, 0));
    m_pVScroll->setRange(0, std::max(m_scrollTotal.cy - visibleHeight, 0));
    m_pHScroll->setPageStep(visibleWidth);
    m_pVScroll->setPageStep(visibleHeight);
}

void CCanvasView::resizeEvent(QResizeEvent* event)
{
    CView::resizeEvent(event);
    LayoutScrollBars();
    // No repaint is asked for, since Qt paints a resized widget anyway.
    InvalidateScene();
}

// The scene is not invalidated here: paintEvent sees that the position differs from
// m_ptSceneScroll and moves the picture, so several scrolls before one paint cost a single move.
void CCanvasView::OnScrolled()
{
    m_ptScrollOrigin = DeviceToLogical(CPoint{0, 0});
    ScaleRulers(true, true);
    UpdateScene();
}

void CCanvasView::wheelEvent(QWheelEvent* event)
{
    QScrollBar* bar = (event->modifiers() & Qt::ShiftModifier) != 0 ? m_pHScroll : m_pVScroll;
    // One notch is 120 units, so it moves 1 * 5 * 8 = 40 pixels. Turning the wheel away from the
    // user gives a positive delta and lowers the value, which scrolls up, or left with Shift.
    bar->setValue(bar->value() - event->angleDelta().y() / 120 * bar->singleStep() * 8);
    event->accept();
}

// Takes the zoom as given, so callers have to keep it between ZOOM_MIN and ZOOM_MAX. The field is
// set first because the rulers and scroll sizes are worked out from it.
void CCanvasView::SetZoom(float zoom)
{
    m_fZoom = zoom;
    UpdateZoomStatus(m_fZoom);
    ScaleRulers(true, true);
    UpdateScrollSizes();
    // Read last, because the new scroll ranges may have moved the bars.
    m_ptScrollOrigin = DeviceToLogical(CPoint{0, 0});
}

void CCanvasView::OnZoomIn()
{
    float zoom = m_fZoom;
    // The steps are exact in binary, so the product cut to an int meets its case: 0.75 gives 75
    // and leads to 1.0. A zoom that is none of the steps stays as it is, and 300 stays at the
    // maximum.
    switch (int(m_fZoom * 100.0f)) {
    case 25:
        zoom = 0.5f;
        break;
    case 50:
        zoom = 0.75f;
        break;
    case 75:
        zoom = 1.0f;
        break;
    case 100:
        zoom = 1.5f;
        break;
    case 150:
        zoom = 2.0f;
        break;
    case 200:
    case 300:
        zoom = 3.0f;
        break;
    default:
        break;
    }
    SetZoom(std::min(zoom, ZOOM_MAX));
}

void CCanvasView::OnZoomOut()
{
    float zoom = m_fZoom;
    // The same steps downwards, for example 150 to 100; 25 stays where it is.
    switch (int(m_fZoom * 100.0f)) {
    case 300:
        zoom = 2.0f;
        break;
    case 200:
        zoom = 1.5f;
        break;
    case 150:
        zoom = 1.0f;
        break;
    case 100:
        zoom = 0.75f;
        break;
    case 75:
        zoom = 0.5f;
        break;
    case 50:
    case 25:
        zoom = 0.25f;
        break;
    default:
        break;
    }
    SetZoom(std::max(zoom, ZOOM_MIN));
}

void CCanvasView::UpdateZoomStatus(float zoom)
{
    SetStatusText(FIELD_ZOOM, QStringLiteral("Zoom %1%").arg(int(zoom * 100.0f)));
}

void CCanvasView::UpdateSizeStatus()
{
    QString text;
    // With none or several selected the text stays empty, which blanks the field.
    if (m_doc.HasOneSelected()) {
        CRect r;
        m_doc.SelectionHead()->GetRect(&r);
        text = QStringLiteral("%1 x %2").arg(r.Width()).arg(r.Height());
    }
    SetStatusText(FIELD_SIZE, text);
}

void CCanvasView::SetStatusText(StatusField field, const QString& text)
{
    // The lookup adds an empty text for a field not seen before, so setting such a field to an
    // empty text counts as no change and emits nothing.
    auto& current = m_statusTexts[field];
    // paintEvent sets the zoom text on every paint and mouse moves set the others; this test keeps
    // the signal to real changes.
    if (current == text) return;
    current = text;
    emit StatusTextChanged(field, text);
}

QString CCanvasView::StatusText(StatusField field) const
{
    const auto it = m_statusTexts.find(field);
    return it != m_statusTexts.end() ? it->second : QString();
}

void CCanvasView::ScaleRulers(bool horizontal, bool vertical)
{
    if (horizontal && m_pHRuler != nullptr) m_pHRuler->SetScale(true, m_fZoom);
    if (vertical && m_pVRuler != nullptr) m_pVRuler->SetScale(false, m_fZoom);
}

void CCanvasView::MarkRulers(CPoint pixel, bool forget)
{
    if (m_pHRuler != nullptr) m_pHRuler->MarkPosition(pixel.x, pixel.y, true, forget);
    if (m_pVRuler != nullptr) m_pVRuler->MarkPosition(pixel.x, pixel.y, false, forget);
}

// ---- grid settings

void CCanvasView::LoadSettings(const QString& key)
{
    // ShowGrid stands for the whole group: when it is missing, the current options are stored and
    // kept. When it is there, other missing entries fall back to the current options.
    if (!CProfile::HasEntry(key, QStringLiteral("ShowGrid"))) {
        SaveSettings(key);
        return;
    }
    m_options.showGrid = CProfile::GetProfileInt(key, QStringLiteral("ShowGrid"), 0) != 0;
    // The settings hold the colour as a COLORREF, whose red and blue are in the opposite order to
    // the ARGB value in m_options, so it is converted both when read and when written.
    const int colour =
        CProfile::GetProfileInt(key, QStringLiteral("GridColor"), int(ColorRefFromArgb(m_options.gridColor)));
    m_options.gridColor = ArgbFromColorRef(COLORREF(colour));
    m_options.gridSolid =
        CProfile::GetProfileInt(key, QStringLiteral("GridSolid"), m_options.gridSolid ? 1 : 0) != 0;
    m_options.gridSpacing =
        CProfile::GetProfileInt(key, QStringLiteral("GridSpacing"), m_options.gridSpacing);
}

void CCanvasView::SaveSettings(const QString& key) const
{
    CProfile::WriteProfileInt(key, QStringLiteral("ShowGrid"), m_options.showGrid ? 1 : 0);
    CProfile::WriteProfileInt(key, QStringLiteral("GridColor"), int(ColorRefFromArgb(m_options.gridColor)));
    CProfile::WriteProfileInt(key, QStringLiteral("GridSolid"), m_options.gridSolid ? 1 : 0);
    CProfile::WriteProfileInt(key, QStringLiteral("GridSpacing"), m_options.gridSpacing);
}

void CCanvasView::SetGridOptions(const CCanvasScenePainter::Options& options)
{
    // The scene entries record elements only, so a change of grid options would go unnoticed by
    // QueueSceneChanges; the whole scene has to be invalidated.
    m_options = options;
    InvalidateScene();
    UpdateScene();
}

void CCanvasView::OnViewGrid()
{
    m_options.showGrid = !m_options.showGrid;
    InvalidateScene();
    UpdateScene();
}

void CCanvasView::OnViewSettings()
{
    if (m_hooks.viewSettings) m_hooks.viewSettings();
}

// ---- drawing

void CCanvasView::InvalidateScene()
{
    // Only sets the flag; the drawing happens in the next paintEvent, so a caller also needs
    // UpdateScene or Refresh when nothing else asks for a paint.
    m_bSceneValid = false;
}

// Lists, in drawing order, the elements of the current panel and the backgrounds of all panels,
// each with its revision and the pixels it covers. The mapping has no scroll position, so entries
// taken at different scroll positions can be compared.
std::vector<CCanvasView::SceneEntry> CCanvasView::SceneEntries() const
{
    const CCanvasMapping unscrolled({m_doc.m_nCardWidth, m_doc.m_nCardHeight}, m_fZoom);
    // Called before the painter uses the extents, to keep that cache in proportion to the number
    // of elements.
    m_extents.Trim(m_doc.m_elements.size());
    const CCanvasScenePainter painter(m_doc, unscrolled, m_fZoom, m_options, &m_extents);
    std::vector<SceneEntry> entries;
    for (const auto& element : m_doc.m_elements) {
        const CCardElement& e = *element;
        if (e.m_nPanel != m_doc.m_nCurrentPanel && e.m_nKind != KIND_BACKGROUND) continue;
        entries.push_back({&e, e.Revision(), painter.ElementPixels(e)});
    }
    return entries;
}

// Finds what to redraw by comparing the entries last recorded with those of now, and collects the
// pixels in m_sceneDirty for the next paint. The recorded pointers may belong to elements already
// removed, so they are only compared, never followed.
void CCanvasView::QueueSceneChanges()
{
    // An invalid scene is drawn whole, and paintEvent then records new entries, so there is
    // nothing to compare.
    if (!m_bSceneValid) return;
    std::vector<SceneEntry> now = SceneEntries();
    std::map<const CCardElement*, const SceneEntry*> before;
    for (const SceneEntry& entry : m_sceneEntries)
        before[entry.element] = &entry;
    std::map<const CCardElement*, const SceneEntry*> after;
    for (const SceneEntry& entry : now)
        after[entry.element] = &entry;
    // The elements on both sides must keep their drawing order.
    std::vector<const CCardElement*> keptBefore;
    // Only elements present on both sides are compared, so adding or removing one does not count
    // as a new order. From A B C to A C D both lists are A C and only B and D are redrawn; from A
    // B to B A the lists differ and the whole scene is.
    std::vector<const CCardElement*> keptAfter;
    for (const SceneEntry& entry : m_sceneEntries) {
        if (after.count(entry.element) != 0) keptBefore.push_back(entry.element);
    }
    for (const SceneEntry& entry : now) {
        if (before.count(entry.element) != 0) keptAfter.push_back(entry.element);
    }
    if (keptBefore != keptAfter) {
        InvalidateScene();
        return;
    }
    // The dirty area is one rectangle around all changes, added to whatever earlier calls left
    // unpainted.
    auto touch = [this](const CRect& reach) { m_sceneDirty.UnionRect(m_sceneDirty, reach); };
    // The old place of a changed or removed element has to be drawn again to clear it; the second
    // loop adds the new place, so a moved element marks both.
    for (const auto& [element, entry] : before) {
        const auto it = after.find(element);
        if (it == after.end() || !entry->SameDrawing(*it->second)) touch(entry->reach);
    }
    for (const auto& [element, entry] : after) {
        const auto it = before.find(element);
        if (it == before.end() || !entry->SameDrawing(*it->second)) touch(entry->reach);
    }
    // Done last, because the map before points into the old vector and after into now.
    m_sceneEntries = std::move(now);
}

// Every element of the current panel goes into reach, since the painter is given that table, but
// only those that meet shown are asked of the cache. Both rectangles are in pixels at scroll
// position (0, 0).
CElementPictureCache::Pictures CCanvasView::ElementPictures(const CRect& shown,
                                                            CCanvasScenePainter::ElementReach& reach)
{
    const CSize card{m_doc.m_nCardWidth, m_doc.m_nCardHeight};
    const CCanvasMapping mapping(card, m_fZoom);
    const CCanvasScenePainter unscrolled(m_doc, mapping, m_fZoom, m_options, &m_extents);
    std::vector<CElementPictureCache::Wanted> wanted;
    for (const auto& element : m_doc.m_elements) {
        const CCardElement& e = *element;
        if (e.m_nPanel != m_doc.m_nCurrentPanel) continue;
        const CRect pixels = unscrolled.ElementPixels(e);
        reach.emplace(&e, pixels);
        CRect meets;
        if (meets.IntersectRect(pixels, shown)) wanted.push_back({&e, pixels});
    }
    return m_pictures.Prepare(wanted, card, m_fZoom);
}

// A few elements are not worth waking every pool thread for. The toolkit
// samples a turned picture from where each run of its pixels starts, which
// depends on the rows a painter is given: a turned picture drawn directly
// (too large to keep) has the scene drawn in one band.
int CCanvasView::SceneBands(const CCanvasScenePainter::ElementReach& reach,
                            const CElementPictureCache::Pictures& pictures) const
{
    // A number set through SetSceneBands overrides the choice below.
    if (m_nSceneBands > 0) return m_nSceneBands;
    for (const auto& [e, pixels] : reach) {
        if (pictures.count(e) == 0 && e->m_nAngle % 360 != 0 &&
            CElementKindTable::Has(e->m_nKind, TRAIT_PICTURE))
            return 1;
    }
    // One more band for every 8 elements: 7 elements give 1 band and 20 give 3, up to the number
    // of pool threads.
    return int(std::clamp<std::size_t>(reach.size() / 8 + 1, 1, std::size_t(CBandedDrawing::Threads())));
}

void CCanvasView::PaintScene(QPainter& painter, const CRect& exposed)
{
    // Hatch patterns are anchored to the device origin: the piece is drawn on
    // a picture whose origin lies on the pattern grid of the canvas origin,
    // so pieces drawn at different scroll positions match.
    const CPoint scroll = ScrollPosition();
    // The canvas position is aligned and the scroll taken off again, so left is at or before
    // exposed.left. The piece gets a margin of exposed.left - left pixels on that side, which area
    // leaves out.
    const int left = CBandedDrawing::AlignDown(exposed.left + scroll.x) - scroll.x;
    const int top = CBandedDrawing::AlignDown(exposed.top + scroll.y) - scroll.y;
    QImage piece(exposed.right - left, exposed.bottom - top, QImage::Format_RGB32);
    // An image of no size or one that cannot be allocated is null, and then nothing is drawn.
    if (piece.isNull()) return;
    CRect shown = exposed;
    // The exposed part is in window pixels; adding the scroll gives the unscrolled pixels that
    // ElementPictures compares with.
    shown.OffsetRect(scroll.x, scroll.y);
    CCanvasScenePainter::ElementReach reach;
    const CElementPictureCache::Pictures pictures = ElementPictures(shown, reach);
    const CSize card{m_doc.m_nCardWidth, m_doc.m_nCardHeight};
    const QRect area(exposed.left - left, exposed.top - top, exposed.Width(), exposed.Height());
    // The piece's own origin lies at canvas pixel scroll + left, so that is the scroll position
    // its mapping has to have.
    const CCanvasMapping mapping(card, m_fZoom, CPoint{scroll.x + left, scroll.y + top});
    // The bands share what was worked out here and change nothing.
    CBandedDrawing::Draw(
        piece, area,
        [&](QPainter& band, const QRect& rows) {
            CCanvasScenePainter scene(m_doc, mapping, m_fZoom, m_options);
            scene.SetElements(&pictures, &reach);
            // Every band gets the same area and only its own rows, so the bands lay out the scene
            // alike and differ only in what they fill.
            scene.Paint(band, CRect::FromQRect(area), CRect::FromQRect(rows));
        },
        SceneBands(reach, pictures));
    CBandedDrawing::DrawImage(painter, QPoint(exposed.left, exposed.top), piece, area);
}

// Draws what lies over the scene picture, later items covering earlier ones. None of it is stored
// in m_scene, so a drag needs only a repaint.
void CCanvasView::PaintOverlays(QPainter& painter)
{
    const CCanvasMapping mapping = Mapping();
    m_tracker.DrawSelection(painter, mapping);
    if (m_pNewElement) {
        painter.save();
        // The new element is in canvas units and gets the transform; save and restore keep it from
        // reaching the band, which is in window pixels.
        painter.setTransform(mapping.Transform());
        m_pNewElement->DrawToDC(&painter);
        painter.restore();
    }
    m_tracker.DrawTrackerRects(painter, mapping);
    if (m_drag == Drag::Band) {
        CRect band(m_ptBandStart, m_ptBandEnd);
        band.NormalizeRect();
        painter.save();
        // A pen of width 0 is one pixel wide at any scale.
        painter.setPen(QPen(QColor(0, 0, 0), 0, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(band.left, band.top, band.Width(), band.Height());
        painter.restore();
    }
}

void CCanvasView::paintEvent(QPaintEvent*)
{
    // The order of steps matters: fit the picture to the window, scroll it, then draw it whole or
    // only its dirty part, and put the overlays on the window last.
    m_ptScrollOrigin = DeviceToLogical(CPoint{0, 0});
    if (m_scene.size() != size()) {
        // A new image has undefined contents, so it must not be shown before a full drawing.
        m_scene = QImage(size(), QImage::Format_RGB32);
        m_bSceneValid = false;
    }
    // Comes before the full drawing because ScrollScene gives up and invalidates the scene after a
    // scroll of a whole window or more.
    if (m_bSceneValid && ScrollPosition() != m_ptSceneScroll) ScrollScene();
    const CRect window(0, 0, width(), height());
    if (!m_bSceneValid && !m_scene.isNull()) {
        QPainter scenePainter(&m_scene);
        PaintScene(scenePainter, window);
        m_bSceneValid = true;
        m_ptSceneScroll = ScrollPosition();
        // These entries describe what the picture now shows and are what QueueSceneChanges
        // compares with next time.
        m_sceneEntries = SceneEntries();
        // The full drawing has covered any change still waiting.
        m_sceneDirty.SetRectEmpty();
    } else if (!m_sceneDirty.IsRectEmpty()) {
        // Only what changed is drawn again.
        CRect dirty = m_sceneDirty;
        // From unscrolled to window pixels: a left edge of 300 at scroll position 120 lies at 180
        // in the window.
        dirty.OffsetRect(-m_ptSceneScroll.x, -m_ptSceneScroll.y);
        // Cleared even if part of it is out of view: the picture does not hold those pixels, and
        // they are drawn fresh when scrolling uncovers them.
        m_sceneDirty.SetRectEmpty();
        if (dirty.IntersectRect(dirty, window)) {
            QPainter scenePainter(&m_scene);
            PaintScene(scenePainter, dirty);
        }
    }
    {
        QPainter painter(this);
        CBandedDrawing::DrawImage(painter, QPoint(0, 0), m_scene, m_scene.rect());
        PaintOverlays(painter);
    }
    UpdateZoomStatus(m_fZoom);
}

void CCanvasView::UpdateScene(const QRect& pixels)
{
    // The scroll bars over the scene repaint themselves when they change;
    // painting them with every scene change costs more than the scene.
    QRegion region(pixels);
    for (const QScrollBar* bar : {m_pHScroll, m_pVScroll}) {
        if (bar->isVisible()) region -= bar->geometry();
    }
    update(region);
}

void CCanvasView::ScrollScene()
{
    const CPoint scroll = ScrollPosition();
    // Scrolling from 100 to 130 gives dx = -30: the picture moves 30 pixels to the left and a
    // strip 30 wide is uncovered at the right edge.
    const int dx = m_ptSceneScroll.x - scroll.x;
    const int dy = m_ptSceneScroll.y - scroll.y;
    // m_sceneDirty needs no change, as it is kept in unscrolled pixels and paintEvent takes off
    // this new position.
    m_ptSceneScroll = scroll;
    // Nothing of the old picture would stay in view, so paintEvent draws it whole.
    if (std::abs(dx) >= width() || std::abs(dy) >= height()) {
        m_bSceneValid = false;
        return;
    }
    // What stays in view moves with the scroll; only the strips it uncovers are drawn.
    const QImage before = m_scene.copy();
    QPainter painter(&m_scene);
    // The copy is the source because drawing the image onto itself would read pixels already
    // overwritten.
    CBandedDrawing::DrawImage(painter, QPoint(dx, dy), before, before.rect());
    if (dx > 0) PaintScene(painter, CRect(0, 0, dx, height()));
    if (dx < 0) PaintScene(painter, CRect(width() + dx, 0, width(), height()));
    if (dy > 0) PaintScene(painter, CRect(0, 0, width(), dy));
    if (dy < 0) PaintScene(painter, CRect(0, height() + dy, width(), height()));
}

// Draws afresh at the current size, zoom and scroll position instead of copying m_scene, so
// changes not yet painted are included and the state of the kept scene stays as it was.
QImage CCanvasView::RenderToImage()
{
    QImage image(size(), QImage::Format_RGB32);
    QPainter painter(&image);
    PaintScene(painter, CRect(0, 0, width(), height()));
    PaintOverlays(painter);
    return image;
}

void CCanvasView::Refresh()
{
    // A selection or an edit may change the selected element's size.
    UpdateSizeStatus();
    // Has to come before the repaint, so that paintEvent finds the dirty area.
    QueueSceneChanges();
    // The whole window is shown again because handles may have changed anywhere; the scene itself
    // is drawn only where it is dirty.
    UpdateScene();
    emit CommandStatesChanged();
}

// ---- the panel and the card

void CCanvasView::SetCurrentPanel(int panel)
{
    // False means the panel was not changed, and the properties and the scene are then left alone.
    if (!m_edit.SetCurrentPanel(panel)) return;
    ShowElementProperties(nullptr, false);
    InvalidateScene();
    m_doc.UpdateAllViews(this);
    Refresh();
}

void CCanvasView::ActivateCanvas()
{
    setFocus(Qt::OtherFocusReason);
}

void CCanvasView::ChangeCardLayout(CSize sheet, int layout)
{
    m_doc.ChangeCardLayout(sheet, layout);
    ShowElementProperties(nullptr, false);
}

// ---- selection and properties

CCardElement* CCanvasView::HitTestElement(CPoint canvasPoint) const
{
    return CCanvasHitTest::HitTestElement(m_doc, canvasPoint);
}

void CCanvasView::ShowElementProperties(CCardElement* e, bool showBar)
{
    if (m_hooks.showProperties) m_hooks.showProperties(e, showBar);
    // The property pages may have taken the focus; taking it back keeps the arrow keys, Delete and
    // the others working on the canvas.
    setFocus(Qt::OtherFocusReason);
}

void CCanvasView::OnShowProperties()
{
    if (m_doc.HasOneSelected()) ShowElementProperties(m_doc.SelectionHead(), true);
}

// The properties show an element only when it is the single one selected; with none or several
// they are emptied.
void CCanvasView::AfterSelectionChange()
{
    ShowElementProperties(m_doc.HasOneSelected() ? m_doc.SelectionHead() : nullptr, false);
    m_doc.UpdateAllViews(this);
    Refresh();
}

// ---- the mouse

void CCanvasView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        OnLButtonDown(PixelOf(event), CtrlHeld(event));
    } else if (event->button() == Qt::RightButton) {
        // During a track or band the right button cancels the drag and does not count as a right
        // click, so m_bRightClickHit keeps its value.
        if (m_drag != Drag::None) {
            CancelDrag();
        } else {
            OnRButtonDown(PixelOf(event));
        }
    }
    event->accept();
}

void CCanvasView::mouseMoveEvent(QMouseEvent* event)
{
    OnMouseMove(PixelOf(event), (event->buttons() & Qt::LeftButton) != 0);
    event->accept();
}

void CCanvasView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) OnLButtonUp(PixelOf(event), CtrlHeld(event));
    event->accept();
}

void CCanvasView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) OnLButtonDblClk(PixelOf(event));
    event->accept();
}

void CCanvasView::OnLButtonDown(CPoint pixel, bool ctrl)
{
    const CPoint point = DeviceToLogical(pixel);
    m_ptDragStart = m_ptDragEnd = point;
    // Any tool but select means creating an element, so the tracker is not asked and the press
    // cannot grab a handle.
    m_bCapture = m_doc.m_nCurrentTool != KIND_SELECT;
    // Tried before the selection is cleared, because the tracker works on the elements selected
    // now.
    if (!m_bCapture && m_tracker.BeginTrack(point)) {
        m_drag = Drag::Track;
        UpdateScene();
        return;
    }
    m_bBold = m_bItalic = m_bUnderline = false;
    // With Ctrl the selection stays, and the band or click adds to it.
    if (!ctrl) m_doc.ClearSelection();
    if (m_bCapture) {
        // A drawing tool holds the mouse: no band, the click selects at once.
        m_doc.AddToSelection(CCanvasHitTest::ClickSelect(m_doc, point));
        AfterSelectionChange();
        return;
    }
    m_drag = Drag::Band;
    // The band is kept in window pixels and converted to canvas units only when the elements are
    // looked up.
    m_ptBandStart = m_ptBandEnd = pixel;
    UpdateScene();
}

void CCanvasView::OnMouseMove(CPoint pixel, bool leftDown)
{
    MarkRulers(pixel, false);
    const CPoint point = DeviceToLogical(pixel);
    const int margin = CCardDoc::CANVAS_MARGIN;
    // Positions are counted from the card's corner: a point exactly at the margin reads 0, 0.
    SetStatusText(FIELD_POSITION, QStringLiteral("Pos %1, %2").arg(point.x - margin).arg(point.y - margin));
    UpdateSizeStatus();
    if (m_drag == Drag::Track) {
        if (m_tracker.TrackTo(point)) UpdateScene();
        return;
    }
    if (m_drag == Drag::Band) {
        m_ptBandEnd = pixel;
        UpdateScene();
        return;
    }
    UpdateCursor(point);
    if (!leftDown || !m_bCapture) return;
    // Keeps the start and the previous end out of negative coordinates.
    m_ptDragStart = {std::max(m_ptDragStart.x, 0), std::max(m_ptDragStart.y, 0)};
    m_ptDragEnd = {std::max(m_ptDragEnd.x, 0), std::max(m_ptDragEnd.y, 0)};
    const int tool = m_doc.m_nCurrentTool;
    if (CCanvasElementFactory::IsFreehandTool(tool)) {
        // On the first move the end is still the point of the press, so the stroke starts there;
        // later moves add points to the same stroke.
        if (!m_pNewElement)
            m_pNewElement = CCanvasElementFactory::CreateFreehand(tool, m_ptDragStart, m_ptDragEnd);
        m_pNewElement->AddPoint(&point);
        m_ptDragEnd = point;
        InvalidateElement(m_pNewElement.get());
        return;
    }
    // The old shape's area is asked for before it is dropped, and the new one's after it is made,
    // so a shrinking shape leaves nothing behind.
    if (m_pNewElement) InvalidateElement(m_pNewElement.get());
    m_pNewElement.reset();
    m_ptDragEnd = point;
    m_pNewElement = CreateElementForTool();
    if (m_pNewElement) InvalidateElement(m_pNewElement.get());
}

// Makes a new element from the drag's two points, both for each preview and for the final one. The
// result can be null, which callers check.
std::unique_ptr<CCardElement> CCanvasView::CreateElementForTool()
{
    m_doc.ClearSelection();
    return CCanvasElementFactory::CreateElementForTool(m_doc.m_nCurrentTool, m_ptDragStart, m_ptDragEnd,
                                                       {m_doc.m_nCardWidth, m_doc.m_nCardHeight});
}

void CCanvasView::OnLButtonUp(CPoint pixel, bool ctrl)
{
    MarkRulers(pixel, true);
    const CPoint point = DeviceToLogical(pixel);
    m_ptDragEnd = point;
    if (m_drag == Drag::Track) {
        // Reset first, so anything EndTrack sets off finds no drag under way.
        m_drag = Drag::None;
        m_tracker.EndTrack(point);
        AfterSelectionChange();
        return;
    }
    if (m_drag == Drag::Band) {
        FinishBand(pixel);
        return;
    }
    // A release with no creation under way ends here, for example after Esc cancelled a band, or
    // the second release of a double-click, which Qt reports without another press.
    if (!m_bCapture) return;
    if (!ctrl) {
        m_doc.ClearSelection();
        m_bBold = m_bItalic = m_bUnderline = false;
    }
    // Has to come before FinishCreation, which builds the element again from these two points.
    m_ptDragEnd = CCanvasElementFactory::ApplyDefaultSize(m_doc.m_nCurrentTool, m_ptDragStart, m_ptDragEnd);
    FinishCreation();
    m_bCapture = false;
    Refresh();
}

void CCanvasView::FinishBand(CPoint pixel)
{
    m_drag = Drag::None;
    m_ptBandEnd = pixel;
    // A band that ends where it began is a click; one of no width or height
    // was still dragged and takes what it encloses.
    if (m_ptBandEnd != m_ptBandStart) {
        CRect band(m_ptBandStart, m_ptBandEnd);
        band.NormalizeRect();
        // The selection is not cleared here: the press did that unless Ctrl was held, so a band
        // drawn with Ctrl adds to it.
        for (CCardElement* e : CCanvasHitTest::ElementsInBand(m_doc, DeviceToLogical(band)))
            m_doc.AddToSelection(e);
    } else {
        SelectAtBandStart();
    }
    AfterSelectionChange();
}

void CCanvasView::SelectAtBandStart()
{
    m_doc.AddToSelection(CCanvasHitTest::ClickSelect(m_doc, DeviceToLogical(m_ptBandStart)));
}

void CCanvasView::FinishCreation()
{
    const int tool = m_doc.m_nCurrentTool;
    // A freehand shape is closed by repeating its first point at the end. A freehand line keeps
    // its points as drawn, and the other tools build their element again from the final drag
    // points.
    if (tool == KIND_FREEHAND_SHAPE && m_pNewElement) {
        auto* stroke = dynamic_cast<CFreehandElement*>(m_pNewElement.get());
        if (stroke != nullptr && stroke->GetCount() > 0) {
            const CPoint first{int(stroke->GetPoints()[0].X), int(stroke->GetPoints()[0].Y)};
            stroke->AddPoint(&first);
        }
    } else if (tool != KIND_FREEHAND_LINE && tool != KIND_SELECT) {
        m_pNewElement = CreateElementForTool();
        if (!m_pNewElement) ShowElementProperties(nullptr, false);
    }
    // Without an element nothing is added and the tool stays chosen, as after a freehand click
    // with no movement.
    if (!m_pNewElement) return;
    // The plain pointer is taken before ownership moves to the document, because m_pNewElement is
    // empty afterwards and the element has still to be selected and shown.
    CCardElement* e = m_pNewElement.get();
    if (e->m_nKind == KIND_TEXT) e->m_strText = QString::fromLatin1(CCanvasElementFactory::DefaultText());
    // Panel, text and shadow are set before Add, so they belong to the same undo level as the new
    // element.
    e->m_nPanel = m_doc.m_nCurrentPanel;
    if (m_bDefaultShadow == 1) {
        e->m_shadowColor = m_defaultShadow.color;
        e->m_nShadowAlpha = m_defaultShadow.alpha;
        e->m_nShadowDX = m_defaultShadow.dx;
        e->m_nShadowDY = m_defaultShadow.dy;
    }
    CCardEdit(m_doc, CCardEdit::Undo::Snapshot, CCardEdit::Modified::Mark).Add(std::move(m_pNewElement));
    m_doc.SelectOnly(e);
    m_doc.m_nCurrentTool = KIND_SELECT;
    ShowElementProperties(e, true);
}

// Ends a track or a band. Creating an element runs with m_drag at None and is not affected.
void CCanvasView::CancelDrag()
{
    if (m_drag == Drag::Track) {
        m_drag = Drag::None;
        m_tracker.CancelTrack();
        AfterSelectionChange();
    } else if (m_drag == Drag::Band) {
        // Esc or the right button ends the band as no band: the click selection runs.
        m_drag = Drag::None;
        SelectAtBandStart();
        AfterSelectionChange();
    }
}

void CCanvasView::OnLButtonDblClk(CPoint pixel)
{
    CCardElement* e = HitTestElement(DeviceToLogical(pixel));
    // A text opens for typing only on the current panel; one found on another panel goes to the
    // last branch like other elements.
    if (e != nullptr && e->m_nKind == KIND_TEXT && e->m_nPanel == m_doc.m_nCurrentPanel) {
        EditTextInPlace(e);
    } else if (e == nullptr || e->m_nKind == KIND_BACKGROUND) {
        OnViewSettings();
    } else {
        // The properties may change the element: the undo level comes first.
        CCardEdit edit(m_doc, CCardEdit::Undo::Snapshot, CCardEdit::Modified::Keep);
        // The element alone is selected and its pages shown.
        m_doc.SelectOnly(e);
        // The edit object lives to the end of this branch, so the pages are opened while it is
        // still in place.
        ShowElementProperties(e, true);
        return;
    }
    m_doc.UpdateAllViews(this);
}

void CCanvasView::OnRButtonDown(CPoint pixel)
{
    // Only remembered here; contextMenuEvent uses it to choose between the menu for a selection
    // and the general one.
    m_bRightClickHit = HitTestElement(DeviceToLogical(pixel)) != nullptr;
}

void CCanvasView::contextMenuEvent(QContextMenuEvent* event)
{
    emit ContextMenuRequested(event->globalPos(), m_doc.HasSelection() && m_bRightClickHit);
}

void CCanvasView::UpdateCursor(CPoint canvasPoint)
{
    // A shape from the tracker wins over the tool's own cursor.
    if (const auto shape = m_tracker.CursorAt(canvasPoint)) {
        setCursor(*shape);
        return;
    }
    setCursor(m_doc.m_nCurrentTool == KIND_SELECT ? Qt::ArrowCursor : Qt::CrossCursor);
}

// ---- keys

void CCanvasView::keyPressEvent(QKeyEvent* event)
{
    // During a track or band every key but Esc is swallowed, so Delete or an arrow cannot change
    // the elements being dragged.
    if (m_drag != Drag::None) {
        if (event->key() == Qt::Key_Escape) CancelDrag();
        event->accept();
        return;
    }
    OnKeyDown(event->key(), CtrlHeld(event));
    event->accept();
}

void CCanvasView::OnKeyDown(int key, bool ctrl)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        NudgeSelection(key, ctrl);
        return;
    case Qt::Key_Delete:
        DeleteSelection();
        return;
    // A has its own case for Ctrl+A; without Ctrl it acts like the other letters below.
    case Qt::Key_A:
        if (ctrl) {
            OnEditSelectAll();
        } else if (IsSingleTextSelected()) {
            ShowElementProperties(m_doc.SelectionHead(), true);
        }
        return;
    default:
        break;
    }
    // Qt's codes for A to Z and 0 to 9 are each continuous, so two ranges cover them.
    const bool letterOrDigit =
        (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9);
    // Typing with a single text selected brings up its properties; the typed character itself is
    // not passed on.
    if (!ctrl && letterOrDigit && IsSingleTextSelected()) ShowElementProperties(m_doc.SelectionHead(), true);
}

// ---- editing commands

void CCanvasView::OnBringToFront()
{
    m_edit.BringToFront();
}
void CCanvasView::OnBringForward()
{
    m_edit.BringForward();
}
void CCanvasView::OnSendToBack()
{
    m_edit.SendToBack();
}
void CCanvasView::OnSendBackward()
{
    m_edit.SendBackward();
}
void CCanvasView::OnAlign(CCanvasEditCommands::Edge edge)
{
    m_edit.Align(edge);
}
void CCanvasView::MakeSameSize(int what)
{
    m_edit.MakeSameSize(what);
}

void CCanvasView::OnCenterOnPanel(bool horizontally, bool vertically)
{
    m_edit.CenterOnCard(horizontally, vertically);
    // The properties are shown again because the element's position has changed since they were
    // loaded.
    if (m_doc.HasOneSelected()) ShowElementProperties(m_doc.SelectionHead(), false);
}

void CCanvasView::OnLock(bool locked, bool everyElement)
{
    m_edit.SetLocked(locked, everyElement);
    if (m_doc.HasOneSelected()) ShowElementProperties(m_doc.SelectionHead(), false);
}

void CCanvasView::OnRotate(bool left)
{
    m_edit.Rotate(left);
    // The pages are loaded for each selected element in turn, so with several the last one stays
    // shown.
    for (CCardElement* e : m_tracker.Selected())
        ShowElementProperties(e, false);
}

void CCanvasView::NudgeSelection(int key, bool bigStep)
{
    // Ctrl makes the step ten times as large, and y grows downwards: Ctrl+Up moves by (0, -10).
    const int step = bigStep ? 10 : 1;
    int dx = 0;
    int dy = 0;
    switch (key) {
    case Qt::Key_Left:
        dx = -step;
        break;
    case Qt::Key_Right:
        dx = step;
        break;
    case Qt::Key_Up:
        dy = -step;
        break;
    case Qt::Key_Down:
        dy = step;
        break;
    default:
        return;
    }
    m_edit.Nudge(dx, dy);
}

void CCanvasView::DeleteSelection()
{
    // When nothing was deleted the properties stay as they are.
    if (m_edit.DeleteSelection()) ShowElementProperties(nullptr, false);
}

void CCanvasView::OnEditSelectAll()
{
    m_edit.SelectAll();
}

void CCanvasView::OnTextStyle(CCanvasEditCommands::TextStyle style)
{
    const CCanvasEditCommands::TextStyleState state = m_edit.ToggleTextStyle(style);
    // The flags mirror the style the command left; a press that starts a new selection resets
    // them.
    m_bBold = state.bold;
    m_bItalic = state.italic;
    m_bUnderline = state.underline;
    if (m_doc.HasOneSelected()) ShowElementProperties(m_doc.SelectionHead(), false);
}

void CCanvasView::OnEditUndo()
{
    m_doc.Undo();
}

void CCanvasView::OnEditRedo()
{
    m_doc.Redo();
}

bool CCanvasView::ReadSelectedTextStyle(CCanvasEditCommands::TextStyleState& state) const
{
    return m_edit.ReadSelectedTextStyle(state);
}
