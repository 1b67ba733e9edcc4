/*
 * Drives a real, visible canvas view through the ways content reaches a card: metafiles and
 * pictures from files, panel backgrounds, gallery pictures, screen captures and phrases. Tests
 * call the view's insert methods directly or go through the menu commands, then inspect the
 * document's elements, selection, tool, modified flag and undo levels. File dialogs and message
 * boxes are scripted: answers are queued before the call, and the recorded requests and messages
 * are read after it. Input files are generated in a temporary directory that lives as long as the
 * test.
 */
#include "app/CanvasCommands.h"
#include "app/InsertCommands.h"
#include "app/Resource.h"
#include "dialogs/ScreenCaptureDlg.h"
#include "dialogs/ScreenSource.h"
#include "document/CardDoc.h"
#include "elements/BackgroundElement.h"
#include "elements/PictureElement.h"
#include "elements/RectElement.h"
#include "elements/TextElement.h"
#include "platform/core/ScriptedPrompt.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/ScriptedCommonDialogs.h"
#include "support/MetafileBuilder.h"
#include "views/CanvasView.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// The view works on a reference to doc, so doc is declared first and outlives it. No test passes
// prompt or dialogs to the view; they only need to exist while the code under test runs.
struct CanvasInsert : ::testing::Test {
    CCardDoc doc;
    std::unique_ptr<CCanvasView> view;
    QTemporaryDir dir;
    CScriptedPrompt prompt;
    CScriptedCommonDialogs dialogs;

    void SetUp() override
    {
        view = std::make_unique<CCanvasView>(doc);
        CCanvasCommands::Bind(*view);
        view->GridOptions() = CCanvasScenePainter::Options{};
        view->resize(600, 700);
        view->OnInitialUpdate();
        view->show();
        // Later tests send mouse events and look at visibility, which need a window that is really
        // on screen. If this fails, the test body is not run.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }

    // The file is closed when the local QFile goes out of scope, so the bytes are on disk before a
    // caller uses the path.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QString Png(const QString& name, int w, int h, QRgb colour = 0xFF336699u)
    {
        QImage image(w, h, QImage::Format_ARGB32);
        image.fill(colour);
        const QString path = dir.filePath(name);
        // The format is given explicitly, so the file holds PNG data whatever its name ends in.
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }
    // A placeable metafile of w x h at 96 units per inch: w x h screen pixels.
    QString Metafile(int w, int h, int unitsPerInch = 96)
    {
        MetafileBuilder mf;
        mf.WindowOrg(0, 0).WindowExt(w, h).Pen(5, 0, 0).Brush(0, RGB(255, 0, 0)).Select(0).Select(1);
        // Fills only the top left quarter, so a test can tell drawn pixels from the untouched
        // surroundings.
        mf.Rectangle(0, 0, w / 2, h / 2);
        // The name carries the size but not the units per inch, so a second metafile of the same
        // size replaces the first.
        return Write(QStringLiteral("m%1x%2.wmf").arg(w).arg(h), mf.Placeable(0, 0, w, h, unitsPerInch));
    }
    // Looks at the front-most element only. The result is null when the card is empty or when that
    // element is not a picture.
    CPictureElement* LastPicture() const
    {
        return doc.m_elements.empty() ? nullptr : dynamic_cast<CPictureElement*>(doc.m_elements.back().get());
    }
    bool Enabled(int id)
    {
        CCmdUI ui(id);
        view->OnUpdateCmdUI(ui);
        return ui.IsEnabled();
    }
};

TEST_F(CanvasInsert, MetafileSizesAskOnlyAboveTheLimit)
{
    struct Case {
        int w, h;
        int answer; // 0: no question expected
        CSize size;
    };
    // The cases fit a limit on the area: 900 x 900 = 810000 passes without a question, 901 x 900 =
    // 810900 does not, and 1000 x 500 passes despite its longer side. On yes the longer side
    // becomes 800 and the other is scaled and truncated: 900 x 800 / 901 = 799.1 gives 799.
    const Case cases[] = {
        {1000, 500, 0, {1000, 500}},    {1000, 900, IDYES, {800, 720}}, {1000, 900, IDNO, {1000, 900}},
        {300, 300, 0, {300, 300}},      {900, 900, 0, {900, 900}},      {901, 900, IDYES, {800, 799}},
        {500, 2000, IDYES, {200, 800}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        // Drops the messages of the previous case, so that the count below belongs to this case
        // alone.
        prompt.Clear();
        if (c.answer != 0) prompt.Answer(c.answer);
        EXPECT_EQ(CCanvasView::ChooseMetafileSize(Metafile(c.w, c.h)), c.size);
        ASSERT_EQ(prompt.Messages().size(), c.answer != 0 ? 1u : 0u);
        if (c.answer != 0) {
            EXPECT_EQ(prompt.Messages()[0].type, unsigned(MB_YESNO | MB_ICONINFORMATION));
            EXPECT_TRUE(prompt.Messages()[0].text.contains(QStringLiteral("%1 x %2").arg(c.w).arg(c.h)));
        }
    }
}

TEST_F(CanvasInsert, MetafileSizesAreScreenPixelsAndAZeroSideIsRefused)
{
    // 1440 units per inch: an inch is 96 pixels.
    EXPECT_EQ(CCanvasView::ChooseMetafileSize(Metafile(2880, 1440, 1440)), CSize(192, 96));
    EXPECT_TRUE(prompt.Messages().empty());
    EXPECT_EQ(CCanvasView::ChooseMetafileSize(Metafile(0, 100)), CSize(0, 0));
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Messages()[0].type & MB_ICONMASK, unsigned(MB_ICONERROR));
}

TEST_F(CanvasInsert, AMetafileBecomesAKeyedPictureOfItsRendering)
{
    ASSERT_TRUE(view->InsertPictureFile(Metafile(100, 80)));
    const CPictureElement* p = LastPicture();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->PixelWidth(), 100);
    EXPECT_EQ(p->PixelHeight(), 80);
    // The red quarter drawn, the key colour around it turned transparent.
    EXPECT_EQ(p->Pixels().pixel(10, 10), 0xFFFF0000u);
    // The red part covers 50 x 40 of the 100 x 80 pixels, which leaves this point on the
    // background.
    EXPECT_EQ(qAlpha(p->Pixels().pixel(90, 70)), 0);
}

