/*
 * Decodes a WAV image once into the sound card's format and plays it as one of the card's sources.
 * Loading builds a source that registers itself; `play` rewinds it and wakes the card, and the
 * audio thread then moves it forward buffer by buffer until its samples run out.
 */
#include "platform/Wave.h"

#include "platform/Files.h"
#include "platform/SoundCard.h"

#include <SDL.h>
#include <algorithm>
#include <limits>

namespace platform {

namespace {

/// The samples of a WAV image in the sound card's format; none when it cannot be read.
std::vector<float> decode(std::string_view image)
{
    // SDL takes the size as an int.
    if (image.empty() || image.size() > std::numeric_limits<int>::max())
        return {};
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    // The 1 has SDL close the reader itself, on failure too.
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(image.data(), static_cast<int>(image.size())), 1, &format, &bytes, &size))
        return {};
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter(
        SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_F32SYS, SoundCard::channels,
                           SoundCard::framesPerSecond),
        SDL_FreeAudioStream);
    if (!converter || SDL_AudioStreamPut(converter.get(), bytes, static_cast<int>(size)) != 0)
        return {};
    // Without the flush the converter may hold back the last samples, waiting for more input.
    SDL_AudioStreamFlush(converter.get());

    const int available = SDL_AudioStreamAvailable(converter.get());
    // The converter counts in bytes, so 8 of them make one stereo frame of floats.
    std::vector<float> samples(static_cast<std::size_t>(available) / sizeof(float));
    SDL_AudioStreamGet(converter.get(), samples.data(), available);
    return samples;
}

} // namespace

// `next` is the index of the next sample to mix, and silence is when it equals the number of
// samples, as it does from the start.
class Wave::Source : SoundSource {
public:
    explicit Source(std::vector<float> decoded) : samples(std::move(decoded)), next(samples.size())
    {
        // Comes last, since the audio thread may call `mix` as soon as the source is added.
        card->add(*this);
    }
    ~Source() override { card->remove(*this); }

    void play()
    {
        // Rewound before the wake, so that the first buffer already finds something to play.
        next = 0;
        card->wake();
    }

    // Without a stream nothing moves `next` on, and the sound would seem to play for ever.
    bool playing() const { return next < samples.size() && !card->missing(); }

private:
    bool mix(std::span<float> output) override
    {
        std::size_t from = next;
        // Near the end fewer samples are left than the buffer holds; the rest of the buffer keeps
        // what other sources put there.
        const std::size_t count = std::min(output.size(), samples.size() - from);
        std::ranges::transform(output, std::span(samples).subspan(from, count), output.begin(), std::plus{});
        // If `play` rewound meanwhile, that stands.
        next.compare_exchange_strong(from, from + count);
        return count > 0;
    }

    const std::vector<float> samples;
    std::atomic<std::size_t> next;
    std::shared_ptr<SoundCard> card = SoundCard::shared();
};

Wave::Wave() = default;
Wave::~Wave() = default;

bool Wave::load(std::string_view image)
{
    std::vector<float> samples = decode(image);
    // A failed load also drops the previous sound. Otherwise the new source is made before the old
    // one goes, so the card they share lives on.
    source = samples.empty() ? nullptr : std::make_unique<Source>(std::move(samples));
    return source != nullptr;
}

bool Wave::loadFile(const std::filesystem::path& path)
{
    return load(readFile(path).value_or(""));
}

void Wave::play()
{
    if (source)
        source->play();
}

bool Wave::playing() const
{
    return source && source->playing();
}

} // namespace platform
