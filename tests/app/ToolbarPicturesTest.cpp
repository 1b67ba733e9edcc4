// The tool pictures that show element kinds.
#include "app/ToolbarPictures.h"
#include "app/Resource.h"

#include <QtGui/QImage>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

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
            if (picture.pixel(x, y) == CToolbarPictures::KEY_COLOR) continue;
            ++drawn;
            onEdge = onEdge || x == 0 || y == 0 || x == picture.width() - 1 || y == picture.height() - 1;
        }
    }
    return {drawn, onEdge};
}

TEST(ToolbarPictures, EachElementToolShowsItsOwnKindWithinTheCell)
{
    std::vector<QImage> pictures;
    for (const int id : kElementTools) {
        SCOPED_TRACE(id);
        const QImage picture = CToolbarPictures::Strip({id});
        ASSERT_EQ(picture.size(), QSize(CToolbarPictures::CELL, CToolbarPictures::CELL));
        const auto [drawn, onEdge] = Coverage(picture);
        EXPECT_GT(drawn, 25);
        EXPECT_FALSE(onEdge);
        for (std::size_t i = 0; i < pictures.size(); ++i)
            EXPECT_NE(picture, pictures[i]) << "same picture as tool " << kElementTools[i];
        pictures.push_back(picture);
    }
}

} // namespace
