// The numeric edit fields: what counts as a number, and the change and
// validate handlers of each table row with their nested re-entry.
#include "SheetFixture.h"

#include "elements/LineElement.h"
#include "properties/LinePage.h"
#include "properties/NumericFields.h"
#include "properties/NumericText.h"
#include "properties/PageValues.h"
#include "properties/PropertyPage.h"
#include "properties/PropertyTexts.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QFocusEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include <climits>

namespace {

TEST(NumericText, FilterIsNumericAndLeadingValues)
{
    struct Case {
        const char* text;
        const char* filtered;
        bool numeric;
        int leading;
    };
    const Case cases[] = {
        {"1a2b", "12", false, 1},
        {"-", "0", true, 0},
        {"", "0", false, 0},
        {"  ", "0", false, 0},
        {" 12 ", "12", false, 12},
        {"-100", "-100", true, -100},
        {"8x00", "800", false, 8},
        {"a-", "0", false, 0},
        {"5000x", "5000", false, 5000},
        {"1-2", "1-2", true, 1},
        {"+7", "7", false, 7},
        {"99999999999", "99999999999", true, INT_MAX},
        {"-99999999999", "-99999999999", true, INT_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FilterNumericText(QString::fromLatin1(c.text)), QString::fromLatin1(c.filtered));
        EXPECT_EQ(IsNumericText(QString::fromLatin1(c.text)), c.numeric);
        EXPECT_EQ(LeadingInteger(QString::fromLatin1(c.text)), c.leading);
    }
    EXPECT_EQ(LeadingNumber(QStringLiteral("  12.5x")), 12.5);
    EXPECT_EQ(LeadingNumber(QStringLiteral("abc")), 0.0);
    EXPECT_EQ(LeadingNumber(QStringLiteral("-3")), -3.0);
}

void LeaveEdit(QLineEdit* edit)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &out);
}

// The line page's edges on a real line, applied through the recording canvas.
struct LineEdges : LineFixture {
    QLineEdit* Edge(CLinePage::Edge edge) const { return page->EdgeEdit(edge); }
};

