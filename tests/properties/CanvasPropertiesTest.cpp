// The properties bar with a real canvas: it follows the card's selection,
// every page change reaches the element through the canvas's edit path as
// one undo level, and no page reaches an element it was not loaded from.
#include "SheetFixture.h"

#include "controls/FillStyleComboBox.h"
#include "controls/SpinButtonCtrl.h"

#include "dialogs/ShadowDlg.h"
#include "elements/HeartElement.h"
#include "elements/PictureElement.h"
#include "elements/RectElement.h"
#include "elements/TextElement.h"
#include "imaging/EffectParams.h"
#include "imaging/PictureEffect.h"
#include "platform/ui/ColorPickerButton.h"
#include "properties/AppearancePage.h"
#include "properties/FontPage.h"
#include "properties/PositionPage.h"
#include "properties/PropertiesBar.h"
#include "properties/TextPage.h"
#include "support/ModalDialogs.h"
#include "views/CanvasView.h"

#include <QtCore/QPointer>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QToolButton>

#include <functional>

namespace {

// A real canvas and a real properties bar share one document in a main window. Selecting on the
// canvas calls the properties hook, which makes the bar load that element; a page change travels
// back through the sheet's message target to the canvas. Tests compare element bytes and rendered
// images before and after.
struct CanvasProperties : ::testing::Test {
    // Members are destroyed in reverse order, so the prompt and the document outlive the window
    // and the view that works on the document.
    CScriptedPrompt prompt;
    CCardDoc doc;
    QMainWindow window;
    // The bar and the view are plain pointers because the window becomes their parent in SetUp and
    // deletes them; a test must not delete them itself.
    CPropertiesBar* bar = new CPropertiesBar(KIND_UNKNOWN);
    CCanvasView* view = new CCanvasView(doc);
    // Borrowed from the bar, and null until SetUp has created it.
    CObjectPropSheet* sheet = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(bar->Create(QStringLiteral("Properties"), window, 123));
        window.addDockWidget(Qt::RightDockWidgetArea, bar);
        // The main frame's sizes, wide enough for every page set but the text's.
        bar->SetSizes(QSize(225, 300), QSize(235, 850), QSize(225, 355));
        window.setCentralWidget(view);
        sheet = bar->m_pSheet;
        // As the main frame binds them.
        sheet->SetMessageTarget([this]() -> CPropertyMessages* { return view; });
        // The bar goes before the canvas when the window closes.
        view->SetPropertiesHook([this, alive = QPointer<CPropertiesBar>(bar)](CCardElement* e, bool showBar) {
            // The QPointer turns null when the bar is deleted, so a canvas that still reports an
            // element while the window is torn down skips the call instead of using a dangling
            // pointer.
            if (alive) alive->ShowProperties(&doc, e, showBar);
        });
        bar->SetDocument(&doc);
        view->GridOptions() = CCanvasScenePainter::Options{};
        window.resize(1000, 800);
        view->OnInitialUpdate();
        window.show();
        // Mouse clicks and key presses need a window that is on screen. A fatal failure in SetUp
        // keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Gives the element to the document and returns a raw pointer to it. The pointer is taken
    // before the move, which leaves e empty. Undo puts copies in the elements' place, so a test
    // must fetch the element again after one. The element goes straight into the list and takes no
    // undo level, which is what lets tests end on CanUndo() being false.
    template <class T> T* Add(std::unique_ptr<T> e, int panel = 1)
    {
        T* raw = e.get();
        e->m_nPanel = panel;
        doc.m_elements.push_back(std::move(e));
        return raw;
    }
    CLineElement* AddLine(CPoint from, CPoint to, int width = 4)
    {
        auto* line = Add(std::make_unique<CLineElement>(from, to));
        line->m_nLineWidth = width;
        return line;
    }
    // Tests give positions in card coordinates, the same ones the elements use; the mouse event
    // needs the widget's own, so the view converts them first.
    void Click(CPoint canvas)
    {
        const CPoint p = view->LogicalToDevice(canvas);
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(p.x, p.y));
    }
    void DoubleClick(CPoint canvas)
    {
        const CPoint p = view->LogicalToDevice(canvas);
        QTest::mouseDClick(view, Qt::LeftButton, {}, QPoint(p.x, p.y));
    }
    // Fetched by its index, so it is there even when another page is active. The cast is unchecked
    // and relies on the line page sitting at PAGE_LINE.
    CLinePage* LinePage() const { return static_cast<CLinePage*>(sheet->Page(CObjectPropSheet::PAGE_LINE)); }
    // Null unless the card holds exactly one element. It looks the element up at each call, so it
    // stays right after an undo has replaced it.
    CCardElement* Only() const { return doc.m_elements.size() == 1 ? doc.m_elements.front().get() : nullptr; }
};

