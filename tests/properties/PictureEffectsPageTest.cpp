// The picture effects page: its four groups of links, the exact calls each
// link makes (recorded where the canvas stands), and with a real canvas the
// undo levels and pixels the user gets.
#include "SheetFixture.h"
#include "support/EffectCalls.h"
#include "support/ModalDialogs.h"

#include "controls/StyledLabel.h"
#include "dialogs/AdjustEffectDlg.h"
#include "dialogs/EdgeEffectDlg.h"
#include "elements/PictureElement.h"
#include "elements/RectElement.h"
#include "imaging/EffectParams.h"
#include "imaging/PictureEffect.h"
#include "properties/PictureEffectsPage.h"
#include "properties/PropertiesBar.h"
#include "views/CanvasView.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>

#include <functional>

namespace {

using Page = CPictureEffectsPage;

// Red rises by 4 a column and green by 5 a row, so at 64 by 48 neither wraps (at most 252 and 235)
// and no two pixels are alike: a flip, a turn or a wrongly restored pixel shows up in a
// comparison.
QImage Photo(int width = 64, int height = 48)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba(x * 4 % 256, y * 5 % 256, (x + y) * 3 % 256, 255));
    }
    return image;
}

// Copies the whole pixel buffer, so two results can be compared after their images are gone.
// ARGB32 takes four bytes a pixel and its lines need no padding, which makes 12288 bytes for the
// 64 by 48 photo. Size and format are not part of the result.
QByteArray Bytes(const QImage& image)
{
    return QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
}

void Press(QDialog& dialog, QDialogButtonBox::StandardButton which)
{
    dialog.findChild<QDialogButtonBox*>()->button(which)->click();
}

// Stands where the canvas stands and records the effect calls: "preview
// code", and the effects as EffectCall writes them.
class EffectRecorder final : public CPropertyMessages {
public:
    explicit EffectRecorder(CCardDoc& doc) : m_doc(doc) {}

    bool OnApplyProperties(CObjectPropSheet&, int, bool) override
    {
        calls << QStringLiteral("apply");
        return false;
    }
    void OnApplyShadowToAll(const ShadowParams&, bool) override { calls << QStringLiteral("shadow to all"); }
    void OnApplyEffect(const CCardElement*, int effect, const EffectParams& p) override
    {
        calls << EffectCall(effect, p);
    }
    void OnEffectPreview(const CCardElement*, int code) override
    {
        calls << QStringLiteral("preview %1").arg(code);
    }
    bool IsEffectTarget(const CCardElement* loaded) const override
    {
        // The null test guards the read of m_nKind. The element must also head the document's
        // selection at the moment of the call, so a selection changed since the page was loaded is
        // noticed.
        return loaded != nullptr && loaded == m_doc.SelectionHead() && loaded->m_nKind == KIND_PICTURE;
    }
    COLORREF CurrentPanelColor() const override { return panelColor; }

    QStringList calls;
    COLORREF panelColor = RGB(255, 255, 255);

private:
    CCardDoc& m_doc;
};

// A picture selected, its effects page in front, its calls recorded.
struct EffectsPageFixture : SheetFixture {
    EffectRecorder recorder{doc};
    CPictureElement* picture = nullptr;
    Page* page = nullptr;

    void SetUp() override
    {
        SheetFixture::SetUp();
        sheet->SetMessageTarget([this]() -> CPropertyMessages* { return &recorder; });
        picture = Add(std::make_unique<CPictureElement>(CPoint(100, 100), Photo(), 1000, 1000, false));
        Select(picture);
        page = static_cast<Page*>(sheet->Page(CObjectPropSheet::PAGE_EFFECTS));
    }
    // A user's click on the link of the effect, its group shown first.
    void ClickLink(int effect)
    {
        // The group is looked up in the page's own lists, so a test names the effect alone:
        // EFFECT_BLUR, for one, clicks the radio button of GROUP_FILTERS. The ASSERT below returns
        // from this helper alone; the test goes on with the failure recorded.
        for (int g = 0; g < Page::GROUP_COUNT; ++g) {
            if (Page::GroupEffects(Page::Group(g)).contains(effect))
                page->GroupButton(Page::Group(g))->click();
        }
        ASSERT_TRUE(page->Link(effect)->isVisible());
        QTest::mouseClick(page->Link(effect), Qt::LeftButton);
    }
    QList<int> VisibleLinks() const
    {
        // Walks the ids upwards, so the result is in ascending order and a list compared with it
        // must be too. Ids without a link are passed over by the null test.
        QList<int> shown;
        for (int id = EFFECT_FIRST; id <= EFFECT_LAST; ++id) {
            if (page->Link(id) != nullptr && page->Link(id)->isVisible()) shown.append(id);
        }
        return shown;
    }
};

} // namespace

