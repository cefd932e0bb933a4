/*
 * Validates and repairs, in place, the values read from a score. A beat is checked from its rhythm
 * down to its notes, their bends and grace notes, then its own effects and its mix change; track
 * settings and score-wide values have separate entry points. `Exiger` refuses a value, while
 * `Ramener` clamps it, and a few values fall back to a neutral one instead.
 */
#include "score/files/uControle.h"

#include "score/files/uOctets.h"

#include <algorithm>

namespace {

/// One microsecond a quarter note, the fastest that a MIDI file can ask for.
constexpr int TempoLePlusRapide = 60'000'000;
constexpr int MaxAlterations = 7;
constexpr int CoupLePlusProfond = 6 * UnTon;
constexpr int MaxMarqueVibrato = 3;
constexpr std::uint8_t PlusLongueAppogiature = 3;
constexpr std::uint8_t PlusLongueTransition = 8;

// `T` is deduced from `valeur` alone, and the bounds are converted to it. Plain integer bounds
// thus work on a byte field, provided that they fit in its type.
template <class T>
void Ramener(T& valeur, std::type_identity_t<T> min, std::type_identity_t<T> max)
{
    valeur = std::clamp(valeur, min, max);
}

void ControlerRythme(TRythme& rythme)
{
    Exiger(rythme.Duree >= TDuree::Ronde && rythme.Duree <= TDuree::QCroche);
    // An unknown tuplet does not change the length, so nothing is lost with it.
    if (rythme.Triolet != SansTriolet && std::ranges::count(Triolets, rythme.Triolet) == 0)
        rythme.Triolet = SansTriolet;
}

void ControlerBend(cEffet_Bend& bend)
{
    Ramener(bend.Type, TTypeBend::Aucun, TTypeBend::PreBendRelease);
    Ramener(bend.Valeur, 0, MaxValeurBend);
    // Each point's lower bound is the position of the one before, so points never run backwards:
    // 0, 30, 20 becomes 0, 30, 30.
    for (int position = 0; cEffet_Forme & point : bend.Points) {
        Ramener(point.Position, position, FinDuBend);
        Ramener(point.Valeur, 0, MaxValeurBend);
        Ramener(point.Vibrato, 0, MaxMarqueVibrato);
        position = point.Position;
    }
}

void ControlerAppogiature(cEffet_Appogiature& appogiature)
{
    if (!appogiature.EstMorte())
        Ramener(appogiature.Frette, 0, MaxValeurMidi);
    Ramener(appogiature.Dynamique, TDynamique::ppp, TDynamique::fff);
    Ramener(appogiature.Transition, TTransition::Aucune, TTransition::Hammer);
    Ramener(appogiature.Duree, 1, PlusLongueAppogiature);
}

void ControlerNote(cNote& note)
{
    Exiger(note.Type <= TTypeNote::Morte);
    // Only a note that sounds has a fret; files store none for an empty string.
    if (note.EstVide())
        note.Frette = 0;
    // Only a rhythm of the note's own is checked here; the other notes receive the beat's, already
    // checked, from `PropagerDuree`.
    if (note.DureePropre)
        ControlerRythme(note);
    Ramener(note.Dynamique, TDynamique::ppp, TDynamique::fff);
    if (note.Type == TTypeNote::Normale)
        Ramener(note.Frette, 0, MaxValeurMidi);
    if (!note.Effets)
        return;
    if (note.Effets->Bend)
        ControlerBend(*note.Effets->Bend);
    if (note.Effets->Appogiature)
        ControlerAppogiature(*note.Effets->Appogiature);
    // An empty string can carry a grace note, and nothing else.
    if (note.EstVide())
        *note.Effets = {.Appogiature = note.Effets->Appogiature};
    note.NettoyerEffets();
}

void ControlerEffets(cEffets_Accord& effets)
{
    Ramener(effets.TapSlapPop, TTapSlapPop::Aucun, TTapSlapPop::Pop);
    Ramener(effets.CoupVB, 0, CoupLePlusProfond);
    Ramener(effets.BrushUp, 0, MaxDureeBrush);
    Ramener(effets.BrushDown, 0, MaxDureeBrush);
}

// `min` is `Inchange` for a mix change, which may leave a setting alone, and 0 for a channel,
// which must have a value.
void ControlerValeurs(TValeursMix& valeurs, int min)
{
    Ramener(valeurs.Instrument, SansInstrument, MaxValeurMidi);
    for (const TReglageMix reglage : ReglagesMix)
        Ramener(valeurs[reglage], min, MaxValeurMixage);
}

void ControlerTableMix(cTableMixEvent& changement)
{
    ControlerValeurs(changement, Inchange);
    // A negative tempo means no change, but 0 is refused: -5 becomes `Inchange`, and 0 throws.
    changement.Tempo = changement.Tempo < 0 ? Inchange : Exiger(changement.Tempo, 1, TempoLePlusRapide);
    if (changement.Tempo == Inchange)
        changement.TransitionTempo() = 0;
    for (std::uint8_t& transition : changement.Transitions)
        Ramener(transition, 0, PlusLongueTransition);
}

} // namespace

void Controler(cAccord& accord)
{
    Exiger(accord.Statut <= TStatut::Silence);
    ControlerRythme(accord);
    for (cNote& note : accord.Notes) {
        ControlerNote(note);
        // Earlier versions could make a beat a rest and leave its notes in it, unseen and unheard.
        if (!accord.EstNormal() && !note.EstVide())
            note = {};
    }
    // This comes after the loop because a note reset there has lost its rhythm and needs the
    // beat's again.
    accord.PropagerDuree();
    if (accord.Effets)
        ControlerEffets(*accord.Effets);
    accord.NettoyerEffets();
    if (accord.TableMix)
        ControlerTableMix(*accord.TableMix);
}

void Controler(TReglagesPiste& piste)
{
    Exiger(piste.NbCordes, MinCordes, MaxCordes);
    Exiger(piste.Port, 1, NbPorts);
    Exiger(piste.Canal, 1, NbCanaux);
    Exiger(piste.CanalEffets, 1, NbCanaux);
    // Strings that the track does not have may keep -1. On a track with 4 strings, -1 stays on
    // string 5 but becomes 0 on string 3.
    for (int corde = 1; corde <= MaxCordes; ++corde)
        Ramener(piste.Accordage[corde], corde <= piste.NbCordes ? 0 : -1, MaxValeurMidi);
    Ramener(piste.NbFrettes, 1, MaxValeurMidi);
    Ramener(piste.Capo, 0, MaxFrette);
}

void ControlerEnsemble(TContenuPartition& partition)
{
    Exiger(partition.Tempo, 1, TempoLePlusRapide);
    // An unknown key is dropped, not clamped: 9 gives 0, not 7.
    if (partition.Tonalite < -MaxAlterations || partition.Tonalite > MaxAlterations)
        partition.Tonalite = 0;
    for (auto& port : partition.Canaux)
        for (TCanalMidi& canal : port)
            ControlerValeurs(canal, 0);
    for (const cMesure& mesure : partition.Mesures)
        Exiger(mesure.Numerateur > 0 && mesure.Denominateur > 0);
}
