#pragma once

#include "midi/engine/uCanaux.h"
#include "midi/engine/uPile.h"

struct TOptionsRendu {
    /// Fade in, dives, vibrato, bends, slides and the softening of slurred notes.
    bool Effets = true;
    bool TripletFeel = false;
    /// A grace note may come before time 0; in a file it cannot.
    bool Anticiper = true;
    TTableau<bool, NbPorts> LimiterPitch;
};

/// The tempo changes met in the tracks.
struct TRenduTempo {
    int TempoMixage = 0; ///< reached by the last change
    cPileTempo PileTempo;
};

/// Turns the beats of one track into timed events. Playback, the export and the previews all go through it.
class cRenduPiste {
public:
    cRenduPiste(const cPartition& partition, int numPiste, const TOptionsRendu& options, TRenduTempo& tempo);

    /// The beats that start at `debut` ticks into the bar or later, when its bar line is at `tempsBase`.
    void PreparerMesure(int numMesure, double tempsBase, double debut = 0);
    void PreparerAccord(const TPositionCurseur& position, double temps);

    cPile Pile;
    /// The channel's values so far: where a transition starts, and where a fade in ends.
    TValeursMix Valeurs;

private:
    /// A beat being rendered, at the time of the note in hand.
    struct TAttaque {
        TPositionCurseur Position;
        double TempsAccord = 0;
        double Temps = 0;  ///< later than the beat's in a strum
        double Retard = 0; ///< of the second eighth in triplet feel
        int Harmonique = 0;
        bool SurCanalEffets = false;
    };

    const cPiste& Piste() const { return partition.Pistes[numPiste]; }

    // Notes and mixer changes (uRendu.cpp).
    void PreparerMixage(const cTableMixEvent& changement, double temps);
    void PreparerRampe(TReglageMix reglage, int depart, int arrivee, double nbNoires, double temps);
    void PreparerTempo(int arrivee, int nbNoires, double temps);
    void PreparerEffetsAccord(TAttaque& attaque);
    void PreparerCorde(const TAttaque& attaque);
    void PreparerNote(const TAttaque& attaque);
    void PreparerNoteMorte(const TAttaque& attaque);
    void PreparerAppogiature(const TAttaque& attaque, const cEffet_Appogiature& appogiature);
    int Hauteur(const TAttaque& attaque, int frette) const;
    void AjouterNote(int canal, int hauteur, int velocite, double debut, double fin);
    void AjouterEvt(double temps, platform::MidiMessage message);

    // Triplet feel (uRendu.cpp).
    double DecalageTriolet(const TPositionCurseur& position) const;
    double DecalageTrioletNote(const TPositionCurseur& position, double longueurNote) const;
    double DureeNote(const TPositionCurseur& position) const;
    double DureeAccord(TPositionCurseur position) const;
    /// The note or one of the notes tied to it bends or slides: it must sound on the channel that carries the curve.
    bool CourbeSurLaDuree(TPositionCurseur position) const;

    // Pitch curves (uRenduPitch.cpp).
    void PreparerBend(const TAttaque& attaque, const cEffet_Bend& bend);
    void PreparerSlide(const TAttaque& attaque);
    void PreparerBarreTremolo(const TAttaque& attaque, int profondeur);
    void PreparerVibrato(const TAttaque& attaque, bool large);
    bool Limite() const { return options.LimiterPitch[Piste().Port]; }
    int OctetPitch(double demiTons) const;
    void AjouterPitch(double temps, int octet);

    const cPartition& partition;
    int numPiste;
    TOptionsRendu options;
    TRenduTempo& tempo;
    TTableau<bool, MaxCordes> legato; ///< the string's next note is slurred
};

/// The clicks of a bar from `debut` on. The volume runs to `MaxValeurMixage`.
cPile PreparerMetronome(const TSignature& mesure, double tempsBase, double debut, int volume, bool accentuer);