TEST_F(EffectsPageFixture, APictureShowsItsEffectsInFrontOpenedAtTheEdgeGroup)
{
    EXPECT_EQ(sheet->ActivePage(), page);
    EXPECT_EQ(page->Caption(), QStringLiteral("Effects"));
    EXPECT_EQ(VisibleLinks(), Page::GroupEffects(Page::GROUP_EDGES));
    EXPECT_TRUE(page->GroupButton(Page::GROUP_EDGES)->isChecked());
    EXPECT_EQ(page->GroupTitle()->text(), QStringLiteral("Picture edges"));
    // Whatever group was shown before, selecting the picture again opens the edges.
    page->GroupButton(Page::GROUP_TURN)->click();
    Select(picture);
    EXPECT_EQ(VisibleLinks(), Page::GroupEffects(Page::GROUP_EDGES));
    EXPECT_TRUE(page->GroupButton(Page::GROUP_EDGES)->isChecked());
    EXPECT_TRUE(recorder.calls.isEmpty());
}

TEST_F(EffectsPageFixture, EachRadioButtonShowsItsGroupOfLinksInPlace)
{
    struct Case {
        Page::Group group;
        QList<int> ids;
        const char* title;
    };
    // The page opens at the edges, so with the edge group last each click really changes the
    // group. The ids are in ascending order, as VisibleLinks returns them.
    const Case cases[] = {
        {Page::GROUP_COLOUR,
         {EFFECT_BRIGHTNESS, EFFECT_CONTRAST, EFFECT_COLOR_BALANCE, EFFECT_INVERT, EFFECT_GRAYSCALE,
          EFFECT_BLACK_WHITE},
         "Colour adjustments"},
        {Page::GROUP_FILTERS, {EFFECT_BLUR, EFFECT_EMBOSS, EFFECT_SHARPEN, EFFECT_SOLARIZE}, "Filters"},
        {Page::GROUP_TURN,
         {EFFECT_FLIP_HORIZONTAL, EFFECT_FLIP_VERTICAL, EFFECT_ROTATE_90, EFFECT_ROTATE_270},
         "Flip and turn"},
        {Page::GROUP_EDGES,
         {EFFECT_FADE_EDGES_PAGE, EFFECT_TORN_EDGES, EFFECT_SAWTOOTH_EDGES, EFFECT_ZIGZAG_EDGES,
          EFFECT_WAVE_EDGES, EFFECT_SOFT_EDGES},
         "Picture edges"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        page->GroupButton(c.group)->click();
        EXPECT_EQ(VisibleLinks(), c.ids);
        EXPECT_EQ(page->GroupTitle()->text(), QString::fromLatin1(c.title));
        for (int i = 0; i < c.ids.size(); ++i) {
            CStyledLabel* link = page->Link(c.ids[i]);
            // Each group starts at the same height and puts a link every 22 pixels, 18 high with a
            // gap of 4: the first at 135, the sixth at 135 + 22 * 5 = 245.
            EXPECT_EQ(link->geometry(), QRect(20, 135 + 22 * i, 150, 18));
            EXPECT_EQ(link->LinkMode(), CStyledLabel::LINK_TARGET);
        }
    }
    EXPECT_TRUE(recorder.calls.isEmpty());
}

TEST_F(EffectsPageFixture, EveryLinkSendsItsSequence)
{
    struct Case {
        int id;
        // Runs on the dialog the link opens; null: the link opens none.
        std::function<void(CEffectDialog&)> act;
        QStringList calls;
    };
    const auto ok = [](CEffectDialog& d) { Press(d, QDialogButtonBox::Ok); };
    const auto cancel = [](CEffectDialog& d) { Press(d, QDialogButtonBox::Cancel); };
    const auto stepThenOk = [](CEffectDialog& d) {
        // One key press moves the first slider by a single step, which the cases below expect to
        // bring brightness to 10 and emboss to 4. The move sends a preview of its own.
        QTest::keyClick(d.Sliders()[0].slider, Qt::Key_Right);
        Press(d, QDialogButtonBox::Ok);
    };
    const auto stepThenCancel = [](CEffectDialog& d) {
        QTest::keyClick(d.Sliders()[0].slider, Qt::Key_Right);
        Press(d, QDialogButtonBox::Cancel);
    };
    // COLORREF keeps red in the lowest byte, so the panel colour RGB(0x60, 0x50, 0x40) set below
    // is written 405060. The soft edges are expected with ffffffff although the same panel colour
    // is set.
    const QString torn = QStringLiteral("effect 2027 15 edges 15 shadow 0 colour 405060");
    const QString soft = QStringLiteral("effect 2031 12 edges 15 shadow 0 colour ffffffff");
    const Case cases[] = {
        // Dialog effects: begin, the previews, then end and the effect on OK, end alone on Cancel.
        {EFFECT_BRIGHTNESS, stepThenOk, {"preview 1", "effect 2000 10", "preview 0", "effect 2000 10"}},
        {EFFECT_CONTRAST, stepThenCancel, {"preview 1", "effect 2001 10", "preview 0"}},
        {EFFECT_COLOR_BALANCE, ok, {"preview 1", "preview 0", "effect 2002 0 0 0"}},
        {EFFECT_BLACK_WHITE, ok, {"preview 1", "preview 0", "effect 2006 100"}},
        {EFFECT_EMBOSS, stepThenOk, {"preview 1", "effect 2009 4", "preview 0", "effect 2009 4"}},
        {EFFECT_SOLARIZE, cancel, {"preview 1", "preview 0"}},
        // The edge dialogs preview as they open.
        {EFFECT_TORN_EDGES, ok, {"preview 1", torn, "preview 0", torn}},
        {EFFECT_SOFT_EDGES, cancel, {"preview 1", soft, "preview 0"}},
        // Keep, then the effect.
        {EFFECT_INVERT, nullptr, {"preview -1", "effect 2003 0"}},
        {EFFECT_GRAYSCALE, nullptr, {"preview -1", "effect 2004 0"}},
        {EFFECT_BLUR, nullptr, {"preview -1", "effect 2008 0"}},
        {EFFECT_SHARPEN, nullptr, {"preview -1", "effect 2010 0"}},
        // The effect alone.
        {EFFECT_FLIP_HORIZONTAL, nullptr, {"effect 2021 0"}},
        {EFFECT_FLIP_VERTICAL, nullptr, {"effect 2022 0"}},
        {EFFECT_ROTATE_90, nullptr, {"effect 2040 0"}},
        {EFFECT_ROTATE_270, nullptr, {"effect 2041 0"}},
    };
    recorder.panelColor = RGB(0x60, 0x50, 0x40);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        recorder.calls.clear();
        bool opened = false;
        if (c.act) {
            // Set up before the click, since act runs while ClickLink is still under way: the
            // checks after it count on the dialog being finished. The lambda refers to locals of
            // this round, which are alive until then.
            WhenShown<CEffectDialog>([&](CEffectDialog& d) {
                opened = true;
                EXPECT_EQ(d.Effect(), c.id);
                c.act(d);
            });
        }
        ClickLink(c.id);
        // A case built with nullptr holds an empty function, which converts to false, so this also
        // fails when a link that should act at once opens a dialog.
        EXPECT_EQ(opened, bool(c.act));
        EXPECT_EQ(recorder.calls, c.calls);
    }
}

