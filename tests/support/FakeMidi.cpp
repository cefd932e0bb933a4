/*
 * Plays the part of the MIDI system with a clock that moves one millisecond at a time. Each step
 * dispatches the schedule, whose messages reach an Output and are noted in heard and keysDown;
 * advance then also lets the due timers tick, while stall does not. Outputs and timers register
 * themselves with the machine and leave it when destroyed, so it has to outlive them.
 */
#include "support/FakeMidi.h"

using platform::MidiKind;

class FakeMidi::Output : public platform::MidiOutput {
public:
    // Each output keeps its own multiset entry, so closing one of two outputs on the same device
    // leaves the other listed.
    Output(FakeMidi& machine, std::string device) : machine(machine), entry(machine.opened.insert(std::move(device))) {}
    ~Output() override { machine.opened.erase(entry); }

    void send(platform::MidiMessage message) override
    {
        machine.heard.push_back({*entry, machine.now, message});
        // keysDown is a set of channel and key: a key struck twice counts once and needs one
        // release. Controller 123, all notes off, clears its own channel only.
        if (message.kind() == MidiKind::NoteOn)
            machine.keysDown.emplace(message.channel(), message.data1);
        else if (message.kind() == MidiKind::NoteOff)
            machine.keysDown.erase({message.channel(), message.data1});
        else if (message.kind() == MidiKind::Control && message.data1 == 123)
            std::erase_if(machine.keysDown, [&](const auto& key) { return key.first == message.channel(); });
    }

private:
    FakeMidi& machine;
    std::multiset<std::string>::iterator entry;
};

class FakeMidi::Timer : public platform::Timer {
public:
    Timer(FakeMidi& machine, std::function<void()> onTick) : machine(machine), onTick(std::move(onTick))
    {
        machine.timers.push_back(this);
    }
    ~Timer() override { std::erase(machine.timers, this); }

    void start(std::chrono::milliseconds newPeriod) override
    {
        period = static_cast<int>(newPeriod.count());
        due = machine.now + period;
    }
    void stop() override { due.reset(); }
    bool running() const { return due.has_value(); }

    void tickIfDue()
    {
        if (!due || *due > machine.now)
            return;
        // The next tick is set before onTick runs, so a stop or start made there has the last
        // word. Missed ticks are not made up: with period 10, a timer due at 10 but first looked
        // at in 36 ticks once, then at 46.
        due = machine.now + period;
        onTick();
    }

private:
    FakeMidi& machine;
    std::function<void()> onTick;
    int period = 0;
    std::optional<int> due;
};

void FakeMidi::advance(int milliseconds)
{
    while (milliseconds-- > 0) {
        // Events due in this millisecond are sent before the timers tick.
        stall(1);
        for (Timer* timer : timers)
            timer->tickIfDue();
    }
}

void FakeMidi::stall(int milliseconds)
{
    while (milliseconds-- > 0) {
        ++now;
        schedule.dispatch();
    }
}

bool FakeMidi::timersRunning() const
{
    return std::ranges::any_of(timers, &Timer::running);
}

std::string FakeMidi::takeNotes()
{
    std::string notes;
    // The exchange empties heard, so the next call reports only newer notes; other messages are
    // dropped too.
    for (const Heard& event : std::exchange(heard, {}))
        if (event.message.kind() == MidiKind::NoteOn)
            notes += (notes.empty() ? "" : " ") + std::to_string(event.message.data1) + "@" +
                     std::to_string(event.milliseconds);
    return notes;
}

std::unique_ptr<platform::MidiOutput> FakeMidi::open(const std::string& device)
{
    return busy.contains(device) ? nullptr : std::make_unique<Output>(*this, device);
}

std::unique_ptr<platform::Timer> FakeMidi::makeTimer(std::function<void()> onTick)
{
    return std::make_unique<Timer>(*this, std::move(onTick));
}
