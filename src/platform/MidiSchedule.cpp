/*
 * Plays queued messages and tempo changes at their ticks, driven by calls to dispatch. The queue
 * is sorted by tick, and an anchor, one tick paired with one moment, converts between ticks and
 * time at the current tempo and speed. Whatever changes the rate must first move the anchor, or
 * the time already played would be counted at the new rate. Each message goes out through sendNow,
 * which notes what stop must later undo.
 */
#include "platform/MidiSchedule.h"

namespace platform {

namespace {

constexpr int sustainPedal = 64;

using Seconds = std::chrono::duration<double>;

} // namespace

MidiSchedule::TimePoint MidiSchedule::timeOf(double tick) const
{
    // A damaged file can put an event further away than a time point can count.
    const Seconds wait = std::min<Seconds>(Seconds((tick - anchorTick) / ticksPerSecond()), std::chrono::years(1));
    // At tempo 120 and speed 1, 480 ticks after the anchor are 0.5 seconds. Rounding up keeps an
    // event from being due before its tick.
    return anchorTime + std::chrono::ceil<TimePoint::duration>(wait);
}

double MidiSchedule::position() const
{
    return running ? anchorTick + Seconds(now() - anchorTime).count() * ticksPerSecond() : anchorTick;
}

std::optional<MidiSchedule::TimePoint> MidiSchedule::nextDue() const
{
    if (!running || queue.empty())
        return std::nullopt;
    return timeOf(queue.begin()->first);
}

void MidiSchedule::dispatch()
{
    // The due time is worked out again each round, since a tempo entry moves all that follow.
    for (auto due = nextDue(); due && *due <= now(); due = nextDue()) {
        const auto [tick, entry] = *queue.begin();
        queue.erase(queue.begin());
        if (entry.output) {
            sendNow(*entry.output, entry.message);
            continue;
        }
        // The anchor moves to when the change was due, not to now, so a late call shifts nothing.
        // A tempo from before the anchor just sets the rate.
        if (tick > anchorTick) {
            anchorTime = *due;
            anchorTick = tick;
        }
        tempo = entry.tempo;
    }
}

void MidiSchedule::anchorHere()
{
    // Tempo changes already due must count before the position is taken.
    dispatch();
    anchorTick = position();
    anchorTime = now();
}

void MidiSchedule::start(double position)
{
    running = true;
    anchorTick = position;
    anchorTime = now();
    dispatch();
}

void MidiSchedule::stop()
{
    // Cleared first, so that the dispatch inside anchorHere sends nothing more.
    queue.clear();
    anchorHere();
    running = false;
    for (const auto& [output, channels] : states) {
        for (int channel = 1; const ChannelState& state : channels) {
            for (std::size_t key = 0; key < state.keys.size(); ++key)
                if (state.keys[key])
                    output->send(MidiMessage::make(MidiKind::NoteOff, channel, static_cast<int>(key)));
            if (state.sustained)
                output->send(MidiMessage::make(MidiKind::Control, channel, sustainPedal, 0));
            if (state.bent)
                output->send(MidiMessage::make(MidiKind::PitchBend, channel, 0, pitchBendCentre));
            ++channel;
        }
    }
    // Until here the outputs are held by plain pointer, so one that has been sent to must live
    // until the stop.
    states.clear();
}

void MidiSchedule::setTempo(double quartersPerMinute)
{
    anchorHere();
    tempo = quartersPerMinute;
}

void MidiSchedule::setSpeed(double factor)
{
    anchorHere();
    speed = factor;
}

void MidiSchedule::put(MidiOutput& output, TimedMidiMessage event)
{
    // Events with equal ticks keep the order in which they were put.
    queue.emplace_hint(queue.end(), event.tick, Entry{&output, event.message});
    dispatch();
}

void MidiSchedule::putTempo(double tick, double quartersPerMinute)
{
    if (running && tick <= position())
        setTempo(quartersPerMinute);
    else
        queue.emplace(tick, Entry{.tempo = quartersPerMinute});
}

void MidiSchedule::sendNow(MidiOutput& output, MidiMessage message)
{
    ChannelState& state = states[&output][static_cast<std::size_t>(message.channel() - 1)];
    const MidiKind kind = message.kind();
    // A note-on with velocity 0 counts as a release.
    if (kind == MidiKind::NoteOn || kind == MidiKind::NoteOff)
        state.keys[message.data1 % state.keys.size()] = kind == MidiKind::NoteOn && message.data2 > 0;
    else if (kind == MidiKind::PitchBend)
        state.bent = message.data1 != 0 || message.data2 != pitchBendCentre;
    else if (kind == MidiKind::Control && message.data1 == sustainPedal)
        state.sustained = message.data2 > 0;
    output.send(message);
}

} // namespace platform