TEST_F(EffectsPageFixture, NothingIsSentWithoutACanvasOrWhenThePictureNoLongerHeadsTheSelection)
{
    // Any dialog that opens is counted and closed.
    int opened = 0;
    // A modal dialog would hold up the click until something closed it. Timers still fire in its
    // event loop, so this one, started before the first click, closes it after about 10 ms, and
    // the count makes the test fail instead of hang.
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&opened] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ++opened;
            modal->close();
        }
    });
    closer.start();
    sheet->SetMessageTarget([]() -> CPropertyMessages* { return nullptr; });
    ClickLink(EFFECT_BRIGHTNESS);
    ClickLink(EFFECT_INVERT);
    sheet->SetMessageTarget([this]() -> CPropertyMessages* { return &recorder; });
    CRectElement* rect = Add(std::make_unique<CRectElement>(CPoint(10, 10), CPoint(50, 50)));
    doc.AddToSelection(rect);
    ClickLink(EFFECT_TORN_EDGES);
    ClickLink(EFFECT_FLIP_VERTICAL);
    // Only a click with the left button acts.
    doc.SelectOnly(picture);
    QTest::mouseClick(page->Link(EFFECT_FLIP_VERTICAL), Qt::RightButton);
    EXPECT_TRUE(recorder.calls.isEmpty());
    EXPECT_EQ(opened, 0);
}