TEST_F(CanvasInsert, APictureFileIsInsertedSelectedAndTheToolReturnsToSelect)
{
    doc.m_nCurrentTool = KIND_PICTURE;
    ASSERT_TRUE(view->InsertPictureFile(Png(QStringLiteral("photo.PNG"), 30, 20)));
    const CPictureElement* p = LastPicture();
    ASSERT_NE(p, nullptr);
    // A file picture is placed with its top left corner at 110, 110 and keeps its pixel size when
    // it is small enough: 30 x 20 ends at 140, 130.
    EXPECT_EQ(p->m_rect, CRect(110, 110, 140, 130));
    EXPECT_EQ(doc.SelectionHead(), p);
    EXPECT_EQ(doc.m_nCurrentTool, KIND_SELECT);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(CanvasInsert, AnUnreadablePictureInsertsNothingAndSaysSo)
{
    doc.m_nCurrentTool = KIND_PICTURE;
    const QString corrupt = Write(QStringLiteral("broken.png"), "\x89PNG\r\n\x1a\n garbage");
    EXPECT_FALSE(view->InsertPictureFile(corrupt));
    EXPECT_FALSE(view->InsertPictureFile(Write(QStringLiteral("broken.wmf"), "\xD7\xCD\xC6\x9A short")));
    // A failed load must leave no element, undo level or modified flag behind. The tool still
    // returns to select, and each failure reports exactly one message.
    EXPECT_TRUE(doc.m_elements.empty());
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.m_nCurrentTool, KIND_SELECT);
    ASSERT_EQ(prompt.Messages().size(), 2u);
    EXPECT_TRUE(prompt.Messages()[0].text.contains(QStringLiteral("broken.png")));
}

TEST_F(CanvasInsert, AFifoIsRefusedWithoutWaitingForIt)
{
    for (const char* name : {"pipe.wmf", "pipe.png"}) {
        SCOPED_TRACE(name);
        prompt.Clear();
        const QString path = dir.filePath(QLatin1String(name));
        // Opening a FIFO for reading normally blocks until something opens it for writing. Nothing
        // does so here, so code that simply opened the path would hang the test instead of failing
        // it.
        ASSERT_EQ(mkfifo(path.toLocal8Bit().constData(), 0600), 0);
        EXPECT_FALSE(view->InsertPictureFile(path));
        EXPECT_FALSE(view->SetBackgroundFile(path));
        EXPECT_EQ(prompt.Messages().size(), 2u);
    }
    EXPECT_TRUE(doc.m_elements.empty());
}

