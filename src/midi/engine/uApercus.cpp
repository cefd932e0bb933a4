// Short sounds: the beat being entered, and what the dialogs let one hear.

#include "midi/engine/uMidi.h"
#include "midi/engine/uRendu.h"
#include "settings/uConfig.h"

using platform::MidiKind;
using platform::MidiMessage;
using TEvenements = std::vector<platform::TimedMidiMessage>;

namespace {

/// How often the engine looks whether a short sound is over.
constexpr std::chrono::milliseconds PeriodeDeGarde{250};

// Starts the notes one quarter apart and holds each for `duree` ticks, so a longer duration makes
// them overlap. With four quarters, the first note sounds from 0 to 4 and the second from 1 to 5.
TEvenements Egrener(int canal, const std::vector<int>& hauteurs, int duree)
{
    constexpr int VelociteRelache = 50;
    TEvenements evenements;
    double temps = 0;
    for (const int hauteur : hauteurs) {
        if (hauteur >= 0 && hauteur <= MaxValeurMidi) {
            evenements.push_back({temps, MidiMessage::make(MidiKind::NoteOn, canal, hauteur, MaxValeurMidi)});
            evenements.push_back(
                {temps + duree, MidiMessage::make(MidiKind::NoteOff, canal, hauteur, VelociteRelache)});
        }
        // Advances even for a pitch outside the MIDI range, which leaves a silence in its place
        // instead of shifting the later notes.
        temps += TicksParNoire;
    }
    return evenements;
}

} // namespace

// Sets up the channels and the clock before `Lancer`, with the speed factor of normal playback.
// The port must have been opened first.
void cMidi::PreparerApercu(const TReglagesPiste& piste, const TCanalMidi& canal, int tempoApercu)
{
    Envoyer(piste.Port, MessagesPreparation(piste, canal, LimiterPitch(piste.Port)));
    horloge.setTempo(tempoApercu);
    horloge.setSpeed(coefVitesse);
}

// Without an open output, neither the clock nor the guard timer starts.
void cMidi::Lancer(int port, const TEvenements& evenements)
{
    if (!ports[port].Sortie)
        return;
    // The start moves back when an event comes before tick 0, as a grace note may: events at -120
    // and 0 start the clock at -120. A first event later than 0 keeps its delay.
    double depart = 0;
    for (const platform::TimedMidiMessage& evenement : evenements) {
        horloge.put(*ports[port].Sortie, evenement);
        depart = std::min(depart, evenement.tick);
    }
    horloge.start(depart);
    MIDITimer->start(PeriodeDeGarde);
}

void cMidi::RendreEssai(cAccord essai, bool effets)
{
    const TPositionCurseur position = partition.Curseur();
    // Receives any tempo change that the trial renders; it is dropped with this function, so the
    // preview keeps one tempo.
    TRenduTempo sansSuite{partition.Tempo};
    cRenduPiste rendu(partition, position.NumPiste, {.Effets = effets, .LimiterPitch = config.LimitBend}, sansSuite);
    // Ties and slides reach into the following beats, so the trial takes the beat's place for the time of rendering.
    std::swap(partition.Accord(position), essai);
    rendu.PreparerAccord(position, 0);
    // Puts the score's own beat back, which `essai` held meanwhile. Nothing that reads the score
    // may come between the two swaps except the rendering.
    std::swap(partition.Accord(position), essai);

    TEvenements evenements;
    for (const cEvtPile& evt : rendu.Pile)
        evenements.push_back({evt.Temps, evt.Message});

    const TReglagesPiste piste = partition.PisteEnCours().Reglages();
    Arreter();
    OuvrirPort(piste.Port);
    PreparerApercu(piste, partition.CanalDe(piste), partition.Tempo);
    Lancer(piste.Port, evenements);
}

void cMidi::JouerAccord()
{
    JouerAccord(partition.AccordEnCours());
}

void cMidi::JouerAccord(const cAccord& essai)
{
    if (config.JouerPendantSaisie)
        RendreEssai(essai, config.PlayEffects);
}

// Builds a beat with a single note, the one under the cursor, to hear the bend alone. Effects are
// forced on, and the setting for sound during entry is not consulted.
void cMidi::JouerBend(const cEffet_Bend& bend)
{
    const cAccord& accord = partition.AccordEnCours();
    const cEffets_Accord& effets = accord.Effets.OuVide();
    cAccord essai(accord.Notes.Nombre(), accord.Rythme());
    essai.Statut = TStatut::Normal;
    essai.Effets = cEffets_Accord{.Vibrato = effets.Vibrato,
                                  .HarmoniqueNaturelle = effets.HarmoniqueNaturelle,
                                  .HarmoniqueArtificielle = effets.HarmoniqueArtificielle};
    // `note` refers to the copy inside `essai`, so replacing its effects leaves the score
    // untouched.
    cNote& note = essai.Notes[partition.Curseur().NumCorde] = partition.NoteEnCours();
    // The new effects are complete before the assignment, so `LetRing` is still read from the old
    // ones.
    note.Effets = cEffets_Note{.Bend = bend, .LetRing = note.Effets.OuVide().LetRing};
    RendreEssai(std::move(essai), true);
}

void cMidi::JouerNotes(const TReglagesPiste& piste, const std::vector<int>& hauteurs, int tempoNotes, int duree)
{
    Arreter();
    OuvrirPort(piste.Port);
    PreparerApercu(piste, partition.CanalDe(piste), tempoNotes);
    Lancer(piste.Port, Egrener(piste.Canal, hauteurs, duree));
}

void cMidi::JouerApercuImport(TEvenements evenements, std::optional<int> tempoFichier)
{
    Arreter();
    OuvrirPort(1);
    // The file is heard as it is, not through the mixer values that the score left on the channels.
    constexpr TCanalMidi Neutre{.Volume = 13, .Pan = MaxValeurMixage / 2};
    constexpr bool PlageGeneralMidi = true;
    // Both channels of the pair are the same, so each channel is set up once.
    for (int canal = 1; canal <= NbCanaux; ++canal)
        Envoyer(1, MessagesPreparation({.Canal = canal, .CanalEffets = canal}, Neutre, PlageGeneralMidi));
    // Falls back on the score's tempo when the file gives none, and raises a zero or negative
    // tempo to 1.
    horloge.setTempo(std::max(1, tempoFichier.value_or(partition.Tempo)));
    horloge.setSpeed(1);
    // A stable sort keeps the given order of events on the same tick, such as a program change
    // ahead of its note.
    std::ranges::stable_sort(evenements, {}, &platform::TimedMidiMessage::tick);
    Lancer(1, evenements);
}

// Leaves port 1 open on the device for the sound to play; the caller closes it.
void cMidi::EcouterPeripherique(const std::string& peripherique)
{
    constexpr int TempoEchantillon = 300;
    FermerPorts();
    OuvrirPort(1, peripherique);

    TReglagesPiste piste = partition.PisteEnCours().Reglages();
    const TCanalMidi canal = partition.CanalDe(piste);
    // Only the local copy moves to port 1, after the mixer values have been fetched with the
    // track's own port.
    piste.Port = 1;
    std::vector<int> cordesAVide;
    // Runs from the highest string number down to 1. At tempo 300 and normal speed a quarter lasts
    // 0.2 s, so six strings start within one second and the last ends at 1.8 s.
    for (int corde = piste.NbCordes; corde >= 1; --corde)
        cordesAVide.push_back(piste.Accordage[corde] + piste.Capo);
    PreparerApercu(piste, canal, TempoEchantillon);
    Lancer(1, Egrener(piste.Canal, cordesAVide, 4 * TicksParNoire));
}
