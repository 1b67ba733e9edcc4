/*
 * Exercises the canvas view as a user does: simulated clicks, drags and keys go into a shown view,
 * and the tests read back the document's elements, selection and undo state, the view's status
 * texts and its pixels. Test elements are put straight into the document, so an undo level found
 * later stems from the action under test. Positions are mostly given in canvas units and converted
 * to pixels by the view's own mapping. Several tests compare the widget's updated painting with a
 * full RenderToImage; a difference of 0 shows that no stale area was left.
 */
#include "views/CanvasView.h"
#include "app/CanvasCommands.h"
#include "app/Resource.h"
#include "document/CardDoc.h"
#include "document/CardEdit.h"
#include "elements/BackgroundElement.h"
#include "elements/FreehandElement.h"
#include "elements/RectElement.h"
#include "elements/TextElement.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Graphics.h"
#include "platform/ui/CmdUI.h"
#include "support/PixelDifferences.h"

#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QScrollBar>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

struct CanvasFixture : ::testing::Test {
    CCardDoc doc;
    std::unique_ptr<CCanvasView> view;

    void SetUp() override { Open(); }

    // Also called by a test that changes the document first: the new view is made before the old
    // one is destroyed, so both exist for a moment.
    void Open()
    {
        view = std::make_unique<CCanvasView>(doc);
        CCanvasCommands::Bind(*view);
        // Plain defaults in place of the options the view came with, so that a test sees just the
        // grid and margin settings it makes itself.
        view->GridOptions() = CCanvasScenePainter::Options{};
        view->resize(600, 700);
        view->OnInitialUpdate();
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }

    // Bypasses the editing calls: no undo level is taken and the view is not told. The document
    // owns the element, so the pointer may not be used after a delete or an undo.
    CCardElement* Add(CRect r, int panel = 1)
    {
        auto e = std::make_unique<CRectElement>(r.TopLeft(), r.BottomRight());
        e->m_nPanel = panel;
        CCardElement* raw = e.get();
        doc.m_elements.push_back(std::move(e));
        return raw;
    }
    QPoint Pixel(CPoint canvas) const
    {
        const CPoint p = view->LogicalToDevice(canvas);
        return {p.x, p.y};
    }
    // The inverse of Pixel only up to rounding: at the starting zoom of 75 % a pixel spans about
    // 1.6 canvas units, so expected rectangles are worked out from the pixel actually pressed.
    CPoint Canvas(QPoint pixel) const { return view->DeviceToLogical(CPoint{pixel.x(), pixel.y()}); }
    void Click(CPoint canvas, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(view.get(), Qt::LeftButton, modifiers, Pixel(canvas));
    }
    void Drag(QPoint from, QPoint to)
    {
        QTest::mousePress(view.get(), Qt::LeftButton, {}, from);
        QTest::mouseMove(view.get(), (from + to) / 2);
        QTest::mouseMove(view.get(), to);
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, to);
    }
    // The view's own painting, without its scroll bars.
    void Show(QImage& image) { view->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground); }
    bool Enabled(int id)
    {
        CCmdUI ui(id);
        view->OnUpdateCmdUI(ui);
        return ui.IsEnabled();
    }
    static CRect RectOf(const CCardElement* e)
    {
        CRect r;
        e->GetRect(&r);
        return r;
    }
};

TEST_F(CanvasFixture, ZoomStepsAndTheirEnds)
{
    EXPECT_FLOAT_EQ(view->Zoom(), 0.75f);
    // The last value is repeated: a further step at the end of the scale leaves the zoom as it is.
    const float in[] = {1.0f, 1.5f, 2.0f, 3.0f, 3.0f};
    for (const float zoom : in) {
        view->OnZoomIn();
        EXPECT_FLOAT_EQ(view->Zoom(), zoom);
    }
    EXPECT_FALSE(Enabled(ID_ZOOM_IN));
    EXPECT_TRUE(Enabled(ID_ZOOM_OUT));
    EXPECT_EQ(view->StatusText(CCanvasView::FIELD_ZOOM), QStringLiteral("Zoom 300%"));
    const float out[] = {2.0f, 1.5f, 1.0f, 0.75f, 0.5f, 0.25f, 0.25f};
    for (const float zoom : out) {
        view->OnZoomOut();
        EXPECT_FLOAT_EQ(view->Zoom(), zoom);
    }
    EXPECT_FALSE(Enabled(ID_ZOOM_OUT));
    EXPECT_TRUE(Enabled(ID_ZOOM_IN));
    view->OnZoom150();
    // The width is (525 + 130) x 1.5 = 982.5, cut to 982. The extra height is 130 / (525 / 650),
    // about 161, so the height is (650 + 161) x 1.5, cut to 1216.
    EXPECT_EQ(view->ScrollTotal(),
              CSize(int((525 + 130) * 1.5f), int((650 + 130.0f / (525.0f / 650.0f)) * 1.5f)));
}

