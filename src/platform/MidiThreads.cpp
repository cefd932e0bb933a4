/*
 * Keeps MIDI time on two kinds of thread, both built on a sleeper. Each clock call works on one
 * schedule under the sleeper's lock, and the thread is woken when the next due time has moved; it
 * then dispatches what is due and sleeps until the next time. The timer's thread only posts an
 * event, and the callback runs later in the event loop of the thread that made the timer.
 */
#include "platform/MidiThreads.h"

#include "platform/MidiSchedule.h"
#include "platform/Sleeper.h"

#include <QCoreApplication>
#include <QEvent>
#include <pthread.h>
#include <sys/prctl.h>

namespace platform {

namespace {

using std::chrono::steady_clock;

/// Real-time scheduling is a privilege; without it the thread is only more likely to be late.
void askForPunctuality()
{
    const sched_param priority{.sched_priority = 10};
    pthread_setschedparam(pthread_self(), SCHED_FIFO, &priority);
    // The slack is in nanoseconds. The usual 50 microseconds would let the kernel put off each
    // wake-up by that much, which matters when real-time scheduling was refused.
    prctl(PR_SET_TIMERSLACK, 1UL);
}

class ThreadedClock : public MidiClock {
public:
    void start(double position) override
    {
        reschedule([&] { schedule.start(position); });
    }
    void stop() override
    {
        // No wake is needed: at worst the thread wakes at the old time and asks the schedule anew.
        sleeper.locked([&] { schedule.stop(); });
    }
    double position() const override
    {
        return sleeper.locked([&] { return schedule.position(); });
    }
    bool drained() const override
    {
        return sleeper.locked([&] { return schedule.drained(); });
    }
    void setTempo(double tempo) override
    {
        reschedule([&] { schedule.setTempo(tempo); });
    }
    void setSpeed(double factor) override
    {
        reschedule([&] { schedule.setSpeed(factor); });
    }
    void put(MidiOutput& output, TimedMidiMessage event) override
    {
        reschedule([&] { schedule.put(output, event); });
    }
    void putTempo(double tick, double tempo) override
    {
        reschedule([&] { schedule.putTempo(tick, tempo); });
    }
    void sendNow(MidiOutput& output, MidiMessage message) override
    {
        // Sends on the caller's thread, but under the lock, so it cannot overlap a dispatch.
        sleeper.locked([&] { schedule.sendNow(output, message); });
    }

private:
    void reschedule(const std::function<void()>& change)
    {
        // Both looks at the due time share one lock with the change, so no dispatch slips in
        // between. If the next message is due in 100 ms, one put for 300 ms lets the thread sleep
        // on, while one for 50 ms wakes it.
        const bool moved = sleeper.locked([&] {
            const auto before = schedule.nextDue();
            change();
            return schedule.nextDue() != before;
        });
        // `wake` takes the same mutex, which is not recursive, so it must come after the lock is
        // released.
        if (moved)
            sleeper.wake();
    }

    MidiSchedule schedule{&steady_clock::now};
    Sleeper sleeper{[this](Sleeper::Lock&) {
                        schedule.dispatch();
                        return schedule.nextDue();
                    },
                    askForPunctuality};
};

class ThreadedTimer : public Timer, QObject {
public:
    explicit ThreadedTimer(std::function<void()> onTick) : onTick(std::move(onTick)) {}

    void start(std::chrono::milliseconds newPeriod) override
    {
        sleeper.locked([&] {
            period = newPeriod;
            next = steady_clock::now() + period;
            owed = false;
        });
        sleeper.wake();
    }

    void stop() override
    {
        sleeper.locked([&] {
            next.reset();
            owed = false;
        });
    }

private:
    Sleeper::Alarm step()
    {
        if (next && *next <= steady_clock::now()) {
            // At most one tick is owed. With a period of 20 ms and a loop busy for 100 ms, later
            // steps find `owed` set and post nothing.
            if (!std::exchange(owed, true))
                QCoreApplication::postEvent(this, new QEvent(QEvent::User));
            // Counted from now rather than from the missed time, so a late step is not followed by
            // a burst of ticks.
            next = steady_clock::now() + period;
        }
        return next;
    }

    // The lock is released before `onTick` runs, so the callback may itself call `start` or
    // `stop`.
    void customEvent(QEvent*) override
    {
        // A tick that was on its way when the timer stopped or started anew is no longer owed.
        if (sleeper.locked([&] { return std::exchange(owed, false); }))
            onTick();
    }

    std::function<void()> onTick;
    std::chrono::milliseconds period{};
    Sleeper::Alarm next;
    bool owed = false;
    Sleeper sleeper{[this](Sleeper::Lock&) { return step(); }};
};

} // namespace

std::unique_ptr<MidiClock> makeThreadedClock()
{
    return std::make_unique<ThreadedClock>();
}

std::unique_ptr<Timer> makeThreadedTimer(std::function<void()> onTick)
{
    return std::make_unique<ThreadedTimer>(std::move(onTick));
}

} // namespace platform
