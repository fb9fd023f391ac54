// Telling the lost device from whatever shows up under its name: the rule on a table
// of cases, and what a real pty behind a link looks like as the link is left
// dangling, taken over by another pty and made anew.
#include "port_test_support.h"
#include "serial/device_identity.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace gaugix::test {
namespace {

DeviceIdentity usb(const char* serial, int vendor, int product) {
    DeviceIdentity identity;
    identity.Present = true;
    identity.SerialNumber = QString::fromLatin1(serial);
    identity.VendorId = vendor;
    identity.ProductId = product;
    return identity;
}

// The node's inode stays 6 in each identity made here, as when a device number is given out again.
// Cases can then differ only in the link's inode and in the time the node changed.
DeviceIdentity behindLink(uint64_t linkInode, int64_t nodeChanged) {
    DeviceIdentity identity;
    identity.Present = true;
    identity.ViaLink = true;
    identity.Link.Inode = linkInode;
    identity.Node.Inode = 6;
    identity.Node.ChangedSeconds = nodeChanged;
    return identity;
}

TEST(DeviceIdentityTest, OnlyTheLostDeviceCounts) {
    DeviceIdentity absent;
    DeviceIdentity plain;
    plain.Present = true;
    // Keeps link inode 10, the one of the lost device, so that only the missing target can make
    // the comparison fail.
    DeviceIdentity absentLink = behindLink(10, 0);
    absentLink.Present = false;
    struct Case {
        const char* what;
        // The order matters: lost is what was seen at connect, now is what the name leads to
        // later. In the link rows a new link (10 to 11) counts as the device's return although the
        // node changed from 100 to 200. With link 10 unchanged, the same change of the node means
        // a stranger.
        DeviceIdentity lost, now;
        bool same;
    } cases[] = {
        {"the same adapter", usb("A1", 0x0403, 0x6001), usb("A1", 0x0403, 0x6001), true},
        {"another adapter of the kind", usb("A1", 0x0403, 0x6001), usb("B7", 0x0403, 0x6001),
         false},
        {"another kind without serial", usb("", 0x0403, 0x6001), usb("", 0x2341, 0x0043), false},
        {"no identity where there was one", usb("A1", 0x0403, 0x6001), plain, false},
        {"the adapter not back yet", usb("A1", 0x0403, 0x6001), absent, false},
        {"a link made anew", behindLink(10, 100), behindLink(11, 200), true},
        {"the same link to the same node", behindLink(10, 100), behindLink(10, 100), true},
        {"the same link to a node made since", behindLink(10, 100), behindLink(10, 200), false},
        {"a link still dangling", behindLink(10, 100), absentLink, false},
        {"a plain name, present", plain, plain, true},
        {"a plain name, absent", plain, absent, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSameDevice(c.lost, c.now), c.same) << c.what;
}

TEST(DeviceIdentityTest, ALinkLeftDanglingLeadsNowhereEvenWhenItsNumberIsTakenAgain) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString link = dir.filePath(QStringLiteral("gerät"));
    const std::string name = link.toStdString();
    // Held by pointer so that the pair can be ended in the middle of the test while the link to it
    // stays.
    auto pty = std::make_unique<PtyPair>();
    ASSERT_TRUE(pty->Start());
    const QString target = pty->GaugixSide;
    ASSERT_TRUE(QFile::link(target, link));

    const DeviceIdentity atConnect = ProbeDevice(name);
    EXPECT_TRUE(atConnect.Present);
    EXPECT_TRUE(atConnect.ViaLink);
    EXPECT_FALSE(atConnect.Reported()) << "a pty reports no identity";
    // With nothing changed, a second probe has to match the first; otherwise the mismatches below
    // would prove nothing.
    EXPECT_TRUE(IsSameDevice(atConnect, ProbeDevice(name)));

    pty.reset(); // the device dies; its link stays behind
    const DeviceIdentity dangling = ProbeDevice(name);
    EXPECT_FALSE(dangling.Present);
    EXPECT_TRUE(dangling.ViaLink);
    EXPECT_FALSE(IsSameDevice(atConnect, dangling));

    OtherProgramsPtys other;
    // The case needs the very pty name the old link points to. If some other process got it first,
    // the situation cannot be set up, which is no failure of the rule.
    if (!other.TakeOver(target))
        GTEST_SKIP() << "another process took " << target.toStdString();
    const DeviceIdentity taken = ProbeDevice(name);
    EXPECT_TRUE(taken.Present) << "the old link leads to the other program's pty";
    // Present is true again here, so presence alone would accept the stranger. The link is still
    // the one from the connect, which leaves the node behind it to tell the difference.
    EXPECT_FALSE(IsSameDevice(atConnect, taken));

    // The device comes back and makes its link anew.
    PtyPair back;
    ASSERT_TRUE(back.Start());
    // QFile::link does not replace an existing name, so the old link has to go first.
    ASSERT_TRUE(QFile::remove(link));
    ASSERT_TRUE(QFile::link(back.GaugixSide, link));
    EXPECT_TRUE(IsSameDevice(atConnect, ProbeDevice(name)));
}

} // namespace
} // namespace gaugix::test
