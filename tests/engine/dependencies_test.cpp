/*
 * Builds channel dependencies from input sources, then feeds device commands to the decoder and
 * checks who was reached. A test adds inputs to the fixture, calls rebuild() to compile the
 * sources and fill the Listeners and Senders of the terminal's channel table, and then decodes
 * commands whose results land in a recording sink per input. Adding an input or editing its Source
 * has no effect on that table until the next rebuild or CompileInput. The allocation functions
 * replaced here serve the whole test program, but count only while a test switches counting on for
 * its thread.
 */
#include "expression/dependencies.h"
#include "protocol/terminal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <new>
#include <string>
#include <vector>

// Counting replacements of the global allocation functions, so a test can prove
// that the decode path allocates nothing. They forward to malloc/free, which
// sanitizer builds intercept as usual. Counting is per thread and off by default.
namespace {
thread_local bool t_countAllocations = false;
thread_local long t_allocations = 0;

// The shared base of the four operator new forms. It counts the request before trying it, so a
// failed allocation is counted too.
void* allocate(std::size_t size) {
    if (t_countAllocations)
        ++t_allocations;
    // malloc(0) may return null, which would look like a failure here, while operator new must
    // give a non-null pointer even for size 0. Hence at least one byte is requested.
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
// The nothrow forms report failure as null. The bad_alloc from allocate() has to be caught here,
// since an exception leaving a noexcept function ends the program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
// Every delete form ends in free because every new form above takes its memory from malloc.
// Replacing only one side would mix two allocators.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
// The sized forms ignore the size, as free needs only the pointer.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace gaugix {
namespace {

// Stores what the decoder hands over, in storage reserved up front so that
// recording allocates nothing.
class ChannelRecordingSink : public ValueSink {
public:
    ChannelRecordingSink() { m_text.reserve(kMaxCommandLength); }
    void SetValue(double value) override {
        Value = value;
        ++ValueCalls;
    }
    void SetText(std::string_view text) override {
        // Copies the characters, so the view need not outlive the call. Text up to the reserved
        // length reuses the existing storage, which the allocation test relies on.
        m_text.assign(text);
        ++TextCalls;
    }
    std::string_view Text() const { return m_text; }

    double Value = 0;
    int ValueCalls = 0;
    int TextCalls = 0;

private:
    std::string m_text;
};

class DependenciesTest : public ::testing::Test {
protected:
    // Creates an input with a sink of its own and links the two. The returned reference stays
    // valid while further inputs are added, so tests can keep it and compare its address with the
    // list entries. The input is not yet registered on a channel.
    ElementInput& add(int32_t kind, std::string source) {
        ChannelRecordingSink& sink = m_sinks.emplace_back();
        ElementInput& input = m_inputs.emplace_back();
        input.InputKind = kind;
        input.Source = std::move(source);
        input.Sink = &sink;
        return input;
    }
    static ChannelRecordingSink& sink(const ElementInput& input) {
        // The downcast holds because add() is what sets Sink, and it stores a ChannelRecordingSink
        // there.
        return static_cast<ChannelRecordingSink&>(*input.Sink);
    }

    // Passes the inputs in the order they were added. The lists keep that order, so tests can
    // compare them with literal vectors.
    void rebuild() {
        std::vector<ElementInput*> order;
        for (ElementInput& input : m_inputs)
            order.push_back(&input);
        BuildDependencies(m_terminal, order);
    }

    // Runs one command with the decode lock held. The result tells whether the channel has a
    // listener: it is false for a channel nobody reads, and true even if the listener ignores that
    // kind of data.
    bool decode(std::string_view command) {
        std::lock_guard<DecodeLock> lock(m_terminal.DecodeLock);
        return m_terminal.Decode(command);
    }

    // Returns the live list, not a copy, so its contents change with the next rebuild.
    const std::vector<ElementInput*>& listeners(int channel) const {
        return m_terminal.ChannelTable[channel].Listeners;
    }
    const std::vector<ElementInput*>& senders(int channel) const {
        return m_terminal.ChannelTable[channel].Senders;
    }
    // Searches both lists of every channel by address, so it also finds an entry left behind on a
    // channel the current source no longer names.
    bool registeredAnywhere(const ElementInput& input) const {
        for (const TKanal& kanal : m_terminal.ChannelTable) {
            for (const auto* list : {&kanal.Listeners, &kanal.Senders})
                for (const ElementInput* entry : *list)
                    if (entry == &input)
                        return true;
        }
        return false;
    }

    TTerminal m_terminal;
    // deques keep addresses stable as inputs are added
    std::deque<ChannelRecordingSink> m_sinks;
    std::deque<ElementInput> m_inputs;
};

TEST_F(DependenciesTest, NumberReachesExactlyTheInputsReadingItsChannel) {
    ElementInput& plusOne = add(kInputExpression, "#5+1");
    ElementInput& other = add(kInputExpression, "#6*2");
    ElementInput& constant = add(kInputExpression, "pi()*2");
    ElementInput& label = add(kInputTextChannel, "#5");
    ElementInput& button = add(kInputSendChannel, "#5");
    rebuild();

    // The label is listed although numbers pass it by, and the button is missing because it sends
    // on channel 5 instead of listening.
    EXPECT_EQ(listeners(5), (std::vector<ElementInput*>{&plusOne, &label}));
    EXPECT_TRUE(decode("#5F12,3;"));
    EXPECT_EQ(sink(plusOne).ValueCalls, 1);
    // The comma is read as a decimal separator: 12,3 becomes 12.3, plus 1 gives 13.3. The command
    // with a point further down is accepted as well.
    EXPECT_DOUBLE_EQ(sink(plusOne).Value, 13.3);
    EXPECT_EQ(sink(other).ValueCalls, 0);
    EXPECT_EQ(sink(constant).ValueCalls, 0) << "an expression without channels is never evaluated";
    EXPECT_EQ(sink(label).ValueCalls, 0) << "a text input does not take numbers";
    EXPECT_EQ(sink(label).TextCalls, 0);
    EXPECT_EQ(sink(button).ValueCalls, 0);

    EXPECT_TRUE(decode("#5F12.5;"));
    EXPECT_DOUBLE_EQ(sink(plusOne).Value, 13.5);
    EXPECT_FALSE(decode("#7F1;")) << "nobody listens to channel 7";
}

TEST_F(DependenciesTest, TwoChannelExpressionUsesTheLatestValueOfTheOther) {
    ElementInput& sum = add(kInputExpression, "#5+#6");
    rebuild();
    EXPECT_EQ(listeners(5), (std::vector<ElementInput*>{&sum}));
    EXPECT_EQ(listeners(6), (std::vector<ElementInput*>{&sum}));

    // Channel 5 has received nothing yet and counts as 0, so the sum is 0 + 10. Then 1 + 10 gives
    // 11 and 1 + 20 gives 21, with one evaluation per command.
    decode("#6F10;");
    EXPECT_EQ(sink(sum).Value, 10);
    decode("#5F1;");
    EXPECT_EQ(sink(sum).Value, 11);
    decode("#6F20;");
    EXPECT_EQ(sink(sum).Value, 21);
    EXPECT_EQ(sink(sum).ValueCalls, 3);
}

TEST_F(DependenciesTest, ChannelNamedTwiceIsListedOnceAndEvaluatedOnce) {
    ElementInput& twice = add(kInputExpression, "#5+#5");
    rebuild();
    EXPECT_EQ(listeners(5), (std::vector<ElementInput*>{&twice}));
    // Channels keeps one entry per mention, while the listener list holds the input once. Were it
    // listed twice, a single command would evaluate it twice.
    EXPECT_EQ(twice.Channels, (std::vector<int32_t>{5, 5}));
    decode("#5F2;");
    EXPECT_EQ(sink(twice).ValueCalls, 1);
    EXPECT_EQ(sink(twice).Value, 4);
}

TEST_F(DependenciesTest, TextChannelNeedsExactlyOneChannelReference) {
    ElementInput& expression = add(kInputTextChannel, "#5+1");
    ElementInput& number = add(kInputTextChannel, "5");
    ElementInput& label = add(kInputTextChannel, "#5");
    rebuild();

    EXPECT_FALSE(expression.SourceValid);
    EXPECT_FALSE(number.SourceValid);
    EXPECT_FALSE(registeredAnywhere(expression));
    EXPECT_FALSE(registeredAnywhere(number));
    EXPECT_TRUE(label.SourceValid);
    EXPECT_EQ(listeners(5), (std::vector<ElementInput*>{&label}));

    EXPECT_TRUE(decode("#5SEins;"));
    EXPECT_EQ(sink(label).TextCalls, 1);
    EXPECT_EQ(sink(label).Text(), "Eins");
    EXPECT_EQ(sink(expression).TextCalls, 0);
    EXPECT_EQ(sink(number).TextCalls, 0);
}

TEST_F(DependenciesTest, SendChannelIsASenderWithTriggerChannelAndNoChannels) {
    ElementInput& button = add(kInputSendChannel, "#12");
    ElementInput& invalid = add(kInputSendChannel, "#12+1");
    rebuild();

    EXPECT_TRUE(button.SourceValid);
    // TriggerChannel holds the channel a send input writes to, and 0 stands for none, as the
    // invalid source below shows. Channels stays empty because a sender reads nothing.
    EXPECT_EQ(button.TriggerChannel, 12);
    EXPECT_TRUE(button.Channels.empty());
    EXPECT_EQ(senders(12), (std::vector<ElementInput*>{&button}));
    EXPECT_TRUE(listeners(12).empty());

    EXPECT_FALSE(invalid.SourceValid);
    EXPECT_EQ(invalid.TriggerChannel, 0);
    EXPECT_TRUE(invalid.Channels.empty());

    // A source that no longer names a channel takes the trigger channel away.
    button.Source = "";
    rebuild();
    EXPECT_FALSE(button.SourceValid);
    EXPECT_TRUE(button.SourceEmpty);
    EXPECT_EQ(button.TriggerChannel, 0);
    EXPECT_TRUE(senders(12).empty());
}

TEST_F(DependenciesTest, InvalidSourceIsRegisteredNowhereAndKeepsItsValue) {
    ElementInput& display = add(kInputExpression, "#5+1");
    rebuild();
    decode("#5F1;");
    ASSERT_EQ(sink(display).Value, 2);

    // Each source fails in its own way: a missing operand, two operands without an operator, a
    // channel number out of range, text in arithmetic, a minus directly after an operator, and a
    // blank. As display is the only input, channel 5 then has no listener and decode returns
    // false, so the sink keeps the 2 from 1 + 1.
    for (const char* source : {"#5+", "#5 #6", "#1000", "#5+'a'", "2*-#5", "  "}) {
        display.Source = source;
        rebuild();
        EXPECT_FALSE(display.SourceValid) << source;
        EXPECT_FALSE(registeredAnywhere(display)) << source;
        EXPECT_FALSE(decode("#5F7;")) << source;
        EXPECT_EQ(sink(display).Value, 2) << source;
    }
    EXPECT_TRUE(display.SourceEmpty) << "the last source was blank";
}

TEST_F(DependenciesTest, ARebuildReplacesEverythingAndTwoRebuildsAgree) {
    ElementInput& a = add(kInputExpression, "-#5+#6");
    ElementInput& b = add(kInputTextChannel, "#6");
    ElementInput& c = add(kInputSendChannel, "#6");
    ElementInput& d = add(kInputExpression, "#6/#5");
    rebuild();
    // Copies both lists of every channel, so the result survives a rebuild. Comparing two
    // snapshots checks the order within each list as well as the members.
    auto snapshot = [this] {
        std::vector<std::vector<ElementInput*>> lists;
        for (const TKanal& kanal : m_terminal.ChannelTable) {
            lists.push_back(kanal.Listeners);
            lists.push_back(kanal.Senders);
        }
        return lists;
    };
    const auto first = snapshot();
    const std::size_t tokens = a.Tokens.size();
    const std::size_t program = a.Program.size();
    rebuild();
    EXPECT_EQ(snapshot(), first);
    EXPECT_EQ(listeners(6), (std::vector<ElementInput*>{&a, &b, &d})) << "in Elements order";
    EXPECT_EQ(senders(6), (std::vector<ElementInput*>{&c}));
    EXPECT_EQ(a.Tokens.size(), tokens) << "tokens are made anew, not added to";
    EXPECT_EQ(a.Program.size(), program);

    decode("#5F2;");
    decode("#6F3;");
    // With channel 5 at 2 and channel 6 at 3, -2 + 3 gives 1 and 3 / 2 gives 1.5.
    EXPECT_EQ(sink(a).Value, 1);
    EXPECT_EQ(sink(d).Value, 1.5);

    // An edited source takes effect at the next rebuild and drops the old channels.
    a.Source = "#7";
    rebuild();
    // Only d still reads channel 5, since a has moved from channels 5 and 6 to 7.
    EXPECT_EQ(listeners(5), (std::vector<ElementInput*>{&d}));
    EXPECT_EQ(listeners(7), (std::vector<ElementInput*>{&a}));
}

TEST_F(DependenciesTest, OneInputCompilesAndLeavesAgainWithoutARebuild) {
    ElementInput& a = add(kInputExpression, "#5+#6");
    ElementInput& b = add(kInputSendChannel, "#6");
    rebuild();
    auto snapshot = [this] {
        std::vector<std::vector<ElementInput*>> lists;
        for (const TKanal& kanal : m_terminal.ChannelTable) {
            lists.push_back(kanal.Listeners);
            lists.push_back(kanal.Senders);
        }
        return lists;
    };
    const auto before = snapshot();

    // Expected outcome for one source. A sendsOn of 0 means that no sender entry is expected, and
    // an invalid source must appear in no list at all.
    struct Case {
        int32_t kind;
        const char* source;
        bool valid;
        std::vector<int> listensOn;
        int sendsOn;
    };
    const Case cases[] = {
        {kInputExpression, "#6*#6+#7", true, {6, 7}, 0},
        {kInputExpression, "#6+", false, {}, 0},
        {kInputTextChannel, "#7", true, {7}, 0},
        {kInputTextChannel, "#6+#7", false, {}, 0},
        {kInputSendChannel, "#6", true, {}, 6},
        {kInputSendChannel, "#1000", false, {}, 0},
        {kInputExpression, "", false, {}, 0},
    };
    for (const Case& c : cases) {
        // The probes stay in m_inputs after their turn, but no rebuild follows, so they do not
        // return to the lists. Growing the deque at its end leaves a and b valid.
        ElementInput& probe = add(c.kind, c.source);
        // Held across compiling, checking and releasing, because CompileInput and ReleaseInput are
        // called here with the lock already taken, unlike BuildDependencies, which takes it
        // itself.
        std::lock_guard<DecodeLock> lock(m_terminal.DecodeLock);
        CompileInput(m_terminal, probe);
        EXPECT_EQ(probe.SourceValid, c.valid) << c.source;
        for (int channel : c.listensOn) {
            // A newly compiled input goes behind the listeners already there. For "#6*#6+#7" it is
            // last on both channel 6 and channel 7.
            EXPECT_EQ(listeners(channel).back(), &probe) << c.source;
        }
        if (c.sendsOn != 0) {
            EXPECT_EQ(senders(c.sendsOn).back(), &probe) << c.source;
        }
        EXPECT_EQ(registeredAnywhere(probe), c.valid) << c.source;
        ReleaseInput(m_terminal, probe);
        EXPECT_FALSE(registeredAnywhere(probe)) << c.source;
        EXPECT_EQ(snapshot(), before) << "the others stay as they were: " << c.source;
    }
    EXPECT_EQ(listeners(5), (std::vector<ElementInput*>{&a}));
    EXPECT_EQ(senders(6), (std::vector<ElementInput*>{&b}));
}

TEST_F(DependenciesTest, AfterRebuildRunsUnderTheLock) {
    add(kInputExpression, "#5");
    std::vector<ElementInput*> order{&m_inputs.front()};
    bool called = false;
    // Called directly because rebuild() passes no callback. The lock is taken and released inside
    // the call, so it is held in the callback and free again afterwards.
    BuildDependencies(m_terminal, order, [&] {
        called = true;
        EXPECT_TRUE(m_terminal.DecodeLock.HeldByThisThread());
        EXPECT_EQ(listeners(5).size(), 1u) << "the lists are complete by then";
    });
    EXPECT_TRUE(called);
    EXPECT_FALSE(m_terminal.DecodeLock.HeldByThisThread());
}

TEST_F(DependenciesTest, TextToAnExpressionIsForwardedButSetsNoValue) {
    ElementInput& display = add(kInputExpression, "#5+1");
    rebuild();
    // True because the channel has a listener, even though an expression takes no text. The text
    // is still stored on the channel.
    EXPECT_TRUE(decode("#5SEins;"));
    EXPECT_EQ(sink(display).ValueCalls, 0);
    EXPECT_EQ(sink(display).TextCalls, 0);
    EXPECT_EQ(m_terminal.ChannelTable[5].Text, "Eins");
}

TEST_F(DependenciesTest, DecodingAndEvaluatingAllocatesNothing) {
    ElementInput& plusOne = add(kInputExpression, "#5+1");
    // Brings functions, a power, a division and a comparison into the measured loop, so evaluation
    // is covered beyond a plain sum.
    add(kInputExpression, "max(#5;#6)^2/min(#5;2)-pi()+(#5>=3)");
    ElementInput& label = add(kInputTextChannel, "#5");
    add(kInputSendChannel, "#5");
    rebuild();

    // The counter must see an allocation, or the zero below proves nothing.
    static void* volatile escape;
    t_allocations = 0;
    t_countAllocations = true;
    char* probe = new char[64];
    // Storing the pointer in a volatile variable makes the allocation observable. Without it the
    // compiler may remove the new and delete pair, and the count would stay 0.
    escape = probe;
    t_countAllocations = false;
    EXPECT_NE(escape, nullptr);
    delete[] probe;
    ASSERT_EQ(t_allocations, 1);

    t_allocations = 0;
    t_countAllocations = true;
    for (int i = 0; i < 1000; ++i) {
        decode("#5F12,3;");
        decode("#6F-1.5E2;");
        decode("#5SEins;");
    }
    // Counting stops before the checks, so allocations made by the test framework are not
    // included.
    t_countAllocations = false;
    EXPECT_EQ(t_allocations, 0);
    // Of the three commands in a round, only "#5F12,3;" evaluates plusOne, and only the text
    // command reaches the label, giving 1000 calls each.
    EXPECT_EQ(sink(plusOne).ValueCalls, 1000);
    EXPECT_DOUBLE_EQ(sink(plusOne).Value, 13.3);
    EXPECT_EQ(sink(label).TextCalls, 1000);
}

} // namespace
} // namespace gaugix
