/*
 * Drives a TTerminal through connecting, loop passes, display ticks, sending and disconnecting,
 * and checks what it asks of its ports and its observer, and in which order. FakePort and
 * RecordingObserver append to one shared log, so an entry's place in it shows when a call came. A
 * test sets flags on a port, such as lost or link, then calls the terminal and compares the log.
 * Reasons, ends and raw lines are kept in lists of their own. Entries of earlier steps have to be
 * taken out of the log first, or they count again.
 */
#include "ports/port.h"
#include "ports/port_list.h"
#include "protocol/connection_observer.h"
#include "protocol/term_model.h"
#include "protocol/terminal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace gaugix {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Log = std::vector<std::string>;

// A port that records what the registry does to it in a log shared with the observer,
// so the test sees one sequence across both.
class FakePort : public TGXPort {
public:
    // Handing the list to TGXPort is what makes the port part of it; the tests do not add ports
    // themselves. The log is held by reference and must outlive the port.
    FakePort(PortList& list, std::string name, Log& log)
        : TGXPort(list, PortEnvironment{}), m_name(std::move(name)), m_log(log) {}

    // The attempt is logged before its outcome is set, so a refused port still shows its
    // "connect". A success does not clear Failure here, so a port can carry an old reason into a
    // later connect.
    void Connect() override {
        m_log.push_back(m_name + " connect");
        Connected = !failConnect;
        if (failConnect)
            Failure = m_name + ": belegt";
    }
    void Disconnect() override {
        m_log.push_back(m_name + " disconnect");
        // lost has to be read before it is cleared below: only a port that went away gives a
        // reason. Clearing it lets a test connect the same port again as if the device were back.
        if (lost)
            Failure = m_name + ": verloren";
        Connected = false;
        receiving = false;
        lost = false;
    }
    void StartReceiving() override {
        m_log.push_back(m_name + " start");
        receiving = true;
    }
    // The two queries are not logged, so the expected sequences do not depend on how often the
    // terminal polls a port.
    bool IsLost() const override { return lost; }
    PortLink Link() const override { return link; }
    void Send(std::string_view text) override {
        m_log.push_back(m_name + " send " + std::string(text));
    }

    // Switches for the tests. failConnect and link stay as set until a test changes them, while
    // Disconnect resets lost and receiving.
    bool failConnect = false;
    bool lost = false;
    bool receiving = false;
    PortLink link = PortLink::Up;

private:
    std::string m_name;
    Log& m_log;
};

// Pads to six digits, so 0x00FF00 reads "00FF00" and not "FF00". Sixteen characters hold the eight
// digits a 32-bit value can need and the closing zero.
std::string hex(uint32_t colour) {
    char text[16];
    std::snprintf(text, sizeof text, "%06X", colour);
    return text;
}

class RecordingObserver : public ConnectionObserver {
public:
    RecordingObserver(Log& log, TTerminal& terminal) : m_log(log), m_terminal(terminal) {}

    void ShowStatus(std::string_view text, uint32_t colour) override {
        m_log.push_back("status " + std::string(text) + " " + hex(colour));
    }
    void ShowAlive(bool visible) override {
        aliveVisible = visible;
        m_log.push_back(visible ? "alive shown" : "alive hidden");
    }
    void ColourAlive(uint32_t colour) override {
        aliveColours.push_back(colour);
        m_log.push_back("alive " + hex(colour));
    }
    // Gives a test the chance to act in the middle of Connect. The hook runs after the entry is
    // logged, and is tested first because calling an empty std::function throws.
    void ProcessPendingMessages() override {
        m_log.push_back("pending");
        if (whilePending)
            whilePending();
    }
    void EnableDisplayTimer(bool enabled) override {
        m_log.push_back(enabled ? "display timer on" : "display timer off");
    }
    void EnableLoopTimer(bool enabled) override {
        m_log.push_back(enabled ? "loop timer on" : "loop timer off");
    }
    void StreamStart() override { m_log.push_back("stream start"); }
    void StreamStop() override { m_log.push_back("stream stop"); }
    void HideCompileStateAll() override { m_log.push_back("hide compile state"); }
    // The frames' colours depend on Connected, so record what they would see.
    void ShowViewStates() override {
        m_log.push_back(m_terminal.Connected ? "view states connected"
                                             : "view states disconnected");
    }
    void RedrawDisplayElements() override { m_log.push_back("redraw"); }
    void ShowRawLines(const std::vector<std::string>& lines) override { rawLines = lines; }
    void ShowDisconnectReason(std::string_view reason) override { reasons.emplace_back(reason); }
    void ConnectionEnded(bool lost) override { ended.push_back(lost ? "lost" : "ended"); }