TEST_F(EffectsPageFixture, TheEdgeDialogGetsThePanelColourAsItIsAtTheClick)
{
    // Set after SetUp has selected the picture: a page that took the colour when it was loaded
    // would hand over the white the recorder starts with.
    recorder.panelColor = RGB(200, 10, 10);
    COLORREF given = 0;
    WhenShown<CEdgeEffectDlg>([&](CEdgeEffectDlg& d) {
        given = d.Color();
        d.reject();
    });
    ClickLink(EFFECT_WAVE_EDGES);
    EXPECT_EQ(given, RGB(200, 10, 10));
    EXPECT_EQ(page->PanelColor(), RGB(200, 10, 10));
    // No new selection happens before the second click, so a colour kept from the first one would
    // show here as 200, 10, 10.
    recorder.panelColor = RGB(1, 2, 3);
    WhenShown<CEdgeEffectDlg>([&](CEdgeEffectDlg& d) {
        given = d.Color();
        d.reject();
    });
    ClickLink(EFFECT_FADE_EDGES_PAGE);
    EXPECT_EQ(given, RGB(1, 2, 3));
}

namespace {

// The properties bar beside a real canvas, a photo selected on the card.
struct EffectsOnCanvas : ::testing::Test {
    CScriptedPrompt prompt;
    // Declared before window, doc is destroyed after it. The window owns the bar and the view once
    // they are docked and set as its central widget, so both are gone before the document they
    // use.
    CCardDoc doc;
    QMainWindow window;
    CPropertiesBar* bar = new CPropertiesBar(KIND_UNKNOWN);
    CCanvasView* view = new CCanvasView(doc);
    CObjectPropSheet* sheet = nullptr;
    const QImage photo = Photo();

    void SetUp() override
    {
        ASSERT_TRUE(bar->Create(QStringLiteral("Properties"), window, 123));
        window.addDockWidget(Qt::RightDockWidgetArea, bar);
        window.setCentralWidget(view);
        sheet = bar->m_pSheet;
        sheet->SetMessageTarget([this]() -> CPropertyMessages* { return view; });
        bar->SetDocument(&doc);
        window.resize(1000, 800);
        view->OnInitialUpdate();
        auto picture = std::make_unique<CPictureElement>(CPoint(100, 100), photo, 1000, 1000, false);
        picture->m_nPanel = 1;
        // The picture goes straight into the element list, so the card starts with nothing to
        // undo; the CanUndo checks in the tests count on that.
        doc.m_elements.push_back(std::move(picture));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        doc.SelectOnly(Picture());
        ASSERT_EQ(sheet->ActivePage(), Effects());
    }
    CPictureElement* Picture() const
    {
        // Looked up on each call instead of being kept, since an undo may put a fresh copy in the
        // list. The result is null unless the photo is alone on the card, so a caller may
        // dereference it only while it is.
        return doc.m_elements.size() == 1 ? dynamic_cast<CPictureElement*>(doc.m_elements.front().get())
                                          : nullptr;
    }
    Page* Effects() const { return static_cast<Page*>(sheet->Page(CObjectPropSheet::PAGE_EFFECTS)); }
    void ClickLink(Page::Group group, int effect)
    {
        Effects()->GroupButton(group)->click();
        QTest::mouseClick(Effects()->Link(effect), Qt::LeftButton);
    }
    // The photo with the effect applied once, as a picture of its own does it.
    QImage Applied(int effect, int value) const
    {
        // A separate element starts from the untouched photo, so the expected pixels come from a
        // single ApplyEffect and nothing on the card is involved. Parameters other than value1
        // keep their defaults.
        CPictureElement reference(CPoint(0, 0), photo, 1000, 1000, false);
        EffectParams params;
        params.value1 = value;
        reference.ApplyEffect(effect, &params);
        return reference.Pixels();
    }
};

} // namespace

TEST_F(EffectsOnCanvas, TenSliderMovesThenOkAreOneUndoLevelOnThePixelsTheDialogOpenedWith)
{
    QImage shownWhileOpen;
    WhenShown<CAdjustEffectDlg>([&](CAdjustEffectDlg& d) {
        // At 10 a step the presses preview 10, 20 and so on up to 100. Were each laid on the one
        // before, they would add up to 550 instead of the 100 compared below.
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(d.Sliders()[0].slider, Qt::Key_Right);
        shownWhileOpen = Picture()->Pixels();
        // The previews have changed the pixels by now, yet none of them may leave an undo level.
        EXPECT_FALSE(doc.CanUndo());
        Press(d, QDialogButtonBox::Ok);
    });
    ClickLink(Page::GROUP_COLOUR, EFFECT_BRIGHTNESS);
    // Each preview starts from the photo: ten of them show brightness 100 once.
    EXPECT_EQ(shownWhileOpen, Applied(EFFECT_BRIGHTNESS, 100));
    EXPECT_NE(shownWhileOpen, photo);
    EXPECT_EQ(Picture()->Pixels(), shownWhileOpen);
    EXPECT_FALSE(Picture()->BackupActive());
    EXPECT_TRUE(doc.IsModified());
    // One undo has to go all the way back to the photo and use up the history, which shows that
    // the previews and OK together made a single level.
    view->OnEditUndo();
    EXPECT_EQ(Bytes(Picture()->Pixels()), Bytes(photo));
    EXPECT_FALSE(doc.CanUndo());
}

