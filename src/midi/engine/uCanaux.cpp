/*
 * Translates a track's settings into lists of MIDI messages, which the callers send. The builders
 * share one helper that repeats a sequence on the track's second channel when it differs from the
 * first. Two small tests at the end decide which tracks are silent.
 */
#include "midi/engine/uCanaux.h"

#include "score/model/uArrondi.h"

#include <algorithm>

using platform::MidiKind;

namespace {

constexpr int ControleDonnee = 6;
constexpr int ControleParametreBas = 100;
constexpr int ControleParametreHaut = 101;
constexpr int ControleCouperNotes = 123;

// The data left out of a template are 0, as for a program change, which needs one value.
struct TMessageSansCanal {
    MidiKind Genre;
    int Donnee1 = 0;
    int Donnee2 = 0;
};

// Writes the whole sequence for one channel before the other, so the order inside a sequence holds
// on each.
TMessagesMidi SurLesDeuxCanaux(const TReglagesPiste& piste, std::initializer_list<TMessageSansCanal> modeles)
{
    TMessagesMidi messages;
    const auto ajouter = [&](int canal) {
        for (const TMessageSansCanal& modele : modeles)
            messages.push_back(platform::MidiMessage::make(modele.Genre, canal, modele.Donnee1, modele.Donnee2));
    };
    ajouter(piste.Canal);
    if (piste.CanalEffets != piste.Canal)
        ajouter(piste.CanalEffets);
    return messages;
}

} // namespace

// The parameter must be selected before the data entry that sets it, 2 or 8 semitones. The bend is
// then centred, so that no earlier bend carries over.
TMessagesMidi MessagesPlageBend(const TReglagesPiste& piste, bool limiterPitch)
{
    // Registered parameter 0 is the bend range.
    return SurLesDeuxCanaux(piste, {{MidiKind::Control, ControleParametreBas, 0},
                                    {MidiKind::Control, ControleParametreHaut, 0},
                                    {MidiKind::Control, ControleDonnee, PlageBend(limiterPitch)},
                                    {MidiKind::PitchBend, 0, platform::pitchBendCentre}});
}

TMessagesMidi MessagesProgramme(const TReglagesPiste& piste, int instrument)
{
    if (instrument <= SansInstrument)
        return {};
    return SurLesDeuxCanaux(piste, {{MidiKind::Program, instrument}});
}

// Scales before rounding, so that a transition uses the controller's finer steps: 6.5 gives 52,
// between 48 and 56.
TMessagesMidi MessagesReglage(const TReglagesPiste& piste, TReglageMix reglage, double valeur)
{
    return SurLesDeuxCanaux(piste, {{MidiKind::Control, Controleur(reglage), Arrondir(valeur * PasDuControleur)}});
}

TMessagesMidi MessagesCouperNotes(const TReglagesPiste& piste)
{
    return SurLesDeuxCanaux(piste, {{MidiKind::Control, ControleCouperNotes, 0}});
}

TMessagesMidi MessagesPreparation(const TReglagesPiste& piste, const TCanalMidi& canal, bool limiterPitch)
{
    TMessagesMidi messages = MessagesPlageBend(piste, limiterPitch);
    std::ranges::copy(MessagesProgramme(piste, canal.Instrument), std::back_inserter(messages));
    for (const TReglageMix reglage : ReglagesMix)
        std::ranges::copy(MessagesReglage(piste, reglage, canal[reglage]), std::back_inserter(messages));
    return messages;
}

bool SoloActif(const cPartition& partition)
{
    return std::ranges::any_of(partition.Pistes, &cPiste::Solo);
}

// Mute wins over solo: a track with both is silent.
bool EstReduiteAuSilence(const cPiste& piste, bool soloActif)
{
    return piste.Mute || (soloActif && !piste.Solo);
}
