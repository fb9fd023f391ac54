// Saving onto a disk that is full, has no free inodes, or a folder we may not write:
// whenever the save reports failure the old file is byte for byte what it was, and
// no temporary file is left behind. The disks are small tmpfs mounts in a mount
// namespace of this process alone (so they vanish with it); without the rights to
// make one, those cases are skipped.
#include "project/atomic_file_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace gaugix {
namespace {

namespace fs = std::filesystem;

// A file that is missing or cannot be opened reads as an empty string, so comparing with non-empty
// contents also catches a target that has vanished.
std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Sorted because a directory iterator promises no order; without it two equal folders could
// compare as different.
std::vector<std::string> listing(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The writer is destroyed on return, so callers look at the folder only after its destructor has
// run. A failed Open skips Commit.
bool save(const fs::path& target, const std::string& contents) {
    AtomicFileWriter writer;
    return writer.Open(target.string()) && writer.Commit(contents);
}

// The same contents handed over piece by piece, as a long export does.
bool saveInPieces(const fs::path& target, const std::string& contents) {
    // Does not divide the sizes used here, so the last piece is a short one: 20020 bytes go over
    // as 7000, 7000 and 6020.
    constexpr std::size_t kPiece = 7000;
    AtomicFileWriter writer;
    if (!writer.Open(target.string()))
        return false;
    for (std::size_t at = 0; at < contents.size(); at += kPiece)
        if (!writer.Append(std::string_view(contents).substr(at, kPiece)))
            return false;
    return writer.Commit();
}

// A project of some size whose bytes tell where they came from.
std::string project(char mark, std::size_t size) {
    // Only whole records of 26 bytes are appended, so the size is a minimum: 100 gives 104 bytes,
    // 20000 gives 20020.
    std::string text;
    while (text.size() < size)
        text += std::string("GXNUMERICDISP\r\ndenom \"") + mark + "\"\r\n";
    return text;
}

// Runs the save as an ordinary user, for whom a folder's permissions count (they
// would not for root); the child only writes files and reports by its exit code.
bool saveAsOrdinaryUser(const fs::path& target, const std::string& contents) {
    if (::geteuid() != 0)
        return save(target, contents);
    pid_t child = ::fork();
    if (child == 0) {
        // The order matters: the groups and the group id can only be changed while still root, so
        // the user id goes last. Exit code 2 reads as a failed save in the parent.
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        ::_exit(save(target, contents) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child killed by a signal counts as a failed save too.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Each test gets a folder of its own, over which it may mount a small tmpfs; a test that needs no
// limits works in the plain folder.
class SafeSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/gaugix_safe_save_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_mountPoint = pattern;
    }
    void TearDown() override {
        if (m_mounted)
            ::umount2(m_mountPoint.c_str(), MNT_DETACH);
        std::error_code error;
        fs::remove_all(m_mountPoint, error);
    }

    // A fresh tmpfs of the given size and inode count at m_mountPoint.
    bool mountSmallDisk(const std::string& options) {
        // Static, so the process leaves the shared mount namespace once and later tests reuse the
        // result. Making every mount private keeps the tmpfs mounts below from propagating back to
        // the system.
        static const bool ownNamespace =
            ::unshare(CLONE_NEWNS) == 0 &&
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        m_mounted = ownNamespace &&
                    ::mount("tmpfs", m_mountPoint.c_str(), "tmpfs", 0, options.c_str()) == 0;
        // The mounted root hides the folder mkdtemp made with mode 0700. With 0755 an ordinary
        // user can reach files below it but cannot create any directly in it.
        if (m_mounted)
            ::chmod(m_mountPoint.c_str(), 0755);
        return m_mounted;
    }

    // Takes every free byte, or every free inode, of the disk.
    void fillSpace() {
        // Flushing after each block brings a full disk to light at once: the failed flush marks
        // the stream bad and the next write ends the loop. The filler file stays, so the space
        // stays taken.
        std::ofstream filler(m_mountPoint / "filler", std::ios::binary);
        std::string block(4096, 'f');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())))
            filler.flush();
    }
    void fillInodes() {
        // The bound only keeps the loop finite. Closing each file is fine, as its directory entry
        // keeps the inode in use, and empty files leave the data space free.
        for (int i = 0; i < 100000; ++i) {
            int fd = ::open((m_mountPoint / ("i" + std::to_string(i))).c_str(),
                            O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
            if (fd < 0)
                return;
            ::close(fd);
        }
        FAIL() << "the disk never ran out of inodes";
    }

    fs::path m_mountPoint;
    bool m_mounted = false;
};

// A macro because GTEST_SKIP returns from the function it stands in; inside a helper it would
// leave only the helper and the test body would run on.
#define REQUIRE_SMALL_DISK(options)                                                                \
    if (!mountSmallDisk(options))                                                                  \
    GTEST_SKIP() << "cannot mount a tmpfs here (needs root)"

TEST_F(SafeSaveTest, FullDiskRefusesTheSaveAndKeepsTheOldFile) {
    REQUIRE_SMALL_DISK("size=256k");
    const fs::path target = m_mountPoint / "p.gaux";
    const std::string old = project('a', 20000);
    writeBytes(target, old);
    fillSpace();
    const auto before = listing(m_mountPoint);
    // The smaller size would fit on an empty 256k disk (262144 bytes) and fails only because of
    // the filler; the larger exceeds the whole disk.
    for (std::size_t size : {std::size_t{30000}, std::size_t{300000}}) {
        EXPECT_FALSE(save(target, project('b', size))) << size;
        EXPECT_EQ(bytesOf(target), old) << size;
        EXPECT_EQ(listing(m_mountPoint), before) << "no temporary file left";
        EXPECT_FALSE(saveInPieces(target, project('c', size))) << size;
        EXPECT_EQ(bytesOf(target), old) << size;
        EXPECT_EQ(listing(m_mountPoint), before) << "no temporary file left";
    }
}

TEST_F(SafeSaveTest, NoFreeInodesSavesInPlaceWhenThereIsRoomAndRefusesWhenNot) {
    REQUIRE_SMALL_DISK("size=256k,nr_inodes=40");
    const fs::path target = m_mountPoint / "p.gaux";
    const std::string old = project('a', 20000);
    writeBytes(target, old);
    // The target has to exist before this: afterwards no new file can be created, so a save can
    // succeed only through the inode the target already has.
    fillInodes();
    const std::string larger = project('b', 60000);
    ASSERT_TRUE(save(target, larger));
    EXPECT_EQ(bytesOf(target), larger);
    const std::string smaller = project('c', 100);
    ASSERT_TRUE(save(target, smaller));
    EXPECT_EQ(bytesOf(target), smaller) << "the old tail is cut off";
    ASSERT_TRUE(saveInPieces(target, larger));
    EXPECT_EQ(bytesOf(target), larger) << "the pieces gathered, then written in place";

    writeBytes(target, old);
    fs::remove(m_mountPoint / "i0"); // the one inode the filler takes
    fillSpace();
    // Now neither an inode nor space is left, and the contents are larger than the whole disk, so
    // writing in place cannot succeed either.
    EXPECT_FALSE(save(target, project('d', 300000)));
    EXPECT_EQ(bytesOf(target), old);
}

TEST_F(SafeSaveTest, ReadOnlyFolderOverAWritableFile) {
    REQUIRE_SMALL_DISK("size=256k");
    const fs::path folder = m_mountPoint / "ro";
    fs::create_directory(folder);
    ::chmod(folder.c_str(), 0555);
    const fs::path target = folder / "p.gaux";
    const std::string old = project('a', 20000);
    // Works in a folder with mode 0555 because root is not held to permissions. The save below
    // runs as another user, who may write this file but not create one beside it.
    writeBytes(target, old);
    ::chmod(target.c_str(), 0666);

    const std::string next = project('b', 40000);
    ASSERT_TRUE(saveAsOrdinaryUser(target, next));
    EXPECT_EQ(bytesOf(target), next);

    writeBytes(target, old);
    // The filler goes into the root of the disk, not into the read-only folder, so the listings of
    // that folder show the target alone.
    fillSpace();
    EXPECT_FALSE(saveAsOrdinaryUser(target, project('c', 300000)));
    EXPECT_EQ(bytesOf(target), old);
    EXPECT_EQ(listing(folder), std::vector<std::string>{"p.gaux"});
    EXPECT_FALSE(saveAsOrdinaryUser(folder / "new.gaux", next)) << "nothing to write in place";
    EXPECT_EQ(listing(folder), std::vector<std::string>{"p.gaux"});
}

TEST_F(SafeSaveTest, LeftoverTemporaryFilesNeitherStopTheSaveNorRiskTheOldFile) {
    REQUIRE_SMALL_DISK("size=2m");
    const fs::path target = m_mountPoint / "p.gaux";
    writeBytes(target, "old");
    std::vector<std::string> expected{"p.gaux"};
    for (int i = 0; i < 150; ++i) {
        std::string name = "p.gaux.~save" + std::to_string(i);
        writeBytes(m_mountPoint / name, "leftover");
        expected.push_back(name);
    }
    // Sorted as text, like the listing: "~save10" comes before "~save2".
    std::sort(expected.begin(), expected.end());
    const std::string next = project('b', 20000);
    ASSERT_TRUE(save(target, next));
    EXPECT_EQ(bytesOf(target), next);
    EXPECT_EQ(listing(m_mountPoint), expected) << "only our own temporary file is gone";

    fillSpace();
    expected.push_back("filler");
    std::sort(expected.begin(), expected.end());
    // Larger than the 2m disk (2097152 bytes), so it would not fit even without the filler.
    EXPECT_FALSE(save(target, project('c', 3000000)));
    EXPECT_EQ(bytesOf(target), next);
    EXPECT_EQ(listing(m_mountPoint), expected);
}

TEST_F(SafeSaveTest, SavedFileKeepsItsPermissionsAndANewOneFollowsTheUmask) {
    const fs::path target = m_mountPoint / "p.gaux";
    writeBytes(target, "old");
    // Differs from the 0644 a new file gets under umask 022, so finding 0640 afterwards shows that
    // the old mode was carried over.
    fs::permissions(target, fs::perms(0640));
    ASSERT_TRUE(save(target, "again"));
    EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640));
    // The mask belongs to the whole process, so it is fixed for this one save and then put back:
    // 0666 without 022 gives the 0644 expected below.
    const mode_t oldMask = ::umask(022);
    ASSERT_TRUE(save(m_mountPoint / "new.gaux", "new"));
    ::umask(oldMask);
    EXPECT_EQ(fs::status(m_mountPoint / "new.gaux").permissions(), fs::perms(0644));
    EXPECT_EQ(listing(m_mountPoint), (std::vector<std::string>{"new.gaux", "p.gaux"}));
}

} // namespace
} // namespace gaugix
