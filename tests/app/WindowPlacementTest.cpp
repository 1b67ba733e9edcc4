// The window's size and position kept between runs.
#include "AppFixture.h"

#include "app/Resource.h"
#include "platform/ui/Profile.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

namespace {

const QString kKey = QString::fromLatin1(g_szSettingsKey);

// A missing entry reads as -1, so a placement that was not fully written cannot equal an expected
// one with positive values.
QRect Stored()
{
    return QRect(CProfile::GetProfileInt(kKey, "Left", -1), CProfile::GetProfileInt(kKey, "Top", -1),
                 CProfile::GetProfileInt(kKey, "Width", -1), CProfile::GetProfileInt(kKey, "Height", -1));
}

// Takes any subset of the four entries, which lets a test leave one out on purpose.
void Store(std::initializer_list<std::pair<const char*, int>> values)
{
    for (const auto& [entry, value] : values)
        CProfile::WriteProfileInt(kKey, QString::fromLatin1(entry), value);
}

using WindowPlacement = AppFixture;

// Fractions are cut off: 1024 * 14 / 15 is 955.7 and gives 955, and 768 * 14 / 15 is 716.8 and
// gives 716.
TEST_F(WindowPlacement, TheDefaultIsFourteenFifteenthsOfTheScreenNearItsTopLeft)
{
    EXPECT_EQ(CMainFrame::DefaultWindowPos(QSize(1024, 768)), QRect(19, 14, 955, 716));
    EXPECT_EQ(CMainFrame::DefaultWindowPos(QSize(1400, 900)), QRect(27, 17, 1306, 840));
}

TEST_F(WindowPlacement, TheFirstStartWritesTheDefaultPlacement)
{
    // The test says something just when nothing is stored yet; with a stored placement, Start
    // would use that instead.
    ASSERT_FALSE(CProfile::HasSection(kKey));
    ASSERT_TRUE(Start());
    const QRect expected = CMainFrame::DefaultWindowPos(QGuiApplication::primaryScreen()->geometry().size());
    // Read while the program is still running: the placement is written at the start and not first
    // on closing.
    EXPECT_EQ(Stored(), expected);
    EXPECT_EQ(Frame()->size(), expected.size());
    EXPECT_EQ(Frame()->pos(), expected.topLeft());
}

TEST_F(WindowPlacement, AStoredPlacementIsRestored)
{
    Store({{"Width", 640}, {"Height", 480}, {"Left", 30}, {"Top", 40}});
    ASSERT_TRUE(Start());
    EXPECT_EQ(Frame()->size(), QSize(640, 480));
    EXPECT_EQ(Frame()->pos(), QPoint(30, 40));
}

// A stored placement and where the window should end up on a screen of 1024 x 768.
struct ClampCase {
    QRect stored; // left, top, width, height
    QRect placed;
};

class Clamping : public WindowPlacement, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(Clamping, KeepsTheWindowOnTheScreen)
{
    const ClampCase& c = GetParam();
    Store({{"Width", c.stored.width()},
           {"Height", c.stored.height()},
           {"Left", c.stored.left()},
           {"Top", c.stored.top()}});
    // Starts with values that no case expects, so a load that changes nothing is noticed.
    QRect placement(1, 2, 3, 4);
    CMainFrame::LoadWindowPos(placement, QSize(1024, 768));
    EXPECT_EQ(placement, c.placed);
}

// Width and height are handled apart. A side as long as the screen or longer becomes the screen
// less 10 and starts at 5: 1024 - 10 = 1014, 768 - 10 = 758. A side that fits but runs over the
// far edge is centred: 300 + 800 is past 1024, so left becomes (1024 - 800) / 2 = 112, and
// likewise top becomes (768 - 600) / 2 = 84.
INSTANTIATE_TEST_SUITE_P(
    Screen1024x768, Clamping,
    ::testing::Values(ClampCase{{0, 0, 1024, 700}, {5, 0, 1014, 700}},       // as wide as the screen
                      ClampCase{{100, 50, 800, 2000}, {100, 5, 800, 758}},   // higher than the screen
                      ClampCase{{300, 0, 800, 600}, {112, 0, 800, 600}},     // off the right edge: centred
                      ClampCase{{0, 300, 800, 600}, {0, 84, 800, 600}},      // off the bottom: centred
                      ClampCase{{-50, -20, 800, 600}, {-50, -20, 800, 600}}, // negative positions stay
                      ClampCase{{2000, 2000, 5000, 5000}, {5, 5, 1014, 758}}));

// The four values count as one unit. With Top missing, the three others are ignored and the
// caller's rectangle stays as it was.
TEST_F(WindowPlacement, OnlyAllFourValuesAreUsed)
{
    Store({{"Width", 640}, {"Height", 480}, {"Left", 30}});
    QRect placement(1, 2, 3, 4);
    CMainFrame::LoadWindowPos(placement, QSize(1024, 768));
    EXPECT_EQ(placement, QRect(1, 2, 3, 4));
    EXPECT_FALSE(CProfile::HasEntry(kKey, "Top")); // and nothing is written
}

TEST_F(WindowPlacement, ClosingSavesAtLeast770By530AndPullsFarOffPositionsBack)
{
    // The limit lies between the two calls: -10 is kept, while -11 and less become 10. Left and
    // top are judged separately, and so are the smallest width of 770 and height of 530.
    EXPECT_EQ(CMainFrame::SavedCloseRect(QRect(-50, -10, 500, 400)), QRect(10, -10, 770, 530));
    EXPECT_EQ(CMainFrame::SavedCloseRect(QRect(-11, -50, 900, 600)), QRect(10, 10, 900, 600));

    ASSERT_TRUE(Start());
    Frame()->resize(500, 400);
    Frame()->move(20, 30);
    // Closing is what saves, so the entries are read after it. The stored size is larger than the
    // window was, while the position is kept as it stood.
    Stop();
    EXPECT_EQ(Stored(), QRect(20, 30, 770, 530));
}

} // namespace
