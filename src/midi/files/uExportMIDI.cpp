/*
 * Renders the whole score into the bytes of a MIDI file: a tempo track, then one track for each
 * track of the score. Each cRenduPiste fills its own pile of events, which is emptied into the
 * matching writer as the bars advance. The renderers share one TRenduTempo, so they move forward
 * together, and the tempo track is built last from the changes they gathered.
 */
#include "midi/files/uExportMIDI.h"

#include "midi/engine/uOrdreMesures.h"
#include "midi/engine/uRendu.h"
#include "platform/Files.h"
#include "platform/MidiFileWriter.h"
#include "settings/uConfig.h"

#include <limits>

using platform::MidiKind;
using platform::MidiTrackWriter;

namespace {

constexpr double JusquALaFin = std::numeric_limits<double>::infinity();

// The pile is taken by value because reading it empties it.
MidiTrackWriter PisteDuTempo(const cPartition& partition, const TListe<int>& ordre, cPileTempo pileTempo)
{
    MidiTrackWriter piste;
    piste.writeTempo(0, partition.Tempo);
    piste.writeName(partition.Informations.Titre);
    std::optional<TSignature> signature;
    double temps = 0;
    for (const int numMesure : ordre) {
        const cMesure& mesure = partition.Mesures[numMesure];
        // The optional starts empty, so the first bar writes its signature; later bars do so when
        // it changes.
        if (std::exchange(signature, mesure.Signature()) != mesure.Signature())
            piste.writeTimeSignature(temps, mesure.Numerateur, mesure.Denominateur);
        temps += mesure.Longueur();
        // Stopping one tick short leaves a change on the next bar line for the next turn, after
        // that bar's signature.
        pileTempo.ExtraireJusqua(temps - 1, [&](const cEvtTempo& evt) { piste.writeTempo(evt.Temps, evt.Tempo); });
    }
    return piste;
}

MidiTrackWriter DebutDePiste(const cPartition& partition, const cConfig& config, const cPiste& piste)
{
    MidiTrackWriter debut;
    debut.writeName(piste.Nom);
    // The bend limit must be the one given to the renderer, whose pitch curves are scaled to the
    // range it implies.
    for (const auto message : MessagesPreparation(piste, partition.CanalDe(piste), config.LimitBend[piste.Port]))
        debut.write({0, message});
    return debut;
}

void EcrirePisteSMF(MidiTrackWriter& fichier, cPile& pile, double jusqua, bool muette)
{
    pile.ExtraireJusqua(jusqua, [&](const cEvtPile& evt) {
        const MidiKind genre = evt.Message.kind();
        // The events of a muted track still leave the pile; its note-offs and program changes are
        // the ones written.
        if (!muette || genre == MidiKind::NoteOff || genre == MidiKind::Program)
            fichier.write({evt.Temps, evt.Message});
    });
}

} // namespace

std::string OctetsMIDI(const cPartition& partition, const cConfig& config)
{
    const TListe<int> ordre = CalculerOrdreMesures(partition.Mesures, config.ExportRepeats);
    const TOptionsRendu options{.Effets = config.ExportEffects,
                                .TripletFeel = partition.Informations.TripletFeel,
                                .Anticiper = false,
                                .LimiterPitch = config.LimitBend};
    // Held by reference in each renderer, so it must outlive them.
    TRenduTempo tempo{partition.Tempo};
    TListe<cRenduPiste> rendus;
    // Slot 0 is kept for the tempo track, so a score track's number is also its index here.
    std::vector<MidiTrackWriter> pistes(1);
    for (int numPiste = 1; numPiste <= partition.NbPistes(); ++numPiste) {
        rendus.Ajouter({partition, numPiste, options, tempo});
        pistes.push_back(DebutDePiste(partition, config, partition.Pistes[numPiste]));
    }

    const bool soloActif = SoloActif(partition);
    const auto ecrire = [&](int numPiste, double jusqua) {
        EcrirePisteSMF(pistes[static_cast<std::size_t>(numPiste)], rendus[numPiste].Pile, jusqua,
                       EstReduiteAuSilence(partition.Pistes[numPiste], soloActif));
    };
    // Bar by bar, because a tempo transition starts from the tempo that any track set before it.
    double temps = 0;
    for (const int numMesure : ordre) {
        for (int numPiste = 1; numPiste <= partition.NbPistes(); ++numPiste) {
            // No grace note comes a whole quarter note early.
            ecrire(numPiste, temps - TicksParNoire);
            // Muted tracks are rendered too, so their tempo changes still count.
            rendus[numPiste].PreparerMesure(numMesure, temps);
        }
        temps += partition.Mesures[numMesure].Longueur();
    }
    // The last bar's events, and notes that ring past it, are still in the piles.
    for (int numPiste = 1; numPiste <= partition.NbPistes(); ++numPiste)
        ecrire(numPiste, JusquALaFin);

    // The tempo pile is complete once the loop over the bars has ended; moving it earlier would
    // lose changes.
    pistes.front() = PisteDuTempo(partition, ordre, std::move(tempo.PileTempo));
    return platform::midiFileBytes(TicksParNoire, pistes);
}

bool ExporterMIDI(const cPartition& partition, const cConfig& config, const std::filesystem::path& chemin)
{
    return platform::writeFileSafely(chemin, OctetsMIDI(partition, config));
}
