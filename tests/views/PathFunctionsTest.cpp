/*
 * Checks how a path is cut into extension, folder, file name and stem by running one table of
 * paths through the four getters, and separately that a converted wide string ends where it
 * should.
 */
#include "views/PathFunctions.h"

#include <gtest/gtest.h>

namespace {

// A path and the four answers expected for it. In this table a path without a separator has an
// empty file name, and one without an extension has an empty stem.
struct PathCase {
    const char* path;
    const char* extension;
    const char* folder;
    const char* fileName;
    const char* stem;
};

// The framework's cases with '/' for the separator, then dotted folders,
// which must never be cut.
const PathCase kCases[] = {
    {"/dir/name.one.two", "two", "/dir", "name.one.two", "/dir/name"},
    {"/dir/name.ext", "ext", "/dir", "name.ext", "/dir/name"},
    {".name", "", "", "", ""},
    {"name.ext", "ext", "", "", "name"},
    {"/dir/name", "", "/dir", "name", ""},
    {"/home/u/.local/share/card", "", "/home/u/.local/share", "card", ""},
    {"/opt/app.1/card.pwc", "pwc", "/opt/app.1", "card.pwc", "/opt/app.1/card"},
    {"/home/u/.config/a.b.png", "png", "/home/u/.config", "a.b.png", "/home/u/.config/a"},
    {"", "", "", "", ""},
};

} // namespace

TEST(PathFunctionsTest, CutsPathsIntoPieces)
{
    for (const PathCase& c : kCases) {
        const QString path = QString::fromUtf8(c.path);
        SCOPED_TRACE(c.path);
        EXPECT_EQ(GetPathExtension(path), QString::fromUtf8(c.extension));
        EXPECT_EQ(GetPathFolder(path), QString::fromUtf8(c.folder));
        EXPECT_EQ(GetPathFileName(path), QString::fromUtf8(c.fileName));
        EXPECT_EQ(GetPathStem(path), QString::fromUtf8(c.stem));
    }
}

TEST(PathFunctionsTest, WideStringIsTerminated)
{
    // std::wstring reads the buffer up to its terminator, so a missing one would break the
    // comparison.
    const auto wide = ToWideString(QStringLiteral("Caf\u00E9"));
    EXPECT_EQ(std::wstring(wide.get()), std::wstring(L"Caf\u00E9"));
}
