/*
 * Tests the terminal model, which shows incoming traffic in two ways: a raw pane of wrapped
 * characters, and a numbered list of commands. AddChar and AddCommand feed them, Flush hands out
 * the pane only when it changed, and CommandRows copies the list and returns its revision. Clear
 * resets both. The frame colour is checked together with the console model, and the last test runs
 * feeding and reading on two threads.
 */
#include "protocol/console_model.h"
#include "protocol/term_model.h"
#include "protocol/view_state.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace gaugix {
namespace {

using ::testing::ElementsAre;

// The letters repeat every 26 characters, which does not divide 80, so a character lost or shifted
// at a line break changes the letter expected at the end.
char nthChar(int i) {
    return static_cast<char>('A' + i % 26);
}

// Flush uses up the news it reports, so call this once after a change; a second call without one
// fails the expectation.
std::vector<std::string> flushed(TTerm& term) {
    std::vector<std::string> lines;
    EXPECT_TRUE(term.Flush(lines));
    return lines;
}

std::string command(int i) {
    return "'#1F" + std::to_string(i) + ";'";
}

// A line or the pane gives way only when the next character needs room: 80 characters still make
// one line and 8000 fill 100 lines, while character 8001 empties the pane and stands alone. Clear
// counts as a change, so even the case with no characters has something to flush.
TEST(TermModelTest, RawPaneWrapsAfter80CharactersAndStartsAgainAfter100Lines) {
    struct Case {
        int chars;
        std::size_t lines;
        std::size_t lastLength;
    } cases[] = {
        {0, 1, 0}, {1, 1, 1}, {80, 1, 80}, {81, 2, 1}, {8000, 100, 80}, {8001, 1, 1}, {8081, 2, 1},
    };
    TTerm term;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chars);
        term.Clear();
        for (int i = 0; i < c.chars; ++i)
            term.AddChar(nthChar(i));
        const std::vector<std::string> lines = flushed(term);
        ASSERT_EQ(lines.size(), c.lines);
        for (std::size_t i = 0; i + 1 < lines.size(); ++i)
            EXPECT_EQ(lines[i].size(), 80u);
        ASSERT_EQ(lines.back().size(), c.lastLength);
        if (c.chars > 0) {
            EXPECT_EQ(lines.back().back(), nthChar(c.chars - 1));
        }
    }
}

TEST(TermModelTest, FlushKeepsTheCharactersInOrderAndReportsOnlyNews) {
    TTerm term;
    std::vector<std::string> lines;
    ASSERT_TRUE(term.Flush(lines)); // the cleared pane: one empty line
    EXPECT_THAT(lines, ElementsAre(""));
    EXPECT_FALSE(term.Flush(lines));

    const std::string text = std::string(80, '-') + "abc#5F1;";
    for (char c : text)
        term.AddChar(c);
    EXPECT_THAT(flushed(term), ElementsAre(std::string(80, '-'), "abc#5F1;"));
    lines = {"untouched"};
    EXPECT_FALSE(term.Flush(lines));
    EXPECT_THAT(lines, ElementsAre("untouched"));
}

// Of 52 commands the first drops out, so row i shows number i + 2. The even ones were added with
// true and carry an x.
TEST(TermModelTest, CommandListKeeps51RowsAndNumbersOn) {
    TTerm term;
    for (int i = 1; i <= 52; ++i)
        term.AddCommand(command(i), i % 2 == 0);
    std::vector<TTerm::CommandRow> rows;
    term.CommandRows(rows);
    ASSERT_EQ(rows.size(), 51u);
    EXPECT_EQ(rows.front().Text, "2 | '#1F2;'");
    EXPECT_EQ(rows.front().Mark, "x");
    EXPECT_EQ(rows.back().Text, "52 | '#1F52;'");
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].Text, std::to_string(i + 2) + " | " + command(int(i) + 2));

    term.AddCommand(command(53), false);
    term.CommandRows(rows);
    ASSERT_EQ(rows.size(), 51u);
    EXPECT_EQ(rows.front().Text, "3 | '#1F3;'");
    EXPECT_EQ(rows.back().Text, "53 | '#1F53;'");
    EXPECT_EQ(rows.back().Mark, "");

    // Clearing also restarts the numbering, so the next command is number 1 again.
    term.Clear();
    term.CommandRows(rows);
    EXPECT_TRUE(rows.empty());
    term.AddCommand("'#5X1;'", false); // rejected: listed without a mark
    term.CommandRows(rows);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Text, "1 | '#5X1;'");
    EXPECT_EQ(rows[0].Mark, "");
}

