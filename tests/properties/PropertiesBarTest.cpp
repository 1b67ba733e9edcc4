// The properties bar in the program's main window: it shows the pages of
// the active card's selection and sends their changes to that card's canvas.
#include "app/AppFixture.h"

#include "app/ChildFrame.h"
#include "elements/LineElement.h"
#include "elements/PictureElement.h"
#include "elements/RectElement.h"
#include "elements/TextElement.h"
#include "platform/ui/ColorPickerButton.h"
#include "platform/ui/CommandRouter.h"
#include "properties/LinePage.h"
#include "properties/PropertiesBar.h"
#include "views/CanvasView.h"

#include <QtTest/QTest>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTabWidget>

namespace {

struct PropertiesBar : AppFixture {
    CObjectPropSheet* Sheet() const { return Frame()->m_pPropertiesBar->m_pSheet; }
    CLineElement* AddLine(CCardDoc& doc)
    {
        auto line = std::make_unique<CLineElement>(CPoint(100, 150), CPoint(300, 150));
        line->m_nPanel = 1;
        CLineElement* raw = line.get();
        doc.m_elements.push_back(std::move(line));
        return raw;
    }
    void Click(CCanvasView* canvas, CPoint point)
    {
        const CPoint p = canvas->LogicalToDevice(point);
        QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(p.x, p.y));
    }
};

TEST_F(PropertiesBar, FollowsTheActiveCardAndChangesItThroughItsCanvas)
{
    ASSERT_TRUE(Start());
    QApplication::processEvents();
    CCanvasView* first = Frame()->ActiveCanvas();
    ASSERT_NE(first, nullptr);
    CCardDoc* firstDoc = &first->GetDocument();
    CLineElement* line = AddLine(*firstDoc);
    Click(first, {200, 150});
    ASSERT_EQ(Sheet()->LoadedElement(), line);
    auto* page = static_cast<CLinePage*>(Sheet()->ActivePage());
    page->ColorButton()->Choose(int(RGB(0, 0, 255)));
    EXPECT_EQ(line->m_lineColor, 0xFF0000FFu);
    EXPECT_TRUE(firstDoc->IsModified());

    // A second card: the bar shows its (empty) selection; back on the first, its line again.
    ASSERT_TRUE(Frame()->Router().Execute(ID_FILE_NEW));
    QApplication::processEvents();
    CCanvasView* second = Frame()->ActiveCanvas();
    ASSERT_NE(second, first);
    EXPECT_EQ(Sheet()->LoadedElement(), nullptr);
    Frame()->MdiArea()->setActiveSubWindow(Frame()->MdiArea()->subWindowList().front());
    QApplication::processEvents();
    EXPECT_EQ(Frame()->ActiveCanvas(), first);
    EXPECT_EQ(Sheet()->LoadedElement(), line);

    // Undo through the command table reverts the colour; the sheet drops the line.
    ASSERT_TRUE(Frame()->Router().Execute(ID_EDIT_UNDO));
    EXPECT_EQ(firstDoc->m_elements.front()->m_lineColor, 0xFF000000u);
    EXPECT_EQ(Sheet()->LoadedElement(), nullptr);

    // Closing the card leaves the sheet with no element.
    Click(first, {200, 150});
    EXPECT_NE(Sheet()->LoadedElement(), nullptr);
    firstDoc->SetModifiedFlag(false);
    Frame()->MdiArea()->subWindowList().front()->close();
    ProcessDeferred();
    EXPECT_EQ(Sheet()->LoadedElement(), nullptr);
    EXPECT_EQ(Frame()->ActiveCanvas(), second);
}

TEST_F(PropertiesBar, EveryPageFitsItsWidthBesideTheVerticalScrollBarAndTheBarNeverNarrows)
{
    ASSERT_TRUE(Start());
    // Short enough that every page set scrolls up and down.
    Frame()->resize(Frame()->width(), 420);
    QApplication::processEvents();
    CCardDoc& doc = Frame()->ActiveCanvas()->GetDocument();
    auto* scroller = qobject_cast<QScrollArea*>(Frame()->m_pPropertiesBar->widget());
    ASSERT_NE(scroller, nullptr);
    QImage pixels(40, 40, QImage::Format_ARGB32);
    pixels.fill(Qt::red);
    std::vector<std::unique_ptr<CCardElement>> kinds;
    kinds.push_back(std::make_unique<CTextElement>(CPoint(0, 0), CPoint(100, 100)));
    kinds.push_back(std::make_unique<CLineElement>(CPoint(0, 0), CPoint(100, 100)));
    kinds.push_back(std::make_unique<CPictureElement>(CPoint(0, 0), pixels, 100, 100, false));
    kinds.push_back(std::make_unique<CRectElement>(CPoint(0, 0), CPoint(100, 100)));
    int width = scroller->width();
    for (auto& owned : kinds) {
        owned->m_nPanel = 1;
        CCardElement* element = owned.get();
        doc.m_elements.push_back(std::move(owned));
        doc.SelectOnly(element);
        for (int tab = 0; tab < Sheet()->Tabs()->count(); ++tab) {
            Sheet()->Tabs()->setCurrentIndex(tab);
            // Checked after one pass: the sideways bar is never shown, not even for a moment.
            QApplication::processEvents();
            EXPECT_FALSE(scroller->horizontalScrollBar()->isVisible()) << element->m_nKind << " tab " << tab;
            EXPECT_TRUE(scroller->verticalScrollBar()->isVisible()) << element->m_nKind << " tab " << tab;
            EXPECT_GE(scroller->width(), width) << element->m_nKind << " tab " << tab;
            width = scroller->width();
        }
    }
    doc.ClearSelection();
    QApplication::processEvents();
    EXPECT_EQ(scroller->width(), width);
}

} // namespace