TEST_F(CanvasProperties, TheSheetFollowsClicksOnTheCard)
{
    CLineElement* line = AddLine({100, 150}, {300, 150});
    Click({200, 150});
    EXPECT_EQ(doc.SelectionHead(), line);
    EXPECT_EQ(sheet->ActivePage(), LinePage());
    EXPECT_EQ(sheet->LoadedElement(), line);
    EXPECT_EQ(LinePage()->WidthEdit()->text(), QStringLiteral("4"));
    Click({300, 500});
    EXPECT_FALSE(doc.HasSelection());
    EXPECT_EQ(sheet->ActivePage(), sheet->Page(CObjectPropSheet::PAGE_NO_SELECTION));
    EXPECT_EQ(sheet->LoadedElement(), nullptr);
    // A double click selects the element alone and opens its pages, showing the bar.
    CRectElement* rect = Add(std::make_unique<CRectElement>(CPoint(100, 300), CPoint(200, 400)));
    // Selecting the rectangle and hiding the bar first gives the double click two things to
    // change: the rectangle has to leave the selection and the bar has to come back.
    doc.SelectOnly(rect);
    bar->hide();
    DoubleClick({200, 150});
    EXPECT_EQ(doc.Selection(), CCardElementRefList{line});
    EXPECT_EQ(sheet->LoadedElement(), line);
    EXPECT_TRUE(bar->isVisible());
}

