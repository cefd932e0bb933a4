/*
 * Repeats a step on a thread of its own, sleeping in between until the step's alarm, a wake or the
 * end.
 */
#include "platform/Sleeper.h"

namespace platform {

Sleeper::Sleeper(std::function<Alarm(Lock&)> step, std::function<void()> prepare)
    : step(std::move(step)), prepare(std::move(prepare))
{
}

void Sleeper::wake()
{
    locked([&] {
        woken = true;
        if (!thread.joinable() && !finished)
            thread = std::thread(&Sleeper::run, this);
    });
    signal.notify_one();
}

void Sleeper::finish()
{
    locked([&] { finished = true; });
    signal.notify_one();
    if (thread.joinable())
        thread.join();
}

void Sleeper::run()
{
    if (prepare)
        prepare();
    const auto interrupted = [&] { return woken || finished; };
    Lock lock(mutex);
    while (!finished) {
        // Cleared before the step, so that a wake arriving while the step has let go of the lock
        // leads to another step at once.
        woken = false;
        if (const Alarm alarm = step(lock))
            signal.wait_until(lock, *alarm, interrupted);
        else
            signal.wait(lock, interrupted);
    }
}

} // namespace platform
