#pragma once

#include "platform/MidiSystem.h"
#include "platform/SoundCard.h"
#include "platform/SoundTimeline.h"

#include <future>

struct _fluid_synth_t; // NOLINT(bugprone-reserved-identifier): the library names its synthesiser so

namespace platform {

/// The built-in General MIDI synthesiser. Its sound font loads in the background, and `send` never waits for it.
class Synthesiser : public MidiOutput, SoundSource {
public:
    Synthesiser();
    ~Synthesiser() override;

    void send(MidiMessage message) override;

private:
    using TimePoint = std::chrono::steady_clock::time_point;
    using Synth = std::shared_ptr<_fluid_synth_t>;

    struct Arrival {
        TimePoint time;
        MidiMessage message;
    };

    bool mix(std::span<float> samples) override;

    std::shared_ptr<SoundCard> card = SoundCard::shared();
    std::shared_future<Synth> synth;

    std::mutex mutex;
    std::vector<Arrival> arrivals;

    // The audio thread's own.
    std::vector<Arrival> playing;
    SoundTimeline timeline{SoundCard::framesPerSecond};
    std::vector<float> rendered;
};

} // namespace platform