TEST_F(CanvasFixture, AHalfFoldSideCardStartsAtHalfSize)
{
    // The starting zoom is chosen as a view opens, so the layout is set first and a second view
    // opened.
    doc.m_nLayout = LAYOUT_HALF_FOLD_SIDE;
    Open();
    EXPECT_FLOAT_EQ(view->Zoom(), 0.5f);
}

TEST_F(CanvasFixture, PixelsOfCanvasCardBorderAndGrid)
{
    doc.m_panelColors[0] = 0x103366CCu; // alpha ignored
    view->GridOptions().showGrid = true;
    view->GridOptions().gridColor = 0xFFFF0000u;
    view->GridOptions().showMargin = false;
    const QImage image = view->RenderToImage();
    EXPECT_EQ(image.pixel(5, 5), qRgb(192, 192, 192));
    // Inside the card, between grid lines: vertical lines at decoration
    // x = 38 + 30k, horizontal at y = 38 + 30k, shown at 425/525 and 550/650.
    const int between = int((38 + 30 * 3 + 15) * 425 / 525);
    const int betweenY = int((38 + 30 * 4 + 15) * 550 / 650);
    EXPECT_EQ(image.pixel(between, betweenY), qRgb(0x33, 0x66, 0xCC));
    // With k = 3 the line is at 128, shown in column 128 x 425 / 525 = 103. Half a spacing
    // further, 143 gives column 115, where the card colour shows.
    const int gridX = (38 + 30 * 3) * 425 / 525;
    EXPECT_EQ(image.pixel(gridX, betweenY), qRgb(255, 0, 0));
    const int gridY = (38 + 30 * 4) * 550 / 650;
    EXPECT_EQ(image.pixel(between, gridY), qRgb(255, 0, 0));
    // The border at decoration 38 and MulDiv(475, 75, 100) = 356.
    EXPECT_EQ(image.pixel(38 * 425 / 525, betweenY), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(356 * 425 / 525 - 1, betweenY), qRgb(0, 0, 0));
    // 356 is shown at column 288: the border is looked for one column before it, the empty canvas
    // two columns past it.
    EXPECT_EQ(image.pixel(356 * 425 / 525 + 2, betweenY), qRgb(192, 192, 192));
}

TEST_F(CanvasFixture, AGridSpacingBelowAPixelIsClamped)
{
    view->GridOptions().showGrid = true;
    // A loop that steps by a spacing of 0 would never get past the first line.
    view->GridOptions().gridSpacing = 0;
    view->OnZoom25();
    const QImage image = view->RenderToImage(); // must end
    EXPECT_FALSE(image.isNull());
}

TEST_F(CanvasFixture, ClicksSelectCtrlAddsAndABandEnclosesWholeElements)
{
    CCardElement* a = Add({100, 100, 150, 150});
    CCardElement* b = Add({200, 100, 250, 150});
    CCardElement* c = Add({100, 300, 150, 350});
    Click({120, 120});
    EXPECT_EQ(doc.Selection(), (CCardElementRefList{a}));
    Click({220, 120}, Qt::ControlModifier);
    // The element added last comes first in the document's selection, whereas the tracker's list
    // below has a before b.
    EXPECT_EQ(doc.Selection(), (CCardElementRefList{b, a}));
    Click({400, 500});
    EXPECT_TRUE(doc.Selection().empty());
    // The band covers 90 to 260 by 90 to 160, which holds a and b whole; c starts at 300.
    Drag(Pixel({90, 90}), Pixel({260, 160}));
    EXPECT_EQ(view->Tracker().Selected(), (std::vector<CCardElement*>{a, b}));
    (void)c;
    EXPECT_FALSE(doc.CanUndo());
}

