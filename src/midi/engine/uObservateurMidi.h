#pragma once

class QString;

/// Hears what the engine does. The moves of the cursor come through the score's own observer.
class cObservateurMidi {
public:
    virtual ~cObservateurMidi() = default;
    /// `cMidi::EnLecture` changed. Short sounds are not reported.
    virtual void LectureChangee() = 0;
    /// `cMidi::TempoEffectif` changed.
    virtual void TempoEffectifChange() = 0;
    /// The device could not be opened; the engine goes on without it.
    virtual void PortInaccessible(const QString& peripherique) = 0;
};
