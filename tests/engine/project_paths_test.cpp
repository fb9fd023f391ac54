/*
 * Checks how file names are split, shortened for storage and expanded again around a project
 * directory. ExtractProjectDir yields the directory prefix that MakeRelative strips and
 * MakeAbsolute puts back, so its trailing separator matters: both work by plain text, with no
 * separator added. The last test runs the same round trip through a loader that holds the
 * directory itself.
 */
#include "project/file_load.h"
#include "project/project_paths.h"

#include <gtest/gtest.h>

namespace gaugix {
namespace {

// Slash and backslash both count, whichever comes last: "C:/mixed\sep/x.png" is cut after "sep/".
// Dots in folder names play no part, and a name without a separator gives an empty directory.
TEST(ProjectPaths, ExtractProjectDirKeepsTheLastSeparator) {
    struct Case {
        const char* name;
        const char* dir;
    } cases[] = {
        {"C:\\p\\img.png", "C:\\p\\"},
        {"/home/a/dash.gaux", "/home/a/"},
        {"C:\\Users\\a.b\\dash.gaux", "C:\\Users\\a.b\\"},
        {"/srv/v1.2/x", "/srv/v1.2/"},
        {"C:/mixed\\sep/x.png", "C:/mixed\\sep/"},
        {"dir/", "dir/"},
        {"img.png", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExtractProjectDir(c.name), c.dir) << c.name;
}

// A name is shortened only if its own directory equals the project's, so "C:\p\sub\img.png" stays
// whole.
TEST(ProjectPaths, NamesInTheProjectDirectoryAreStoredBare) {
    struct Case {
        const char* projectDir;
        const char* name;
        const char* relative;
    } cases[] = {
        {"C:\\p\\", "C:\\p\\img.png", "img.png"},
        {"C:\\p\\", "C:\\q\\img.png", "C:\\q\\img.png"},
        {"C:\\p\\", "C:\\p\\sub\\img.png", "C:\\p\\sub\\img.png"},
        {"C:\\p\\", "c:\\p\\img.png", "c:\\p\\img.png"}, // exact comparison
        {"C:\\Users\\a.b\\", "C:\\Users\\a.b\\rec.txt", "rec.txt"},
        {"/home/a/", "/home/a/img.png", "img.png"},
        {"/home/a/", "img.png", "img.png"},
        {"", "img.png", "img.png"},
        {"", "/x/img.png", "/x/img.png"},
        {"C:\\p\\", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MakeRelative(c.name, c.projectDir), c.relative) << c.name;
}

// A stored name containing a separator comes back unchanged, even "sub/img.png"; an empty one
// stays empty instead of becoming the directory.
TEST(ProjectPaths, BareNamesResolveAgainstTheProjectDirectory) {
    struct Case {
        const char* projectDir;
        const char* stored;
        const char* absolute;
    } cases[] = {
        {"C:\\p\\", "img.png", "C:\\p\\img.png"},
        {"C:\\p\\", "D:\\x.png", "D:\\x.png"},
        {"C:\\p\\", "", ""},
        {"C:\\Users\\a.b\\", "rec.txt", "C:\\Users\\a.b\\rec.txt"},
        {"/home/a/", "sub/img.png", "sub/img.png"},
        {"", "img.png", "img.png"}, // never saved: the current directory
    };
    for (const Case& c : cases)
        EXPECT_EQ(MakeAbsolute(c.stored, c.projectDir), c.absolute) << c.stored;
}

TEST(ProjectPaths, TheLoaderKeepsFileNameAndProjectDirTogether) {
    TFileLoad loader;
    loader.SetProjectFile("C:\\p\\dash.gaux");
    EXPECT_EQ(loader.FileName, "C:\\p\\dash.gaux");
    EXPECT_EQ(loader.ProjectDir, "C:\\p\\");
    EXPECT_EQ(loader.MakeRelative("C:\\p\\img.png"), "img.png");
    EXPECT_EQ(loader.MakeAbsolute("img.png"), "C:\\p\\img.png");
    // A new project forgets the file but keeps resolving against the old directory.
    loader.FileName.clear();
    EXPECT_EQ(loader.MakeAbsolute("img.png"), "C:\\p\\img.png");
}

} // namespace
} // namespace gaugix
