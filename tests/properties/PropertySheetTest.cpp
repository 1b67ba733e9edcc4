// The property sheet: page sets, loading before set-up, the loaders and the
// apply functions on real elements, and the pages' live-apply calls.
#include "SheetFixture.h"

#include "controls/StyledLabel.h"
#include "elements/FreehandLineElement.h"
#include "elements/LineElement.h"
#include "elements/PictureElement.h"
#include "elements/RectElement.h"
#include "elements/TextElement.h"
#include "properties/AppearancePage.h"
#include "properties/LinePage.h"
#include "properties/NoSelectionPage.h"
#include "properties/PropertyPage.h"
#include "properties/PropertyTexts.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTabWidget>

namespace {

using Sheet = CObjectPropSheet;

// The fill is needed because a new QImage holds undefined pixels. The default colour is opaque, so
// a later test that reads an alpha of 100 knows the change came from the sheet.
QImage Pixels(int width, int height, QRgb colour = qRgba(10, 20, 30, 255))
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Captions come in tab order, so comparing the list checks the order of the pages as well as which
// ones are there.
QStringList TabCaptions(const Sheet& sheet)
{
    QStringList captions;
    for (int i = 0; i < sheet.Tabs()->count(); ++i)
        captions << sheet.Tabs()->tabText(i);
    return captions;
}

// PageSet is called without a sheet, so this pins the table itself. KIND_SELECT and 0 have no
// pages of their own and give the no-selection page, as KIND_UNKNOWN does. QList equality compares
// the order too.
TEST(PageSets, EveryKindHasItsPagesInTabOrder)
{
    struct Case {
        int kind;
        QList<Sheet::PageSlot> pages;
    };
    const Case cases[] = {
        {KIND_UNKNOWN, {Sheet::PAGE_NO_SELECTION}},
        {KIND_LINE, {Sheet::PAGE_LINE}},
        {KIND_TEXT, {Sheet::PAGE_TEXT, Sheet::PAGE_FONT}},
        {KIND_PICTURE, {Sheet::PAGE_EFFECTS, Sheet::PAGE_APPEARANCE, Sheet::PAGE_POSITION}},
        {KIND_RECT, {Sheet::PAGE_APPEARANCE, Sheet::PAGE_POSITION}},
        {KIND_HEART, {Sheet::PAGE_APPEARANCE, Sheet::PAGE_POSITION}},
        {KIND_FREEHAND_LINE, {Sheet::PAGE_APPEARANCE, Sheet::PAGE_POSITION}},
        {KIND_BACKGROUND, {Sheet::PAGE_APPEARANCE, Sheet::PAGE_POSITION}},
        {KIND_SELECT, {Sheet::PAGE_NO_SELECTION}},
        {0, {Sheet::PAGE_NO_SELECTION}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Sheet::PageSet(c.kind), c.pages) << c.kind;
}

// Pages are made lazily, and HasPage looks without making one, while Page makes the page it is
// asked for. HasPage therefore has to be checked before Page is called for the same slot.
TEST_F(SheetFixture, APageIsMadeWhenFirstShownAndShowsTheElementLoadedThen)
{
    // The fixture starts the sheet with KIND_UNKNOWN, so just the no-selection page exists at this
    // point.
    for (int slot = 0; slot < Sheet::PAGE_COUNT; ++slot)
        EXPECT_EQ(sheet->HasPage(Sheet::PageSlot(slot)), slot == Sheet::PAGE_NO_SELECTION) << slot;
    // A text's set is the text and font pages, so this selection leaves the appearance page
    // unmade. The rectangle selected next is what first brings it up.
    auto* text = Add(std::make_unique<CTextElement>());
    Select(text);
    auto* rect = Add(std::make_unique<CRectElement>(CPoint(60, 60), CPoint(200, 160)));
    // Set before the selection, so that the 7 in the width edit must have been read from this
    // element while the new page was being loaded.
    rect->m_nLineWidth = 7;
    Select(rect);
    EXPECT_FALSE(sheet->HasPage(Sheet::PAGE_LINE));
    EXPECT_FALSE(sheet->HasPage(Sheet::PAGE_EFFECTS));
    ASSERT_TRUE(sheet->HasPage(Sheet::PAGE_APPEARANCE));
    auto* appearance = static_cast<CAppearancePage*>(sheet->Page(Sheet::PAGE_APPEARANCE));
    EXPECT_EQ(sheet->ActivePage(), appearance);
    EXPECT_EQ(appearance->WidthEdit()->text(), "7");
    // Made when asked for, outside any page set.
    EXPECT_NE(sheet->Page(Sheet::PAGE_LINE), nullptr);
    // PAGE_COUNT is one past the last slot and gets null, not a page.
    EXPECT_EQ(sheet->Page(Sheet::PAGE_COUNT), nullptr);
}

TEST_F(SheetFixture, AKindShowsThePagesThatExistOrTheNoSelectionPage)
{
    EXPECT_EQ(TabCaptions(*sheet), QStringList{"Properties"});
    auto* line = Add(std::make_unique<CLineElement>(CPoint(60, 60), CPoint(200, 60)));
    Select(line);
    EXPECT_EQ(TabCaptions(*sheet), QStringList{"Line"});
    EXPECT_EQ(sheet->ActivePage(), sheet->Page(Sheet::PAGE_LINE));
    EXPECT_EQ(sheet->LoadedElement(), line);
    // A shape: its look, then its place.
    auto* rect = Add(std::make_unique<CRectElement>(CPoint(60, 60), CPoint(200, 160)));
    Select(rect);
    EXPECT_EQ(TabCaptions(*sheet), (QStringList{"Appearance", "Position"}));
    EXPECT_EQ(sheet->ActivePage(), sheet->Page(Sheet::PAGE_APPEARANCE));
    EXPECT_EQ(sheet->LoadedElement(), rect);
    // 200 - 60 = 140: the loaded width is the distance between the edges.
    EXPECT_EQ(sheet->Values().width, 140);
    // Nothing selected: the one page, styled, and no element.
    Select(nullptr);
    EXPECT_EQ(TabCaptions(*sheet), QStringList{"Properties"});
    EXPECT_EQ(sheet->LoadedElement(), nullptr);
    auto* page = static_cast<CNoSelectionPage*>(sheet->Page(Sheet::PAGE_NO_SELECTION));
    EXPECT_TRUE(page->Heading()->LogFont().bold());
    EXPECT_EQ(page->Heading()->LogFont().pointSize(), 10);
    EXPECT_FALSE(page->Heading()->Text().isEmpty());
    EXPECT_FALSE(page->Explanation()->LogFont().bold());
    EXPECT_EQ(page->Explanation()->LogFont().pointSize(), 9);
    // The canvas notes a call before deciding whether to carry it out, so an empty list means the
    // selections above sent nothing at all, not just that nothing was applied.
    EXPECT_TRUE(canvas.calls.isEmpty());
}

// The kind and the element are normally given in one go by ShowElement. Here they are given by
// hand, so that the state between the two steps can be looked at.
TEST_F(SheetFixture, SelectingTheSameKindAgainSetsThePageUpForTheNewElement)
{
    auto* first = Add(std::make_unique<CLineElement>(CPoint(60, 60), CPoint(200, 60)));
    auto* second = Add(std::make_unique<CLineElement>(CPoint(70, 80), CPoint(90, 300)));
    first->m_nDashStyle = 2;
    second->m_nDashStyle = 4;
    // The lock differs from the first line's as well, so enabled edits left over from the first
    // line would show up below.
    second->m_bLocked = true;
    // Asked for before a line is selected, so the page exists from here on and the same pointer
    // serves both lines.
    auto* page = static_cast<CLinePage*>(sheet->Page(Sheet::PAGE_LINE));
    Select(first);
    EXPECT_EQ(page->DashCombo()->currentIndex(), 2);
    EXPECT_TRUE(page->EdgeEdit(CLinePage::EDGE_LEFT)->isEnabled());
    // Naming the kind again, even the same one, drops the loaded element and marks the page as not
    // set up. Without that the page would go on showing the first line until the load.
    sheet->SetElementKind(KIND_LINE);
    EXPECT_FALSE(page->IsSetUp());
    EXPECT_EQ(sheet->LoadedElement(), nullptr);
    sheet->LoadLineElement(second);
    // Set up after the load: the new element's dash, edges and lock, never the first one's.
    EXPECT_TRUE(page->IsSetUp());
    EXPECT_EQ(page->DashCombo()->currentIndex(), 4);
    EXPECT_EQ(page->EdgeEdit(CLinePage::EDGE_BOTTOM)->text(), QStringLiteral("300"));
    EXPECT_FALSE(page->EdgeEdit(CLinePage::EDGE_LEFT)->isEnabled());
    EXPECT_TRUE(canvas.calls.isEmpty());
}

// Loading rewrites the text of the edits, and an edit reports such a change just as it reports
// typing. If those reports were passed on during a load, showing an element would change it and
// use up an undo level.
TEST_F(SheetFixture, LoadingAnElementNeverAppliesItBack)
{
    auto* line = Add(std::make_unique<CLineElement>(CPoint(60, 60), CPoint(200, 60)));
    Select(line);
    auto* page = static_cast<CLinePage*>(sheet->Page(Sheet::PAGE_LINE));
    // Even with an edit holding the focus while its text is rewritten.
    page->EdgeEdit(CLinePage::EDGE_TOP)->setFocus();
    line->m_nOpacity = 3;
    // Moves the line behind the page's back, so the following load has new texts to write. The
    // right edge goes from 200 to 3, which is the value checked at the end.
    line->MoveTo(CRect(1, 2, 3, 4));
    sheet->LoadLineElement(line);
    Select(nullptr);
    Select(line);
    EXPECT_TRUE(canvas.calls.isEmpty());
    EXPECT_EQ(page->EdgeEdit(CLinePage::EDGE_RIGHT)->text(), QStringLiteral("3"));
}

// Two guards are tested in turn: a page out of the sheet has no sheet to send through, and the
// canvas turns down an apply when the loaded element is not the head of the selection.
TEST_F(SheetFixture, ThePagesOfNoElementOrAnotherElementReachNothing)
{
    auto* a = Add(std::make_unique<CLineElement>(CPoint(60, 60), CPoint(200, 60)));
    auto* b = Add(std::make_unique<CLineElement>(CPoint(70, 70), CPoint(300, 90)));
    a->m_nLineWidth = 7;
    Select(a);
    auto* page = static_cast<CLinePage*>(sheet->Page(Sheet::PAGE_LINE));
    // The element's stored bytes stand for its whole saved state, so one comparison catches a
    // change to a field this test does not name.
    const QByteArray bBefore = Bytes(b);
    // Both selected, b last: the sheet shows no element; the line page is out of the sheet.
    doc.SelectOnly(a);
    doc.AddToSelection(b);
    sheet->ShowElement(nullptr);
    EXPECT_EQ(page->Sheet(), nullptr);
    // setText fires the same textChanged signal as typing does, so this counts as an edit by the
    // user.
    page->WidthEdit()->setText(QStringLiteral("12"));
    EXPECT_TRUE(canvas.calls.isEmpty());
    // The head changed without the sheet being told: the canvas refuses.
    sheet->ShowElement(a);
    // Now b heads the selection while a is still the loaded element. The canvas compares the two
    // and returns before it takes an undo snapshot or applies a value.
    doc.SelectOnly(b);
    page->WidthEdit()->setText(QStringLiteral("13"));
    // One call was recorded, so the page did send its change. It was the canvas that stopped it,
    // which is why neither line differs.
    EXPECT_EQ(canvas.calls.size(), 1);
    EXPECT_EQ(Bytes(b), bBefore);
    EXPECT_EQ(a->m_nLineWidth, 7);
    // Selecting b loads its own values.
    Select(b);
    EXPECT_EQ(page->WidthEdit()->text(), QString::number(b->m_nLineWidth));
    // No canvas: nothing is sent.
    sheet->SetMessageTarget({});
    // The refused call is still in the list and would hide whether the next edit sends anything.
    canvas.calls.clear();
    page->WidthEdit()->setText(QStringLiteral("5"));
    EXPECT_TRUE(canvas.calls.isEmpty());
}

// A value that a page rounds, limits or fails to load would come back changed from a plain load
// and apply. The fields set here differ from one kind to the next, so that each loader has
// something of its own to carry.
TEST_F(SheetFixture, LoadAndApplyRoundTripsEveryKindUnchanged)
{
    auto* rect = Add(std::make_unique<CRectElement>(CPoint(60, 70), CPoint(200, 160)));
    rect->m_bShadow = 1;
    rect->m_nOpacity = 128;
    rect->m_nFillStyle = 17;
    rect->m_nAngle = 30;
    rect->m_bLocked = true;
    auto* text = Add(std::make_unique<CTextElement>(CPoint(60, 70), CPoint(260, 160)));
    text->m_strText = QStringLiteral("Happy day");
    text->m_nHAlign = 2;
    text->m_bVertical = 1;
    auto* line = Add(std::make_unique<CLineElement>(CPoint(60, 70), CPoint(260, 160)));
    line->m_nOrientation = 3;
    auto* picture = Add(std::make_unique<CPictureElement>(CPoint(60, 60), Pixels(40, 30), 1000, 1000, false));
    // The casts give the braced list a single element type, without which the loop would not
    // compile.
    for (CCardElement* e : {static_cast<CCardElement*>(rect), static_cast<CCardElement*>(text),
                            static_cast<CCardElement*>(line), static_cast<CCardElement*>(picture)}) {
        SCOPED_TRACE(e->m_nKind);
        const QByteArray before = Bytes(e);
        Select(e);
        // Applied directly, not through the canvas, so no undo snapshot is taken and e stays the
        // same object for the comparison.
        sheet->ApplyPages(e, APPLY_NORMAL);
        EXPECT_EQ(Bytes(e), before);
    }
    // The picture's size in pixels, and none for any other kind.
    Select(picture);
    EXPECT_EQ(sheet->Values().info, QString::fromLatin1(PropertyTexts::kPictureInfoPrefix) + "40" +
                                        PropertyTexts::kPictureInfoSeparator + "30" +
                                        PropertyTexts::kPictureInfoSuffix);
    Select(rect);
    EXPECT_TRUE(sheet->Values().info.isEmpty());
}

// The page values are set directly, without widgets, so this tests just the step from values to
// element. Out-of-range values mean "leave the element as it is".
TEST_F(SheetFixture, ApplyWritesThePageValuesByKind)
{
    auto* rect = Add(std::make_unique<CRectElement>(CPoint(60, 70), CPoint(200, 160)));
    Select(rect);
    // A reference to the sheet's own values. It is used again after the line is selected, when it
    // holds what the line loaded.
    PageValues& v = sheet->Values();
    v.lineColor = 0xFF112233u;
    v.shadow = {1, 0x445566u, 90, -3, 7};
    v.opacity = 40;
    v.x = 80;
    v.width = 0; // below 1: the element keeps its width
    v.height = 55;
    v.dashStyle = -1; // nothing chosen: the element keeps its style
    v.fillStyle = -1;
    // Set after the selection, so the page never saw 3 or 9. They survive only if the -1 values
    // are passed over.
    rect->m_nDashStyle = 3;
    rect->m_nFillStyle = 9;
    sheet->ApplyPages(rect, APPLY_OPACITY);
    EXPECT_EQ(rect->m_lineColor, 0xFF112233u);
    EXPECT_EQ(rect->m_nShadowAlpha, 90);
    EXPECT_EQ(rect->m_nShadowDX, -3);
    EXPECT_EQ(rect->m_bShadow, 1);
    EXPECT_EQ(rect->m_nOpacity, 40);
    EXPECT_EQ(rect->m_nDashStyle, 3);
    EXPECT_EQ(rect->m_nFillStyle, 9);
    CRect r;
    // x moves to 80 and the kept width of 140 gives a right edge of 220. y stays 70 and the new
    // height of 55 gives 125.
    EXPECT_EQ(*rect->GetRect(&r), CRect(80, 70, 220, 125));

    // A line's edges are put in order and stay so in the page; its direction is its orientation.
    auto* line = Add(std::make_unique<CLineElement>(CPoint(60, 70), CPoint(200, 160)));
    Select(line);
    v.left = 300;
    v.right = 100;
    v.orientation = -1; // no radio checked: kept
    line->m_nOrientation = 2;
    sheet->ApplyPages(line, APPLY_NORMAL);
    // The edges 300 and 100 are swapped to 100 and 300. The top and bottom were not touched and
    // stay as loaded.
    EXPECT_EQ(*line->GetRect(&r), CRect(100, 70, 300, 160));
    EXPECT_EQ(v.left, 100);
    EXPECT_EQ(v.right, 300);
    EXPECT_EQ(line->m_nOrientation, 2);
}

// A stroke is made of points and a rectangle of two corners, yet the same change of width has to
// give both the same new bounds.
TEST_F(SheetFixture, FreehandElementsScaleIntoTheirNewRectangle)
{
    auto* stroke = Add(std::make_unique<CFreehandLineElement>(CPoint(100, 100), CPoint(300, 200)));
    for (CPoint p : {CPoint(100, 100), CPoint(200, 150), CPoint(300, 200)})
        stroke->AddPoint(&p);
    auto* rect = Add(std::make_unique<CRectElement>(CPoint(100, 100), CPoint(300, 200)));
    for (CCardElement* e : {static_cast<CCardElement*>(stroke), static_cast<CCardElement*>(rect)}) {
        Select(e);
        CRect before;
        e->GetRect(&before);
        sheet->Values().width = before.Width() * 2;
        sheet->ApplyPages(e, APPLY_NORMAL);
        CRect after;
        EXPECT_EQ(*e->GetRect(&after),
                  CRect(before.left, before.top, before.left + before.Width() * 2, before.bottom));
    }
    // The stroke's points were scaled, not moved.
    EXPECT_FLOAT_EQ(stroke->GetPoints()[stroke->GetCount() - 1].X, 500.0f);
}

// For a picture, two values that mean shadow and no fill elsewhere decide which side rules. The
// pixels are 200 by 100, so the ruling side sets the other at 2 to 1.
TEST_F(SheetFixture, APictureKeepsItsAspectByItsKeepAspectBoxes)
{
    struct Case {
        int widthRules;  // the shadow box
        int heightRules; // the no-fill box
        int width, height;
        CRect expected;
    };
    // With the width ruling, 300 gives a height of 150 and the 999 is ignored. With the height
    // ruling, 300 gives a width of 600. With both on the width wins, and with neither the two
    // numbers are taken as they are.
    const Case cases[] = {
        {1, 0, 300, 999, CRect(60, 60, 360, 210)},
        {0, 1, 999, 300, CRect(60, 60, 660, 360)},
        {1, 1, 300, 300, CRect(60, 60, 360, 210)},
        {0, 0, 300, 300, CRect(60, 60, 360, 360)},
    };
    auto* picture =
        Add(std::make_unique<CPictureElement>(CPoint(60, 60), Pixels(200, 100), 2000, 2000, false));
    for (const Case& c : cases) {
        // Selecting again reloads the values from the picture, so nothing set for the row before
        // carries over into this one.
        Select(picture);
        PageValues& v = sheet->Values();
        v.shadow.bOn = c.widthRules;
        v.noFill = c.heightRules;
        v.width = c.width;
        v.height = c.height;
        sheet->ApplyPages(picture, APPLY_NORMAL);
        CRect r;
        EXPECT_EQ(*picture->GetRect(&r), c.expected);
        // The boxes are never written into the picture.
        EXPECT_EQ(picture->m_bShadow, 0);
        EXPECT_EQ(picture->m_bNoFill, 0);
    }
    // Without pixels there is no aspect to keep.
    auto* empty = Add(std::make_unique<CPictureElement>());
    // Set by hand because the sheet picks its pages and its way of applying by the kind.
    empty->m_nKind = KIND_PICTURE;
    Select(empty);
    sheet->Values().shadow.bOn = 1;
    sheet->Values().width = 50;
    sheet->Values().height = 40;
    sheet->ApplyPages(empty, APPLY_NORMAL);
    CRect r;
    // The width box is on, but with no pixels there is no ratio to work from, so 50 by 40 is used
    // unchanged.
    EXPECT_EQ(*empty->GetRect(&r), CRect(0, 0, 50, 40));
}

TEST_F(SheetFixture, PictureOpacityGoesIntoItsPixelsAndHalvingKeepsTheRectangle)
{
    auto* picture =
        Add(std::make_unique<CPictureElement>(CPoint(60, 60), Pixels(640, 480), 2000, 2000, false));
    auto* rect = Add(std::make_unique<CRectElement>(CPoint(60, 60), CPoint(100, 100)));
    Select(picture);
    sheet->Values().opacity = 100;
    sheet->ApplyPages(picture, APPLY_OPACITY);
    // The source pixels were opaque, so the 100 was written into the picture's own alpha by the
    // apply. A rectangle keeps it in m_nOpacity instead.
    EXPECT_EQ(qAlpha(picture->Pixels().pixel(5, 5)), 100);
    CRect before;
    picture->GetRect(&before);
    sheet->ApplyPages(picture, APPLY_HALVE_PICTURE);
    EXPECT_EQ(picture->PixelWidth(), 320);
    EXPECT_EQ(picture->PixelHeight(), 240);
    CRect after;
    // Halving drops pixels, 640 by 480 to 320 by 240, and must not shrink the picture on the card.
    EXPECT_EQ(*picture->GetRect(&after), before);
    // Another kind takes the values plainly and is never halved.
    Select(rect);
    sheet->ApplyPages(rect, APPLY_HALVE_PICTURE);
    // HalvePicture takes any element, so it has to check the kind itself before it treats the
    // element as a picture.
    Sheet::HalvePicture(rect);
    EXPECT_EQ(rect->m_nKind, KIND_RECT);
}

} // namespace
