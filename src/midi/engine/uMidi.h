#pragma once

#include "midi/engine/uObservateurMidi.h"
#include "midi/engine/uPile.h"
#include "midi/engine/uPorts.h"
#include "score/model/uPartition.h"

struct cConfig;
struct TModeLecture;
class cLecture;

/// Loops over some bars, moving the tempo by `Pas` at each pass until it reaches `TempoFin`.
struct TSpeedTrainer {
    TPlageMesures Mesures;
    int TempoDebut = 120;
    int TempoFin = 120;
    int Pas = 0; ///< without a sign: the two tempos give the direction

    bool operator==(const TSpeedTrainer&) const = default;
};

/// What is chosen for an output port.
struct TReglagesPort {
    std::string Peripherique;  ///< empty for none
    std::string FichierPatch;  ///< instrument-name file, empty for none
    bool LimiterPitch = false; ///< the device bends by one tone at most

    bool operator==(const TReglagesPort&) const = default;
};

/// The MIDI engine: plays the score and short sounds through four output ports. Every start stops what was sounding.
///
/// It keeps positions as numbers, so the score may be edited or replaced at any time. The ports' settings live in the
/// configuration, where the engine reads and writes them. Making it opens no device.
class cMidi {
public:
    cMidi(cPartition& partition, cConfig& config, const cTextes& textes,
          std::unique_ptr<platform::MidiSystem> systeme = platform::makeMidiSystem());
    ~cMidi();
    cMidi(const cMidi&) = delete;
    cMidi& operator=(const cMidi&) = delete;

    void Observer(cObservateurMidi* nouveau) { observateur = nouveau; }
    /// To be told of every change of the score: playback follows the cursor to another track, and ends with its score.
    void PartitionChangee(TChangement changement);

    // ---- Playing the score (uMidi.cpp)

    /// From the cursor.
    void Jouer();
    /// The cursor's bar alone; the cursor comes back afterwards.
    void JouerMesureEC();
    /// From the n-th marker; with the loop, up to the next marker and again.
    void JouerDepuisMarker(int numero);
    void JouerSpeedTrainer(const TSpeedTrainer& reglages);
    /// The trainer's values, until the score is played in another way.
    const std::optional<TSpeedTrainer>& SpeedTrainer() const { return speedTrainer; }

    /// Ends playback or a short sound.
    void Arreter();
    bool EnLecture() const { return lecture != nullptr; }
    /// Around a move of the cursor: playback falls silent but does not end, then starts again from the cursor in the
    /// same way as before. Both do nothing unless the score is playing.
    void Suspendre();
    void Reprendre();

    bool Boucle = false;
    void ChangerMetronome(bool actif);
    void ChangerDecompte(bool actif);

    /// The tempo of what is sounding; the score's own is not touched.
    void ChangerTempo(int nouveau);
    /// The speed factor, 1 for none.
    void ChangerVitesse(double coefficient);
    int TempoEffectif() const;

    /// For the score browser: playback ends after that many bars, and `FichierSuivant` is called whenever it has
    /// ended by itself.
    std::optional<int> SautNavigateur;
    std::function<void()> FichierSuivant;

    // ---- Short sounds; none changes the score (uApercus.cpp)

    /// The cursor's beat, or a changed copy of it. Both are silent unless `cConfig::JouerPendantSaisie` is on.
    void JouerAccord();
    void JouerAccord(const cAccord& essai);
    /// The cursor's note alone, with that bend; unbent when the port is limited and the bend exceeds a tone.
    void JouerBend(const cEffet_Bend& bend);
    /// MIDI keys on the track's port and channel, a quarter note apart, each held for `duree` ticks.
    void JouerNotes(const TReglagesPiste& piste, const std::vector<int>& hauteurs, int tempoNotes,
                    int duree = 4 * TicksParNoire);
    /// The events of a MIDI file, in any order, on port 1 and without reverb; at the score's tempo when none is given.
    void JouerApercuImport(std::vector<platform::TimedMidiMessage> evenements, std::optional<int> tempoFichier);
    /// The current track's open strings on a device, which stands in for port 1's until `FermerPorts`.
    void EcouterPeripherique(const std::string& peripherique);

    // ---- For the mixer (uMixage.cpp). Messages go to both channels of the track, if its port is open.

    void EnvoyerProgramme(const TReglagesPiste& piste, int instrument);
    /// Volume, pan, chorus, reverb, phaser or tremolo, from 0 to `MaxValeurMixage`.
    void EnvoyerReglage(const TReglagesPiste& piste, TReglageMix reglage, int valeur);
    /// Cuts the notes of the tracks that mute and solo now silence.
    void AppliquerSolo();
    /// Copies the instrument and the six values in the score's channel table; the caller marks the score modified.
    void CopierCanal(int portSource, int canalSource, int canalCible, int portCible);

    // ---- Ports, counted from 1 (uMidiPorts.cpp)

    /// The port's device as shown, "-None-" without one.
    QString NomPeripherique(int port);
    /// "0 - Acoustic Grand Piano" and so on; a short instrument-name file gives fewer than 128.
    QStringList Instruments(int port) const;
    bool LimiterPitch(int port) const;

    std::vector<std::string> Peripheriques();
    std::vector<std::string> ListerFichiersPatch() const;
    TTableau<TReglagesPort, NbPorts> Ports();
    void ConfigurerPorts(const TTableau<TReglagesPort, NbPorts>& reglages);

    /// Gets the first sound ready in the background; for when the window is up.
    void Prechauffer();
    /// Opens the ports that have tracks, and closes the others; false when one failed.
    bool OuvrirPorts();
    /// Stops, and gives the devices back to other programs. They are opened again when needed.
    void FermerPorts();

private:
    void Demarrer(const TModeLecture& mode);
    void EnvoyerJusqua(double position);
    void TopMidi();
    void TopAffichage();
    void PlacerCurseur(double position);
    void Taire();
    void NoterTempo(int nouveau);
    double TicksParSeconde() const;

    void PreparerApercu(const TReglagesPiste& piste, const TCanalMidi& canal, int tempoApercu);
    void RendreEssai(cAccord essai, bool effets);
    void Lancer(int port, const std::vector<platform::TimedMidiMessage>& evenements);
    void Envoyer(int port, const std::vector<platform::MidiMessage>& messages);

    void ChoisirPortsParDefaut();
    void VerifierPeripheriques();
    bool OuvrirPort(int port, const std::string& peripherique);
    bool OuvrirPort(int port);

    cPartition& partition;
    cConfig& config;
    const cTextes& textes;
    cObservateurMidi* observateur = nullptr;

    std::unique_ptr<platform::MidiSystem> systeme;
    platform::MidiClock& horloge;
    TTableau<cPortSortie, NbPorts> ports;
    bool peripheriquesVerifies = false;
    std::unique_ptr<platform::Timer> MIDITimer;      ///< hands the clock what will soon be due
    std::unique_ptr<platform::Timer> AffichageTimer; ///< moves the cursor

    std::unique_ptr<cLecture> lecture;
    bool suspendue = false;
    std::optional<TSpeedTrainer> speedTrainer;
    std::optional<TPositionCurseur> curseurSauve; ///< while one bar is played alone
    TPositionCurseur curseurLecture;              ///< where playback last put the cursor
    cPileTempo temposAVenir;                      ///< handed to the clock, and not yet shown
    std::optional<double> remisJusqua;            ///< the clock has the score's events up to here
    int tempo = 120;
    double coefVitesse = 1;
};
