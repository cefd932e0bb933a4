/*
 * Turns the timed events of one MIDI track into the beats of a score track, in successive passes.
 * cEcoute walks the events once to group notes into attacks, find their lengths and gather the
 * mixer's values. Rythmer snaps the attacks to a grid and adds rests where notes stop early.
 * ConvertirPiste then spreads the beats over the bars and, except for drums, has the fingering
 * placed last; up to that step a note's fret holds its MIDI key.
 */
#include "midi/files/uConversionMIDI.h"

#include "midi/engine/uCanaux.h"
#include "score/edit/uPlacementDoigts.h"
#include "score/edit/uRemplissage.h"
#include "score/model/uArrondi.h"
#include "score/model/uLimites.h"

#include <algorithm>
#include <map>
#include <utility>

using platform::MidiKind;
using platform::TimedMidiMessage;

namespace {

// A velocity of 95 gives (95 + 1) / 16 = 6, and 127 gives 8; a velocity of 1 would round to 0 and
// is raised to 1.
constexpr double VelocitesParDynamique = 16;

struct TNoteJouee {
    std::uint8_t Touche = 0;
    TDynamique Dynamique = DynamiqueParDefaut;
    double Longueur = 0; ///< 0 when it was never released
};

/// The notes that start together, as they were played.
struct TAttaque {
    double Debut = 0;
    std::vector<TNoteJouee> Notes;
    TAnnexe<cTableMixEvent> TableMix;
};

/// Groups the notes by their start, and finds their ends and the changes of the mixer's values.
class cEcoute {
public:
    cEcoute(int nbCordes, TValeursMix& initiales) : nbCordes(nbCordes), initiales(initiales) {}

    /// The first attack is at time 0, and may hold no note.
    TListe<TAttaque> Ecouter(std::span<const TimedMidiMessage> evenements)
    {
        for (const TimedMidiMessage& evenement : evenements) {
            const auto& [temps, message] = evenement;
            // A note-on of velocity 0 fails this test and falls to Relacher, since in MIDI it
            // means a release.
            if (EstUneAttaque(evenement))
                Attaquer(temps, message.data1, message.data2);
            else if (message.kind() == MidiKind::NoteOn || message.kind() == MidiKind::NoteOff)
                Relacher(temps, message.data1);
            else if (message.kind() == MidiKind::Program)
                Regler(temps, std::nullopt, message.data1);
            else if (message.kind() == MidiKind::Control)
                Controler(temps, message.data1, message.data2);
        }
        return std::move(attaques);
    }

private:
    /// The last two attacks that struck a key.
    struct TTouche {
        // Both are ranks in `attaques`, which count from 1; 0 means that there is no such attack.
        int Derniere = 0;
        int Precedente = 0;
        int NbEnfoncees = 0;
    };

    void Attaquer(double temps, std::uint8_t touche, int velocite)
    {
        if (temps != attaques.Dernier().Debut)
            attaques.Ajouter({temps, {}, std::move(enAttente)});
        TTouche& etat = touches[touche];
        // A second strike of the key within one attack must not shift the ranks, or Precedente
        // would name the same attack as Derniere.
        if (etat.Derniere != attaques.Nombre())
            etat.Precedente = std::exchange(etat.Derniere, attaques.Nombre());
        // Counted even when the note is dropped below for want of a string, so that strikes and
        // releases stay paired.
        ++etat.NbEnfoncees;

        const int dynamique = std::max(1, Arrondir((velocite + 1) / VelocitesParDynamique));
        if (std::ssize(attaques.Dernier().Notes) < nbCordes)
            attaques.Dernier().Notes.push_back({touche, static_cast<TDynamique>(dynamique)});
    }