TEST_F(CanvasProperties, EveryLineChangeShowsAtOnceAndUndoesInOneStep)
{
    AddLine({100, 150}, {300, 150});
    struct Case {
        const char* what;
        std::function<void(CLinePage*)> change;
    };
    const Case cases[] = {
        {"width", [](CLinePage* p) { p->WidthEdit()->setText(QStringLiteral("12")); }},
        {"colour", [](CLinePage* p) { p->ColorButton()->Choose(int(RGB(255, 0, 0))); }},
        {"dash",
         [](CLinePage* p) {
             // Setting the index from code does not emit activated, which Qt keeps for a user's
             // choice, so the test emits it to play the user's part.
             p->DashCombo()->setCurrentIndex(1);
             emit p->DashCombo()->activated(1);
         }},
        {"orientation", [](CLinePage* p) { p->OrientationButtons()[1]->click(); }},
        {"edges", [](CLinePage* p) { p->EdgeEdit(CLinePage::EDGE_TOP)->setText(QStringLiteral("250")); }},
        {"opacity", [](CLinePage* p) { QTest::keyClick(p->Slider(), Qt::Key_End); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc.SetModifiedFlag(false);
        // Taken with nothing selected, which is also the state after an undo. Taken after
        // SelectOnly, it would hold the selection's marks and could not match the image at the end
        // of the case.
        const QImage shown = view->RenderToImage();
        doc.SelectOnly(Only());
        const QByteArray before = SheetFixture::Bytes(Only());
        const QImage selected = view->RenderToImage();
        c.change(LinePage());
        EXPECT_NE(SheetFixture::Bytes(Only()), before);
        // Compared with the selected image, not with shown: the selection alone could make the
        // picture differ from shown and hide a change that was never drawn.
        EXPECT_NE(view->RenderToImage(), selected);
        EXPECT_TRUE(doc.IsModified());
        view->OnEditUndo();
        EXPECT_EQ(SheetFixture::Bytes(Only()), before);
        EXPECT_EQ(view->RenderToImage(), shown);
        // Undo empties the selection: the sheet shows no element.
        EXPECT_EQ(sheet->LoadedElement(), nullptr);
    }
    EXPECT_TRUE(prompt.Messages().isEmpty());
}

TEST_F(CanvasProperties, TypingANumberIsOneUndoLevel)
{
    AddLine({100, 150}, {300, 150});
    Click({200, 150});
    const QByteArray before = SheetFixture::Bytes(Only());
    QLineEdit* top = LinePage()->EdgeEdit(CLinePage::EDGE_TOP);
    top->selectAll();
    // The field passes through 1, 12 and 120, and each is a valid number that can reach the
    // element. The three changes must still share one undo level.
    QTest::keyClicks(top, QStringLiteral("120"));
    CRect r;
    EXPECT_EQ(Only()->GetRect(&r)->top, 120);
    const QByteArray typed = SheetFixture::Bytes(Only());
    // Another edit is another change.
    QLineEdit* left = LinePage()->EdgeEdit(CLinePage::EDGE_LEFT);
    left->selectAll();
    QTest::keyClicks(left, QStringLiteral("80"));
    EXPECT_EQ(Only()->GetRect(&r)->left, 80);
    // The first undo takes back only the left edge and leaves top at 120; the second takes back
    // all three keystrokes in top. Nothing is left to undo after that, so no keystroke took a
    // level of its own.
    view->OnEditUndo();
    EXPECT_EQ(SheetFixture::Bytes(Only()), typed);
    view->OnEditUndo();
    EXPECT_EQ(SheetFixture::Bytes(Only()), before);
    EXPECT_FALSE(doc.CanUndo());
}

TEST_F(CanvasProperties, AfterSelectAllNoPageValueReachesAnyElement)
{
    CLineElement* a = AddLine({100, 150}, {300, 150}, 4);
    CLineElement* b = AddLine({100, 250}, {300, 250}, 9);
    Click({200, 150});
    // Taken while the page is loaded from a, so its controls hold a's values when select all takes
    // the page out of the sheet.
    const QByteArray aBefore = SheetFixture::Bytes(a), bBefore = SheetFixture::Bytes(b);
    view->OnEditSelectAll();
    EXPECT_EQ(doc.Selection().size(), 2u);
    EXPECT_EQ(sheet->ActivePage(), sheet->Page(CObjectPropSheet::PAGE_NO_SELECTION));
    // The line page's controls, out of the sheet now, change nothing.
    LinePage()->WidthEdit()->setText(QStringLiteral("20"));
    LinePage()->ColorButton()->Choose(int(RGB(0, 0, 255)));
    EXPECT_EQ(SheetFixture::Bytes(a), aBefore);
    EXPECT_EQ(SheetFixture::Bytes(b), bBefore);
    // Also shows that neither selecting all nor the ignored changes left an empty undo level
    // behind.
    EXPECT_FALSE(doc.CanUndo());
    // One element selected again: its own values.
    Click({200, 250});
    EXPECT_EQ(sheet->LoadedElement(), b);
    EXPECT_EQ(LinePage()->WidthEdit()->text(), QStringLiteral("9"));
    LinePage()->WidthEdit()->setText(QStringLiteral("11"));
    // The pointers a and b are still good here because this test never undoes anything.
    EXPECT_EQ(b->m_nLineWidth, 11);
    EXPECT_EQ(SheetFixture::Bytes(a), aBefore);
}

TEST_F(CanvasProperties, ThePagesFollowChangesMadeElsewhere)
{
    CLineElement* line = AddLine({100, 150}, {300, 150});
    Click({200, 150});
    // With true as the second argument the step is ten units: the left edge goes from 100 to 110.
    view->NudgeSelection(Qt::Key_Right, true);
    EXPECT_EQ(LinePage()->EdgeEdit(CLinePage::EDGE_LEFT)->text(), QStringLiteral("110"));
    // A change on the page after it keeps the nudge.
    LinePage()->ColorButton()->Choose(int(RGB(0, 128, 0)));
    CRect r;
    // Had the page kept the 100 it first loaded, the colour's apply could have written that old
    // edge back and moved the line.
    EXPECT_EQ(line->GetRect(&r)->left, 110);
    EXPECT_EQ(line->m_lineColor, 0xFF008000u);
}

TEST_F(CanvasProperties, PictureOpacityAndHalvingUndoToTheSamePixels)
{
    QImage pixels(64, 48, QImage::Format_ARGB32);
    pixels.fill(qRgba(200, 100, 50, 255));
    auto* picture = Add(std::make_unique<CPictureElement>(CPoint(100, 100), pixels, 1000, 1000, false));
    doc.SelectOnly(picture);
    // Writes the value into the sheet and calls the canvas directly, so this tests the canvas's
    // apply without any page control in between.
    sheet->Values().opacity = 100;
    EXPECT_TRUE(view->OnApplyProperties(*sheet, APPLY_OPACITY, false));
    // The opacity goes into the alpha of the pixels themselves, so undo has to bring back the
    // pixels as well as the opacity number.
    EXPECT_EQ(qAlpha(picture->Pixels().pixel(3, 3)), 100);
    view->OnEditUndo();
    auto* restored = dynamic_cast<CPictureElement*>(Only());
    // After the undo the old picture pointer must not be used; the test goes on with the copy that
    // took its place.
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->Pixels(), pixels);
    EXPECT_EQ(restored->m_nOpacity, 255);
    // Halving and the page values are one undo level.
    doc.SelectOnly(restored);
    EXPECT_TRUE(view->OnApplyProperties(*sheet, APPLY_HALVE_PICTURE, false));
    // Halving takes the width from 64 to 32.
    EXPECT_EQ(restored->PixelWidth(), 32);
    view->OnEditUndo();
    EXPECT_EQ(dynamic_cast<CPictureElement*>(Only())->Pixels(), pixels);
    EXPECT_FALSE(doc.CanUndo());
}

TEST_F(CanvasProperties, ShadowToAllIsOneSavedChangeOnEveryPanel)
{
    CLineElement* line = AddLine({100, 150}, {300, 150});
    // The flags alternate by panel: off on 2, on on 3, off on 4. An apply that copied the shadow's
    // own flag of 1 to every element would turn panels 2 and 4 on and fail the check below.
    for (int panel = 2; panel <= 4; ++panel)
        Add(std::make_unique<CRectElement>(CPoint(60, 60), CPoint(120, 120)), panel)->m_bShadow = panel % 2;
    Click({200, 150});
    doc.SetModifiedFlag(false);
    const ShadowParams shadow{1, RGB(1, 2, 3), 77, -5, 9};
    LinePage()->ApplyShadowDialog(shadow, true);
    for (const auto& e : doc.m_elements) {
        EXPECT_EQ(e->m_shadowColor, RGB(1, 2, 3));
        EXPECT_EQ(e->m_nShadowAlpha, 77);
        EXPECT_EQ(e->m_nShadowDY, 9);
        // The line is left out because it sits on panel 1 and was added without a flag, so the odd
        // and even rule does not describe it.
        if (e.get() != line) EXPECT_EQ(e->m_bShadow, e->m_nPanel % 2);
    }
    EXPECT_TRUE(doc.IsModified());
    // The canvas also keeps the shadow and its flag as its defaults, although the flag is not
    // passed on to the elements of the other panels.
    EXPECT_EQ(view->m_bDefaultShadow, 1);
    EXPECT_EQ(view->m_defaultShadow.color, RGB(1, 2, 3));
    // One undo reverts the line's apply and the shadow for all.
    view->OnEditUndo();
    for (const auto& e : doc.m_elements)
        EXPECT_EQ(e->m_shadowColor, 0x808080u);
    EXPECT_FALSE(doc.CanUndo());
    // With nothing selected it still takes an undo level of its own.
    view->OnApplyShadowToAll(shadow, false);
    EXPECT_TRUE(doc.CanUndo());
}

TEST_F(CanvasProperties, EffectsWorkFromThePreviewBackupAndOnlyOnTheLoadedPicture)
{
    QImage pixels(16, 16, QImage::Format_ARGB32);
    pixels.fill(qRgba(10, 20, 30, 255));
    auto* picture = Add(std::make_unique<CPictureElement>(CPoint(100, 100), pixels, 1000, 1000, false));
    CRectElement* rect = Add(std::make_unique<CRectElement>(CPoint(300, 300), CPoint(350, 350)));
    doc.SelectOnly(picture);
    // Keeps the element the sheet was loaded from, as a page would pass it. Later, with the
    // rectangle selected, this same pointer no longer matches the selection's head and the canvas
    // has to ignore it.
    const CCardElement* loaded = sheet->LoadedElement();
    ASSERT_EQ(loaded, picture);
    const EffectParams params;
    view->OnEffectPreview(loaded, EFFECT_PREVIEW_BEGIN);
    for (int i = 0; i < 3; ++i)
        view->OnApplyEffect(loaded, EFFECT_INVERT, params);
    // A preview changes the pixels on the card but takes no undo level; ending it puts the pixels
    // back from the backup.
    EXPECT_FALSE(doc.CanUndo());
    // Inverting takes each colour from 255: 10, 20 and 30 become 245, 235 and 225, and alpha stays
    // 255.
    EXPECT_EQ(picture->Pixels().pixel(0, 0), qRgba(245, 235, 225, 255));
    view->OnEffectPreview(loaded, EFFECT_PREVIEW_END);
    EXPECT_EQ(picture->Pixels(), pixels);
    // Another element at the head: nothing happens.
    doc.SelectOnly(rect);
    view->OnApplyEffect(loaded, EFFECT_INVERT, params);
    view->OnEffectPreview(loaded, EFFECT_PREVIEW_BEGIN);
    EXPECT_FALSE(picture->BackupActive());
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_EQ(picture->Pixels(), pixels);
    // The effect itself takes an undo level that gives the pixels back.
    doc.SelectOnly(picture);
    view->OnApplyEffect(sheet->LoadedElement(), EFFECT_INVERT, params);
    EXPECT_NE(picture->Pixels(), pixels);
    view->OnEditUndo();
    // Only() would give null here because the card also holds the rectangle; the picture was added
    // first, so it is at the front.
    EXPECT_EQ(dynamic_cast<CPictureElement*>(doc.m_elements.front().get())->Pixels(), pixels);
}

} // namespace