// The revision lets a reader see whether its copy is out of date without copying the rows again.
// An empty text must leave it unchanged even when passed as accepted.
TEST(TermModelTest, EmptyCommandIsNotListedAndRevisionMovesWithEveryChange) {
    TTerm term;
    std::vector<TTerm::CommandRow> rows;
    const uint64_t start = term.CommandRows(rows);
    term.AddCommand("", true);
    EXPECT_EQ(term.CommandRevision(), start);
    EXPECT_EQ(term.CommandCount(), 0);

    term.AddCommand("'#5F12,3;'", true);
    const uint64_t afterAdd = term.CommandRows(rows);
    EXPECT_NE(afterAdd, start);
    EXPECT_EQ(rows.at(0).Text, "1 | '#5F12,3;'");
    EXPECT_EQ(rows.at(0).Mark, "x");
    term.Clear();
    EXPECT_NE(term.CommandRevision(), afterAdd);
}

TEST(TermModelTest, LongestCommandIsListedWhole) {
    TTerm term;
    // Four characters before the filler and two after it make 4 + 251 + 2 = 257, the limit
    // asserted below.
    const std::string longest = "'#1S" + std::string(251, 'y') + ";'";
    ASSERT_EQ(longest.size(), TTerm::kMaxCommandText);
    term.AddCommand(longest, false);
    std::vector<TTerm::CommandRow> rows;
    term.CommandRows(rows);
    EXPECT_EQ(rows.at(0).Text, "1 | " + longest);
}

// An inactive view has the same colour with or without a connection.
TEST(ViewStateTest, FrameColourFollowsActiveAndConnected) {
    struct Case {
        bool active;
        bool connected;
        uint32_t colour;
    } cases[] = {
        {true, true, 0x00FF00},
        {true, false, 0x00FFFF},
        {false, true, 0x828282},
        {false, false, 0x828282},
    };
    TTerm term;
    TCons console;
    for (const Case& c : cases) {
        term.Active = c.active;
        console.Active = c.active;
        EXPECT_EQ(term.ShowState(c.connected), c.colour) << c.active << c.connected;
        EXPECT_EQ(console.ShowState(c.connected), c.colour) << c.active << c.connected;
    }
}

// A receive thread echoes and lists while the GUI thread flushes and copies the
// list; every copy must be whole (ASan and TSan builds watch the memory).
TEST(TermModelTest, ReceiveThreadAndGuiThreadShareTheModelSafely) {
    TTerm term;
    constexpr int kCommands = 20000;
    std::atomic<bool> done{false};
    std::thread receiver([&] {
        for (int i = 1; i <= kCommands; ++i) {
            const std::string text = command(i);
            for (char c : text)
                term.AddChar(c);
            term.AddCommand(text, i % 3 == 0);
        }
        done = true;
    });

    std::vector<std::string> lines;
    std::vector<TTerm::CommandRow> rows;
    // ASSERT leaves only this lambda, so the loop below has to ask for a fatal failure itself. The
    // receiver is then still joined, as destroying a running thread would end the program.
    auto checkSnapshot = [&] {
        if (term.Flush(lines)) {
            ASSERT_LE(lines.size(), 100u);
            for (std::size_t i = 0; i + 1 < lines.size(); ++i)
                ASSERT_EQ(lines[i].size(), 80u);
            ASSERT_LE(lines.back().size(), 80u);
        }
        term.CommandRows(rows);
        ASSERT_LE(rows.size(), 51u);
        for (std::size_t i = 1; i < rows.size(); ++i) {
            // stol reads the number in front of the bar and stops there. Each row must follow the
            // one before it by exactly 1, so a copy taken halfway through a change would show as a
            // gap.
            const long before = std::stol(rows[i - 1].Text);
            ASSERT_EQ(std::stol(rows[i].Text), before + 1);
            ASSERT_EQ(rows[i].Text, std::to_string(before + 1) + " | " + command(int(before) + 1));
        }
    };
    while (!done && !HasFatalFailure())
        checkSnapshot();
    receiver.join();
    // The loop may end before the last commands were copied; with the receiver joined, this copy
    // holds the final state. CommandCount includes the commands that have already dropped out of
    // the 51 rows.
    checkSnapshot();
    EXPECT_EQ(term.CommandCount(), kCommands);
    ASSERT_EQ(rows.size(), 51u);
    EXPECT_EQ(rows.back().Text, std::to_string(kCommands) + " | " + command(kCommands));
}

} // namespace
} // namespace gaugix
