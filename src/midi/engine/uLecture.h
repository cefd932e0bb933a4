#pragma once

#include "midi/engine/uMidi.h"
#include "midi/engine/uRendu.h"

/// The way the score is played; by default from the cursor to the end.
struct TModeLecture {
    bool JouerMesureEC = false;
    std::optional<int> MesureMarker; ///< a loop comes back to this bar
    std::optional<TSpeedTrainer> SpeedTrainer;
    int TempoTrainer = 0; ///< of the pass being played
};

/// One run of playback: which bar follows which, their events, and where the music is at a position of the clock.
/// Bars are rendered as late as possible, so that edits and the loop switch are heard soon.
class cLecture {
public:
    /// Starts at the score's cursor; `decompte` puts a bar of clicks first.
    cLecture(const cPartition& partition, const cConfig& config, const TModeLecture& mode, bool decompte);
    cLecture(const cLecture&) = delete;
    cLecture& operator=(const cLecture&) = delete;

    const TModeLecture& Mode() const { return mode; }
    int TempoInitial() const { return mode.SpeedTrainer ? mode.TempoTrainer : partition.Tempo; }
    /// The score still has the tracks it had at the start.
    bool MemesPistes() const { return partition.NbPistes() == static_cast<int>(rendus.size()); }

    /// Renders the bars that can have events up to that time into `Sortie` and `PileTempo`.
    void PreparerJusqua(double temps, bool boucle);
    cPile Sortie;
    cPileTempo PileTempo;
    /// Whether mute, solo and the metronome switch let the event through.
    bool EstAudible(const cEvtPile& evt, bool soloActif) const;
    /// The mixer changed a value of a channel.
    void NoterReglage(const TReglagesPiste& piste, TReglageMix reglage, int valeur);

    /// Passes the bars that are over at that position; false when the last one is.
    bool Avancer(double position, bool boucle);
    int MesuresJouees() const { return mesuresJouees; }

    struct TLieu {
        TPositionCurseur Position;
        double Fin = 0; ///< when the next beat or bar begins
    };
    /// The beat that the cursor's track plays at that position, after `Avancer`.
    TLieu Lieu(double position) const;

private:
    /// One playing of a bar.
    struct TPassage {
        int NumMesure = 1;
        int Index = 1;          ///< in the order of the bars
        bool ParBoucle = false; ///< without the loop, playback would have ended before it
        int TempoTrainer = 0;
        double TempsBase = 0; ///< when its bar line passes
        double Fin = 0;
    };

    std::optional<TPassage> MesureSuivante(const TPassage& actuel, bool boucle) const;
    void PreparerMesure(TPassage passage, double debut);
    cPile Clics(const TSignature& mesure, double tempsBase, double debut) const;

    const cPartition& partition;
    const cConfig& config;
    TModeLecture mode;
    TListe<int> ordreMesures;
    TRenduTempo tempo;
    std::vector<cRenduPiste> rendus;
    std::deque<TPassage> passages; ///< the one being played, then those rendered ahead
    double dureeDecompte = 0;
    int mesuresJouees = 0;
};
