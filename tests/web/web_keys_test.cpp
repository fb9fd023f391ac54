// The keys, the address option and the wrong-key throttle on their own.
#include "web/web_address.h"
#include "web/web_keys.h"
#include "web/wrong_key_throttle.h"

#include <QFileInfo>
#include <QSet>
#include <QSettings>

#include <gtest/gtest.h>

namespace gaugix::testing {
namespace {

// 32 hex digits allow 16^32 values, so a repeat among 200 keys would point to a broken generator
// and not to chance.
TEST(WebKeysTest, NewKeysAre32HexDigitsAndDiffer) {
    QSet<QByteArray> seen;
    for (int i = 0; i < 200; ++i) {
        const QByteArray key = NewWebKey();
        ASSERT_EQ(key.size(), 32);
        for (const char c : key)
            ASSERT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) << key.constData();
        seen.insert(key);
    }
    EXPECT_EQ(seen.size(), 200);
}

TEST(WebKeysTest, SameKeyAcceptsOnlyTheWholeKey) {
    const QByteArray key = "0123456789abcdef0123456789abcdef";
    struct Case {
        QByteArray Given;
        bool Same;
    };
    // The near misses differ in the case of the last digit, in length by one either way, and in
    // the first digit. A comparison that ignores case or looks at a prefix only would fail here.
    const Case cases[] = {
        {key, true},
        {"0123456789abcdef0123456789abcdeF", false},
        {"0123456789abcdef0123456789abcde", false},
        {key + "0", false},
        {"", false},
        {"1123456789abcdef0123456789abcdef", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SameKey(c.Given, key), c.Same) << c.Given.constData();
    // Two empty keys are equal as bytes and must still not match, so a key that was never set lets
    // nobody in.
    EXPECT_FALSE(SameKey("", "")) << "an empty key opens nothing";
}

TEST(WebKeysTest, KeysAreKeptInTheSettingsRenewedAndRepairedThere) {
    // Uses the application's default settings location, so the keys are written to a real file
    // whose permissions can be checked below.
    QSettings settings;
    const WebKeys first = LoadWebKeys(settings);
    EXPECT_NE(first.Viewer, first.Control);
    EXPECT_EQ(LoadWebKeys(settings).Viewer, first.Viewer);
    EXPECT_EQ(LoadWebKeys(settings).Control, first.Control);
    // Other users of the machine cannot read the keys.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteGroup | QFileDevice::WriteOther;
    // The mask keeps the group and other bits alone: mode 0600 leaves nothing, while 0640 would
    // leave ReadGroup and fail.
    EXPECT_EQ(QFileInfo(settings.fileName()).permissions() & others, QFileDevice::Permissions());

    const QByteArray viewer = RenewViewerKey(settings);
    EXPECT_NE(viewer, first.Viewer);
    // Loaded again instead of trusting the returned value, which shows that the renewed key was
    // stored.
    EXPECT_EQ(LoadWebKeys(settings).Viewer, viewer);
    EXPECT_EQ(LoadWebKeys(settings).Control, first.Control) << "only the one key renewed";
    const QByteArray control = RenewControlKey(settings);
    EXPECT_EQ(LoadWebKeys(settings).Control, control);

    // A key edited by hand into something weak is replaced, not used.
    settings.setValue(QStringLiteral("web/controlKey"), QStringLiteral("1234"));
    const QByteArray repaired = LoadWebKeys(settings).Control;
    EXPECT_EQ(repaired.size(), 32);
    EXPECT_NE(repaired, "1234");
}

TEST(WebAddressTest, PortAloneOrWithAnAddress) {
    struct Case {
        const char* Text;
        const char* Address; // nullptr: refused
        quint16 Port;
    };
    // 0 and 65536 lie just outside the usable ports 1 to 65535. An IPv6 address stands in
    // brackets, since its own colons could not be told from the one before the port.
    const Case cases[] = {
        {"8080", "127.0.0.1", 8080},
        {"0.0.0.0:80", "0.0.0.0", 80},
        {"192.168.1.5:65535", "192.168.1.5", 65535},
        {"localhost:9000", "127.0.0.1", 9000},
        {"[::1]:8080", "::1", 8080},
        {"0", nullptr, 0},
        {"65536", nullptr, 0},
        {"abc", nullptr, 0},
        {"1.2.3:80", nullptr, 0},
        {"127.0.0.1:", nullptr, 0},
        {"", nullptr, 0},
    };
    for (const Case& c : cases) {
        WebOptions options;
        // No accepted case uses port 1, so a refused text that changed the port, or an accepted
        // one that did not, shows up.
        options.Port = 1;
        const QString failure = ParseWebAddress(QString::fromLatin1(c.Text), options);
        if (c.Address == nullptr) {
            EXPECT_FALSE(failure.isEmpty()) << c.Text;
            EXPECT_EQ(options.Port, 1) << c.Text;
            continue;
        }
        EXPECT_TRUE(failure.isEmpty()) << c.Text << ": " << failure.toStdString();
        EXPECT_EQ(options.Address, QHostAddress(QString::fromLatin1(c.Address))) << c.Text;
        EXPECT_EQ(options.Port, c.Port) << c.Text;
    }
}

TEST(WrongKeyThrottleTest, FiveWrongKeysWithinAMinuteBlockThatAddressForAMinute) {
    WrongKeyThrottle throttle;
    const QHostAddress guesser(QStringLiteral("127.0.0.5"));
    const QHostAddress other(QStringLiteral("127.0.0.6"));
    // The times are milliseconds passed in by the caller, so the test covers minutes without
    // waiting. Four failures at 1000 to 1003 do not block yet; the fifth at 1010 does.
    for (int i = 0; i < 4; ++i)
        throttle.Failed(guesser, 1000 + i);
    EXPECT_FALSE(throttle.Blocked(guesser, 1010));
    throttle.Failed(guesser, 1010);
    EXPECT_TRUE(throttle.Blocked(guesser, 1010));
    EXPECT_FALSE(throttle.Blocked(other, 1010));
    // The block counts from the fifth failure and excludes its end: one millisecond before 1010 +
    // kBlockMs it holds, at that moment it is over.
    EXPECT_TRUE(throttle.Blocked(guesser, 1010 + WrongKeyThrottle::kBlockMs - 1));
    EXPECT_FALSE(throttle.Blocked(guesser, 1010 + WrongKeyThrottle::kBlockMs));

    // Slow guessing, one a quarter of a minute, never adds up.
    for (int i = 0; i < 20; ++i)
        throttle.Failed(other, 200'000 + i * 16'000);
    // Five failures in a row span 4 * 16 = 64 seconds, so no minute holds more than four of them.
    EXPECT_FALSE(throttle.Blocked(other, 200'000 + 20 * 16'000));
}

} // namespace
} // namespace gaugix::testing
