/*
 * Offers the built-in synthesiser and the ports of the ALSA and JACK servers as MIDI outputs under
 * one list of names. Listing and opening both connect to each server anew, after a probe that
 * tells whether it runs, so servers may come and go between calls. An opened port keeps its own
 * connection, while built-in outputs share one synthesiser that is loaded on first need and
 * belongs to the system. The system also owns the clock and makes timers.
 */
#include "platform/MidiSystem.h"

#include "platform/MidiThreads.h"
#include "platform/Synthesiser.h"

#include <RtMidi.h>
#include <algorithm>
#include <alsa/asoundlib.h>
#include <jack/jack.h>

namespace platform {

namespace {

constexpr const char* clientName = "Fretwright";
constexpr const char* builtInName = "Fretwright Synthesizer";

bool alsaAnswers()
{
    snd_seq_t* sequencer = nullptr;
    if (snd_seq_open(&sequencer, "default", SND_SEQ_OPEN_OUTPUT, SND_SEQ_NONBLOCK) < 0)
        return false;
    snd_seq_close(sequencer);
    return true;
}

bool jackAnswers()
{
    // JackNoStartServer makes this a mere question: without it, asking could start a server.
    jack_client_t* client = jack_client_open(clientName, JackNoStartServer, nullptr);
    if (!client)
        return false;
    jack_client_close(client);
    return true;
}

/// RtMidi prints a missing server before it can be told not to, so each server is asked first.
struct Server {
    RtMidi::Api api;
    bool (*answers)();
};

// The order matters to open: when both servers have a port of the same name, the ALSA one is tried
// first.
constexpr Server servers[] = {{RtMidi::LINUX_ALSA, alsaAnswers}, {RtMidi::UNIX_JACK, jackAnswers}};

/// A connection to one server, which can be tied to one of its ports.
class PortOutput : public MidiOutput {
public:
    /// Null when the server does not run.
    static std::unique_ptr<PortOutput> connect(const Server& server)
    {
        hushSoundLibraries();
        // The callback is set after RtMidiOut is built, so a failure in its constructor still
        // throws and is caught here.
        try {
            return server.answers() ? std::make_unique<PortOutput>(server.api) : nullptr;
        } catch (const RtMidiError&) {
            return nullptr;
        }
    }

    explicit PortOutput(RtMidi::Api api) : out(api, clientName)
    {
        // With a callback set, RtMidi reports errors through it instead of throwing. It holds the
        // address of the flag, so the object must stay where it was made.
        out.setErrorCallback(
            [](RtMidiError::Type, const std::string&, void* flag) { *static_cast<bool*>(flag) = true; }, &failed);
    }

    std::vector<std::string> ports()
    {
        std::vector<std::string> names(out.getPortCount());
        for (unsigned index = 0; index < names.size(); ++index)
            names[index] = out.getPortName(index);
        return names;
    }

    bool open(const std::string& name)
    {
        // RtMidi opens by index, and indexes shift as ports come and go, so the name is looked up
        // afresh.
        const std::vector<std::string> names = ports();
        const auto found = std::ranges::find(names, name);
        if (found == names.end())
            return false;
        // Cleared so that an error from listing the ports is not taken for a failed open.
        failed = false;
        out.openPort(static_cast<unsigned>(found - names.begin()), "out");
        return !failed;
    }

    void send(MidiMessage message) override
    {
        const unsigned char bytes[] = {message.status, message.data1, message.data2};
        // A program change has size 2, so its unused third byte is not sent.
        out.sendMessage(bytes, message.size());
    }

private:
    // Declared before the connection so that it is destroyed after it.
    bool failed = false;
    RtMidiOut out;
};

/// Closing it leaves the synthesiser loaded, and its last notes free to die away.
class BuiltInOutput : public MidiOutput {
public:
    explicit BuiltInOutput(Synthesiser& synthesiser) : synthesiser(synthesiser) {}

    void send(MidiMessage message) override { synthesiser.send(message); }

private:
    // Not owned: the system that holds the synthesiser must outlive this output.
    Synthesiser& synthesiser;
};

class RealMidiSystem : public MidiSystem {
public:
    std::string defaultDevice() const override { return builtInName; }

    std::vector<std::string> devices() override
    {
        std::vector<std::string> names{builtInName};
        for (const Server& server : servers)
            if (const auto connection = PortOutput::connect(server))
                std::ranges::move(connection->ports(), std::back_inserter(names));
        return names;
    }

    void warmUp() override
    {
        // Loading again would destroy the synthesiser that open outputs refer to.
        if (!synthesiser)
            synthesiser.emplace();
    }

    std::unique_ptr<MidiOutput> open(const std::string& device) override
    {
        // The built-in name is checked first, so a port of the same name cannot be reached.
        if (device == builtInName) {
            warmUp();
            return std::make_unique<BuiltInOutput>(*synthesiser);
        }
        for (const Server& server : servers)
            if (auto connection = PortOutput::connect(server); connection && connection->open(device))
                return connection;
        return nullptr;
    }

    MidiClock& clock() override { return *threadedClock; }

    std::unique_ptr<Timer> makeTimer(std::function<void()> onTick) override
    {
        return makeThreadedTimer(std::move(onTick));
    }

private:
    std::optional<Synthesiser> synthesiser;
    // Handed out by reference, so it is valid as long as the system. Being declared last, it is
    // destroyed before the synthesiser.
    std::unique_ptr<MidiClock> threadedClock = makeThreadedClock();
};

} // namespace

std::unique_ptr<MidiSystem> makeMidiSystem()
{
    return std::make_unique<RealMidiSystem>();
}

} // namespace platform
