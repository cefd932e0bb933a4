#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

/// Ends the test program as a failure when the test is still at it after half a minute: a test of what must never
/// wait, such as reading a pipe without a writer, would otherwise wait for ever.
class Watchdog {
public:
    Watchdog() : thread([this] { Watch(); }) {}
    ~Watchdog()
    {
        {
            const std::scoped_lock lock(mutex);
            ended = true;
        }
        woken.notify_one();
        thread.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    void Watch()
    {
        std::unique_lock lock(mutex);
        if (woken.wait_for(lock, std::chrono::seconds(30), [this] { return ended; }))
            return;
        std::fputs("The test was kept waiting, where nothing may wait.\n", stderr);
        std::_Exit(EXIT_FAILURE);
    }

    std::mutex mutex;
    std::condition_variable woken;
    bool ended = false;
    std::thread thread;
};