TEST_F(CanvasInsert, AfterAnInsertADragMovesOnlyThePicture)
{
    auto rect = std::make_unique<CRectElement>(CPoint(100, 100), CPoint(200, 200));
    rect->m_nPanel = 1;
    CCardElement* old = rect.get();
    doc.m_elements.push_back(std::move(rect));
    // The old element is selected and also lies under the point dragged below. Unless the insert
    // replaces the selection, the drag would move both.
    doc.SelectOnly(old);
    ASSERT_TRUE(view->InsertPictureFile(Png(QStringLiteral("p.png"), 60, 60)));
    // Mouse events take widget pixels, so the canvas point is converted first. It lies inside the
    // picture, which covers 110..170 each way.
    const CPoint from = view->LogicalToDevice(CPoint(150, 150));
    const QPoint a(from.x, from.y);
    QTest::mousePress(view.get(), Qt::LeftButton, {}, a);
    QTest::mouseMove(view.get(), a + QPoint(20, 0));
    QTest::mouseMove(view.get(), a + QPoint(40, 0));
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, a + QPoint(40, 0));
    EXPECT_EQ(old->m_rect, CRect(100, 100, 200, 200));
    // Only the direction is checked, because the drag is 40 pixels long and not 40 canvas units.
    EXPECT_GT(LastPicture()->m_rect.left, 110);
}

TEST_F(CanvasInsert, ABackgroundFileSetsThePanelsBackgroundAndAFailedOneKeepsIt)
{
    doc.m_nCurrentPanel = 3;
    ASSERT_TRUE(view->SetBackgroundFile(Png(QStringLiteral("sky.png"), 20, 20, 0xFF3080F0u)));
    ASSERT_FALSE(view->SetBackgroundFile(Write(QStringLiteral("bad.jpg"), "not a jpeg")));
    // One element with the first picture's colour shows that the failed file neither replaced the
    // background nor added a second one. The single message comes from that failure.
    ASSERT_EQ(doc.m_elements.size(), 1u);
    auto* b = dynamic_cast<CBackgroundElement*>(doc.m_elements.front().get());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->m_nPanel, 3);
    EXPECT_EQ(b->Pixels().pixel(0, 0), 0xFF3080F0u);
    EXPECT_EQ(prompt.Messages().size(), 1u);
}

TEST_F(CanvasInsert, ABackgroundIsDrawnBelowThePanelsElements)
{
    auto rect = std::make_unique<CRectElement>(CPoint(150, 150), CPoint(250, 250));
    rect->m_nPanel = 2;
    rect->m_nFillStyle = 1;
    rect->m_bNoFill = 0;
    rect->m_fillColor1 = 0xFF00C000u;
    doc.m_elements.push_back(std::move(rect));
    view->SetCurrentPanel(2);
    // The background arrives after the rectangle, so drawing in order of arrival would cover it.
    // The panel has to be current first, since a background goes to the current panel.
    ASSERT_TRUE(view->SetBackgroundFile(Png(QStringLiteral("red.png"), 16, 16, 0xFFE00000u)));
    const QImage shown = view->RenderToImage();
    const CPoint inside = view->LogicalToDevice(CPoint(200, 200));
    const CPoint outside = view->LogicalToDevice(CPoint(400, 500));
    // The mask drops the alpha byte and compares the colour alone.
    EXPECT_EQ(shown.pixel(inside.x, inside.y) & 0xFFFFFFu, 0x00C000u);
    EXPECT_EQ(shown.pixel(outside.x, outside.y) & 0xFFFFFFu, 0xE00000u);
}