    // A release ends the key's latest attack, or the one before when the latest begins at this
    // very time. With strikes at 0 and 480 and a release at 480, the note of time 0 gets a length
    // of 480 and the new one goes on sounding.
    void Relacher(double temps, std::uint8_t touche)
    {
        TTouche& etat = touches[touche];
        // A release without a strike is ignored; past this point Derniere is at least 1, so it can
        // serve as an index.
        if (etat.NbEnfoncees == 0)
            return;
        --etat.NbEnfoncees;
        // A key may be struck again at the very moment, and just before, it is released.
        const bool rejouee = attaques[etat.Derniere].Debut == temps;
        // No older strike is left to end, so the note struck at this moment keeps length 0, as if
        // it had not been released.
        if (rejouee && (etat.NbEnfoncees == 0 || etat.Precedente == 0))
            return;
        TAttaque& attaque = attaques[rejouee ? etat.Precedente : etat.Derniere];
        for (TNoteJouee& note : attaque.Notes)
            if (note.Touche == touche && (!rejouee || note.Longueur == 0))
                note.Longueur = temps - attaque.Debut;
    }

    void Controler(double temps, int numero, int valeur)
    {
        for (const TReglageMix reglage : ReglagesMix)
            if (Controleur(reglage) == numero)
                Regler(temps, reglage, Arrondir(static_cast<double>(valeur) / PasDuControleur));
    }

    /// Sets one of the six values, or else the instrument. The first time it is the channel's; then it is a change.
    void Regler(double temps, std::optional<TReglageMix> reglage, int valeur)
    {
        // The map's key is the setting, with nullopt for the instrument; the time kept is that of
        // its first event, however late in the track.
        const auto [premiereFois, nouveau] = premieresFois.try_emplace(reglage, temps);
        // Repeats at the time of the first event are dropped, so the first value stands.
        if (!nouveau && temps == premiereFois->second)
            return;
        // A change between two attacks waits for the next one; if no attack follows, it does not
        // reach the score.
        TAnnexe<cTableMixEvent>& changement =
            temps == attaques.Dernier().Debut ? attaques.Dernier().TableMix : enAttente;
        TValeursMix& valeurs = nouveau ? initiales : changement.Assurer();
        (reglage ? valeurs[*reglage] : valeurs.Instrument) = valeur;
    }

