// The recorder's hand-over of received values from a receive thread to the GUI
// thread, which writes them out every display tick.
#pragma once

#include "sampling/hand_off_buffers.h"

#include <cstdint>

namespace gaugix {

struct RecorderSample {
    int64_t TimeMs = 0; // the recorder clock when the value came in
    double Value = 0.0;
};

class SampleDoubleBuffer : public HandOffBuffers<RecorderSample> {
public:
    // Receive thread; the DecodeLock keeps stores from overlapping.
    void Store(int64_t timeMs, double value) { Put(RecorderSample{timeMs, value}); }
};

} // namespace gaugix
