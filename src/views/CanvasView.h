#pragma once

#include "document/CardDoc.h"
#include "document/ElementHandle.h"
#include "platform/core/ColorTypes.h"
#include "platform/core/Point.h"
#include "platform/core/Rect.h"
#include "platform/ui/View.h"
#include "properties/PropertyMessages.h"
#include "properties/ShadowParams.h"
#include "views/CanvasEditCommands.h"
#include "views/CanvasEnvironment.h"
#include "views/CanvasMapping.h"
#include "views/CanvasScenePainter.h"
#include "views/ElementExtents.h"
#include "views/SelectionTracker.h"

#include <QtCore/QPointer>
#include <QtGui/QImage>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class CCardElement;
class CInPlaceEdit;
class CRulerView;
class QScrollBar;

// The view in which the user edits a card: one panel at a time on a grey
// canvas at one of seven zoom steps, with grid, margin frame, sheet caption
// and border, the selection handles and the element being drawn. Mouse and
// keys select, move, resize and create elements; the editing commands act
// on the selection.
//
// What is drawn is kept as a scene picture; handles, drag outlines, the
// rubber band and the element being created are painted over it, so a drag
// never redraws the card.
//
// The canvas knows its document and its panes only: the program binds its
// commands, shows its status texts and context menus, and runs what needs
// the program's windows (the card-layout dialog, printing) through the
// command table.
class CCanvasView : public CView, public CCanvasEnvironment, public CPropertyMessages {
    Q_OBJECT
public:
    static constexpr float ZOOM_MIN = 0.25f;
    static constexpr float ZOOM_MAX = 3.0f;
    // The texts the canvas has for the status bar.
    enum StatusField { FIELD_POSITION, FIELD_SIZE, FIELD_ZOOM };
    // What other windows plug into the canvas: the property pages and the
    // view settings.
    struct Hooks {
        std::function<void(CCardElement*, bool showBar)> showProperties;
        std::function<void()> viewSettings;
    };

    explicit CCanvasView(CCardDoc& document, QWidget* parent = nullptr);
    ~CCanvasView() override;

    CCardDoc& GetDocument() const { return m_doc; }
    CSelectionTracker& Tracker() { return m_tracker; }
    void SetHooks(Hooks hooks) { m_hooks = std::move(hooks); }
    void SetPropertiesHook(std::function<void(CCardElement*, bool showBar)> hook)
    {
        m_hooks.showProperties = std::move(hook);
    }
    void SetViewSettingsHook(std::function<void()> hook) { m_hooks.viewSettings = std::move(hook); }
    // The rulers that follow the canvas (not owned).
    void SetRulers(CRulerView* horizontal, CRulerView* vertical);

    void OnInitialUpdate() override;

    // ---- coordinates
    CCanvasMapping Mapping() const;
    CPoint DeviceToLogical(CPoint p) const { return Mapping().DeviceToLogical(p); }
    CRect DeviceToLogical(const CRect& r) const { return Mapping().DeviceToLogical(r); }
    CPoint LogicalToDevice(CPoint p) const { return Mapping().LogicalToDevice(p); }
    CRect LogicalToDevice(const CRect& r) const { return Mapping().LogicalToDevice(r); }
    void InvalidateElement(const CCardElement* e);
    CPoint ScrollOrigin() const { return m_ptScrollOrigin; }
    CPoint ScrollPosition() const;
    void ScrollTo(CPoint pixels);

    // ---- CCanvasEnvironment
    QWidget* CanvasSurface() override { return this; }
    int CanvasToPixel(Qt::Orientation axis, int canvasUnits) const override;
    int PixelToCanvas(Qt::Orientation axis, int pixel) const override;
    void SetCurrentPanel(int panel) override;
    void ActivateCanvas() override;

    // ---- CPropertyMessages (CanvasViewProperties.cpp): each acts on the
    // head of the selection, and only while it is the element the sender
    // was loaded from.
    bool OnApplyProperties(CObjectPropSheet& sheet, int mode, bool typingOn) override;
    void OnApplyShadowToAll(const ShadowParams& shadow, bool joinLastUndo) override;
    void OnApplyEffect(const CCardElement* loaded, int effect, const EffectParams& params) override;
    void OnEffectPreview(const CCardElement* loaded, int code) override;
    bool IsEffectTarget(const CCardElement* loaded) const override;
    COLORREF CurrentPanelColor() const override;

    // ---- zoom
    float Zoom() const { return m_fZoom; }
    void OnZoom25() { SetZoom(0.25f); }
    void OnZoom50() { SetZoom(0.5f); }
    void OnZoom75() { SetZoom(0.75f); }
    void OnZoom100() { SetZoom(1.0f); }
    void OnZoom150() { SetZoom(1.5f); }
    void OnZoom200() { SetZoom(2.0f); }
    void OnZoom300() { SetZoom(3.0f); }
    void OnZoomIn();
    void OnZoomOut();
    void UpdateScrollSizes();
    CSize ScrollTotal() const { return m_scrollTotal; }

