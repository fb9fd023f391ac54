/*
 * Checks what TTerminal::Decode does with one complete command: it stores a number or text in
 * ChannelTable and passes it to the listeners of that channel, or hands a channel 0 payload to the
 * console. Recording classes collect what arrives at value sinks, console and outlet. Decode
 * returns whether the command was passed on, not whether it was valid, so the tests look at the
 * stored values as well. The suite runs once for each decimal separator.
 */
#include "expression/element_input.h"
#include "protocol/command_outlet.h"
#include "protocol/console_sink.h"
#include "protocol/terminal.h"
#include "text/number_text.h"

#include <gtest/gtest.h>

#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace gaugix {
namespace {

struct RecordingSink : ValueSink {
    void SetValue(double v) override { values.push_back(v); }
    void SetText(std::string_view t) override { texts.emplace_back(t); }
    std::vector<double> values;
    std::vector<std::string> texts;
};

struct RecordingConsole : ConsoleSink {
    bool IsActive() const override { return active; }
    void Receive(std::string_view payload) override { received.emplace_back(payload); }
    bool active = false;
    std::vector<std::string> received;
};

class DecoderTest : public ::testing::TestWithParam<char> {
protected:
    void SetUp() override {
        SetDecimalSeparator(GetParam());
        terminal.SetConsole(&console);
    }
    // The separator is not part of the terminal and would outlast the fixture, so ',' is put back
    // for later tests.
    void TearDown() override { SetDecimalSeparator(','); }

    bool decode(std::string_view command) {
        std::lock_guard lock(terminal.DecodeLock);
        return terminal.Decode(command);
    }
    // A compiled input whose empty program the decoder runs like any other.
    ElementInput& listen(int channel, int32_t inputKind, RecordingSink& sink) {
        // The terminal is given a pointer to this element. A deque does not move its elements when
        // it grows at the end, so earlier pointers stay valid; a vector could move them.
        auto& input = inputs.emplace_back();
        input.InputKind = inputKind;
        input.SourceValid = true;
        input.Sink = &sink;
        terminal.AddListener(channel, &input);
        return input;
    }