TEST_F(CanvasFixture, ABandEndedByEscOrTheRightButtonSelectsAsAClickAndAFlatBandIsNoClick)
{
    CCardElement* a = Add({100, 100, 150, 150});
    const QPoint press = Pixel({120, 120});
    // 80 x 60 pixels is about 132 x 95 canvas units at this zoom, so away is off the element and
    // only the press point can select it.
    const QPoint away = press + QPoint(80, 60);
    // Esc, then the right button, each end the band: the click selection runs at the press.
    for (const bool esc : {true, false}) {
        doc.ClearSelection();
        QTest::mousePress(view.get(), Qt::LeftButton, {}, press);
        QTest::mouseMove(view.get(), away);
        if (esc)
            QTest::keyClick(view.get(), Qt::Key_Escape);
        else
            QTest::mousePress(view.get(), Qt::RightButton, {}, away);
        // The band is over by now; the release that follows must not change the selection.
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, away);
        if (!esc) QTest::mouseRelease(view.get(), Qt::RightButton, {}, away);
        EXPECT_EQ(doc.Selection(), (CCardElementRefList{a})) << (esc ? "Esc" : "right button");
    }
    // A band of no width (and one of no height) was dragged: it encloses nothing and is no click.
    for (const QPoint end : {press + QPoint(0, 50), press + QPoint(50, 0)}) {
        doc.ClearSelection();
        Drag(press, end);
        EXPECT_TRUE(doc.Selection().empty()) << end.x() << ", " << end.y();
    }
}

TEST_F(CanvasFixture, DraggingTheSelectionMovesUnlockedElementsByTheCanvasDelta)
{
    CCardElement* a = Add({100, 100, 150, 150});
    CCardElement* locked = Add({200, 100, 250, 150});
    locked->m_bLocked = true;
    doc.AddToSelection(a);
    doc.AddToSelection(locked);
    const QPoint from = Pixel({120, 120});
    const QPoint to = from + QPoint(33, 21);
    // The expected shift comes from the two converted ends, not from scaling 33 and 21: rounding
    // makes 33 pixels 54 or 55 units, depending on where the drag starts.
    const CPoint delta{Canvas(to).x - Canvas(from).x, Canvas(to).y - Canvas(from).y};
    Drag(from, to);
    EXPECT_EQ(RectOf(a), CRect(100 + delta.x, 100 + delta.y, 150 + delta.x, 150 + delta.y));
    EXPECT_EQ(RectOf(locked), CRect(200, 100, 250, 150));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(doc.CanUndo());
    // Only the places the element left and took were drawn again.
    QImage shown(view->size(), QImage::Format_RGB32);
    Show(shown);
    EXPECT_EQ(PixelDifferences(shown, view->RenderToImage()), 0);
}

TEST_F(CanvasFixture, AColourChangedThroughAnEditIsOnTheScreen)
{
    CCardElement* a = Add({100, 100, 200, 200});
    a->m_fillColor1 = 0xFFFF0000u;
    QImage shown(view->size(), QImage::Format_RGB32);
    doc.UpdateAllViews(nullptr);
    Show(shown);
    const QPoint centre = Pixel({150, 150});
    ASSERT_EQ(shown.pixel(centre), qRgb(255, 0, 0));
    {
        // Neither the place nor the size changes: only the revision tells.
        CCardEdit edit(doc, CCardEdit::Undo::Snapshot, CCardEdit::Modified::Mark);
        // Changed may come before the alteration, as here, or after it, as in the test of the size
        // pane; the result is looked at once edit has gone out of scope.
        edit.Changed(a, CCardEdit::Appearance);
        a->m_fillColor1 = 0xFF0000FFu;
    }
    Show(shown);
    EXPECT_EQ(shown.pixel(centre), qRgb(0, 0, 255));
    EXPECT_EQ(PixelDifferences(shown, view->RenderToImage()), 0);
}

// Counts the paint events a widget receives.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        // False passes the event on, so the watched widget still paints.
        return false;
    }
};