    // ---- grid settings
    CCanvasScenePainter::Options& GridOptions() { return m_options; }
    const CCanvasScenePainter::Options& GridOptions() const { return m_options; }
    // New grid and frame settings, shown at once.
    void SetGridOptions(const CCanvasScenePainter::Options& options);
    // The grid settings under the settings group key (stored with their
    // defaults when there are none yet).
    void LoadSettings(const QString& key);
    void SaveSettings(const QString& key) const;
    bool HasViewSettings() const { return static_cast<bool>(m_hooks.viewSettings); }
    void OnViewGrid();
    void OnViewSettings();

    // ---- editing commands
    void OnBringToFront();
    void OnBringForward();
    void OnSendToBack();
    void OnSendBackward();
    void OnAlign(CCanvasEditCommands::Edge edge);
    void MakeSameSize(int what);
    void OnCenterOnPanel(bool horizontally, bool vertically);
    void OnLock(bool locked, bool everyElement);
    void OnRotate(bool left);
    void NudgeSelection(int key, bool bigStep);
    void DeleteSelection();
    void OnEditSelectAll();
    void OnTextStyle(CCanvasEditCommands::TextStyle style);
    void OnEditUndo();
    void OnEditRedo();
    void OnShowProperties();
    // The card cut from sheet in layout (one edit); the properties show no element.
    void ChangeCardLayout(CSize sheet, int layout);
    bool IsSingleTextSelected() const { return m_edit.IsSingleTextSelected(); }
    bool ReadSelectedTextStyle(CCanvasEditCommands::TextStyleState& state) const;

    // ---- inserting pictures, backgrounds and phrases (CanvasViewInsert.cpp)
    // The picture file, keyed, on the current panel (a metafile rendered
    // first), selected and shown in the properties. A file that cannot be
    // read inserts nothing and shows why. The tool returns to select.
    bool InsertPictureFile(const QString& path);
    // The picture file as the current panel's background; a file that
    // cannot be read keeps the old background and shows why.
    bool SetBackgroundFile(const QString& path);
    // A gallery picture, centred on the card, the only one selected.
    void OnInsertGalleryPicture(const QImage& picture);
    // A part of the screen, keyed, selected and shown in the properties.
    void OnInsertScreenCapture(const QImage& capture);
    // The two parts of a phrase in blue 14-point bold, the first on the
    // front, the second inside (panel 2 of a flat card), each its own undo
    // level; an empty part adds nothing. Nothing is selected afterwards.
    void OnInsertPhrase(const QString& first, const QString& second);
    // The size in pixels at which the metafile is rendered: its own size at
    // 96 pixels per inch, or, when that is larger than 810,000 pixels and
    // the user agrees, the size whose longer side is 800. (0, 0) when the
    // file holds no metafile.
    static CSize ChooseMetafileSize(const QString& path);
    // The metafile rendered on PICTURE_KEY_COLOR at ChooseMetafileSize; a
    // null image when it cannot be read (the error has been shown).
    static QImage RenderMetafileToBitmap(const QString& path);

    // ---- the in-place text edit
    // Opens an edit over the text element e to retype it; when it ends the
    // text goes into e (if e is still on the card) and e is selected alone.
    void EditTextInPlace(CCardElement* e);
    void OnEndInplaceEdit(const QString& text);
    // The edit while one is open, else null.
    CInPlaceEdit* InPlaceEdit() const;

    // ---- selection and properties
    CCardElement* HitTestElement(CPoint canvasPoint) const;
    void ShowElementProperties(CCardElement* e, bool showBar);
    // The element a drag is creating, or null.
    const CCardElement* NewElement() const { return m_pNewElement.get(); }
    // The last text of a status field.
    QString StatusText(StatusField field) const;
    // The whole scene as drawn now, handles and overlays included.
    QImage RenderToImage();
    // The bands the scene is drawn in (0: one per pool thread).
    void SetSceneBands(int bands) { m_nSceneBands = bands; }
    // What the scene keeps of its elements (a new cache empties it).
    CElementPictureCache& ElementPictureCache() { return m_pictures; }

signals:
    // A status text changed.
    void StatusTextChanged(CCanvasView::StatusField field, const QString& text);
    // The card, the selection or the view changed: the commands' states may have.
    void CommandStatesChanged();
    // The context menu is asked for at a screen point, over the selection or elsewhere.
    void ContextMenuRequested(QPoint globalPos, bool overSelection);

protected:
    void OnUpdate(CView* sender, long hint, const void* pHint) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    enum class Drag { None, Track, Band };

