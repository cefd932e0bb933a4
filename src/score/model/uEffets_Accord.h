#pragma once

#include "score/model/uEffets_Note.h"

#include <array>

enum class TTapSlapPop : std::int8_t { Aucun, Tapping, Slap, Pop };

/// A strum lasts from 1 (a hundred-and-twenty-eighth) to this (a quarter).
constexpr int MaxDureeBrush = 6;

struct cEffets_Accord {
    bool Vibrato = false;
    bool TremoloBar = false;
    bool HarmoniqueNaturelle = false;
    bool HarmoniqueArtificielle = false;
    bool FadeIn = false;
    TTapSlapPop TapSlapPop = TTapSlapPop::Aucun;
    int CoupVB = 0;    ///< depth of the tremolo-bar dip in hundredths of a tone, 0 none
    int BrushUp = 0;   ///< duration of the strum, 0 none
    int BrushDown = 0; ///< likewise

    /// Takes off what cannot go with the effect: a beat has one strum, and one of all the others.
    void ExclureEffets(TEffet garde);

    bool operator==(const cEffets_Accord&) const = default;
};

/// The six values of a MIDI channel that the mixer sets, each from 0 to `MaxValeurMixage`.
enum class TReglageMix { Volume, Pan, Chorus, Reverb, Phaser, Tremolo };

constexpr TReglageMix ReglagesMix[] = {TReglageMix::Volume, TReglageMix::Pan,    TReglageMix::Chorus,
                                       TReglageMix::Reverb, TReglageMix::Phaser, TReglageMix::Tremolo};

/// An instrument and the six values, by name or by `TReglageMix`.
struct TValeursMix {
    int Instrument = 0;
    int Volume = 0;
    int Pan = 0;
    int Chorus = 0;
    int Reverb = 0;
    int Phaser = 0;
    int Tremolo = 0;

    int& operator[](TReglageMix reglage);
    int operator[](TReglageMix reglage) const;

    bool operator==(const TValeursMix&) const = default;
};

/// In a mix-table change, a value that is left as it is.
constexpr int Inchange = -1;

/// A change of the mixer's values or of the tempo at a beat.
struct cTableMixEvent : TValeursMix {
    cTableMixEvent() : TValeursMix{Inchange, Inchange, Inchange, Inchange, Inchange, Inchange, Inchange} {}

    int Tempo = Inchange;
    /// Over how many quarter notes each change is spread: the six values in order, then the tempo.
    std::array<std::uint8_t, std::size(ReglagesMix) + 1> Transitions{};

    std::uint8_t& Transition(TReglageMix reglage) { return Transitions[static_cast<std::size_t>(reglage)]; }
    std::uint8_t Transition(TReglageMix reglage) const { return Transitions[static_cast<std::size_t>(reglage)]; }
    std::uint8_t& TransitionTempo() { return Transitions.back(); }
    std::uint8_t TransitionTempo() const { return Transitions.back(); }

    bool operator==(const cTableMixEvent&) const = default;
};
