/*
 * Exercises how a card document takes in images: pictures inserted as elements, backgrounds set
 * and removed per panel, and image files read from disk. The tests of the first two call the
 * document and then look at its element list, selection, undo state and modified flag. The current
 * panel decides which panel a new background or picture belongs to, so it is set before the call.
 * Solid images from one helper let a pixel's colour tell one background from another.
 */
#include "document/CardDoc.h"
#include "elements/BackgroundElement.h"
#include "elements/PictureElement.h"
#include "elements/RectElement.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <gtest/gtest.h>

namespace {

QImage Filled(int w, int h, QRgb colour)
{
    // ARGB32 holds colours unpremultiplied, so a pixel read back later can be compared with the
    // value passed in here.
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

struct CardDocPictures : ::testing::Test {
    CCardDoc doc;

    // The document owns the rectangle, so the pointer is good while the element stays on the card.
    // Pushing straight into the list takes no undo level and sets no modified flag; what a test
    // sees afterwards comes from the call it makes.
    CCardElement* AddRect(int panel)
    {
        auto e = std::make_unique<CRectElement>(CPoint(60, 60), CPoint(100, 100));
        e->m_nPanel = panel;
        doc.m_elements.push_back(std::move(e));
        return doc.m_elements.back().get();
    }
    std::vector<CBackgroundElement*> Backgrounds(int panel) const
    {
        // Matches by class and not by m_nKind. The pointers go stale once a background is replaced
        // or removed, so call again after such a change.
        std::vector<CBackgroundElement*> found;
        for (const auto& e : doc.m_elements) {
            auto* b = dynamic_cast<CBackgroundElement*>(e.get());
            if (b != nullptr && b->m_nPanel == panel) found.push_back(b);
        }
        return found;
    }
};

TEST_F(CardDocPictures, AnInsertedPictureIsOnTopSelectedAloneAndUndoTakesItAway)
{
    CCardElement* below = AddRect(2);
    doc.SelectOnly(below);
    doc.m_nCurrentPanel = 2;
    CPictureElement* picture = doc.InsertPicture(Filled(40, 30, 0xFF102030u), CPoint(110, 110), true, false);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(doc.m_elements.back().get(), picture);
    EXPECT_EQ(picture->m_nPanel, 2);
    // 40 x 30 fits the default 425 x 550 card, so the size is kept: 110 + 40 = 150 and 110 + 30 =
    // 140.
    EXPECT_EQ(picture->m_rect, CRect(110, 110, 150, 140));
    EXPECT_EQ(doc.Selection().size(), 1u);
    EXPECT_EQ(doc.SelectionHead(), picture);
    EXPECT_TRUE(doc.IsModified());
    doc.Undo();
    ASSERT_EQ(doc.m_elements.size(), 1u);
    // The survivor is known by count and kind, so the test holds whether undo brings back the same
    // object or a copy.
    EXPECT_EQ(doc.m_elements.front()->m_nKind, KIND_RECT);
}

TEST_F(CardDocPictures, ANullPictureInsertsNothing)
{
    // A default QImage is null. The call has to give up before it takes its snapshot, or undo
    // would offer a step that changes nothing.
    EXPECT_EQ(doc.InsertPicture(QImage(), CPoint(110, 110), true, false), nullptr);
    EXPECT_TRUE(doc.m_elements.empty());
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(CardDocPictures, PicturesShrinkByTheFactorOnBothSidesUntilTheyFitTheCard)
{
    // The placed sizes follow from multiplying both sides by 0.9, truncating, with a floor of 1,
    // until each is at least 10 below the card's. For 1000 on a 425 wide card: 900, 810, 729, 656,
    // 590, 531, 477, 429, 386, the first value not above 415. A width of 415 therefore stays and
    // 416 becomes 374.
    struct Case {
        int w, h, cardW, cardH;
        CSize placed;
    };
    // A thin picture keeps shrinking its long side once the short one is
    // down to a pixel; a card too small for any picture still ends.
    const Case cases[] = {
        {1000, 800, 425, 550, {386, 307}}, {5, 3000, 425, 550, {1, 497}},    {1, 2000, 425, 550, {1, 505}},
        {415, 540, 425, 550, {415, 540}},  {416, 540, 425, 550, {374, 486}}, {50, 50, 5, 5, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " on " << c.cardW << "x" << c.cardH);
        // Pictures from earlier rounds stay on the card; they do no harm because the checks look
        // at the returned element.
        doc.SetCardSize(c.cardW, c.cardH);
        const CPictureElement* p =
            doc.InsertPicture(Filled(c.w, c.h, 0xFF808080u), CPoint(110, 110), true, false);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->m_rect.Size(), c.placed);
        EXPECT_EQ(p->PixelWidth(), c.w); // the pixels stay as they were
    }
}

TEST_F(CardDocPictures, AKeyedPictureTurnsTheKeyColourTransparent)
{
    QImage image = Filled(4, 4, 0xFF000000u);
    // Close to white but not equal to it, so the key must accept near shades too, while the black
    // around it stays opaque.
    image.setPixel(1, 1, qRgb(253, 254, 255));
    const CPictureElement* keyed = doc.InsertPicture(image, CPoint(110, 110), true, false);
    // The same image again, unkeyed: had the first call altered the caller's pixels, this one
    // would come out transparent as well.
    const CPictureElement* plain = doc.InsertPicture(image, CPoint(110, 110), false, false);
    EXPECT_EQ(qAlpha(keyed->Pixels().pixel(1, 1)), 0);
    EXPECT_EQ(qAlpha(keyed->Pixels().pixel(0, 0)), 255);
    EXPECT_EQ(qAlpha(plain->Pixels().pixel(1, 1)), 255);
}

TEST_F(CardDocPictures, AGalleryPictureIsCentredOnTheCard)
{
    const CPictureElement* p =
        doc.InsertPicture(Filled(200, 100, 0xFF808080u), CPoint(120, 200), false, true);
    // The point passed in is ignored: (425 - 200) / 2 = 112 and (550 - 100) / 2 = 225, each plus
    // the card's offset of 50.
    EXPECT_EQ(p->m_rect, CRect(162, 275, 362, 375));
    // Larger than the card: shrunk first, then centred.
    const CPictureElement* big =
        doc.InsertPicture(Filled(900, 300, 0xFF808080u), CPoint(120, 200), false, true);
    const CRect r = big->m_rect;
    EXPECT_LE(r.Width(), 415);
    EXPECT_EQ(r.left, (425 - r.Width()) / 2 + 50);
    EXPECT_EQ(r.top, (550 - r.Height()) / 2 + 50);
}

TEST_F(CardDocPictures, ABackgroundReplacesOnlyItsPanelsAndLiesBelowEverything)
{
    AddRect(2);
    doc.m_nCurrentPanel = 1;
    ASSERT_TRUE(doc.SetBackground(Filled(8, 8, 0xFFFF0000u)));
    doc.m_nCurrentPanel = 2;
    ASSERT_TRUE(doc.SetBackground(Filled(8, 8, 0xFF00FF00u)));
    // Same panel as the green one, which must go rather than be covered.
    ASSERT_TRUE(doc.SetBackground(Filled(6, 6, 0xFF0000FFu)));

    ASSERT_EQ(Backgrounds(1).size(), 1u);
    ASSERT_EQ(Backgrounds(2).size(), 1u);
    EXPECT_EQ(Backgrounds(1)[0]->Pixels().pixel(0, 0), 0xFFFF0000u);
    CBackgroundElement* second = Backgrounds(2)[0];
    EXPECT_EQ(second->Pixels().pixel(0, 0), 0xFF0000FFu);
    EXPECT_EQ(doc.m_elements.front().get(), second);
    // A background spans the whole card whatever its image size, here 6 x 6.
    EXPECT_EQ(second->m_rect, CRect(50, 50, 475, 600));
    EXPECT_EQ(doc.m_elements.size(), 3u);
    // Backgrounds take no undo level and keep the selection.
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(doc.HasBackground());
}

TEST_F(CardDocPictures, AFailedLoadKeepsTheOldBackground)
{
    doc.m_nCurrentPanel = 3;
    ASSERT_TRUE(doc.SetBackground(Filled(8, 8, 0xFFFF0000u)));
    // Setting the background marked the card; clearing the flag lets the failed call show that it
    // does not.
    doc.SetModifiedFlag(false);
    EXPECT_FALSE(doc.SetBackground(QImage()));
    ASSERT_EQ(Backgrounds(3).size(), 1u);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(CardDocPictures, RemovingTakesOnlyTheCurrentPanelsBackgroundAndAlwaysMarksTheCard)
{
    doc.m_nCurrentPanel = 1;
    doc.SetBackground(Filled(8, 8, 0xFFFF0000u));
    doc.m_nCurrentPanel = 3;
    doc.SetBackground(Filled(8, 8, 0xFFFF0000u));
    doc.RemoveBackground();
    EXPECT_TRUE(Backgrounds(3).empty());
    EXPECT_EQ(Backgrounds(1).size(), 1u);
    EXPECT_TRUE(doc.HasBackground()); // any panel counts

    doc.SetModifiedFlag(false);
    // Panel 3 has no background left by now, and the card is marked all the same.
    doc.RemoveBackground();
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(doc.CanUndo());
}

TEST_F(CardDocPictures, LoadImageFileReadsPicturesAndRefusesWhatIsNotOne)
{
    QTemporaryDir dir;
    // The upper-case suffix checks that loading does not depend on the spelling of the extension.
    const QString png = dir.filePath(QStringLiteral("a.PNG"));
    ASSERT_TRUE(Filled(7, 5, 0xFF336699u).save(png, "PNG"));
    const QImage read = CCardDoc::LoadImageFile(png);
    EXPECT_EQ(read.size(), QSize(7, 5));

    const QString corrupt = dir.filePath(QStringLiteral("b.png"));
    QFile file(corrupt);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\x89PNG not really");
    // Closing flushes the buffered bytes, so the loader meets the corrupt content and not an empty
    // file.
    file.close();
    EXPECT_TRUE(CCardDoc::LoadImageFile(corrupt).isNull());
    EXPECT_TRUE(CCardDoc::LoadImageFile(dir.filePath(QStringLiteral("missing.png"))).isNull());
}

} // namespace
