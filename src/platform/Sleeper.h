#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace platform {

/// A thread that takes a step, then sleeps until the time the step asked for or until it is woken.
/// It starts at the first `wake`. Declare it after whatever its step uses, so that it ends first.
class Sleeper {
public:
    using Alarm = std::optional<std::chrono::steady_clock::time_point>;
    using Lock = std::unique_lock<std::mutex>;

    /// The step runs under the lock, which it may let go of for a while. `prepare` runs once, on the new thread.
    explicit Sleeper(std::function<Alarm(Lock&)> step, std::function<void()> prepare = {});
    ~Sleeper() { finish(); }
    Sleeper(const Sleeper&) = delete;
    Sleeper& operator=(const Sleeper&) = delete;

    void wake();
    /// Waits for the thread to end; no step follows.
    void finish();

    /// Runs `action` under the step's lock.
    auto locked(const auto& action) const
    {
        const std::lock_guard lock(mutex);
        return action();
    }

private:
    void run();

    std::function<Alarm(Lock&)> step;
    std::function<void()> prepare;
    mutable std::mutex mutex;
    std::condition_variable signal;
    bool woken = false;
    bool finished = false;
    std::thread thread;
};

} // namespace platform