namespace {

// One change on a page of the card's first element, shown at tab: it shows
// at once, and one undo gives every element back; a redo then keeps it for
// the next change.
template <class Page>
void ExpectShownAndUndoneInOneStep(CanvasProperties& t, int tab, const std::function<void(Page*)>& change)
{
    // Joins the bytes of every element, so a change that also reaches other elements, such as a
    // shadow for all, has to be undone on each of them to match.
    const auto cardBytes = [&t] {
        QByteArray bytes;
        for (const auto& element : t.doc.m_elements)
            bytes += SheetFixture::Bytes(element.get());
        return bytes;
    };
    t.doc.ClearSelection();
    const QImage shown = t.view->RenderToImage();
    // The first element is looked up at each call, since the undo and redo of the call before may
    // have replaced it. Selecting comes before SetActivePage because tab counts within the pages
    // shown for that element.
    t.doc.SelectOnly(t.doc.m_elements.front().get());
    t.sheet->SetActivePage(tab);
    auto* page = dynamic_cast<Page*>(t.sheet->ActivePage());
    // A fatal failure here leaves only this helper; the calling test carries on with its next
    // step.
    ASSERT_NE(page, nullptr);
    const QImage selected = t.view->RenderToImage();
    const QByteArray bytes = cardBytes();
    change(page);
    EXPECT_NE(t.view->RenderToImage(), selected);
    t.view->OnEditUndo();
    EXPECT_EQ(cardBytes(), bytes);
    EXPECT_EQ(t.view->RenderToImage(), shown);
    // Without the redo each step would start from the untouched element, and the final checks in
    // the callers would see none of the changes together.
    t.view->OnEditRedo();
}

} // namespace

