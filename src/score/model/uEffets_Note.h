#pragma once

#include <cstdint>
#include <optional>
#include <vector>

enum class TDynamique : std::uint8_t { ppp = 1, pp, p, mp, mf, f, ff, fff };
constexpr TDynamique DynamiqueParDefaut = TDynamique::f;

/// The effects a command can put on or take off.
enum class TEffet {
    // Of a note.
    Bend,
    Hammer,
    Glisse,
    LetRing,
    NoteSugeree,
    // Of a beat. The grace note belongs to a note, but may stand on an empty string of a sounding beat.
    Vibrato,
    TremoloBar,
    HarmoniqueNaturelle,
    HarmoniqueArtificielle,
    FadeIn,
    Tapping,
    Slap,
    Pop,
    Appogiature,
    BrushUp,
    BrushDown,
    CoupVB,
};

/// Bends and dips are measured in hundredths of a tone.
constexpr int UnTon = 100;
constexpr int MaxValeurBend = 3 * UnTon;
/// A bend's points stand at positions 0 to this along the note.
constexpr int FinDuBend = 60;

enum class TTypeBend : std::uint8_t { Aucun, Bend, BendRelease, BendReleaseBend, PreBend, PreBendRelease };

/// One point of a bend.
struct cEffet_Forme {
    int Position = 0;
    int Valeur = 0;
    int Vibrato = 0; ///< 0 none to 3: the wobble of the segment that starts here

    bool operator==(const cEffet_Forme&) const = default;
};

struct cEffet_Bend {
    TTypeBend Type = TTypeBend::Aucun;
    int Valeur = 0; ///< the amount written above the arrow
    std::vector<cEffet_Forme> Points;

    /// The usual curve of a bend, of a bend and release, of a bend, release and bend again, and of a string bent
    /// before it is struck and then let down.
    static cEffet_Bend Simple(int valeur);
    static cEffet_Bend AvecRelache(int valeur);
    static cEffet_Bend AvecRelacheEtReprise(int valeur);
    static cEffet_Bend PreBendRelache(int valeur);

    int ValeurMax() const;

    /// The curve at a position. With `tenir`, a flat segment without a vibrato mark gets mark 1.
    cEffet_Forme ValeurA(int position, bool tenir) const;

    bool operator==(const cEffet_Bend&) const = default;
};

enum class TTransition : std::uint8_t { Aucune, Glisse, Bend, Hammer };

/// The fret that stands for a dead grace note.
constexpr std::uint8_t FretteMorte = 255;

/// A grace note.
struct cEffet_Appogiature {
    std::uint8_t Frette = 0;
    TDynamique Dynamique = DynamiqueParDefaut;
    TTransition Transition = TTransition::Aucune;
    std::uint8_t Duree = 0; ///< 1, 2 or 3: a sixty-fourth, a thirty-second or a sixteenth

    bool EstMorte() const { return Frette == FretteMorte; }

    bool operator==(const cEffet_Appogiature&) const = default;
};

struct cEffets_Note {
    std::optional<cEffet_Bend> Bend;
    bool Hammer = false; ///< hammer-on or pull-off
    bool Glisse = false;
    bool LetRing = false;
    std::optional<cEffet_Appogiature> Appogiature;

    /// A note goes on to the next in one way only: takes off the others of bend, hammer, slide and let ring.
    void DefinirLiaison(TEffet garde);

    bool operator==(const cEffets_Note&) const = default;
};