TEST_F(CanvasInsert, GalleryAndCapturePicturesMarkTheCardAndTakeOneUndoLevel)
{
    QImage picture(200, 100, QImage::Format_ARGB32);
    // Nearly white on purpose: this colour is turned transparent for a capture but must stay
    // opaque for a gallery picture.
    picture.fill(qRgb(253, 254, 255));
    view->OnInsertGalleryPicture(picture);
    const CPictureElement* gallery = LastPicture();
    ASSERT_NE(gallery, nullptr);
    // Centred on the card: 50 + 212 - 100 = 162 and 50 + 275 - 50 = 275.
    EXPECT_EQ(gallery->m_rect, CRect(162, 275, 362, 375));
    EXPECT_EQ(qAlpha(gallery->Pixels().pixel(0, 0)), 255); // not keyed
    EXPECT_TRUE(doc.IsModified());

    view->OnInsertScreenCapture(picture);
    const CPictureElement* capture = LastPicture();
    EXPECT_EQ(capture->m_rect.TopLeft(), CPoint(110, 110));
    EXPECT_EQ(qAlpha(capture->Pixels().pixel(0, 0)), 0); // keyed
    EXPECT_EQ(doc.SelectionHead(), capture);
    // Two undo steps empty the card, so each insert took one level. The element pointers above
    // must not be used after this.
    doc.Undo();
    doc.Undo();
    EXPECT_TRUE(doc.m_elements.empty());
}

TEST_F(CanvasInsert, PhrasesGoToTheFrontAndInsideWithAnUndoLevelEach)
{
    for (const int layout : {LAYOUT_QUARTER_FOLD_TALL, LAYOUT_FLAT}) {
        SCOPED_TRACE(layout);
        // Both rounds share one document. The flag is cleared so that the check below sees this
        // round's change, and the undo steps at the end leave the card empty for the next round.
        doc.SetModifiedFlag(false);
        doc.m_nLayout = layout;
        doc.m_nCurrentPanel = 2;
        view->OnInsertPhrase(QStringLiteral("Happy Birthday!"), QStringLiteral("Have a lovely day."));
        ASSERT_EQ(doc.m_elements.size(), 2u);
        const CCardElement* first = doc.m_elements.front().get();
        const CCardElement* second = doc.m_elements.back().get();
        EXPECT_EQ(first->m_nKind, KIND_TEXT);
        EXPECT_EQ(first->m_strText, QStringLiteral("Happy Birthday!"));
        EXPECT_EQ(first->m_nPanel, 1);
        EXPECT_EQ(second->m_strText, QStringLiteral("Have a lovely day."));
        // The second text goes inside: panel 3 on a folded card, panel 2 on a flat one. The
        // current panel plays no part and stays as it was.
        EXPECT_EQ(second->m_nPanel, layout == LAYOUT_FLAT ? 2 : 3);
        EXPECT_EQ(first->m_rect, CRect(120, 200, 400, 400));
        EXPECT_EQ(first->m_textColor, 0xFF0000FFu);
        ASSERT_TRUE(first->m_font.has_value());
        EXPECT_EQ(first->m_font->lfHeight, 14);
        EXPECT_EQ(first->m_font->lfWeight, 700);
        EXPECT_FALSE(doc.HasSelection());
        EXPECT_EQ(doc.m_nCurrentPanel, 2);
        EXPECT_TRUE(doc.IsModified());
        doc.Undo();
        EXPECT_EQ(doc.m_elements.size(), 1u);
        doc.Undo();
        EXPECT_TRUE(doc.m_elements.empty());
    }
}

TEST_F(CanvasInsert, AnEmptyPartOfAPhraseAddsNothing)
{
    // The empty first part creates no element, and the second keeps its own panel instead of
    // moving up to the front.
    view->OnInsertPhrase(QString(), QStringLiteral("Inside only"));
    ASSERT_EQ(doc.m_elements.size(), 1u);
    EXPECT_EQ(doc.m_elements.front()->m_nPanel, 3);
}

// ---- the commands, over the scripted file dialog

