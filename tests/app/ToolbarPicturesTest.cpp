// The tool pictures that show element kinds, and the strip of pictures
// that ships with the program.
#include "app/ToolbarPictures.h"
#include "app/CardCommands.h"
#include "app/Resource.h"

#include <QtGui/QImage>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// The order matters for messages: the picture test stores its pictures in this order and uses the
// same index to name the tool that an equal picture belongs to.
constexpr int kElementTools[] = {
    ID_TOOL_RECTANGLE, ID_TOOL_ELLIPSE,      ID_TOOL_DIAMOND,       ID_TOOL_TRIANGLE,
    ID_TOOL_ROUNDRECT, ID_TOOL_LINE,         ID_TOOL_FREEHAND_LINE, ID_TOOL_FREEHAND_SHAPE,
    ID_TOOL_TEXT,      ID_TOOL_CALLOUT_LEFT, ID_TOOL_CALLOUT_RIGHT, ID_TOOL_HEART,
    ID_TOOL_SMILEY,    ID_TOOL_STAR,         ID_TOOL_BURST,         ID_TOOL_MOON,
    ID_TOOL_ARROW,     ID_TOOL_SUN,
};

// The pixels drawn, and whether any lies on the cell's outer ring.
std::pair<int, bool> Coverage(const QImage& picture)
{
    int drawn = 0;
    bool onEdge = false;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Pixels in the key colour are background and do not count as drawn.
            if (picture.pixel(x, y) == CToolbarPictures::KEY_COLOR) continue;
            ++drawn;
            // The ring is one pixel wide: in a cell of 20 x 20 it is column or row 0 and 19. Once
            // set, the flag stays set.
            onEdge = onEdge || x == 0 || y == 0 || x == picture.width() - 1 || y == picture.height() - 1;
        }
    }
    return {drawn, onEdge};
}

// Each picture is compared with those before it, so 18 tools give 153 pairs and a kind drawn twice
// is found wherever it stands in the list.
TEST(ToolbarPictures, EachElementToolShowsItsOwnKindWithinTheCell)
{
    std::vector<QImage> pictures;
    for (const int id : kElementTools) {
        SCOPED_TRACE(id);
        const QImage picture = CToolbarPictures::Strip({id});
        ASSERT_EQ(picture.size(), QSize(CToolbarPictures::CELL, CToolbarPictures::CELL));
        const auto [drawn, onEdge] = Coverage(picture);
        // A lower limit that catches an empty or nearly empty cell, which could still differ from
        // the others.
        EXPECT_GT(drawn, 25);
        EXPECT_FALSE(onEdge);
        for (std::size_t i = 0; i < pictures.size(); ++i)
            EXPECT_NE(picture, pictures[i]) << "same picture as tool " << kElementTools[i];
        pictures.push_back(picture);
    }
}

TEST(ToolbarPictures, TheShippedStripHoldsEveryPictureAsDrawnToday)
{
    // Made again by: pw_make_toolbar_pictures data
    const QList<int> ids = CCardCommands::PictureCommands();
    const QImage& shipped = CToolbarPictures::ShippedStrip();
    ASSERT_FALSE(shipped.isNull());
    // The fresh strip takes the same way through file bytes and reader as the shipped one, so the
    // two can be compared in format and text as well as in pixels.
    const QImage today = CToolbarPictures::ReadShippedStrip(CToolbarPictures::ShippedStripFile(ids));
    // Image equality looks at the pixels and not at the text, so the ids are compared on their
    // own. A changed command order shows up here.
    EXPECT_EQ(shipped.text(QStringLiteral("ids")), today.text(QStringLiteral("ids")));
    EXPECT_EQ(shipped, today);
    for (const int id : ids) {
        SCOPED_TRACE(id);
        const QImage picture = CToolbarPictures::ShippedPicture(id);
        // Checked ahead of the comparison, because images of different formats are not equal even
        // when they look the same.
        ASSERT_EQ(picture.format(), QImage::Format_RGB32);
        EXPECT_EQ(picture, CToolbarPictures::Strip({id}));
    }
    // A command the strip does not hold is drawn when shown.
    EXPECT_TRUE(CToolbarPictures::ShippedPicture(ID_FILE_MRU_FILE1).isNull());
    // Zero is no command in the strip, and it gets a null picture just like an unknown one.
    EXPECT_TRUE(CToolbarPictures::ShippedPicture(0).isNull());
}

// The file is a binary PPM with the command ids in its header, and the reader gives them back as
// the image text "ids", separated by commas and in strip order.
TEST(ToolbarPictures, AStripFileReadsBackAndAnythingElseReadsAsNone)
{
    const QList<int> ids = {ID_TOOL_HEART, ID_TOOL_STAR};
    const QByteArray file = CToolbarPictures::ShippedStripFile(ids);
    const QImage strip = CToolbarPictures::ReadShippedStrip(file);
    EXPECT_EQ(strip, CToolbarPictures::Strip(ids));
    EXPECT_EQ(strip.text(QStringLiteral("ids")),
              QString::number(ID_TOOL_HEART) + ',' + QString::number(ID_TOOL_STAR));
    // Two cells of 20 x 20 pixels with 3 bytes each make 2400 bytes of rows; whatever comes before
    // them is the header.
    const qsizetype header = file.size() - 2 * 20 * 20 * 3;
    const QByteArray rows = file.mid(header);
    // Most entries put a changed header in front of intact rows. The width 99999999 needs 99999999
    // * 20 * 3 = 5999999940 bytes, more than 32 bits hold, so the reader must not be misled by a
    // size that wraps round. Taking off three bytes removes one pixel.
    const struct {
        const char* name;
        QByteArray bytes;
    } damaged[] = {
        {"empty", {}},
        {"a row short", file.left(file.size() - 3)},
        {"a byte over", file + 'x'},
        {"another kind", "P5" + file.mid(2)},
        {"sixteen-bit levels", "P6\n40 20\n65535\n" + rows},
        {"not a cell high", "P6\n60 10\n255\n" + rows},
        {"no width", "P6\n# ids 1\n"},
        {"a width past any strip", "P6\n99999999 20\n255\n" + rows},
        {"a negative width", "P6\n-40 20\n255\n" + rows},
    };
    for (const auto& d : damaged)
        EXPECT_TRUE(CToolbarPictures::ReadShippedStrip(d.bytes).isNull()) << d.name;
}

} // namespace
