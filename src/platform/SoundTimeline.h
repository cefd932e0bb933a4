#pragma once

#include "platform/MidiMessage.h"

#include <chrono>
#include <deque>
#include <vector>

namespace platform {

/// Places the messages that reach a synthesiser in the frames of the audio buffers it renders.
///
/// A buffer stands for the time that has just passed, so each message keeps its place in it, and with it its rhythm.
/// A message that comes too late for that (the stream was still opening, the sound font still loading, or the audio
/// thread was kept waiting) holds back everything that follows by as much, rather than being crushed against its
/// neighbours: a note and its release must never fall on the same frame. The delay is forgiven once all is silent.
class SoundTimeline {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    struct Placed {
        int frame = 0;
        MidiMessage message;
    };

    explicit SoundTimeline(int framesPerSecond) : framesPerSecond(framesPerSecond) {}

    /// In the order of their times.
    void arrive(TimePoint time, MidiMessage message) { waiting.push_back({time, message}); }

    /// The messages that fall in a buffer of `frames` frames rendered at `end`, in order; the others wait.
    std::vector<Placed> take(TimePoint end, int frames);
    /// Nothing sounds: the next message may go out as early as possible.
    void silent();
    bool pending() const { return !waiting.empty(); }

private:
    struct Arrival {
        TimePoint time;
        MidiMessage message;
    };

    double frameOf(const Arrival& arrival, TimePoint end, int frames) const;

    const int framesPerSecond;
    std::deque<Arrival> waiting;
    double delay = 0; ///< in frames
};

} // namespace platform