    void OnLButtonDown(CPoint pixel, bool ctrl);
    void OnMouseMove(CPoint pixel, bool leftDown);
    void OnLButtonUp(CPoint pixel, bool ctrl);
    void OnLButtonDblClk(CPoint pixel);
    void OnRButtonDown(CPoint pixel);
    void OnKeyDown(int key, bool ctrl);
    void FinishBand(CPoint pixel);
    // The click selection at the point the band began.
    void SelectAtBandStart();
    void FinishCreation();
    void CancelDrag();
    void UpdateCursor(CPoint canvasPoint);
    std::unique_ptr<CCardElement> CreateElementForTool();
    // The picture file decoded or, for a metafile, rendered; the error shown when it cannot be read.
    static QImage ReadPictureFile(const QString& path);
    // After an insertion: no drag can carry on with the old selection.
    void ForgetDrag();
    void AfterSelectionChange();
    // The head of the selection when it is loaded, else null.
    CCardElement* PropertiesElement(const CCardElement* loaded) const;

    void SetZoom(float zoom);
    void UpdateZoomStatus(float zoom);
    // The size pane: the one selected element's size, blank otherwise.
    void UpdateSizeStatus();
    void SetStatusText(StatusField field, const QString& text);
    void ScaleRulers(bool horizontal, bool vertical);
    void MarkRulers(CPoint pixel, bool forget);
    void LayoutScrollBars();
    void OnScrolled();
    // What the scene picture shows of one element: the element as it was at
    // a revision.
    struct SceneEntry {
        const CCardElement* element;
        std::uint64_t revision;
        CRect reach; // pixels at scroll position (0, 0)
        bool SameDrawing(const SceneEntry& o) const { return revision == o.revision; }
    };
    // Something the canvas shows may have changed: the scene is drawn again
    // where elements changed, appeared or went, and the commands' states
    // are brought up to date.
    void Refresh();
    void InvalidateScene();
    std::vector<SceneEntry> SceneEntries() const;
    void QueueSceneChanges();
    // Asks for the scene's pixels to be shown again (all of them by default).
    void UpdateScene(const QRect& pixels);
    void UpdateScene() { UpdateScene(rect()); }
    // Moves the scene picture by the scroll since it was drawn.
    void ScrollScene();
    void PaintScene(QPainter& painter, const CRect& exposed);
    int SceneBands(const CCanvasScenePainter::ElementReach& reach,
                   const CElementPictureCache::Pictures& pictures) const;
    // The pictures of the current panel's elements that meet shown (pixels
    // at scroll position (0, 0)); reach gets every such element's pixels.
    CElementPictureCache::Pictures ElementPictures(const CRect& shown,
                                                   CCanvasScenePainter::ElementReach& reach);
    void PaintOverlays(QPainter& painter);

    CCardDoc& m_doc;
    CSelectionTracker m_tracker;
    CCanvasEditCommands m_edit;
    Hooks m_hooks;
    CRulerView* m_pHRuler = nullptr;
    CRulerView* m_pVRuler = nullptr;
    QScrollBar* m_pHScroll = nullptr; // children of the view
    QScrollBar* m_pVScroll = nullptr;

public:
    ShadowParams m_defaultShadow;
    int m_bDefaultShadow = 0;
    std::unique_ptr<CCardElement> m_pNewElement;
    CPoint m_ptDragStart;
    CPoint m_ptDragEnd;
    float m_fZoom = 0.75f;
    float m_fSavedZoom = 0.75f;
    bool m_bBold = false;
    bool m_bItalic = false;
    bool m_bUnderline = false;
    CPoint m_ptScrollOrigin;
    bool m_bRightClickHit = false;

private:
    CCanvasScenePainter::Options m_options;
    mutable CElementExtents m_extents;
    CSize m_scrollTotal;
    bool m_bCapture = false; // a drawing tool's drag holds the mouse
    Drag m_drag = Drag::None;
    CPoint m_ptBandStart; // pixels
    CPoint m_ptBandEnd;
    QImage m_scene;
    bool m_bSceneValid = false;
    CPoint m_ptSceneScroll; // the scroll position the scene picture shows
    std::vector<SceneEntry> m_sceneEntries;
    CRect m_sceneDirty; // pixels at scroll position (0, 0)
    std::map<StatusField, QString> m_statusTexts;
    CElementPictureCache m_pictures;
    int m_nSceneBands = 0;
    // The element the last property apply changed, at the revision it left.
    const CCardElement* m_pLastApplied = nullptr;
    std::uint64_t m_nLastAppliedRevision = 0;
    // The element under the in-place edit, and the edit.
    CElementHandle m_editElement;
    QPointer<CInPlaceEdit> m_pInPlaceEdit;
};