TEST_F(CanvasProperties, AHeartMadeRedWithABlueGradientDashedShadowedAndHalfTransparent)
{
    auto* heart = Add(std::make_unique<CHeartElement>(CPoint(100, 100), CPoint(300, 280)));
    heart->m_nLineWidth = 2;
    // A second element, so that the shadow for all has something besides the heart to change and
    // to undo.
    AddLine({100, 500}, {300, 500});
    Click({200, 200});
    ASSERT_EQ(doc.SelectionHead(), heart);
    ASSERT_EQ(sheet->ActivePage(), sheet->Page(CObjectPropSheet::PAGE_APPEARANCE));
    // The order matters: the helper redoes each step, so every one builds on those before it and
    // the checks after the loop read their sum.
    const std::function<void(CAppearancePage*)> steps[] = {
        [](CAppearancePage* p) { p->ColorButton(CAppearancePage::TAG_FILL1)->Choose(int(RGB(255, 0, 0))); },
        [](CAppearancePage* p) { p->ColorButton(CAppearancePage::TAG_FILL2)->Choose(int(RGB(0, 0, 255))); },
        [](CAppearancePage* p) {
            p->FillStyleCombo()->setCurrentIndex(29);
            emit p->FillStyleCombo()->activated(29);
        },
        [](CAppearancePage* p) {
            p->DashCombo()->setCurrentIndex(1);
            emit p->DashCombo()->activated(1);
        },
        [](CAppearancePage* p) { p->ShadowCheck()->click(); },
        // A soft shadow for every element: one undo takes back the heart's and the line's.
        [](CAppearancePage* p) {
            // Set up before the click, because the click opens the modal dialog and does not
            // return until it is closed; the callback fills the dialog in and accepts it.
            WhenShown<CShadowDlg>([](CShadowDlg& dlg) {
                dlg.Slider()->setValue(160);
                dlg.OffsetUpDown(0)->UpButton()->click();
                dlg.ApplyToAllCheck()->setChecked(true);
                dlg.accept();
            });
            p->ShadowButton()->click();
        },
        [](CAppearancePage* p) { p->Slider()->setValue(127); },
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        ExpectShownAndUndoneInOneStep(*this, 0, steps[i]);
    }
    CCardElement* done = doc.m_elements.front().get();
    EXPECT_EQ(done->m_fillColor1, 0xFFFF0000u);
    EXPECT_EQ(done->m_fillColor2, 0xFF0000FFu);
    EXPECT_EQ(done->m_nFillStyle, 29);
    EXPECT_EQ(done->m_nDashStyle, 1);
    EXPECT_EQ(done->m_bShadow, 1);
    // The dialog's slider shows transparency: 160 is stored as alpha 255 - 160 = 95. The opacity
    // slider works the same way, so 127 is stored as 128.
    EXPECT_EQ(done->m_nShadowAlpha, 95);
    EXPECT_EQ(done->m_nShadowDX, 5);
    EXPECT_EQ(doc.m_elements.back()->m_nShadowAlpha, 95);
    EXPECT_EQ(done->m_nOpacity, 128);
    EXPECT_TRUE(prompt.Messages().isEmpty());
}