TEST_F(CanvasFixture, SceneChangesRepaintTheSceneAndNotTheScrollBarsOverIt)
{
    CCardElement* a = Add({100, 100, 200, 200});
    view->OnZoom200(); // the card reaches under the bars
    // Works off the paints still due from the zoom, which would otherwise be counted.
    QCoreApplication::processEvents();
    PaintCounter canvas;
    PaintCounter bars;
    view->installEventFilter(&canvas);
    const auto scrollBars = view->findChildren<QScrollBar*>();
    ASSERT_EQ(scrollBars.size(), 2);
    for (QScrollBar* bar : scrollBars)
        bar->installEventFilter(&bars);
    const std::vector<std::function<void()>> changes = {
        [&] { doc.UpdateAllViews(nullptr); },
        [&] {
            CCardEdit edit(doc, CCardEdit::Undo::Snapshot, CCardEdit::Modified::Mark);
            edit.Changed(a, CCardEdit::Appearance);
            a->m_fillColor1 = 0xFF0000FFu;
        },
        [&] { doc.SelectOnly(a); },
        [&] { view->OnViewGrid(); },
        [&] {
            // A shape drawn out up to the vertical bar.
            doc.OnToolArrow();
            const QPoint end(view->width() - 24, 300);
            Drag(end - QPoint(80, 60), end);
        },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const int before = canvas.paints;
        changes[i]();
        // Paints are queued, so each change is given the chance to paint before the count is read.
        QCoreApplication::processEvents();
        EXPECT_GT(canvas.paints, before) << "change " << i;
    }
    EXPECT_EQ(bars.paints, 0);
}

TEST_F(CanvasFixture, EscDuringAResizeLeavesTheElement)
{
    CCardElement* a = Add({100, 100, 200, 150});
    doc.AddToSelection(a);
    // A little outside the lower right corner at 200, 150, where the resize handle is taken hold
    // of.
    const QPoint handle = Pixel({201, 151}) + QPoint(1, 1);
    QTest::mousePress(view.get(), Qt::LeftButton, {}, handle);
    QTest::mouseMove(view.get(), handle + QPoint(40, 30));
    QTest::keyClick(view.get(), Qt::Key_Escape);
    // The button is still down after Esc; its release must not carry out the resize.
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, handle + QPoint(40, 30));
    EXPECT_EQ(RectOf(a), CRect(100, 100, 200, 150));
    EXPECT_FALSE(doc.CanUndo());
}

TEST_F(CanvasFixture, AClickWithTheStarToolMakesTheDefaultStarAndSelectsIt)
{
    // An element selected beforehand shows that the new star replaces the selection instead of
    // joining it.
    Add({300, 300, 350, 350});
    doc.AddToSelection(doc.m_elements.front().get());
    doc.OnToolStar();
    const QPoint at = Pixel({100, 100});
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, at);
    ASSERT_EQ(doc.m_elements.size(), 2u);
    CCardElement* star = doc.m_elements.back().get();
    const CPoint start = Canvas(at);
    EXPECT_EQ(star->m_nKind, KIND_STAR);
    EXPECT_EQ(RectOf(star), CRect(start.x, start.y, start.x + 75, start.y + 75));
    EXPECT_EQ(doc.m_nCurrentTool, KIND_SELECT);
    EXPECT_EQ(doc.Selection(), (CCardElementRefList{star}));
    EXPECT_EQ(star->m_nPanel, 1);
    EXPECT_TRUE(doc.CanUndo());
}

TEST_F(CanvasFixture, ATallThinDragWithTheTextToolGivesTheTextClickSize)
{
    doc.OnToolText();
    const QPoint at = Pixel({100, 100});
    // One pixel of width is too thin for a drawn box, so the drag counts as a click: the box takes
    // the default 135 x 65 in both directions and the 60 pixels of height are dropped.
    Drag(at, at + QPoint(1, 60));
    ASSERT_EQ(doc.m_elements.size(), 1u);
    CCardElement* text = doc.m_elements.back().get();
    const CPoint start = Canvas(at);
    EXPECT_EQ(RectOf(text), CRect(start.x, start.y, start.x + 135, start.y + 65));
    EXPECT_EQ(text->m_strText.size(), 20);
    // The default text shows whole in that box.
    Gdiplus::Bitmap measure(1, 1);
    Gdiplus::Graphics g(&measure);
    const Gdiplus::Font font = Gdiplus::Font::FromLogFont(CTextElement::DefaultFont());
    const Gdiplus::StringFormat format(0);
    Gdiplus::RectF lines;
    // A height of 0 puts no limit on the lines, so the text wraps at 135 and its full height is
    // reported.
    ASSERT_EQ(g.MeasureString(text->m_strText, &font, Gdiplus::RectF(0, 0, 135, 0), &format, &lines),
              Gdiplus::Ok);
    EXPECT_LE(lines.Width, 135);
    EXPECT_LE(lines.Height, 65);
}

