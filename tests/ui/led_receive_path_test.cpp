// The LED on the receive path: choosing its colour and handing it to the GUI
// thread allocates nothing, like the rest of the decode path.
#include "instrument_fixture.h"

#include "instruments/displays/led.h"

#include <cstdlib>
#include <new>
#include <thread>

// Counting replacements of the global allocation functions for this binary,
// forwarding to malloc/free. Counting is per thread and off by default.
namespace {
thread_local bool t_countAllocations = false;
thread_local long t_allocations = 0;

void* allocate(std::size_t size) {
    if (t_countAllocations)
        ++t_allocations;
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
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace gaugix::testing {
namespace {

class LedReceivePathTest : public InstrumentFixture {};

TEST_F(LedReceivePathTest, ColourChoiceAndHandOverAllocateNothing) {
    auto* led = TGXled::CreateOnCanvas(context);
    led->SetSource("#5");
    led->SetColorQty(3);
    elements.BuildDependencies(terminal);
    ASSERT_TRUE(led->Input.SourceValid);

    long allocations = -1;
    std::thread receiver([&] {
        std::lock_guard lock(terminal.DecodeLock);
        terminal.Decode("#5F1;"); // the first pass may set up what it needs
        t_allocations = 0;
        t_countAllocations = true;
        for (const char* command : {"#5F2;", "#5F0;", "#5F3;", "#5F2,5;"})
            terminal.Decode(command);
        t_countAllocations = false;
        allocations = t_allocations;
    });
    receiver.join();
    EXPECT_EQ(allocations, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(led->ShownColor(), TGXled::kDefaultColors[3]);
}

} // namespace
} // namespace gaugix::testing
