#pragma once

#include "midi/engine/uMidi.h"
#include "platform/Text.h"
#include "settings/uConfig.h"
#include "settings/uTextes.h"
#include "support/FakeMidi.h"
#include "support/Scores.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

/// The engine on a machine that the test drives. At the score's tempo a quarter note lasts 500 ms, a bar 2000.
struct Engine : testing::Test, cObservateurMidi, cObservateurPartition {
    Engine()
    {
        config.RepertoireProg = platform::toPath(folder.path());
        restart();
        score.Observer(this);
    }

    /// A new engine on the settings as they are, as at the next start of the program.
    void restart()
    {
        auto system = std::make_unique<FakeMidi>();
        machine = system.get();
        midi = std::make_unique<cMidi>(score, config, texts, std::move(system));
        midi->Observer(this);
    }

    void load(std::string_view notation) { score.Remplacer(scoreOf(notation)); }

    /// The notes struck during the next milliseconds, and before them since the last call.
    std::string listen(int milliseconds)
    {
        machine->advance(milliseconds);
        return machine->takeNotes();
    }

    bool heard(platform::MidiMessage message, const std::string& device = "Synth") const
    {
        return std::ranges::any_of(machine->heard, [&](const FakeMidi::Heard& event) {
            return event.message == message && event.device == device;
        });
    }

    void LectureChangee() override { notices.push_back(midi->EnLecture() ? "started" : "stopped"); }
    void TempoEffectifChange() override { notices.push_back("tempo " + std::to_string(midi->TempoEffectif())); }
    void PortInaccessible(const QString& device) override { notices.push_back("no " + device.toStdString()); }
    void PartitionChangee(TChangement change) override { midi->PartitionChangee(change); }

    const QTemporaryDir folder;
    cPartition score = scoreOf("0/1");
    cConfig config;
    cTextes texts;
    FakeMidi* machine = nullptr;
    std::unique_ptr<cMidi> midi;
    std::vector<std::string> notices;
};
