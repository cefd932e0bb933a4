#include "platform/SoundTimeline.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace std::chrono_literals;

namespace {

/// A thousand frames a second, so that a frame is a millisecond; buffers of 10 frames.
struct Timeline : testing::Test {
    /// The frames, counted from the first buffer rendered, of the keys that the buffers ending at these times take.
    std::string render(const std::vector<int>& buffersEndingAt)
    {
        std::string heard;
        for (const int end : buffersEndingAt) {
            for (const SoundTimeline::Placed& placed : timeline.take(at(end), 10))
                heard += (heard.empty() ? "" : " ") + std::to_string(placed.message.data1) + "@" +
                         std::to_string(end - 10 + placed.frame);
        }
        return heard;
    }

    void arrive(int millisecond, int key) { timeline.arrive(at(millisecond), {0x90, static_cast<std::uint8_t>(key)}); }
    static SoundTimeline::TimePoint at(int millisecond) { return SoundTimeline::TimePoint(1ms * millisecond); }

    SoundTimeline timeline{1000};
};

TEST_F(Timeline, EachMessageKeepsItsPlaceInTheBufferThatFollowsIt)
{
    arrive(101, 60);
    arrive(107, 61);
    arrive(113, 62);
    EXPECT_EQ(render({110, 120}), "60@101 61@107 62@113");
}

TEST_F(Timeline, WhatCameBeforeTheSoundCouldStartKeepsItsRhythmLater)
{
    // A note and its release, both before the stream was open or the sound font loaded.
    arrive(0, 60);
    arrive(500, 61);
    EXPECT_EQ(render({700, 710, 720}), "60@690");
    arrive(715, 62);
    std::vector<int> later;
    for (int end = 730; end <= 1410; end += 10)
        later.push_back(end);
    EXPECT_EQ(render(later), "61@1190 62@1405");
    EXPECT_FALSE(timeline.pending());
}

TEST_F(Timeline, TheDelayIsForgivenOnlyOnceAllIsSilent)
{
    arrive(0, 60);
    arrive(30, 61);
    EXPECT_EQ(render({100}), "60@90");
    timeline.silent();
    EXPECT_EQ(render({110, 120, 130}), "61@120");
    timeline.silent();
    arrive(205, 62);
    EXPECT_EQ(render({210}), "62@205");
}

} // namespace
