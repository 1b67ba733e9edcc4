// The card's preview pictures: the copy without backgrounds and the
// front-panel picture of a card file.
#include "document/CardDoc.h"
#include "elements/BackgroundElement.h"
#include "elements/RectElement.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ScriptedPrompt.h"
#include "platform/graphics/Bitmap.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <vector>

using namespace Gdiplus;

namespace {

constexpr ARGB kFrontColor = 0xFF20C040u;
constexpr ARGB kRed = 0xFFFF0000u;
constexpr ARGB kBlue = 0xFF0000FFu;

std::unique_ptr<CCardElement> FilledRect(CRect rect, int panel, ARGB color)
{
    auto e = std::make_unique<CRectElement>(rect.TopLeft(), rect.BottomRight());
    e->m_nPanel = panel;
    e->m_fillColor1 = color;
    return e;
}

// Takes the card's size at the moment of the call, so a later change of the size is up to the
// card.
std::unique_ptr<CCardElement> Background(const CCardDoc& doc, int panel)
{
    Bitmap pixels(4, 4, PixelFormat32bppARGB);
    pixels.MutableImage().fill(Qt::yellow);
    auto e = std::make_unique<CBackgroundElement>(&pixels, doc.m_nCardWidth, doc.m_nCardHeight);
    e->m_nPanel = panel;
    return e;
}

// Lists plain pointers to compare which elements the card holds and in what order. The card still
// owns them, and the list is good for as long as they live.
std::vector<const CCardElement*> Elements(const CCardDoc& doc)
{
    std::vector<const CCardElement*> list;
    for (const auto& e : doc.m_elements)
        list.push_back(e.get());
    return list;
}

class CardPreview : public ::testing::Test {
protected:
    // Puts backgrounds on panels 1 and 3 ahead of the rectangles. The blue rectangle on panel 2
    // covers the same area as the red one and more, so it would show if the wrong panel were
    // drawn.
    CardPreview()
    {
        card.m_panelColors[0] = kFrontColor;
        card.m_elements.push_back(Background(card, 1));
        card.m_elements.push_back(Background(card, 3));
        card.m_elements.push_back(FilledRect(CRect(50, 50, 150, 150), 1, kRed));
        card.m_elements.push_back(FilledRect(CRect(50, 50, 500, 600), 2, kBlue));
    }
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // Writes the card, resized, to a file and returns its path.
    QString SavedCard(int width, int height)
    {
        card.SetCardSize(width, height);
        const QString path = Path("card.pwc");
        // Not an ASSERT, which can't be used in a function that returns a value.
        EXPECT_TRUE(card.OnSaveDocument(path));
        return path;
    }