    int nbCordes;
    TValeursMix& initiales;
    TListe<TAttaque> attaques{1, {}};
    std::array<TTouche, MaxValeurMidi + 1> touches;
    std::map<std::optional<TReglageMix>, double> premieresFois;
    TAnnexe<cTableMixEvent> enAttente; ///< for the next attack
};

/// Lays the values that a change sets over those of `cible`.
void CopierMixage(TValeursMix& cible, const TValeursMix& changement)
{
    if (changement.Instrument != Inchange)
        cible.Instrument = changement.Instrument;
    for (const TReglageMix reglage : ReglagesMix)
        if (changement[reglage] != Inchange)
            cible[reglage] = changement[reglage];
}

// The earlier notes have priority when the strings run out, but the later attack's mixer values
// replace the earlier ones.
void Fusionner(TAttaque& attaque, const TAttaque& suivante, int nbCordes)
{
    for (const TNoteJouee& note : suivante.Notes)
        if (std::ssize(attaque.Notes) < nbCordes)
            attaque.Notes.push_back(note);
    if (suivante.TableMix)
        CopierMixage(attaque.TableMix.Assurer(), *suivante.TableMix);
}

double SurLaGrille(double longueur, double grille)
{
    return Arrondir(longueur / grille) * grille;
}

/// Moves each attack to the grid; those that meet there become one.
std::vector<TAttaque> Quantifier(const TListe<TAttaque>& jouees, double grille, int nbCordes)
{
    std::vector<TAttaque> attaques(1);
    for (const TAttaque& jouee : jouees) {
        const double debut = attaques.back().Debut;
        // The distance is taken from the last grid position, not the last played time, so rounding
        // errors do not build up. On a grid of 240, attacks at 0, 100 and 250 land on 0, 0 and
        // 240.
        if (const double ecart = SurLaGrille(jouee.Debut - debut, grille); ecart > 0)
            attaques.push_back({debut + ecart});
        Fusionner(attaques.back(), jouee, nbCordes);
    }
    return attaques;
}

/// A beat whose "frets" are still the keys, in the order they were struck.
TAccordARanger Ecrire(const TAttaque& attaque, double longueur, double grilleDurees, int nbCordes)
{
    TAccordARanger aRanger(cAccord::Silence(nbCordes, {}));
    aRanger.Longueur = longueur;
    aRanger.Accord.TableMix = attaque.TableMix;
    int corde = 0;
    for (const TNoteJouee& jouee : attaque.Notes) {
        aRanger.Accord.Statut = TStatut::Normal;
        aRanger.Accord.Notes[++corde] = {
            .Type = TTypeNote::Normale, .Dynamique = jouee.Dynamique, .Frette = jouee.Touche};
        // A released note lasts at least one step of the grid, since a short one could round to 0;
        // a note without a length takes the whole beat.
        aRanger.LongueursNotes[corde] =
            jouee.Longueur > 0 ? std::max(grilleDurees, SurLaGrille(jouee.Longueur, grilleDurees)) : longueur;
    }
    return aRanger;
}

double PlusLongueNote(const TAccordARanger& aRanger)
{
    double longueur = 0;
    for (int corde = 1; corde <= aRanger.Accord.Notes.Nombre(); ++corde)
        if (!aRanger.Accord.Notes[corde].EstVide())
            longueur = std::max(longueur, aRanger.LongueursNotes[corde]);
    return longueur;
}

/// Each beat lasts until the next attack, or until its notes end and a rest takes over.
std::vector<TAccordARanger> Rythmer(const TListe<TAttaque>& jouees, const TOptionsImport& options, int nbCordes)
{
    const double grille = TRythme{options.GrillePositions}.Longueur();
    const double grilleDurees = std::min(grille, TRythme{options.GrilleDurees}.Longueur());
    const std::vector<TAttaque> attaques = Quantifier(jouees, grille, nbCordes);

    std::vector<TAccordARanger> accords;
    for (std::size_t rang = 0; rang < attaques.size(); ++rang) {
        const bool derniere = rang + 1 == attaques.size();
        // Nothing follows the last attack, so it gets a quarter note for now; if it has notes,
        // their length replaces this below.
        const double longueur = derniere ? TicksParNoire : attaques[rang + 1].Debut - attaques[rang].Debut;
        TAccordARanger& accord = accords.emplace_back(Ecrire(attaques[rang], longueur, grilleDurees, nbCordes));
        if (!accord.Accord.EstNormal())
            continue;
        const double sonore = PlusLongueNote(accord);
        if (derniere) {
            accord.Longueur = std::max(grille, SurLaGrille(sonore, grille));
        } else if (const double silence = std::trunc((longueur - sonore) / grille) * grille; silence > 0) {
            // This must come before the push_back, which can move the vector's storage and leave
            // `accord` dangling. The rest is cut to whole grid steps: on a grid of 240, notes of
            // 360 in a beat of 960 leave 600, hence a rest of 480 and a beat of 480.
            accord.Longueur -= silence;
            accords.push_back(Ecrire({}, silence, grilleDurees, nbCordes));
        }
    }
    return accords;
}

} // namespace

bool EstUneAttaque(const TimedMidiMessage& evenement)
{
    return evenement.message.kind() == MidiKind::NoteOn && evenement.message.data2 > 0;
}

TImporte ConvertirPiste(cPartition& partition, int numPiste, std::span<const TimedMidiMessage> evenements,
                        const TOptionsImport& options, const TProgression& progression)
{
    cPiste& piste = partition.Pistes[numPiste];
    cTableMixEvent initiales;
    TListe<TAttaque> jouees = cEcoute(piste.NbCordes, initiales).Ecouter(evenements);
    for (const int canal : {piste.Canal, piste.CanalEffets})
        CopierMixage(partition.Canaux[piste.Port][canal], initiales);

    TRemplissage remplissage = RemplirMesures(partition.Mesures, Rythmer(jouees, options, piste.NbCordes));
    // The cells must be in the track before the fingering below, which is given the track and not
    // the beats.
    InstallerCellules(partition, numPiste, std::move(remplissage.Cellules));
    if (!piste.Batterie) {
        const int abaissement = piste.Capo + (options.OctaveBasse ? Octave : 0);
        // The capo and the lowered octave are taken off the key: with a capo of 2 alone, key 64
        // becomes 62.
        const auto hauteur = [abaissement](int, int touche) { return touche - abaissement; };
        OptimiserPlacementDoigts(piste, {1, partition.NbMesures()}, {hauteur, true}, progression);
    }
    return remplissage.Tronque ? TImporte::Debut : TImporte::Tout;
}