TEST_F(LineEdges, ChangeHandlerKeepsBoundsReplacesBeyondAndWaitsForASign)
{
    struct Case {
        const char* typed;
        const char* shown; // the edit afterwards
        int applies;
        int left; // the element's left edge afterwards
    };
    const Case cases[] = {
        {"-", "-", 0, 100},         {"", "", 0, 100},        {"-100", "-100", 1, -100},
        {"2000", "2000", 1, 2000},  {"-101", "100", 1, 100}, {"2001", "100", 1, 100},
        {" 150 ", " 150 ", 1, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Edge(CLinePage::EDGE_LEFT)->setText(QStringLiteral("100"));
        line->MoveTo(CRect(100, 120, 300, 220));
        canvas.calls.clear();
        Edge(CLinePage::EDGE_LEFT)->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(Edge(CLinePage::EDGE_LEFT)->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(canvas.calls.size(), c.applies) << canvas.calls.join(", ").toStdString();
        // The edges are stored in order: left is the smaller of left and right.
        EXPECT_EQ(Rect().left, std::min(c.left, 300));
    }
    EXPECT_TRUE(prompt.Messages().isEmpty());
}

TEST_F(LineEdges, LeavingAnEditCleansItsTextAndAppliesThroughTheChangeHandler)
{
    // A lone sign waits; on leaving it becomes the default number, applied.
    Edge(CLinePage::EDGE_TOP)->setText(QStringLiteral("-"));
    EXPECT_TRUE(canvas.calls.isEmpty());
    LeaveEdit(Edge(CLinePage::EDGE_TOP));
    EXPECT_EQ(Edge(CLinePage::EDGE_TOP)->text(), QStringLiteral("0"));
    EXPECT_EQ(canvas.calls.size(), 1);
    EXPECT_EQ(Rect().top, 0);

    // 8x00 becomes 800 and is kept: every edge validates within -100 to 2000.
    canvas.calls.clear();
    Edge(CLinePage::EDGE_TOP)->setText(QStringLiteral("8x00"));
    LeaveEdit(Edge(CLinePage::EDGE_TOP));
    EXPECT_EQ(Edge(CLinePage::EDGE_TOP)->text(), QStringLiteral("800"));
    EXPECT_EQ(Rect(), CRect(100, 220, 300, 800));

    // A number is left as typed when leaving.
    canvas.calls.clear();
    Edge(CLinePage::EDGE_TOP)->setText(QStringLiteral(" 90 "));
    LeaveEdit(Edge(CLinePage::EDGE_TOP));
    EXPECT_EQ(Edge(CLinePage::EDGE_TOP)->text(), QStringLiteral(" 90 "));
    EXPECT_EQ(canvas.calls.size(), 1);
}

TEST_F(LineEdges, PastedTextThatIsNoIntegerIsReportedThenCleanedOnLeaving)
{
    Edge(CLinePage::EDGE_LEFT)->setText(QStringLiteral("1a2b"));
    // The change handler applies; the exchange rejects the raw text with its own message.
    EXPECT_EQ(canvas.calls.size(), 1);
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_EQ(Edge(CLinePage::EDGE_LEFT)->text(), QStringLiteral("1a2b"));
    EXPECT_EQ(Rect().left, 100);
    LeaveEdit(Edge(CLinePage::EDGE_LEFT));
    EXPECT_EQ(Edge(CLinePage::EDGE_LEFT)->text(), QStringLiteral("12"));
    EXPECT_EQ(Rect().left, 12);
    EXPECT_EQ(prompt.Messages().size(), 1);
}

TEST_F(LineEdges, FourEqualEdgesAreToldAndTheChangedEdgeMovesByFive)
{
    for (auto edge : {CLinePage::EDGE_LEFT, CLinePage::EDGE_RIGHT, CLinePage::EDGE_BOTTOM})
        Edge(edge)->setText(QStringLiteral("100"));
    prompt.Clear();
    canvas.calls.clear();
    Edge(CLinePage::EDGE_TOP)->setText(QStringLiteral("100"));
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_EQ(prompt.Messages()[0].text, QString::fromLatin1(PropertyTexts::kSameEndpoints));
    EXPECT_EQ(Edge(CLinePage::EDGE_TOP)->text(), QStringLiteral("105"));
    // The nested write and the handler's own apply are one change.
    EXPECT_EQ(canvas.calls.size(), 1);
    EXPECT_EQ(Rect(), CRect(100, 100, 100, 105));
}

// A page with one row of each shape: x, width and angle.
class ShapesPage : public CPropertyPage {
public:
    explicit ShapesPage(PageValues& values) : CPropertyPage(QStringLiteral("Shapes"), values)
    {
        x->setParent(this);
        width->setParent(this);
        angle->setParent(this);
        NumericFields().Add(x, NumericFieldRule::Coordinate());
        NumericFields().Add(width, NumericFieldRule::Size());
        NumericFields().Add(angle, NumericFieldRule::Angle());
    }
    QLineEdit* x = new QLineEdit;
    QLineEdit* width = new QLineEdit;
    QLineEdit* angle = new QLineEdit;

protected:
    void DoDataExchange(CDataExchange&) override {}
};

// Records the text of the edits at every apply.
struct Shapes : ::testing::Test {
    CObjectPropSheet sheet{nullptr, KIND_UNKNOWN};
    ShapesPage page{sheet.Values()};
    QStringList applied;

    struct Recorder final : CPropertyMessages {
        Shapes* fixture;
        bool OnApplyProperties(CObjectPropSheet&, int, bool) override
        {
            fixture->applied << fixture->page.x->text() + "|" + fixture->page.width->text() + "|" +
                                    fixture->page.angle->text();
            return true;
        }
        void OnApplyShadowToAll(const ShadowParams&, bool) override {}
        void OnApplyEffect(const CCardElement*, int, const EffectParams&) override {}
        void OnEffectPreview(const CCardElement*, int) override {}
    } recorder;

    void SetUp() override
    {
        recorder.fixture = this;
        sheet.SetMessageTarget([this]() -> CPropertyMessages* { return &recorder; });
        page.SetSheet(&sheet);
        page.x->setText(QStringLiteral("10"));
        page.width->setText(QStringLiteral("50"));
        page.angle->setText(QStringLiteral("0"));
        applied.clear();
    }
};

TEST_F(Shapes, SizesBelowOneApplyNothingUntilLeftThenTheMinimum)
{
    page.width->setText(QStringLiteral("0"));
    EXPECT_TRUE(applied.isEmpty());
    LeaveEdit(page.width);
    EXPECT_EQ(applied, QStringList{"10|8|0"});
    applied.clear();
    page.width->setText(QStringLiteral("2001"));
    EXPECT_EQ(applied, QStringList{"10|2000|0"});
    applied.clear();
    // An empty size goes through the filter like any text and applies nothing.
    page.width->setText(QString());
    EXPECT_TRUE(applied.isEmpty());
}

TEST_F(Shapes, CoordinatesAndAnglesByTheirTable)
{
    struct Case {
        QLineEdit* ShapesPage::*edit;
        const char* typed;
        const char* afterLeaving;
    };
    const Case cases[] = {
        {&ShapesPage::x, "-101", "100"},      {&ShapesPage::x, "-100", "-100"},
        {&ShapesPage::x, "2001", "100"},      {&ShapesPage::angle, "1000", "1000"},
        {&ShapesPage::angle, "1001", "0"},    {&ShapesPage::angle, "-1000", "0"},
        {&ShapesPage::angle, "-999", "-999"}, {&ShapesPage::angle, "400", "400"},
        {&ShapesPage::angle, "400x", "40"},   {&ShapesPage::angle, "-400x", "-40"},
        {&ShapesPage::angle, "0x", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QLineEdit* edit = page.*c.edit;
        edit->setText(QString::fromLatin1(c.typed));
        LeaveEdit(edit);
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.afterLeaving));
        ASSERT_FALSE(applied.isEmpty());
        EXPECT_TRUE(applied.last().contains(QString::fromLatin1(c.afterLeaving)));
        applied.clear();
    }
    // A text that never went through the change handler (as loaded): 5000x
    // leaves as its remainder of a full turn, after the replacement.
    {
        const QSignalBlocker blocker(page.angle);
        page.angle->setText(QStringLiteral("5000x"));
    }
    LeaveEdit(page.angle);
    EXPECT_EQ(page.angle->text(), QStringLiteral("320"));
    EXPECT_EQ(applied, QStringList{"100|50|320"});
}

TEST_F(Shapes, OutsideASheetValuesAreCorrectedButNothingIsSent)
{
    page.SetSheet(nullptr);
    page.x->setText(QStringLiteral("2001"));
    // No sheet: the value is still corrected, nothing is sent.
    EXPECT_EQ(page.x->text(), QStringLiteral("100"));
    EXPECT_TRUE(applied.isEmpty());
}

} // namespace
