/*
 * Plays the score as a queue of bar passages, the front one being heard and the others rendered
 * ahead. `PreparerJusqua` extends the queue: `MesureSuivante` picks the bar, and `PreparerMesure`
 * merges its notes, clicks and tempo changes into the two public piles. `Avancer` drops the bars
 * that are over, and `Lieu` then finds the beat in the front one. The queue is never empty, since
 * the constructor renders a first bar and `Avancer` keeps the last. Times are ticks of one clock,
 * on which the count-down starts at 0.
 */
#include "midi/engine/uLecture.h"

#include "midi/engine/uOrdreMesures.h"
#include "settings/uConfig.h"

using platform::MidiKind;

namespace {

/// The longest grace note, which sounds before its bar line.
constexpr int Anticipation = TicksParNoire / 4;

// Steps towards the final tempo in either direction without passing it: from 60 to 100 by 15 gives
// 75, 90, 100, then 100 again.
int TempoDuPassageSuivant(const TSpeedTrainer& trainer, int tempo)
{
    return trainer.TempoFin >= trainer.TempoDebut ? std::min(tempo + trainer.Pas, trainer.TempoFin)
                                                  : std::max(tempo - trainer.Pas, trainer.TempoFin);
}

} // namespace

cLecture::cLecture(const cPartition& partition, const cConfig& config, const TModeLecture& mode, bool decompte)
    : partition(partition), config(config), mode(mode),
      ordreMesures(CalculerOrdreMesures(partition.Mesures, config.PlayRepeats)), tempo{partition.Tempo}
{
    const TOptionsRendu options{.Effets = config.PlayEffects,
                                .TripletFeel = partition.Informations.TripletFeel,
                                .LimiterPitch = config.LimitBend};
    rendus.reserve(static_cast<std::size_t>(partition.NbPistes()));
    // All the tracks share one `tempo`, which `PreparerMesure` empties after each bar.
    for (int numPiste = 1; numPiste <= partition.NbPistes(); ++numPiste)
        rendus.emplace_back(partition, numPiste, options, tempo);

    const TPositionCurseur& curseur = partition.Curseur();
    const cMesure& mesure = partition.MesureEnCours();
    if (decompte) {
        Sortie = Clics(mesure, 0, 0);
        dureeDecompte = mesure.Longueur();
    }
    // Capped because the beats of an overfull bar can begin after its end.
    const double debut =
        std::min(partition.MesurePisteEnCours().PositionDansMesure(curseur.NumAccord), mesure.Longueur());
    // The base is shifted back so that the cursor's beat falls right after the count-down. In a
    // bar of four quarters, starting on the third with a count-down gives a base of 4 - 2 = 2, a
    // first sound at 4 and an end at 6.
    PreparerMesure({.NumMesure = curseur.NumMesure,
                    .Index = IndexOrdreMesure(ordreMesures, curseur.NumMesure),
                    .TempoTrainer = mode.TempoTrainer,
                    .TempsBase = dureeDecompte - debut},
                   debut);
}

cPile cLecture::Clics(const TSignature& mesure, double tempsBase, double debut) const
{
    return PreparerMetronome(mesure, tempsBase, debut, config.MetronomeVolume, config.DifferentMetronomeFirstSound);
}

void cLecture::PreparerMesure(TPassage passage, double debut)
{
    const cMesure& mesure = partition.Mesures[passage.NumMesure];
    std::vector<cPile> piles;
    for (cRenduPiste& rendu : rendus) {
        rendu.PreparerMesure(passage.NumMesure, passage.TempsBase, debut);
        // Takes the events and leaves the renderer an empty pile, so that the next bar does not
        // repeat them.
        piles.push_back(std::exchange(rendu.Pile, {}));
    }
    piles.push_back(Clics(mesure, passage.TempsBase, debut));
    Sortie.Fusionner(piles);

    // The trainer alone sets its tempo.
    for (const cEvtTempo& evt : std::exchange(tempo.PileTempo, {}))
        if (!mode.SpeedTrainer)
            PileTempo.InsererEvt(evt);

    passage.Fin = passage.TempsBase + mesure.Longueur();
    passages.push_back(passage);
}

// Returns nothing when playback ends. The trainer is tried first, then the marker loop, then the
// plain order; when only the current bar is played, no case applies and the same bar comes back.
std::optional<cLecture::TPassage> cLecture::MesureSuivante(const TPassage& actuel, bool boucle) const
{
    const bool derniere = actuel.Index >= ordreMesures.Nombre();
    TPassage suivant{.NumMesure = actuel.NumMesure,
                     .Index = actuel.Index,
                     .ParBoucle = !mode.SpeedTrainer && (derniere || mode.JouerMesureEC),
                     .TempoTrainer = actuel.TempoTrainer,
                     .TempsBase = actuel.Fin};
    if (suivant.ParBoucle && !boucle)
        return std::nullopt;

    const auto porteUnMarker = [&](int numero) {
        return partition.Mesures.Contient(numero) && partition.Mesures[numero].Marker;
    };
    // The trainer goes back to its first bar whatever the loop switch says, since `ParBoucle` is
    // never set with it.
    if (mode.SpeedTrainer && (derniere || actuel.NumMesure >= mode.SpeedTrainer->Mesures.Fin)) {
        suivant.NumMesure = mode.SpeedTrainer->Mesures.Debut;
        suivant.Index = IndexOrdreMesure(ordreMesures, suivant.NumMesure);
        suivant.TempoTrainer = TempoDuPassageSuivant(*mode.SpeedTrainer, actuel.TempoTrainer);
    } else if (mode.MesureMarker && boucle && (derniere || porteUnMarker(ordreMesures[actuel.Index + 1]))) {
        // The loop runs until the next bar with a marker or the end of the score. `derniere` is
        // tested first, so the order is not read past its end. Before a marker in mid-score
        // `ParBoucle` stays false, as playback without the loop would have gone on.
        suivant.NumMesure = *mode.MesureMarker;
        suivant.Index = IndexOrdreMesure(ordreMesures, suivant.NumMesure);
    } else if (!mode.JouerMesureEC) {
        suivant.Index = derniere ? 1 : actuel.Index + 1;
        suivant.NumMesure = ordreMesures.Contient(suivant.Index) ? ordreMesures[suivant.Index] : 1;
    }
    // The order was computed at the start, so a bar removed since then can still be named in it;
    // playback ends there.
    if (!partition.Mesures.Contient(suivant.NumMesure))
        return std::nullopt;
    return suivant;
}

