/*
 * Makes SDL write its audio output to a file, then works out from that file which MIDI key sounded
 * first. The constructor sets the environment variables, so it has to run before SDL opens its
 * audio device. firstKey then calls recordedKey on the growing file until there is enough sound to
 * measure or a minute has passed.
 */
#include "support/Sound.h"

#include "platform/Files.h"
#include "platform/Text.h"

#include <QTest>
#include <cmath>
#include <cstring>

namespace {

std::optional<int> recordedKey(const std::filesystem::path& recording)
{
    constexpr double rate = 44100;
    constexpr std::size_t frameBytes = 4;
    constexpr std::size_t attack = 2000;
    constexpr std::size_t window = 4096;

    const std::string bytes = platform::readFile(recording).value_or("");
    std::vector<double> left;
    for (std::size_t at = 0; at + frameBytes <= bytes.size(); at += frameBytes) {
        std::int16_t sample = 0;
        std::memcpy(&sample, &bytes[at], sizeof sample);
        if (!left.empty() || std::abs(sample) > 100)
            left.push_back(sample);
    }
    // Leading near-silence is not counted, so this asks for 10192 samples, about 0.23 s of sound.
    // The longest period tried, about 1348 samples for key 24, is shorter than the window, which
    // keeps left[at + period] in range.
    if (left.size() < attack + 2 * window)
        return std::nullopt;

    // The pitch is the shortest period after which the wave nearly repeats itself.
    for (int key = 96; key >= 24; --key) {
        const auto period = static_cast<std::size_t>(std::lround(rate / (440 * std::exp2((key - 69) / 12.0))));
        double difference = 0;
        double energy = 0;
        for (std::size_t at = attack; at < attack + window; ++at) {
            difference += std::pow(left[at] - left[at + period], 2);
            energy += std::pow(left[at], 2);
        }
        // The strict comparison keeps a window of pure silence, where both sums are 0, from
        // matching a key.
        if (difference < 0.05 * energy)
            return key;
    }
    return 0;
}

} // namespace

SoundRecording::SoundRecording()
{
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", file.toLocal8Bit());
}

SoundRecording::~SoundRecording()
{
    qputenv("SDL_AUDIODRIVER", "dummy");
}

std::optional<int> SoundRecording::firstKey() const
{
    std::optional<int> key;
    const bool heard = QTest::qWaitFor([&] { return (key = recordedKey(platform::toPath(file))).has_value(); }, 60'000);
    return heard ? key : std::nullopt;
}