    QTemporaryDir dir;
    CScriptedPrompt prompt;
    CCardDoc card;
};

TEST_F(CardPreview, TheCopyWithoutBackgroundsLeavesThemInTheCardInOrder)
{
    const std::vector<const CCardElement*> before = Elements(card);
    // With 0 as the last argument the call writes a copy of the card to the path and returns a
    // bitmap of 5 x 5 instead of a picture; with 1 it draws the front panel.
    const std::unique_ptr<Bitmap> empty = card.RenderPreview(Path("copy.pwc"), QString(), 0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetWidth(), 5u);
    EXPECT_EQ(empty->GetHeight(), 5u);
    // The same objects in the same order: backgrounds kept out of the copy must be back in their
    // old places, not at the end.
    EXPECT_EQ(Elements(card), before);
    // Writing a copy doesn't count as a change to the card.
    EXPECT_FALSE(card.IsModified());

    CCardDoc copy;
    ASSERT_TRUE(copy.OnOpenDocument(Path("copy.pwc")));
    EXPECT_FALSE(copy.HasBackground());
    // Two of the four elements were backgrounds; the rectangles of panels 1 and 2 are left.
    ASSERT_EQ(copy.m_elements.size(), 2u);
    EXPECT_EQ(copy.m_elements.front()->m_nPanel, 1);
    EXPECT_EQ(copy.m_elements.back()->m_nPanel, 2);
    EXPECT_EQ(copy.m_panelColors[0], kFrontColor);
    EXPECT_EQ(copy.m_nCardWidth, card.m_nCardWidth);
    EXPECT_TRUE(prompt.Messages().isEmpty());
}

TEST_F(CardPreview, FilesThatCannotBeWrittenOrReadThrow)
{
    // The last argument picks the direction: 0 fails on writing into a folder that doesn't exist,
    // 1 on reading a file that doesn't.
    EXPECT_THROW(card.RenderPreview(Path("no/such/folder/copy.pwc"), QString(), 0), CFileException);
    EXPECT_THROW(card.RenderPreview(Path("missing.pwc"), QString(), 1), CFileException);
    QFile junk(Path("junk.pwc"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a card");
    junk.close();
    // A file that opens but holds no card gives the archive exception, so callers can tell the two
    // failures apart.
    EXPECT_THROW(card.RenderPreview(Path("junk.pwc"), QString(), 1), CArchiveException);
    // The card keeps its four elements, backgrounds included, after the failed write as well as
    // the failed reads.
    EXPECT_EQ(card.m_elements.size(), 4u);
}

TEST_F(CardPreview, TheFrontPictureFitsInto320Pixels)
{
    // The longer side is brought down to 320 and never up. 425 x 550 gives 425 * 320 / 550 =
    // 247.3, cut to 247, and 200 x 400 gives 200 * 320 / 400 = 160.
    const struct {
        int width, height;
        QSize picture;
    } cases[] = {
        {425, 550, {247, 320}},                                                  // scaled by 320 / 550
        {1100, 850, {320, 247}}, {200, 400, {160, 320}}, {300, 200, {300, 200}}, // small enough: scale 1
        {320, 320, {320, 320}},
    };
    for (const auto& c : cases) {
        const QString path = SavedCard(c.width, c.height);
        // A new document, so the size of the picture has to come from the file.
        CCardDoc scratch;
        const std::unique_ptr<Bitmap> preview = scratch.RenderPreview(path, QString(), 1);
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->Image().size(), c.picture) << c.width << " x " << c.height;
    }
}

TEST_F(CardPreview, TheFrontPictureShowsPanel1FromTheCardCornerAndAppendsNothing)
{
    // Small enough for scale 1, so picture pixels and card units match in the checks below.
    const QString path = SavedCard(300, 200);
    const std::vector<const CCardElement*> before = Elements(card);
    // Read into the card itself: its elements are not appended to.
    const std::unique_ptr<Bitmap> preview = card.RenderPreview(path, QString(), 1);
    EXPECT_EQ(Elements(card), before);
    ASSERT_NE(preview, nullptr);
    const QImage& image = preview->Image();
    // The background covers the card; panel 1's rectangle (card corner to
    // 100, 100) is drawn over it and panel 2's covering one is not.
    EXPECT_EQ(QColor(image.pixel(5, 5)), QColor(Qt::red));
    EXPECT_EQ(QColor(image.pixel(95, 95)), QColor(Qt::red));
    // This is the point 200, 200, beyond the red rectangle but inside the blue one of panel 2.
    EXPECT_EQ(QColor(image.pixel(150, 150)), QColor(Qt::yellow));
}

TEST_F(CardPreview, WithoutACardThePictureFileCoversThePanelColour)
{
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::magenta);
    ASSERT_TRUE(picture.save(Path("picture.png")));

    // Without a path the panel colour is drawn and the card's yellow background is not, as the
    // centre pixel shows.
    const std::unique_ptr<Bitmap> plain = card.RenderPreview(QString(), QString(), 1);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Image().size(), QSize(247, 320));
    EXPECT_EQ(plain->Image().pixel(123, 160), QColor::fromRgba(kFrontColor).rgba());

    const std::unique_ptr<Bitmap> covered = card.RenderPreview(QString(), Path("picture.png"), 1);
    ASSERT_NE(covered, nullptr);
    // The first pixel, the centre and the last pixel of 247 x 320: the 10 x 10 picture is
    // stretched over the whole area, although its shape is different.
    for (const QPoint p : {QPoint(0, 0), QPoint(123, 160), QPoint(246, 319)})
        EXPECT_EQ(QColor(covered->Image().pixel(p)), QColor(Qt::magenta)) << p.x() << ", " << p.y();
}

} // namespace
