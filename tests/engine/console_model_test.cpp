/*
 * Checks the console's line model, fed directly and through the decoder. TTerminal::Decode hands
 * channel 0 commands to the attached TCons while that is active; Receive then drops the leading
 * letter, splits the text into lines and keeps the last 201. The tests read the result back as a
 * snapshot through Lines. Decoding is done under DecodeLock, reading is not.
 */
#include "protocol/console_model.h"
#include "protocol/terminal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace gaugix {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Lines = std::vector<std::string>;

Lines linesOf(const TCons& console) {
    Lines lines;
    console.Lines(lines);
    return lines;
}

class ConsoleModelTest : public ::testing::Test {
protected:
    ConsoleModelTest() {
        console.Active = true;
        terminal.SetConsole(&console);
    }
    bool decode(std::string_view command) {
        std::lock_guard lock(terminal.DecodeLock);
        return terminal.Decode(command);
    }

    TCons console;
    TTerminal terminal;
};

TEST_F(ConsoleModelTest, ChannelZeroCommandsAreShownWhileTheConsoleIsOn) {
    EXPECT_TRUE(decode("#0F12,3;"));
    EXPECT_THAT(linesOf(console), ElementsAre("12,3"));

    console.Clear();
    // The escaped backslash puts two characters, backslash and n, into the command. They end the
    // line after "Eins"; "Zwei" brings no break, so the next value goes on in the same line.
    EXPECT_TRUE(decode("#0SEins\\n;"));
    EXPECT_TRUE(decode("#0SZwei;"));
    EXPECT_TRUE(decode("#000F3,5;")); // still channel 0
    EXPECT_THAT(linesOf(console), ElementsAre("Eins", "Zwei3,5"));

    console.Active = false;
    const uint64_t revision = console.Revision();
    EXPECT_FALSE(decode("#0F12,3;"));
    EXPECT_FALSE(decode("#0SDrei;"));
    EXPECT_THAT(linesOf(console), ElementsAre("Eins", "Zwei3,5"));
    EXPECT_EQ(console.Revision(), revision);
}

TEST_F(ConsoleModelTest, LineBreakRules) {
    // The first letter of a payload is not shown, and "XNein" adds nothing: an empty console reads
    // as one empty line. A carriage return and a line feed side by side, in either order, make one
    // break, while two of the same kind make two.
    struct Case {
        const char* payload;
        Lines lines;
    } cases[] = {
        {"SEins", {"Eins"}},
        {"sklein", {"klein"}},
        {"f1,5", {"1,5"}},
        {"XNein", {""}},
        {"", {""}},
        {"S", {""}},
        {"SA\\nB", {"A", "B"}},
        {"SA\\n", {"A", ""}},
        {"S\\n\\n", {"", "", ""}},
        {"SA\\", {"A\\"}},
        {"SAn\\", {"An\\"}},
        {"SA\rB", {"A", "B"}},
        {"SA\r\nB", {"A", "B"}},
        {"SA\n\rB", {"A", "B"}},
        {"SA\nB", {"A", "B"}},
        {"SA\r\rB", {"A", "", "B"}},
        {"SA\n\nB", {"A", "", "B"}},
        {"S\rA", {"", "A"}},
        {"SA\r", {"A", ""}},
        // A backslash-n anywhere is looked for before any carriage return.
        {"SA\rB\\nC", {"A\rB", "C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::string(c.payload)));
        console.Clear();
        console.Receive(c.payload);
        EXPECT_EQ(linesOf(console), c.lines);
    }
}

TEST_F(ConsoleModelTest, KeepsTheLast201Lines) {
    // The first break leaves an empty line before "Zeile 1", which gives 301 lines; the last 201
    // run from "Zeile 100" to "Zeile 300".
    Lines all = {""};
    for (int i = 1; i <= 300; ++i) {
        const std::string text = "Zeile " + std::to_string(i);
        console.Receive("S\\n" + text);
        all.push_back(text);
    }
    EXPECT_THAT(linesOf(console), ElementsAreArray(all.end() - 201, all.end()));

    console.Clear();
    EXPECT_THAT(linesOf(console), ElementsAre(""));
    console.Receive("SNeu");
    EXPECT_THAT(linesOf(console), ElementsAre("Neu"));
}

// A device that never sends a line break must not grow one line without end.
TEST_F(ConsoleModelTest, OverlongLineGoesOnInANewLine) {
    const std::size_t max = TCons::kMaxLineLength;
    console.Receive("S" + std::string(max, 'a'));
    EXPECT_THAT(linesOf(console), ElementsAre(std::string(max, 'a')));
    console.Receive("Sbc");
    EXPECT_THAT(linesOf(console), ElementsAre(std::string(max, 'a'), "bc"));
}

TEST_F(ConsoleModelTest, ReceiveThreadAndGuiThreadShareTheModelSafely) {
    constexpr int kLines = 5000;
    std::atomic<bool> done{false};
    std::thread receiver([&] {
        for (int i = 1; i <= kLines; ++i) {
            std::lock_guard lock(terminal.DecodeLock);
            terminal.Decode("#0S" + std::to_string(i) + "\\n;");
        }
        done = true;
    });
    Lines lines;
    // Each command adds a number and its break, so text in the last line or a gap between numbers
    // would reveal a half-done change. A failing ASSERT leaves only this lambda, hence
    // HasFatalFailure in the loop; the join is reached either way.
    auto checkSnapshot = [&] {
        console.Lines(lines);
        ASSERT_GE(lines.size(), 1u);
        ASSERT_LE(lines.size(), 201u);
        ASSERT_EQ(lines.back(), "");
        for (std::size_t i = 1; i + 1 < lines.size(); ++i)
            ASSERT_EQ(std::stoi(lines[i]), std::stoi(lines[i - 1]) + 1);
    };
    while (!done && !HasFatalFailure())
        checkSnapshot();
    receiver.join();
    checkSnapshot();
    ASSERT_EQ(lines.size(), 201u);
    EXPECT_EQ(lines[199], std::to_string(kLines));
}

} // namespace
} // namespace gaugix