TEST_F(CanvasInsert, CancelOrAFileThatIsNoPictureChangesNothing)
{
    // The answers are used in the order they are queued, one for each pass of the loop.
    dialogs.AnswerFile(QString());
    dialogs.AnswerFile(Write(QStringLiteral("notes.txt"), "hello"));
    for (int i = 0; i < 2; ++i) {
        CInsertCommands::OnInsertPicture(*view);
        EXPECT_TRUE(doc.m_elements.empty());
        EXPECT_EQ(doc.m_nCurrentTool, KIND_SELECT);
    }
    EXPECT_FALSE(doc.IsModified());
    // A text file picked in the dialog is dropped silently, whereas a damaged picture given to
    // InsertPictureFile raises a message.
    EXPECT_TRUE(prompt.Messages().empty());
    ASSERT_EQ(dialogs.Requests().size(), 2u);
    EXPECT_EQ(dialogs.Requests()[0].place, CInsertCommands::PictureFolder());
    EXPECT_TRUE(dialogs.Requests()[0].filter.contains(QStringLiteral("*.png")));
}

TEST_F(CanvasInsert, TheCommandsInsertAPictureAndSetAndRemoveABackground)
{
    EXPECT_FALSE(Enabled(ID_REMOVE_BACKGROUND));
    // 900 x 700 exceeds the card both ways, so the picture has to shrink to at most 425 - 10 = 415
    // by 550 - 10 = 540.
    dialogs.AnswerFile(Png(QStringLiteral("Photo.JPG.PNG"), 900, 700));
    CInsertCommands::OnInsertPicture(*view);
    const CPictureElement* p = LastPicture();
    ASSERT_NE(p, nullptr);
    // Fitted 10 units inside the card.
    EXPECT_LE(p->m_rect.Width(), 415);
    EXPECT_LE(p->m_rect.Height(), 540);

    doc.m_nCurrentPanel = 3;
    dialogs.AnswerFile(Png(QStringLiteral("back.png"), 10, 10));
    CInsertCommands::OnSetBackground(*view);
    EXPECT_TRUE(doc.HasBackground());
    EXPECT_TRUE(Enabled(ID_REMOVE_BACKGROUND));
    CCmdUI text(ID_SET_BACKGROUND);
    view->OnUpdateCmdUI(text);
    // The menu text depends on whether the panel already has a background.
    EXPECT_TRUE(text.GetText().value_or(QString()).startsWith(QStringLiteral("Change")));
    EXPECT_TRUE(view->OnCmdMsg(ID_REMOVE_BACKGROUND));
    EXPECT_FALSE(doc.HasBackground());
    // The picture inserted earlier remains; only the background was removed.
    EXPECT_EQ(doc.m_elements.size(), 1u);
}

// A screen of one colour, or none.
class OneColourScreen final : public CScreenSource {
public:
    // With empty set, the grab returns a null image, which stands for a screen that could not be
    // read.
    explicit OneColourScreen(bool empty) : m_empty(empty) {}
    QImage GrabScreen() override
    {
        if (m_empty) return {};
        QImage image(120, 90, QImage::Format_RGB32);
        image.fill(0xFF406080u);
        return image;
    }

private:
    bool m_empty;
};

TEST_F(CanvasInsert, TheCaptureHidesTheWindowAndAlwaysShowsItAgain)
{
    OneColourScreen none(true);
    CInsertCommands::OnInsertScreenCapture(*view, none);
    // The failed grab must not leave the window hidden. It gives one message and inserts nothing.
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(prompt.Messages().size(), 1u);
    EXPECT_TRUE(doc.m_elements.empty());

    OneColourScreen screen(false);
    bool hidden = false;
    // Armed before the command, because the capture dialog runs inside that call and the drag has
    // to be delivered from its event loop. The command creates the dialog itself, so it is looked
    // up among the top-level widgets.
    QTimer::singleShot(300, [&] {
        hidden = !view->isVisible();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<CScreenCaptureDlg*>(w)) {
                dialog->OnLButtonDown(CPoint(10, 10));
                dialog->OnMouseMove(CPoint(40, 30), true);
                dialog->OnLButtonUp(CPoint(40, 30));
            }
        }
    });
    CInsertCommands::OnInsertScreenCapture(*view, screen);
    // Also proves that the timer ran while the command was busy, since hidden starts as false.
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(view->isVisible());
    const CPictureElement* p = LastPicture();
    ASSERT_NE(p, nullptr);
    // The drag spans 30 x 20 pixels, from 10, 10 to 40, 30, and the picture is two pixels smaller
    // each way: 28 x 18.
    EXPECT_EQ(p->PixelWidth(), 28);
    EXPECT_EQ(p->PixelHeight(), 18);
}

} // namespace