TEST_F(CanvasFixture, ShapesCanBeDrawnUpToTheCardEdgesButNotBeyond)
{
    doc.OnToolEllipse();
    // The card runs from 50 to 475 across and from 50 to 600 down, so this drag ends one unit
    // inside its corner and the next one starts outside.
    Drag(Pixel({400, 500}), Pixel({474, 599}));
    ASSERT_EQ(doc.m_elements.size(), 1u);
    doc.OnToolEllipse();
    Drag(Pixel({480, 610}), Pixel({510, 640}));
    EXPECT_EQ(doc.m_elements.size(), 1u);
    EXPECT_EQ(doc.m_nCurrentTool, KIND_ELLIPSE);
}

TEST_F(CanvasFixture, AFreehandStrokeKeepsItsPointsAndAShapeCloses)
{
    doc.OnToolFreehandShape();
    const QPoint from = Pixel({100, 100});
    QTest::mousePress(view.get(), Qt::LeftButton, {}, from);
    for (int i = 1; i <= 5; ++i)
        QTest::mouseMove(view.get(), from + QPoint(10 * i, 4 * i * i));
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, from + QPoint(50, 100));
    ASSERT_EQ(doc.m_elements.size(), 1u);
    const auto* stroke = dynamic_cast<const CFreehandElement*>(doc.m_elements.back().get());
    ASSERT_NE(stroke, nullptr);
    // The press and the five moves give six points at least; the closing point may come on top.
    ASSERT_GE(stroke->GetCount(), 6);
    const auto* points = stroke->GetPoints();
    EXPECT_EQ(points[stroke->GetCount() - 1].X, points[0].X);
    EXPECT_EQ(points[stroke->GetCount() - 1].Y, points[0].Y);
    EXPECT_EQ(doc.m_nCurrentTool, KIND_SELECT);
}