void cLecture::PreparerJusqua(double temps, bool boucle)
{
    // The next bar is needed a sixteenth before the bar line, where its grace notes may sound.
    // With a bar ending at 4 quarters, it is rendered once `temps` reaches 3.75.
    while (passages.back().Fin - Anticipation <= temps) {
        const std::optional<TPassage> suivant = MesureSuivante(passages.back(), boucle);
        if (!suivant)
            return;
        if (suivant->TempoTrainer != passages.back().TempoTrainer) {
            PileTempo.InsererEvt({suivant->TempsBase, suivant->TempoTrainer});
        } else if (suivant->ParBoucle && !mode.JouerMesureEC && !mode.MesureMarker) {
            // The score starts over at its own tempo, even in the middle of a last ritardando.
            cPileTempo gardes;
            // Keeps the changes due up to the restart; the later ones are dropped with the old
            // pile.
            PileTempo.ExtraireJusqua(suivant->TempsBase, [&](const cEvtTempo& evt) { gardes.InsererEvt(evt); });
            PileTempo = std::move(gardes);
            // Must precede `PreparerMesure`, whose renderers share this tempo.
            tempo.TempoMixage = partition.Tempo;
            PileTempo.InsererEvt({suivant->TempsBase, partition.Tempo});
        }
        PreparerMesure(*suivant, 0);
    }
}

bool cLecture::EstAudible(const cEvtPile& evt, bool soloActif) const
{
    const MidiKind genre = evt.Message.kind();
    // The metronome has no track to look up, so it is settled first. Clicks of the count-down pass
    // even when the metronome is off.
    if (evt.NumPiste == PisteMetronome)
        return config.Metronome || evt.Temps < dureeDecompte;
    // A silent track's channel keeps up with its changes, for when it is heard again.
    return genre == MidiKind::Control || genre == MidiKind::Program ||
           !EstReduiteAuSilence(partition.Pistes[evt.NumPiste], soloActif);
}

// Updates every track on that port and channel, so that later bars are rendered from the new
// value. Renderers and tracks are matched by position, which means nothing once their numbers
// differ.
void cLecture::NoterReglage(const TReglagesPiste& piste, TReglageMix reglage, int valeur)
{
    if (!MemesPistes())
        return;
    for (int numPiste = 1; cRenduPiste & rendu : rendus) {
        const cPiste& rendue = partition.Pistes[numPiste++];
        if (rendue.Port == piste.Port && rendue.Canal == piste.Canal)
            rendu.Valeurs[reglage] = valeur;
    }
}

bool cLecture::Avancer(double position, bool boucle)
{
    while (position >= passages.front().Fin) {
        // A following bar rendered for the loop does not count once the loop is switched off, so
        // playback ends here even though its events are ready.
        if (passages.size() == 1 || (passages[1].ParBoucle && !boucle))
            return false;
        passages.pop_front();
        // The mode follows the pass being heard, not the one rendered ahead.
        mode.TempoTrainer = passages.front().TempoTrainer;
        ++mesuresJouees;
    }
    return true;
}

cLecture::TLieu cLecture::Lieu(double position) const
{
    const TPassage& passage = passages.front();
    TLieu lieu{partition.Borner({partition.Curseur().NumPiste, passage.NumMesure, 1, partition.Curseur().NumCorde})};
    const cMesurePiste& cellule = partition.MesurePiste(lieu.Position.NumMesure, lieu.Position.NumPiste);
    // The cursor waits for the count-down.
    const double ici = std::max(position, dureeDecompte);
    // Adds up the beats until one ends after the position. With four quarters from 0 and a
    // position of 2, the ends 1 and 2 are not later but 3 is, which gives the third beat. The last
    // beat is not tested: it lasts until the bar ends, even in an incomplete bar.
    for (double fin = passage.TempsBase; lieu.Position.NumAccord < cellule.NbAccords(); ++lieu.Position.NumAccord) {
        fin += cellule.Accords[lieu.Position.NumAccord].Longueur();
        if (std::is_gt(ComparerLongueurs(fin, ici))) {
            // An overfull bar is cut at its bar line, so a beat cannot end later.
            lieu.Fin = std::min(fin, passage.Fin);
            return lieu;
        }
    }
    lieu.Fin = passage.Fin;
    return lieu;
}