TEST_F(CanvasProperties, NewWordsAFaceASizeAndBoldThenAnExactPlace)
{
    auto* text = Add(std::make_unique<CTextElement>(CPoint(100, 100), CPoint(400, 200)));
    text->m_strText = QStringLiteral("Hello");
    Click({250, 150});
    ASSERT_EQ(sheet->LoadedElement(), text);
    // The page type is written out because it cannot be deduced from a lambda. All eighteen typed
    // characters have to come back with a single undo.
    ExpectShownAndUndoneInOneStep<CTextPage>(*this, 0, [](CTextPage* p) {
        p->TextEdit()->selectAll();
        QTest::keyClicks(p->TextEdit(), QStringLiteral("Many happy returns"));
    });
    EXPECT_EQ(doc.m_elements.front()->m_strText, "Many happy returns");
    ExpectShownAndUndoneInOneStep<CTextPage>(*this, 0, [](CTextPage* p) {
        p->Edit(CTextPage::FIELD_X)->selectAll();
        QTest::keyClicks(p->Edit(CTextPage::FIELD_X), QStringLiteral("150"));
    });
    ExpectShownAndUndoneInOneStep<CFontPage>(*this, 1, [](CFontPage* p) {
        // The handler is called directly after the text is set, in place of the signal a user's
        // choice would bring.
        p->FaceCombo()->setEditText(QStringLiteral("DejaVu Serif"));
        p->OnFontChange();
    });
    ExpectShownAndUndoneInOneStep<CFontPage>(*this, 1, [](CFontPage* p) {
        p->SizeCombo()->lineEdit()->selectAll();
        QTest::keyClicks(p->SizeCombo()->lineEdit(), QStringLiteral("24"));
    });
    ExpectShownAndUndoneInOneStep<CFontPage>(*this, 1, [](CFontPage* p) {
        p->StyleCombo()->setCurrentIndex(1);
        emit p->StyleCombo()->activated(1);
    });
    const CCardElement* done = doc.m_elements.front().get();
    EXPECT_EQ(done->m_font->lfFaceName, "DejaVu Serif");
    EXPECT_EQ(done->m_font->lfHeight, 24);
    EXPECT_EQ(done->m_font->lfWeight, 700);
    CRect r;
    // The place was typed before the three font changes, so this also shows that applying the font
    // page did not move the text back.
    EXPECT_EQ(done->GetRect(&r)->left, 150);
    EXPECT_TRUE(prompt.Messages().isEmpty());
}

