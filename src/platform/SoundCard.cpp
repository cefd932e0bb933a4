/*
 * Mixes all registered sources into one SDL stream, which a keeper thread opens and closes. A
 * source is added first and calls `wake` when it is about to sound; the keeper opens the stream,
 * and SDL's audio thread then calls `fill`, which marks the card as used while a source sounds.
 * The keeper looks again after each idle period and closes the stream if nothing has marked it
 * since.
 */
#include "platform/SoundCard.h"

#include <SDL.h>
#include <algorithm>
#include <alsa/asoundlib.h>
#include <cstdio>
#include <jack/jack.h>
#include <limits>
#include <utility>

namespace platform {

namespace {

// At 44100 frames a second this is about 11.6 ms.
constexpr Uint16 framesPerBuffer = 512;
/// The stream closes after a whole period of this length without a sound.
constexpr std::chrono::seconds idlePeriod{5};

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

} // namespace

void hushSoundLibraries()
{
    static std::once_flag once;
    std::call_once(once, [] {
        snd_lib_error_set_handler(ignoreAlsaError);
        jack_set_error_function([](const char*) {});
        jack_set_info_function([](const char*) {});
    });
}

std::shared_ptr<SoundCard> SoundCard::shared()
{
    // Only a weak reference, so the card, its thread and its stream end with the last holder.
    static std::weak_ptr<SoundCard> current;
    auto card = current.lock();
    if (!card)
        current = card = std::make_shared<SoundCard>();
    return card;
}

SoundCard::SoundCard() : keeper([this](Sleeper::Lock& lock) { return keep(lock); }) {}

SoundCard::~SoundCard()
{
    // The keeper also changes `stream`, so its thread must have ended before the stream is closed
    // here.
    keeper.finish();
    closeStream();
}

void SoundCard::add(SoundSource& source)
{
    const std::lock_guard lock(sourcesMutex);
    sources.push_back(&source);
}

void SoundCard::remove(SoundSource& source)
{
    // `fill` holds this lock while it mixes, so a removal waits for a mix under way and the source
    // may be destroyed afterwards.
    const std::lock_guard lock(sourcesMutex);
    std::erase(sources, &source);
}

void SoundCard::wake()
{
    // `used` is set before `awake` is read, while the keeper clears `awake` before it reads
    // `used`. Whichever comes first, either the keeper sees the use or this call wakes it.
    used = true;
    if (!awake.exchange(true))
        keeper.wake();
}

Sleeper::Alarm SoundCard::keep(Sleeper::Lock& lock)
{
    const auto now = std::chrono::steady_clock::now();
    if (stream && now < nextLook)
        return nextLook;
    nextLook = now + idlePeriod;

    // Whoever wakes the keeper meanwhile must not wait for a device.
    lock.unlock();
    awake = false;
    // With looks at 5, 10 and 15 seconds and the last sound at 7, the look at 10 still finds a use
    // and the one at 15 closes the stream.
    if (used.exchange(false)) {
        awake = true;
        openStream();
    } else {
        closeStream();
    }
    // SDL frees what it keeps for a thread only when it started that thread itself.
    SDL_TLSCleanup();
    lock.lock();
    return stream ? Sleeper::Alarm(nextLook) : std::nullopt;
}

void SoundCard::openStream()
{
    if (stream || failed)
        return;
    hushSoundLibraries();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);

    // No deviation from this format is allowed, so SDL converts for the device and `fill` can
    // count on interleaved 16-bit stereo.
    const SDL_AudioSpec wanted{
        .freq = framesPerSecond,
        .format = AUDIO_S16SYS,
        .channels = channels,
        .samples = framesPerBuffer,
        .callback =
            [](void* card, Uint8* bytes, int size) {
                static_cast<SoundCard*>(card)->fill(
                    {reinterpret_cast<std::int16_t*>(bytes), static_cast<std::size_t>(size) / sizeof(std::int16_t)});
            },
        .userdata = this};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        stream = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (stream) {
        // SDL opens a device paused.
        SDL_PauseAudioDevice(stream, 0);
        return;
    }
    std::fprintf(stderr, "Fretwright: no sound card, so the built-in synthesiser is silent (%s)\n", SDL_GetError());
    SDL_Quit();
    failed = true;
}

void SoundCard::closeStream()
{
    if (!stream)
        return;
    SDL_CloseAudioDevice(std::exchange(stream, 0));
    SDL_Quit();
}

void SoundCard::fill(std::span<std::int16_t> output)
{
    const std::lock_guard lock(sourcesMutex);
    // The sum is kept in floats and clamped once at the end: 0.8 and 0.5 add up to 1.3, which goes
    // out as 32767 instead of wrapping round.
    mixed.assign(output.size(), 0);
    for (SoundSource* source : sources)
        if (source->mix(mixed))
            used = true;
    std::ranges::transform(mixed, output.begin(), [](float sample) {
        return static_cast<std::int16_t>(std::clamp(sample, -1.0F, 1.0F) * std::numeric_limits<std::int16_t>::max());
    });
}

} // namespace platform
