#pragma once

// The codes that the reader and the writer of the older formats share.

#include "score/files/uFormats.h"

/// Seven string tracks, then the drums.
constexpr int NbPistesAnciennes = 8;

constexpr std::size_t LargeurTitreAncien = 100;
constexpr std::size_t LargeurAuteurAncien = 50;
constexpr std::size_t LargeurTexteAncien = 40;

constexpr int FretteMorteAncienne = 100;
/// Mixer values are stored on the MIDI scale.
constexpr int EchelleMixAncienne = 8;
/// The mixer values that these formats know, in the order of a track's settings and in that of a mix change.
constexpr TReglageMix ReglagesAnciens[] = {TReglageMix::Volume, TReglageMix::Pan, TReglageMix::Chorus,
                                           TReglageMix::Reverb};
constexpr TReglageMix ChangementsAnciens[] = {TReglageMix::Reverb, TReglageMix::Chorus, TReglageMix::Pan,
                                              TReglageMix::Volume};

enum class TEffetAccordAncien {
    Aucun,
    Vibrato,
    TremoloBar,
    CoupVB,
    FadeIn,
    Tapping,
    Slap,
    Pop,
    HarmoniqueNaturelle,
    HarmoniqueArtificielle,
};

enum class TEffetNoteAncien { Aucun, HammerOn, PullOff, GlisseMontant, GlisseDescendant, Bend, BendRelease, LetRing };

constexpr int BrushMontantAncien = 1;
constexpr int BrushDescendantAncien = 2;

/// A strum's duration is stored as how many of them make a quarter note.
constexpr int DureeBrushAncienne(int duree)
{
    return 1 << (MaxDureeBrush - duree);
}
