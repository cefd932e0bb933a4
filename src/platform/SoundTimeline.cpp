/*
 * Turns arrival times into frame positions within a buffer, shifted by a delay that grows when a
 * message comes too late.
 */
#include "platform/SoundTimeline.h"

#include <algorithm>
#include <cmath>

namespace platform {

double SoundTimeline::frameOf(const Arrival& arrival, TimePoint end, int frames) const
{
    // A message 5 ms old at the end of a 512-frame buffer lies 220.5 frames back at 44100 Hz, so
    // at 291.5 without delay.
    const double age = std::chrono::duration<double>(end - arrival.time).count() * framesPerSecond;
    return frames - age + delay;
}

std::vector<SoundTimeline::Placed> SoundTimeline::take(TimePoint end, int frames)
{
    std::vector<Placed> placed;
    if (waiting.empty())
        return placed;
    // A first message at -100 raises the delay by 100: it lands on frame 0, and those after it
    // keep their distance.
    if (const double first = frameOf(waiting.front(), end, frames); first < 0)
        delay -= first;
    while (!waiting.empty()) {
        const double frame = frameOf(waiting.front(), end, frames);
        if (frame >= frames)
            break;
        placed.push_back({std::max(0, static_cast<int>(std::floor(frame))), waiting.front().message});
        waiting.pop_front();
    }
    return placed;
}

void SoundTimeline::silent()
{
    if (waiting.empty())
        delay = 0;
}

} // namespace platform
