#pragma once

#include <QTemporaryDir>
#include <optional>

/// While it lives, what goes to the sound card is recorded, by SDL's disk driver.
class SoundRecording {
public:
    SoundRecording();
    ~SoundRecording();

    /// Waits for a sound, and gives its MIDI key: 0 when it has no clear pitch, none when nothing sounds.
    std::optional<int> firstKey() const;

private:
    QTemporaryDir folder;
    QString file = folder.filePath("sound.raw");
};