TEST_F(CanvasProperties, ExactPlaceAndSizeOfAShape)
{
    Add(std::make_unique<CRectElement>(CPoint(100, 100), CPoint(200, 200)));
    Click({150, 150});
    for (auto [field, typed] : {std::pair{CPositionPage::FIELD_X, "250"},
                                {CPositionPage::FIELD_Y, "40"},
                                {CPositionPage::FIELD_WIDTH, "320"},
                                {CPositionPage::FIELD_HEIGHT, "90"},
                                {CPositionPage::FIELD_ANGLE, "30"}}) {
        // The init captures copy the structured bindings, which a lambda could not capture by name
        // before C++20.
        ExpectShownAndUndoneInOneStep<CPositionPage>(
            *this, 1, [field = field, typed = typed](CPositionPage* p) {
                p->Edit(field)->selectAll();
                QTest::keyClicks(p->Edit(field), QString::fromLatin1(typed));
            });
    }
    CRect r;
    // Each field keeps what the earlier ones set: right is 250 + 320 = 570 and bottom is 40 + 90 =
    // 130. The angle is stored apart and leaves this rectangle unturned.
    EXPECT_EQ(*Only()->GetRect(&r), CRect(250, 40, 570, 130));
    EXPECT_EQ(Only()->m_nAngle, 30);
}