TEST_F(CanvasFixture, ArrowKeysNudgeAndDeleteKeepsLockedElements)
{
    CCardElement* a = Add({100, 100, 150, 150});
    CCardElement* locked = Add({200, 100, 250, 150});
    locked->m_bLocked = true;
    doc.AddToSelection(a);
    doc.AddToSelection(locked);
    view->setFocus();
    QTest::keyClick(view.get(), Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(view.get(), Qt::Key_Down);
    // Ctrl with an arrow moves by 10 units, the arrow alone by 1.
    EXPECT_EQ(RectOf(a), CRect(110, 101, 160, 151));
    EXPECT_EQ(RectOf(locked), CRect(200, 100, 250, 150));
    // The deletion takes the element a points to off the card; only locked may still be used after
    // it.
    QTest::keyClick(view.get(), Qt::Key_Delete);
    ASSERT_EQ(doc.m_elements.size(), 1u);
    EXPECT_EQ(doc.m_elements.front().get(), locked);
    EXPECT_TRUE(doc.Selection().empty());
    QImage shown(view->size(), QImage::Format_RGB32);
    Show(shown);
    EXPECT_EQ(PixelDifferences(shown, view->RenderToImage()), 0);
    view->OnEditUndo();
    EXPECT_EQ(doc.m_elements.size(), 2u);
    Show(shown);
    EXPECT_EQ(PixelDifferences(shown, view->RenderToImage()), 0);
}

TEST_F(CanvasFixture, TheStatusShowsThePositionFromTheCardCorner)
{
    // From 150 % on every canvas unit has a pixel of its own.
    view->resize(900, 1000);
    view->OnZoom150();
    QTest::mouseMove(view.get(), Pixel({50, 50}));
    EXPECT_EQ(view->StatusText(CCanvasView::FIELD_POSITION), QStringLiteral("Pos 0, 0"));
    QTest::mouseMove(view.get(), Pixel({475, 600}));
    EXPECT_EQ(view->StatusText(CCanvasView::FIELD_POSITION), QStringLiteral("Pos 425, 550"));
}

TEST_F(CanvasFixture, DoubleClicksReachTheirHooks)
{
    Add({100, 100, 150, 150});
    QStringList calls;
    // Calls with bar false go unrecorded, so the list below holds one entry for each of the two
    // double clicks.
    view->SetHooks({[&](CCardElement* e, bool bar) {
                        if (bar) calls << QStringLiteral("properties %1").arg(e != nullptr ? e->m_nKind : 0);
                    },
                    [&] { calls << QStringLiteral("settings"); }});
    QTest::mouseDClick(view.get(), Qt::LeftButton, {}, Pixel({120, 120}));
    QTest::mouseDClick(view.get(), Qt::LeftButton, {}, Pixel({300, 400}));
    EXPECT_EQ(calls, (QStringList{QStringLiteral("properties 102"), QStringLiteral("settings")}));
    // The tracker and the list still agree after a double click.
    EXPECT_EQ(view->Tracker().Selected().size(), doc.Selection().size());
}

TEST_F(CanvasFixture, ScrollingMovesTheScenePictureAndDrawsWhatItUncovers)
{
    Add({100, 100, 300, 250})->m_nFillStyle = 5; // a hatch, anchored to the device
    Add({250, 200, 450, 580});
    view->GridOptions().showGrid = true;
    view->GridOptions().gridSolid = false;
    view->OnZoom200();
    QImage shown(view->size(), QImage::Format_RGB32);
    // Paints once, so that the view has a scene picture to shift when it scrolls.
    Show(shown);
    view->ScrollTo({37, 23});
    EXPECT_EQ(view->ScrollPosition(), CPoint(37, 23));
    Show(shown);
    EXPECT_EQ(PixelDifferences(shown, view->RenderToImage()), 0);
    // x goes back from 37 to 5 and y on from 23 to 61, so a strip 32 wide is uncovered at the left
    // and one 38 high at the bottom.
    view->ScrollTo({5, 61});
    Show(shown);
    EXPECT_EQ(PixelDifferences(shown, view->RenderToImage()), 0);
    EXPECT_EQ(view->ScrollOrigin(), view->DeviceToLogical(CPoint{0, 0}));
}

TEST_F(CanvasFixture, PanelSwitchEmptiesTheSelection)
{
    CCardElement* a = Add({100, 100, 150, 150});
    // Same place, other panel: the click below has to find this one and not a.
    Add({100, 100, 150, 150}, 2);
    doc.AddToSelection(a);
    view->SetCurrentPanel(2);
    EXPECT_EQ(doc.m_nCurrentPanel, 2);
    EXPECT_TRUE(doc.Selection().empty());
    Click({120, 120});
    ASSERT_EQ(doc.Selection().size(), 1u);
    EXPECT_EQ(doc.Selection().front()->m_nPanel, 2);
}

} // namespace

TEST_F(CanvasFixture, ADraggedShapeSpansTheDragAndTheStatusShowsItsSize)
{
    doc.OnToolArrow();
    const CPoint from(200, 300), to(320, 364);
    Drag(Pixel(from), Pixel(to));
    ASSERT_EQ(doc.m_elements.size(), 1u);
    const CRect r = RectOf(doc.m_elements.back().get());
    // Each end is rounded to a pixel and back, and a pixel is worth about 1.6 units here, hence
    // the tolerance of 2.
    EXPECT_NEAR(r.left, from.x, 2);
    EXPECT_NEAR(r.right, to.x, 2);
    EXPECT_NEAR(r.top, from.y, 2);
    EXPECT_NEAR(r.bottom, to.y, 2);
    QTest::mouseMove(view.get(), Pixel({250, 250}));
    EXPECT_EQ(view->StatusText(CCanvasView::FIELD_SIZE),
              QStringLiteral("%1 x %2").arg(r.Width()).arg(r.Height()));
    // The pane follows a resize made without the mouse, and empties with the selection.
    CCardElement* shape = doc.m_elements.back().get();
    {
        CCardEdit edit(doc, CCardEdit::Undo::Snapshot, CCardEdit::Modified::Mark);
        shape->MoveTo(CRect(r.left, r.top, r.left + 40, r.top + 30));
        edit.Changed(shape, CCardEdit::Geometry);
    }
    EXPECT_EQ(view->StatusText(CCanvasView::FIELD_SIZE), QStringLiteral("40 x 30"));
    doc.ClearSelection();
    EXPECT_EQ(view->StatusText(CCanvasView::FIELD_SIZE), QString());
}