    bool aliveVisible = false;
    std::vector<std::string> reasons;
    std::vector<std::string> ended;
    std::vector<uint32_t> aliveColours;
    std::vector<std::string> rawLines;
    std::function<void()> whilePending;

private:
    Log& m_log;
    TTerminal& m_terminal;
};

class ConnectionTest : public ::testing::Test {
protected:
    ConnectionTest() {
        terminal.SetPorts(&ports);
        terminal.SetObserver(&observer);
        terminal.SetTerm(&term);
    }
    FakePort& addPort(const char* name) {
        return *new FakePort(ports, name, log); // the list owns and frees it
    }
    // Returns the entries so far and leaves the log empty, so that the next check sees only what
    // came after.
    Log takeLog() { return std::exchange(log, {}); }

    // Declared first and so destroyed last, because the ports and the observer hold references to
    // it.
    Log log;
    PortList ports;
    TTerminal terminal;
    TTerm term;
    RecordingObserver observer{log, terminal};
};

// What a successful Connect reports after "pending" when there are no ports. With ports, their
// "connect" entries come before this, and their "start" entries fall between the first two lines.
const Log kConnectedTail = {
    "view states connected",   "display timer on", "stream start",
    "status Verbunden 00FF00", "alive shown",      "loop timer on",
};

TEST_F(ConnectionTest, EmptyPortListConnects) {
    EXPECT_TRUE(terminal.Connect());
    EXPECT_TRUE(terminal.Connected);
    Log expected = {"hide compile state", "status Verbinden... 00FFFF", "pending"};
    expected.insert(expected.end(), kConnectedTail.begin(), kConnectedTail.end());
    EXPECT_EQ(log, expected);
}

TEST_F(ConnectionTest, ConnectOpensEveryPortThenStartsThemAfterTheStatusShows) {
    FakePort& a = addPort("A");
    FakePort& b = addPort("B");
    ASSERT_TRUE(terminal.Connect());
    // Ports are handled in two rounds: all are opened before the first one starts, so a later port
    // that fails to open leaves no other receiving. The starts come after the views show the
    // connection and before "Verbunden" is reported.
    EXPECT_THAT(log, ElementsAre("hide compile state", "status Verbinden... 00FFFF", "pending",
                                 "A connect", "B connect", "view states connected", "A start",
                                 "B start", "display timer on", "stream start",
                                 "status Verbunden 00FF00", "alive shown", "loop timer on"));
    EXPECT_TRUE(a.receiving && b.receiving);
    EXPECT_TRUE(observer.aliveVisible);
}

