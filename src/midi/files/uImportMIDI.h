#pragma once

#include "midi/files/uConversionMIDI.h"
#include "platform/MidiFileReader.h"

/// A MIDI file being imported. It keeps nothing of a score, so that any score can be given to each step.
///
/// Its entries are what the user chooses from: the tracks of a format 1 file, the channels of a format 0 file.
/// `choisies` holds at least one entry number, in ascending order.
class cImportMIDI {
public:
    struct TEntree {
        std::string Nom;
        std::vector<platform::TimedMidiMessage> Evenements;
    };

    /// Takes a file read without fault. `titreParDefaut` serves when it has no title; `motPiste` is "Track".
    cImportMIDI(platform::MidiFileContents fichier, std::string titreParDefaut, std::string motPiste);

    const TListe<TEntree>& Entrees() const { return entrees; }
    /// The tempo the file starts with, if it has one.
    std::optional<int> Tempo() const;
    /// The events of those entries in the order of time.
    std::vector<platform::TimedMidiMessage> Evenements(const std::vector<int>& choisies) const;

    /// Gives the score the file's title, tempo and time signatures. From then on, each import of tracks also brings
    /// the changes of tempo.
    TImporte ImporterEnTete(cPartition& partition);
    /// Replaces the music and the name of the current track by those entries together.
    TImporte ImporterPistes(cPartition& partition, const std::vector<int>& choisies, const TOptionsImport& options,
                            const TProgression& progression = {}) const;
    /// Replaces the score by a new one, with a track for each of those entries that has notes.
    TImporte ImportRapide(cPartition& partition, const cInformations& parDefaut, const std::vector<int>& choisies,
                          const TOptionsImport& options, const TProgression& progression = {});

private:
    struct TTempo {
        double Temps = 0;
        int Tempo = 0;
    };

    void ListerCanaux(const platform::MidiFileTrack& piste);
    TImporte PoserSignatures(cPartition& partition) const;
    void PoserTempos(cPartition& partition) const;

    std::string motPiste;
    std::string titreParDefaut;
    std::optional<std::string> titre;
    std::vector<TTempo> tempos;
    std::vector<platform::MidiTimeSignature> signatures;
    TListe<TEntree> entrees;
    bool enTeteImporte = false;
};
