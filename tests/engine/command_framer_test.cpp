/*
 * Checks how commands, running from '#' to ';', are cut out of a serial stream and out of
 * datagrams. Feed hands a Collected sink single characters as echo and finished commands as text,
 * and the tests compare both. SerialFramer keeps a half-received command between calls, while
 * DatagramFramer is fed without an object, one datagram at a time.
 */
#include "protocol/command_framer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gaugix {
namespace {

struct Collected {
    void Echo(char c) { echo += c; }
    void Command(std::string_view text) { commands.emplace_back(text); }
    std::string echo;
    std::vector<std::string> commands;
};

using Commands = std::vector<std::string>;

TEST(SerialFramer, CutsCommandsOutOfTheStreamAndEchoesEveryByte) {
    SerialFramer framer;
    Collected out;
    framer.Feed("abc#5F1;xyz", out);
    EXPECT_EQ(out.echo, "abc#5F1;xyz");
    EXPECT_EQ(out.commands, Commands{"#5F1;"});
}

TEST(SerialFramer, CommandsMayArriveInPieces) {
    SerialFramer framer;
    Collected out;
    for (std::string_view piece : {"#5F1", "2,", "3;#", "7SEi", "ns;"})
        framer.Feed(piece, out);
    EXPECT_EQ(out.commands, (Commands{"#5F12,3;", "#7SEins;"}));
}

TEST(SerialFramer, ControlCharactersBecomeBlanks) {
    SerialFramer framer;
    Collected out;
    // The length 10 is given because the text holds a zero character; built from the pointer
    // alone, the view would end after 7 characters, before the ';'.
    framer.Feed(std::string_view("#5SA\nB\r\0;\x01", 10), out);
    EXPECT_EQ(out.commands, Commands{"#5SA B  ;"});
    EXPECT_EQ(out.echo, "#5SA B  ; ");
}

TEST(SerialFramer, SecondHashDoesNotRestartTheCommand) {
    SerialFramer framer;
    Collected out;
    framer.Feed("#1F#2F5;", out);
    EXPECT_EQ(out.commands, Commands{"#1F#2F5;"});
}

TEST(SerialFramer, OverlongCommandIsHandedOnAt255AndHuntingResumes) {
    SerialFramer framer;
    Collected out;
    // '#' and 254 of the 299 letters make up the 255 characters of the first command. The other 45
    // letters are only echoed until the next '#': 300 + 5 = 305 characters.
    framer.Feed("#" + std::string(299, 'a') + "#5F1;", out);
    ASSERT_EQ(out.commands.size(), 2u);
    EXPECT_EQ(out.commands[0], "#" + std::string(254, 'a'));
    EXPECT_EQ(out.commands[1], "#5F1;");
    EXPECT_EQ(out.echo.size(), 305u);
}

TEST(SerialFramer, ResetDropsThePartialCommand) {
    SerialFramer framer;
    Collected out;
    framer.Feed("#5F12", out);
    EXPECT_TRUE(framer.Collecting());
    framer.Reset();
    // With the partial "#5F12" gone, ",3;" has no '#' before it and yields no command.
    framer.Feed(",3;#6F1;", out);
    EXPECT_EQ(out.commands, Commands{"#6F1;"});
}

TEST(DatagramFramer, TakesEveryCompleteCommandOfOneDatagram) {
    struct Case {
        std::string datagram;
        Commands commands;
    } cases[] = {
        {"#1F1;#2F2;", {"#1F1;", "#2F2;"}},
        {"#1F1;#2F", {"#1F1;"}},
        {"noise #1F1; more #2SA B; tail", {"#1F1;", "#2SA B;"}},
        {"#1F#2F5;", {"#1F#2F5;"}},
        {"", {}},
        {"#", {}},
        {";;#;", {"#;"}},
    };
    for (Case& c : cases) {
        Collected out;
        std::string data = c.datagram;
        DatagramFramer::Feed(data.data(), data.size(), out);
        EXPECT_EQ(out.commands, c.commands) << c.datagram;
        EXPECT_EQ(out.echo, c.datagram + "\\") << "every byte, then the end mark";
    }
}

TEST(DatagramFramer, BlanksControlCharactersAndCutsLongCommands) {
    Collected out;
    // The second command has 3 + 300 + 1 = 304 characters, so the cut at 255 leaves "#6S" and 252
    // letters; the rest yields no third command.
    std::string data = "#5SA\nB;#6S" + std::string(300, 'x') + ";";
    DatagramFramer::Feed(data.data(), data.size(), out);
    ASSERT_EQ(out.commands.size(), 2u);
    EXPECT_EQ(out.commands[0], "#5SA B;");
    EXPECT_EQ(out.commands[1].size(), 255u);
    EXPECT_NE(out.commands[1].back(), ';') << "cut to 255, so the decoder rejects it";
}

} // namespace
} // namespace gaugix