// The closing runs over the whole list: a failing B is closed along with A, and a failing A still
// brings a "disconnect" to B, which was never tried. "loop timer off" is not expected, because the
// loop timer goes on only as the last step of a success.
TEST_F(ConnectionTest, FailedConnectClosesEveryPortAndStartsNothing) {
    struct Case {
        const char* failing;
        Log portCalls;
    } cases[] = {
        {"B", {"A connect", "B connect", "A disconnect", "B disconnect"}},
        // The first port failing means the second is never tried.
        {"A", {"A connect", "A disconnect", "B disconnect"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("failing port ") + c.failing);
        PortList list;
        terminal.SetPorts(&list);
        FakePort a(list, "A", log);
        FakePort b(list, "B", log);
        (std::string(c.failing) == "A" ? a : b).failConnect = true;
        log.clear();

        EXPECT_FALSE(terminal.Connect());
        EXPECT_FALSE(terminal.Connected);
        EXPECT_FALSE(a.Connected || b.Connected);
        EXPECT_FALSE(a.receiving || b.receiving);
        Log expected = {"hide compile state", "status Verbinden... 00FFFF", "pending"};
        expected.insert(expected.end(), c.portCalls.begin(), c.portCalls.end());
        for (const char* step : {"view states disconnected", "display timer off", "stream stop",
                                 "status Getrennt C0C0C0", "alive hidden"})
            expected.push_back(step);
        EXPECT_EQ(log, expected);
        EXPECT_FALSE(observer.aliveVisible);
        // The list ends with this pass of the loop, so the terminal must let go of its pointer
        // first.
        terminal.SetPorts(nullptr);
    }
}

// A port switched off is neither opened nor started, so a device that is away no
// longer keeps the others down; the rest are still all or nothing.
TEST_F(ConnectionTest, PortsSwitchedOffAreLeftOutOfTheConnect) {
    // A port switched off is skipped for opening and starting but not for closing. With A off and
    // B away, B's failed connect is followed by "A disconnect" and "B disconnect", although A was
    // never opened.
    struct Case {
        const char* what;
        bool activeA, activeB, failA, failB;
        bool connects;
        Log portCalls; // between "pending" and the end of the sequence
    } cases[] = {
        {"A off and away", false, true, true, false, true, {"B connect", "B start"}},
        {"B off and away", true, false, false, true, true, {"A connect", "A start"}},
        {"both off, as without ports", false, false, true, true, true, {}},
        {"A off, B away",
         false,
         true,
         false,
         true,
         false,
         {"B connect", "A disconnect", "B disconnect"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PortList list;
        terminal.SetPorts(&list);
        FakePort a(list, "A", log);
        FakePort b(list, "B", log);
        a.SetActive(c.activeA);
        b.SetActive(c.activeB);
        a.failConnect = c.failA;
        b.failConnect = c.failB;
        a.Failure = "A: alt"; // from an earlier connect, when it was on
        log.clear();
        observer.reasons.clear();

        EXPECT_EQ(terminal.Connect(), c.connects);
        Log calls;
        for (const std::string& entry : log)
            if (entry.starts_with("A ") || entry.starts_with("B "))
                calls.push_back(entry);
        EXPECT_EQ(calls, c.portCalls);
        EXPECT_EQ(a.receiving, c.connects && c.activeA);
        EXPECT_EQ(b.receiving, c.connects && c.activeB);
        // One reason is told per connect, empty on success. When B fails it has to be "B: belegt":
        // A comes first in the list and still holds "A: alt", but was not tried.
        EXPECT_EQ(observer.reasons, std::vector<std::string>{c.connects ? "" : "B: belegt"});
        // After a success the next pass would otherwise start connected, and its Connect would
        // return true without touching the new ports.
        terminal.Disconnect();
        terminal.SetPorts(nullptr);
    }
}

// The repeated Connect still returns true, since the connection stands; the empty log shows that
// neither ports nor timers are touched again.
TEST_F(ConnectionTest, ConnectWhileConnectedAndDisconnectWhileDisconnectedDoNothing) {
    addPort("A");
    terminal.Disconnect();
    EXPECT_THAT(takeLog(), ElementsAre());

    ASSERT_TRUE(terminal.Connect());
    takeLog();
    EXPECT_TRUE(terminal.Connect());
    EXPECT_THAT(takeLog(), ElementsAre());

    terminal.Disconnect();
    takeLog();
    terminal.Disconnect();
    EXPECT_THAT(takeLog(), ElementsAre());
}

TEST_F(ConnectionTest, ConnectClickedAgainWhileConnectingIsIgnored) {
    FakePort& a = addPort("A");
    // Starts as true so that the check below fails if the hook never runs.
    bool nestedResult = true;
    // Calls Connect from inside Connect, at "pending", before any port is opened. The inner call
    // must refuse before it reaches "pending" itself, otherwise the hook would call itself without
    // end. The counts of 1 show that the port was opened and started once.
    observer.whilePending = [&] { nestedResult = terminal.Connect(); };
    ASSERT_TRUE(terminal.Connect());
    EXPECT_FALSE(nestedResult);
    EXPECT_EQ(std::count(log.begin(), log.end(), "A connect"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "A start"), 1);
    EXPECT_TRUE(a.receiving);
}

// Both ways of ending a connection run the same sequence, with one last tick so
// the values received just before are shown.
TEST_F(ConnectionTest, DisconnectClosesPortsThenShowsTheLastValues) {
    struct Case {
        const char* how;
        void (*end)(TTerminal&, FakePort&);
    } cases[] = {
        {"Trennen", [](TTerminal& t, FakePort&) { t.Disconnect(); }},
        {"lost port",
         [](TTerminal& t, FakePort& lost) {
             // Setting the flag does nothing by itself; the next LoopPass asks the port and ends
             // the connection.
             lost.lost = true;
             t.LoopPass();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        PortList list;
        terminal.SetPorts(&list);
        FakePort a(list, "A", log);
        FakePort b(list, "B", log);
        ASSERT_TRUE(terminal.Connect());
        log.clear();

        c.end(terminal, b);
        EXPECT_FALSE(terminal.Connected);
        EXPECT_FALSE(a.Connected || b.Connected);
        // The ports close first, so nothing new comes in when the last tick redraws. The heartbeat
        // colour of that tick is matched by its prefix, as it depends on how many ticks went
        // before.
        EXPECT_THAT(log, ElementsAre("A disconnect", "B disconnect", "loop timer off",
                                     "display timer off", "stream stop", "redraw",
                                     ::testing::StartsWith("alive "), "status Getrennt C0C0C0",
                                     "alive hidden", "view states disconnected"));
        EXPECT_FALSE(observer.aliveVisible);
        terminal.SetPorts(nullptr);
        log.clear();
    }
}

// The reason names the port that failed or went away; a later success or "Trennen"
// takes it back, and a port that was not tried keeps no stale reason of its own.
TEST_F(ConnectionTest, TheReasonNamesThePortThatFailedOrWentAway) {
    FakePort& a = addPort("A");
    FakePort& b = addPort("B");
    // The steps build on one another. b.failConnect is still set in the second step, yet A fails
    // first and the earlier "B: belegt" must not be told. The lost B can connect again in the last
    // step because FakePort::Disconnect cleared its flag.
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> reasons;
    } steps[] = {
        {"B fails",
         [&] {
             b.failConnect = true;
             terminal.Connect();
         },
         {"B: belegt"}},
        {"A fails, B untried",
         [&] {
             a.failConnect = true;
             terminal.Connect();
         },
         {"A: belegt"}},
        {"both work",
         [&] {
             a.failConnect = b.failConnect = false;
             terminal.Connect();
         },
         {""}},
        {"B goes away",
         [&] {
             b.lost = true;
             terminal.LoopPass();
         },
         {"B: verloren"}},
        {"Trennen after a new connect",
         [&] {
             // Two reasons are expected, both empty: one from the connect that works, one from the
             // disconnect.
             terminal.Connect();
             terminal.Disconnect();
         },
         {"", ""}},
    };
    for (Step& step : steps) {
        SCOPED_TRACE(step.what);
        observer.reasons.clear();
        step.act();
        EXPECT_EQ(observer.reasons, step.reasons);
    }
}

// While connected the status follows the weakest link: a port still connecting in
// the background shows "Verbinden...", one that lost its link and makes it again
// "Verbindung unterbrochen", each told once; a reconnect reads as interrupted until
// every link stands.
TEST_F(ConnectionTest, TheStatusFollowsTheWeakestLinkAndIsToldOncePerChange) {
    FakePort& a = addPort("A");
    FakePort& b = addPort("B");
    // Keeps only the status entries and empties the log through takeLog, so each step is compared
    // with its own output.
    const auto statuses = [this] {
        Log shown;
        for (const std::string& line : takeLog())
            if (line.rfind("status ", 0) == 0)
                shown.push_back(line);
        return shown;
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        Log shown;
    } steps[] = {
        {"B opens in the background",
         [&] {
             // Connect reports "Verbinden..." at its start and again at its end, where "Verbunden"
             // would stand if B's link were up. An opening link is no failure: the connection
             // stands, and later passes follow the link.
             b.link = PortLink::Opening;
             terminal.Connect();
         },
         {"status Verbinden... 00FFFF", "status Verbinden... 00FFFF"}},
        {"B stands",
         [&] {
             b.link = PortLink::Up;
             terminal.LoopPass();
         },
         {"status Verbunden 00FF00"}},
        {"A interrupted",
         [&] {
             a.link = PortLink::Interrupted;
             terminal.LoopPass();
         },
         {"status Verbindung unterbrochen 30A0FF"}},
        {"nothing new", [&] { terminal.LoopPass(); }, {}},
        {"B opening outweighs A interrupted",
         [&] {
             // A is still Interrupted from two steps before, so both states are present and
             // Opening decides.
             b.link = PortLink::Opening;
             terminal.LoopPass();
         },
         {"status Verbinden... 00FFFF"}},
        {"both back",
         [&] {
             a.link = b.link = PortLink::Up;
             terminal.LoopPass();
         },
         {"status Verbunden 00FF00"}},
        {"a reconnect opening",
         [&] {
             terminal.Disconnect();
             takeLog();
             b.link = PortLink::Opening;
             // The true marks a reconnect, so the same opening link now reads as interrupted.
             // Start and end of Connect give the two entries; the pass after it finds no change
             // and adds none.
             terminal.Connect(true);
             terminal.LoopPass();
         },
         {"status Verbindung unterbrochen 30A0FF", "status Verbindung unterbrochen 30A0FF"}},
        {"the reconnect stands",
         [&] {
             b.link = PortLink::Up;
             terminal.LoopPass();
         },
         {"status Verbunden 00FF00"}},
        {"a later opening is no reconnect",
         [&] {
             // The pass before saw both links up, which ended the reconnect, so an opening link
             // reads "Verbinden..." again.
             b.link = PortLink::Opening;
             terminal.LoopPass();
         },
         {"status Verbinden... 00FFFF"}},
    };
    for (Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(statuses(), step.shown);
    }
}

// The watch that reconnects learns how each connection ended, also of a "Trennen"
// while none stood (it may be waiting for a device then).
TEST_F(ConnectionTest, EveryEndIsToldWithWhetherAPortWentAway) {
    FakePort& a = addPort("A");
    terminal.Disconnect();
    ASSERT_TRUE(terminal.Connect());
    a.lost = true;
    terminal.LoopPass();
    ASSERT_TRUE(terminal.Connect());
    terminal.Disconnect();
    // The first "ended" comes from the Disconnect without a connection, "lost" from the loop pass
    // that found A gone, the last from the ordinary Disconnect.
    EXPECT_THAT(observer.ended, ElementsAre("ended", "lost", "ended"));
}

TEST_F(ConnectionTest, LoopPassRefreshesTheRawPaneOnlyWhenTheTerminalIsOnAndHasNews) {
    addPort("A");
    ASSERT_TRUE(terminal.Connect());
    term.Clear();
    for (char c : std::string("abc"))
        term.AddChar(c);

    terminal.LoopPass(); // terminal view off: the characters wait
    EXPECT_TRUE(observer.rawLines.empty());

    term.Active = true;
    terminal.LoopPass();
    EXPECT_THAT(observer.rawLines, ElementsAre("abc"));

    observer.rawLines.clear();
    terminal.LoopPass(); // nothing new
    EXPECT_TRUE(observer.rawLines.empty());
    EXPECT_TRUE(terminal.Connected);

    // A pass queued before the connection ended does nothing.
    terminal.Disconnect();
    // The view is on and 'd' is news, so only the ended connection can keep this pass from
    // refreshing the pane.
    term.AddChar('d');
    log.clear();
    terminal.LoopPass();
    EXPECT_TRUE(observer.rawLines.empty());
    EXPECT_THAT(log, ElementsAre());
}

TEST_F(ConnectionTest, HeartbeatBlinksPerTickAndIsHiddenWhileDisconnected) {
    ASSERT_TRUE(terminal.Connect());
    EXPECT_TRUE(observer.aliveVisible);
    for (int i = 0; i < 4; ++i)
        terminal.DisplayTick();
    // Connect itself sets no colour: the four ticks account for all entries, starting with white.
    // The disconnect adds a fifth, white again after black.
    EXPECT_THAT(observer.aliveColours,
                ElementsAre(kAliveWhite, kAliveBlack, kAliveWhite, kAliveBlack));
    EXPECT_EQ(std::count(log.begin(), log.end(), "redraw"), 4);

    terminal.Disconnect();
    EXPECT_FALSE(observer.aliveVisible);
    // The final tick goes on alternating.
    EXPECT_EQ(observer.aliveColours.back(), kAliveWhite);
}

TEST_F(ConnectionTest, SendGoesToEveryPortInListOrderOnlyWhileConnected) {
    addPort("A");
    addPort("B");
    terminal.Send("#13F1;");
    EXPECT_THAT(takeLog(), ElementsAre());

    ASSERT_TRUE(terminal.Connect());
    takeLog();
    terminal.Send("#13F1;");
    EXPECT_THAT(takeLog(), ElementsAre("A send #13F1;", "B send #13F1;"));

    terminal.Disconnect();
    takeLog();
    terminal.Send("#13F0;");
    EXPECT_THAT(takeLog(), ElementsAre());
}

TEST_F(ConnectionTest, OnlyTheFirstPortCanBeTheTerminalPort) {
    FakePort& a = addPort("A");
    FakePort& b = addPort("B");
    // The number counts from 1, so 1 picks A, while 0 picks none and takes the mark from A again.
    ports.SetTerminalPort(1);
    EXPECT_TRUE(a.IsTerminalPort);
    EXPECT_FALSE(b.IsTerminalPort);
    ports.SetTerminalPort(0);
    EXPECT_FALSE(a.IsTerminalPort || b.IsTerminalPort);
}

} // namespace
} // namespace gaugix
