#pragma once

#include "platform/Sleeper.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace platform {

class SoundSource {
public:
    virtual ~SoundSource() = default;
    /// Adds its next frames (left, right, left...) to `samples`; false while it is silent. Runs on the audio thread.
    virtual bool mix(std::span<float> samples) = 0;
};

/// The one audio stream of the program, which all its sounds share.
///
/// Opening a stream is slow and an open one keeps a thread busy, so it is opened in the background when somebody has
/// something to play, and closed after some seconds of silence.
class SoundCard {
public:
    static constexpr int framesPerSecond = 44100;
    static constexpr int channels = 2;

    static std::shared_ptr<SoundCard> shared();

    SoundCard();
    ~SoundCard();

    void add(SoundSource& source);
    /// The source is not called again after this.
    void remove(SoundSource& source);
    /// A source is about to sound.
    void wake();
    /// The stream could not be opened: nobody will ask the sources for anything.
    bool missing() const { return failed; }

private:
    Sleeper::Alarm keep(Sleeper::Lock& lock);
    void openStream();
    void closeStream();
    void fill(std::span<std::int16_t> output);

    std::mutex sourcesMutex;
    std::vector<SoundSource*> sources;
    std::vector<float> mixed;

    std::atomic<bool> failed = false;
    std::atomic<bool> used = false; ///< since the keeper last looked
    std::atomic<bool> awake = false;
    std::uint32_t stream = 0;
    std::chrono::steady_clock::time_point nextLook;
    Sleeper keeper;
};

/// ALSA and JACK print about every device and server they do not find; having none is no fault here.
void hushSoundLibraries();

} // namespace platform
