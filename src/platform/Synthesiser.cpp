/*
 * Renders MIDI messages with FluidSynth on the audio thread. `send` stamps each message with its
 * time, queues it under the mutex and wakes the card. `mix` takes the whole queue, has the
 * timeline give each message a frame, and alternates between rendering up to that frame and
 * applying the message. Until the background load is done, `mix` adds nothing and the messages
 * stay queued.
 */
#include "platform/Synthesiser.h"

#include <algorithm>
#include <cstdio>
#include <fluidsynth.h>

namespace platform {

namespace {

/// Where distributions put their General MIDI sound font.
constexpr const char* soundFonts[] = {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf3/default-GM.sf3",
                                      "/usr/share/soundfonts/default.sf2"};

/// Loud enough for one guitar, with room for a band.
constexpr double gain = 0.4;

std::shared_ptr<fluid_synth_t> loadSynth()
{
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
        fluid_set_log_function(level, nullptr, nullptr);
    // The library's own audio drivers are not used, and would each probe their devices.
    const char* noDrivers[] = {nullptr};
    // This has to precede the first settings object.
    fluid_audio_driver_register(noDrivers);

    const std::shared_ptr<fluid_settings_t> settings(new_fluid_settings(), delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", SoundCard::framesPerSecond);
    fluid_settings_setnum(settings.get(), "synth.gain", gain);
    // The deleter keeps the settings for as long as the synthesiser reads them.
    std::shared_ptr<fluid_synth_t> synth(new_fluid_synth(settings.get()),
                                         [settings](fluid_synth_t* done) { delete_fluid_synth(done); });

    const auto loads = [&](const char* file) {
        return fluid_is_soundfont(file) && fluid_synth_sfload(synth.get(), file, 1) != FLUID_FAILED;
    };
    // The search stops at the first file that loads, so the order of the list is the order of
    // preference.
    if (std::ranges::none_of(soundFonts, loads))
        std::fprintf(stderr, "Fretwright: no sound font at %s, so the built-in synthesiser is silent\n", soundFonts[0]);
    return synth;
}

void apply(fluid_synth_t* synth, MidiMessage message)
{
    // FluidSynth counts channels from 0, the message from 1.
    const int channel = message.channel() - 1;
    switch (message.kind()) {
    case MidiKind::NoteOff: fluid_synth_noteoff(synth, channel, message.data1); break;
    case MidiKind::NoteOn: fluid_synth_noteon(synth, channel, message.data1, message.data2); break;
    case MidiKind::KeyPressure: fluid_synth_key_pressure(synth, channel, message.data1, message.data2); break;
    case MidiKind::Control: fluid_synth_cc(synth, channel, message.data1, message.data2); break;
    case MidiKind::Program: fluid_synth_program_change(synth, channel, message.data1); break;
    case MidiKind::ChannelPressure: fluid_synth_channel_pressure(synth, channel, message.data1); break;
    // The two halves of seven bits make one 14-bit value: data2 = 64 and data1 = 0 give 8192, the
    // centre.
    case MidiKind::PitchBend: fluid_synth_pitch_bend(synth, channel, message.data2 << 7 | message.data1); break;
    }
}

} // namespace

Synthesiser::Synthesiser() : synth(std::async(std::launch::async, loadSynth))
{
    // The audio thread may call `mix` from here on, so the members it uses must already be set up.
    card->add(*this);
}

Synthesiser::~Synthesiser()
{
    // Once this returns the audio thread is out of `mix`, and the members can go. Destroying the
    // future then waits for a load still under way.
    card->remove(*this);
}

void Synthesiser::send(MidiMessage message)
{
    // Without a stream nothing would ever empty the queue, and it would grow with each message.
    if (card->missing())
        return;
    {
        // The time is read under the lock, so the queue stays in order of time even with several
        // senders, as the timeline requires.
        const std::lock_guard lock(mutex);
        arrivals.push_back({std::chrono::steady_clock::now(), message});
    }
    card->wake();
}

bool Synthesiser::mix(std::span<float> samples)
{
    // The stream stays open for what has arrived meanwhile.
    if (synth.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return true;
    fluid_synth_t* fluid = synth.get().get();
    playing.clear();
    {
        const std::lock_guard lock(mutex);
        // A swap keeps the lock short and lets the two vectors reuse each other's memory.
        playing.swap(arrivals);
    }

    constexpr int channels = SoundCard::channels;
    const int frames = static_cast<int>(samples.size()) / channels;
    rendered.resize(samples.size());
    int done = 0;
    // With messages at frames 100, 100 and 300 of 512, this renders 100 frames, nothing, 200 and
    // at last 212.
    const auto renderUpTo = [&](int frame) {
        if (frame <= done)
            return;
        // Left and right go into the same buffer, each with a stride of two, and the right one
        // starts a sample later.
        fluid_synth_write_float(fluid, frame - done, rendered.data(), done * channels, channels, rendered.data(),
                                done * channels + 1, channels);
        done = frame;
    };

    for (const Arrival& arrival : playing)
        timeline.arrive(arrival.time, arrival.message);
    for (const SoundTimeline::Placed& placed : timeline.take(std::chrono::steady_clock::now(), frames)) {
        renderUpTo(placed.frame);
        apply(fluid, placed.message);
    }
    renderUpTo(frames);

    // FluidSynth overwrites its target, so its output is rendered apart and only then added to
    // what other sources left.
    std::ranges::transform(samples, rendered, samples.begin(), std::plus{});
    // Releases and reverberation aside, a sounding voice also keeps the timeline's delay in force;
    // dropping it mid-sound would upset the rhythm.
    if (fluid_synth_get_active_voice_count(fluid) > 0)
        return true;
    timeline.silent();
    return timeline.pending();
}

} // namespace platform
