#pragma once

#include "score/model/uMesurePiste.h"

/// The MIDI note of each open string, string 1 the highest.
using TNotesCordes = TTableau<int, MaxCordes>;

/// A banjo's fifth string is short: it starts at the fifth fret.
constexpr int CordeCourteBanjo = 5;
constexpr int DebutCordeCourte = 5;

/// Everything of a track but its music. The defaults are a guitar's.
struct TReglagesPiste {
    /// A drum track has six lines to write on, and its "frets" are the drum keys.
    static TReglagesPiste Percussions(std::string nom);

    bool Batterie = false;
    std::string Nom;
    int NbCordes = 6;
    TNotesCordes Accordage{{64, 59, 55, 50, 45, 40, -1}}; ///< entries past `NbCordes` mean nothing
    int Port = 1;
    int Canal = 1;
    int CanalEffets = 2; ///< carries the notes that bend, so that the others stay in tune
    int NbFrettes = 24;
    int Capo = 0;
    bool DouzeCordes = false;
    bool Banjo = false;
    TCouleur Couleur = CouleurRouge;

    bool EstCordeCourte(int corde) const { return Banjo && corde == CordeCourteBanjo; }
    /// The MIDI note of a fret, capo aside.
    int Hauteur(int corde, int frette) const;
    /// The fret of a MIDI note, capo aside; none when the string does not reach it within `MaxFrette` semitones.
    std::optional<int> Frette(int corde, int hauteur) const;

    bool operator==(const TReglagesPiste&) const = default;
};

/// A track: its settings, and one cell for each bar of the score.
struct cPiste : TReglagesPiste {
    // The mixer's switches are not stored.
    bool Solo = false;
    bool Mute = false;
    bool Visible = true; ///< shown in the multitrack view

    TListe<cMesurePiste> Cellules;

    TReglagesPiste& Reglages() { return *this; }
    const TReglagesPiste& Reglages() const { return *this; }

    bool EstVide() const;

    /// An empty beat for that place; it takes the rhythm of the beat before it, across the bar line if need be.
    cAccord AccordVide(int numMesure, int numAccord) const;
    /// Leaves one empty beat in a cell, or in every cell.
    void ReinitialiserCellule(int numMesure);
    void Reinitialiser();

    /// Gives every beat that many strings; a beat left without notes becomes a rest.
    void ChangerNbCordes(int nbCordes);

    bool operator==(const cPiste&) const = default;
};