    TTerminal terminal;
    RecordingConsole console;
    std::deque<ElementInput> inputs;
};

TEST_P(DecoderTest, StoresNumbersReadWithCommaOrPoint) {
    struct Case {
        const char* command;
        int channel;
        double value;
    } cases[] = {
        {"#5F12,3;", 5, 12.3},     {"#5F12.3;", 5, 12.3},  {"#005F1;", 5, 1},
        {"#5F 12,5 ;", 5, 12.5},   {"#5F-1E3;", 5, -1000}, {"#999F7;", 999, 7},
        {"#12F-0,25;", 12, -0.25},
    };
    for (const Case& c : cases) {
        // The value is stored although the result is false. Leading zeros of the channel and
        // blanks around the number do not matter, and both separators are read under either
        // setting.
        EXPECT_FALSE(decode(c.command)) << "no listener, so not forwarded: " << c.command;
        EXPECT_DOUBLE_EQ(terminal.ChannelTable[c.channel].Value, c.value) << c.command;
    }
}

TEST_P(DecoderTest, RejectsMalformedCommandsWithoutChangingAnything) {
    // These two are stored; false only means that nothing listens. A rejected command returns
    // false too, so the unchanged 4 and "Alt" at the end are the real proof.
    ASSERT_FALSE(decode("#5F4;"));
    ASSERT_FALSE(decode("#5SAlt;"));
    for (const char* command :
         {"#1000F1;",    "#5f1;",   "#5X1;",  "#F5;",   "#x5F1;",  "# 5F1;", "#5F;", "#5F1,2,3;",
          "#5F1.234,5;", "5F1;",    "#5F1",   "#5F1;x", "",        "#",      ";",    "#;",
          "#5;",         "#5Fabc;", "#-5F1;", "#5F1E;", "#5Finf;", "#5Fnan;"}) {
        EXPECT_FALSE(decode(command)) << command;
    }
    EXPECT_DOUBLE_EQ(terminal.ChannelTable[5].Value, 4);
    EXPECT_EQ(terminal.ChannelTable[5].Text, "Alt");
    EXPECT_DOUBLE_EQ(terminal.ChannelTable[1].Value, 0);
}

TEST_P(DecoderTest, TooLongCommandIsRejected) {
    // 3 + 251 + 1 = 255 characters, the longest command accepted. One letter more makes 256, and
    // the text stored before stays.
    std::string command = "#5S" + std::string(251, 'a') + ";";
    ASSERT_EQ(command.size(), 255u);
    decode(command);
    EXPECT_EQ(terminal.ChannelTable[5].Text.size(), 251u);
    EXPECT_FALSE(decode("#5S" + std::string(252, 'b') + ";"));
    EXPECT_EQ(terminal.ChannelTable[5].Text.size(), 251u);
}

TEST_P(DecoderTest, TextsAreStoredAsTheyCameAndEmptyIsAText) {
    decode("#5SEins;");
    EXPECT_EQ(terminal.ChannelTable[5].Text, "Eins");
    decode("#5S;");
    EXPECT_EQ(terminal.ChannelTable[5].Text, "");
    decode("#7S a,b #c ;");
    EXPECT_EQ(terminal.ChannelTable[7].Text, " a,b #c ");
    decode("#999S;");
    EXPECT_EQ(terminal.ChannelTable[999].Text, "");
}

TEST_P(DecoderTest, NumbersReachExpressionListenersAndTextsReachTextListeners) {
    RecordingSink expression, text, other;
    listen(5, kInputExpression, expression);
    listen(5, kInputTextChannel, text);
    listen(6, kInputExpression, other);

    EXPECT_TRUE(decode("#5F12,3;"));
    EXPECT_EQ(expression.values.size(), 1u);
    EXPECT_TRUE(text.values.empty());
    EXPECT_TRUE(text.texts.empty());

    // An "S" command to a channel with listeners counts as forwarded even when
    // only the text listener can use it.
    EXPECT_TRUE(decode("#5SEins;"));
    EXPECT_EQ(text.texts, std::vector<std::string>{"Eins"});
    EXPECT_EQ(expression.values.size(), 1u);
    EXPECT_TRUE(expression.texts.empty());
    EXPECT_TRUE(other.values.empty());

    // A rejected number leaves listeners alone.
    EXPECT_FALSE(decode("#5F;"));
    EXPECT_EQ(expression.values.size(), 1u);
}

TEST_P(DecoderTest, InvalidTextListenerIsForwardedToButNotCalled) {
    RecordingSink sink;
    // The flag is changed after the listener was added and still takes effect, because the
    // terminal works on this input through its pointer.
    listen(5, kInputTextChannel, sink).SourceValid = false;
    EXPECT_TRUE(decode("#5SEins;"));
    EXPECT_TRUE(sink.texts.empty());
}

TEST_P(DecoderTest, ChannelZeroGoesToTheConsoleOnlyWhileItIsOn) {
    EXPECT_FALSE(decode("#0F12,3;"));
    EXPECT_TRUE(console.received.empty());

    console.active = true;
    EXPECT_TRUE(decode("#0F12,3;"));
    EXPECT_TRUE(decode("#0SEins\\n;"));
    EXPECT_TRUE(decode("#000S;"));
    // The console gets the payload without channel and ';' but with its letter. Backslash and n
    // arrive as two characters: the decoder does not turn them into a break.
    EXPECT_EQ(console.received, (std::vector<std::string>{"F12,3", "SEins\\n", "S"}));
    EXPECT_DOUBLE_EQ(terminal.ChannelTable[0].Value, 0) << "channel 0 stores nothing";
    EXPECT_EQ(terminal.ChannelTable[0].Text, "");
}

TEST_P(DecoderTest, SendHandsTextOnlyWhileConnected) {
    struct Outlet : CommandOutlet {
        void SendAll(std::string_view text) override { sent.emplace_back(text); }
        std::vector<std::string> sent;
    } outlet;
    terminal.SetOutlet(&outlet);
    terminal.Send("#13F1;");
    EXPECT_TRUE(outlet.sent.empty());
    // Set directly, as the test has no ports to connect. The text sent before this is neither
    // passed on nor counted.
    terminal.Connected = true;
    terminal.Send("#25STest;");
    EXPECT_EQ(outlet.sent, std::vector<std::string>{"#25STest;"});
    EXPECT_EQ(terminal.CommandsSent.load(), 1u) << "the one handed to the ports";
}

TEST_P(DecoderTest, CountsTheValuesAndTextsStoredIntoChannels) {
    for (const char* command : {"#5F1;", "#5Sabc;", "#999F2;", "#5Fx;", "#0F1;", "#5X1;", "5F1;"})
        decode(command);
    // Counted are "#5F1;", "#5Sabc;" and "#999F2;". The others fail as no number, channel 0, an
    // unknown letter and a missing '#'.
    EXPECT_EQ(terminal.ValuesReceived, 3u);
}

// The names are spelled out because GoogleTest allows only letters, digits and underscores in
// them, not ',' or '.'.
INSTANTIATE_TEST_SUITE_P(BothSeparators, DecoderTest, ::testing::Values(',', '.'),
                         [](const auto& info) { return info.param == ',' ? "Comma" : "Point"; });

} // namespace
} // namespace gaugix