TEST_F(EffectsOnCanvas, CancelLeavesThePixelsAndNoUndoLevel)
{
    WhenShown<CAdjustEffectDlg>([&](CAdjustEffectDlg& d) {
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(d.Sliders()[0].slider, Qt::Key_Left);
        // Makes sure a preview really changed the picture; without that the comparison after
        // Cancel would prove nothing.
        EXPECT_NE(Picture()->Pixels(), photo);
        Press(d, QDialogButtonBox::Cancel);
    });
    ClickLink(Page::GROUP_COLOUR, EFFECT_CONTRAST);
    EXPECT_EQ(Bytes(Picture()->Pixels()), Bytes(photo));
    EXPECT_FALSE(Picture()->BackupActive());
    EXPECT_FALSE(doc.CanUndo());
    // The same for an edge dialog, which previews as it opens.
    WhenShown<CEdgeEffectDlg>([&](CEdgeEffectDlg& d) {
        EXPECT_NE(Picture()->Pixels(), photo);
        d.ShadowBox()->click();
        Press(d, QDialogButtonBox::Cancel);
    });
    ClickLink(Page::GROUP_EDGES, EFFECT_TORN_EDGES);
    EXPECT_EQ(Bytes(Picture()->Pixels()), Bytes(photo));
    EXPECT_FALSE(doc.CanUndo());
}

TEST_F(EffectsOnCanvas, InvertingTwiceGivesThePictureBackByteForByte)
{
    ClickLink(Page::GROUP_COLOUR, EFFECT_INVERT);
    EXPECT_EQ(Picture()->Pixels(), Applied(EFFECT_INVERT, 0));
    // The picture stays selected with its page in front.
    ASSERT_EQ(sheet->LoadedElement(), Picture());
    // The second inversion has to work on the inverted pixels, not on a kept original: a channel
    // of 4 became 251 and now becomes 255 - 251 = 4 again.
    ClickLink(Page::GROUP_COLOUR, EFFECT_INVERT);
    EXPECT_EQ(Bytes(Picture()->Pixels()), Bytes(photo));
    // Two undo levels; a turn swaps the pixel size and undoes too.
    ClickLink(Page::GROUP_TURN, EFFECT_ROTATE_90);
    EXPECT_EQ(Picture()->PixelWidth(), photo.height());
    view->OnEditUndo();
    EXPECT_EQ(Bytes(Picture()->Pixels()), Bytes(photo));
    // The first undo took back the turn. These two take back the inversions, through the inverted
    // picture to the photo, and the three levels are then used up.
    view->OnEditUndo();
    view->OnEditUndo();
    EXPECT_EQ(Bytes(Picture()->Pixels()), Bytes(photo));
    EXPECT_FALSE(doc.CanUndo());
}

TEST_F(EffectsOnCanvas, TheCanvasNamesTheSelectedPictureAndTheColourOfTheCurrentPanel)
{
    EXPECT_TRUE(view->IsEffectTarget(Picture()));
    EXPECT_FALSE(view->IsEffectTarget(nullptr));
    auto rect = std::make_unique<CRectElement>(CPoint(10, 10), CPoint(50, 50));
    rect->m_nPanel = 1;
    CRectElement* other = rect.get();
    doc.m_elements.push_back(std::move(rect));
    doc.AddToSelection(other);
    EXPECT_FALSE(view->IsEffectTarget(Picture()));
    EXPECT_FALSE(view->IsEffectTarget(other));
    // Entries are 0xAARRGGBB and panels count from 1: panel 2 reads the second entry, 0xFF405060,
    // and gives RGB(0x40, 0x50, 0x60). COLORREF holds red lowest, so the channels are reordered
    // and the alpha byte is dropped.
    doc.m_panelColors = {0xFF102030u, 0xFF405060u, 0xFFFFFFFFu, 0xFFFFFFFFu};
    view->SetCurrentPanel(2);
    EXPECT_EQ(view->CurrentPanelColor(), RGB(0x40, 0x50, 0x60));
    view->SetCurrentPanel(1);
    EXPECT_EQ(view->CurrentPanelColor(), RGB(0x10, 0x20, 0x30));
}
