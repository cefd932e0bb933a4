#pragma once

// The two threads that keep time. Each starts at its first use, and sleeps while it has nothing to do.

#include "platform/MidiSystem.h"

namespace platform {

/// A clock whose own thread sends each message at its time, however busy the windows are.
std::unique_ptr<MidiClock> makeThreadedClock();

/// A timer whose thread hands each tick to the event loop of the caller. Ticks do not pile up behind a busy loop.
std::unique_ptr<Timer> makeThreadedTimer(std::function<void()> onTick);

} // namespace platform
