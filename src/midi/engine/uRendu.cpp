// Beats, notes, mixer changes and the metronome as timed events.

#include "midi/engine/uRendu.h"

#include "score/model/uArrondi.h"
#include "score/model/uLimites.h"

#include <utility>

using platform::MidiKind;
using platform::MidiMessage;

namespace {

constexpr int Croche = TicksParNoire / 2;
/// In triplet feel the first eighth of a pair takes two thirds of the quarter note.
constexpr int Balancement = TicksParNoire / 6;
/// Transitions move by sixteenth notes.
constexpr int PasParNoire = 4;
constexpr int PasDeRampe = TicksParNoire / PasParNoire;
constexpr int VelociteRelache = 80;
constexpr int DureeEtouffee = 20;

int Velocite(TDynamique dynamique)
{
    // A dynamic of value 6 gives 95, and one of value 8 gives 127, the highest velocity MIDI
    // allows.
    return static_cast<int>(dynamique) * 16 - 1;
}

int Adoucir(int velocite)
{
    return Arrondir(velocite * 0.8);
}

/// How far above the fretted note the natural harmonic of a fret sounds; none where the string has no node.
std::optional<int> HarmoniqueNaturelle(int frette)
{
    // Each pair is a fret and the semitones to add to the fretted note. The harmonic at fret 7
    // sounds 19 semitones above the open string, 7 of which the fret already gives, so 12 remain;
    // at fret 12 nothing remains.
    constexpr std::pair<int, int> Noeuds[] = {{4, 24}, {5, 19}, {7, 12}, {9, 19}, {12, 0}, {16, 12}, {19, 0}, {24, 0}};
    for (const auto& [noeud, demiTons] : Noeuds)
        if (noeud == frette)
            return demiTons;
    return std::nullopt;
}

/// The time from one string of a strum to the next.
double PasDuBrush(const cAccord& accord)
{
    const cEffets_Accord& effets = accord.Effets.OuVide();
    const int vitesse = effets.BrushDown > 0 ? effets.BrushDown : effets.BrushUp;
    if (vitesse <= 0)
        return 0;
    // At vitesse equal to MaxDureeBrush the strum spans a quarter note, and each level below
    // halves it. On a quarter-note beat that is cut to 0.8 of the beat, which six strings share at
    // about 0.13 of a quarter note each.
    return std::min(std::ldexp(TicksParNoire, vitesse - MaxDureeBrush), 0.8 * accord.Longueur()) /
           accord.Notes.Nombre();
}

} // namespace

cRenduPiste::cRenduPiste(const cPartition& partition, int numPiste, const TOptionsRendu& options, TRenduTempo& tempo)
    : Valeurs(partition.CanalDe(partition.Pistes[numPiste])), partition(partition), numPiste(numPiste),
      options(options), tempo(tempo)
{
}

// Renders the track's beats of one bar from the offset debut on, with times counted from
// tempsBase. Beats before debut are passed over together with their mixer changes, but their
// lengths still count.
void cRenduPiste::PreparerMesure(int numMesure, double tempsBase, double debut)
{
    const double fin = partition.Mesures[numMesure].Longueur();
    TPositionCurseur position{numPiste, numMesure};
    double instant = 0;
    for (const cAccord& accord : Piste().Cellules[numMesure].Accords) {
        if (std::is_gteq(ComparerLongueurs(instant, fin)))
            break;
        if (std::is_gteq(ComparerLongueurs(instant, debut)))
            PreparerAccord(position, tempsBase + instant);
        instant += accord.Longueur();
        ++position.NumAccord;
    }
}

void cRenduPiste::PreparerAccord(const TPositionCurseur& position, double temps)
{
    const cAccord& accord = partition.Accord(position);
    const cEffets_Accord& effets = accord.Effets.OuVide();
    // Temps moves on with each struck string of a strum, while TempsAccord keeps the start of the
    // beat for computing where the notes end. Retard is kept apart, as it delays starts but not
    // every end.
    TAttaque attaque{position, temps, temps, DecalageTriolet(position), effets.HarmoniqueArtificielle ? Octave : 0};
    // The mixer change comes before the effects because a fade-in rises to Valeurs.Volume, which
    // the change may have just set. It also applies to beats that return below without rendering
    // notes.
    if (accord.TableMix)
        PreparerMixage(*accord.TableMix, temps + attaque.Retard);
    if (options.Effets)
        PreparerEffetsAccord(attaque);
    if (!accord.EstNormal())
        return;

    const int nbCordes = accord.Notes.Nombre();
    const double pas = PasDuBrush(accord);
    for (int rang = 1; rang <= nbCordes; ++rang) {
        // A down brush runs from the highest string number to 1, so with six strings rank 1 is
        // string 6.
        attaque.Position.NumCorde = effets.BrushDown > 0 ? nbCordes + 1 - rang : rang;
        const cNote& note = accord.Notes[attaque.Position.NumCorde];
        if (effets.HarmoniqueNaturelle)
            attaque.Harmonique = HarmoniqueNaturelle(note.Frette).value_or(attaque.Harmonique);
        PreparerCorde(attaque);
        // A string without an attack takes no time, so the strum has no holes.
        if (note.EstAttaquee())
            attaque.Temps += pas;
    }
}

void cRenduPiste::PreparerEffetsAccord(TAttaque& attaque)
{
    const cAccord& accord = partition.Accord(attaque.Position);
    if (!accord.Effets)
        return;
    const cEffets_Accord& effets = *accord.Effets;
    // On a quarter-note beat this gives four steps, at 25, 50, 75 and 100 percent of the current
    // volume.
    if (effets.FadeIn)
        PreparerRampe(TReglageMix::Volume, 0, Valeurs.Volume, 0.75 * accord.Longueur() / TicksParNoire,
                      attaque.Temps + attaque.Retard);
    // A channel has one pitch bend, and a note's own curve comes first.
    if (accord.ABendOuGlisse())
        return;
    const bool vibrato = effets.Vibrato || effets.TremoloBar;
    if (effets.CoupVB > 0)
        PreparerBarreTremolo(attaque, effets.CoupVB);
    if (vibrato)
        PreparerVibrato(attaque, !effets.Vibrato);
    attaque.SurCanalEffets = effets.CoupVB > 0 || vibrato;
}

void cRenduPiste::PreparerCorde(const TAttaque& attaque)
{
    const cNote& note = partition.Note(attaque.Position);
    if (note.Type == TTypeNote::Morte)
        return PreparerNoteMorte(attaque);
    // Other types start no note of their own here, yet their effects are still rendered below.
    if (note.Type == TTypeNote::Normale)
        PreparerNote(attaque);
    if (!note.Effets)
        return;

    const cEffets_Note& effets = *note.Effets;
    if (effets.Appogiature)
        PreparerAppogiature(attaque, *effets.Appogiature);
    if (!options.Effets)
        return;
    if (effets.Bend)
        PreparerBend(attaque, *effets.Bend);
    // The mark is for the next note on this string. It is set after PreparerNote, which would
    // otherwise use it up on this very note.
    if (effets.Hammer || effets.Glisse)
        legato[attaque.Position.NumCorde] = true;
    if (effets.Glisse)
        PreparerSlide(attaque);
}

int cRenduPiste::Hauteur(const TAttaque& attaque, int frette) const
{
    return Piste().Hauteur(attaque.Position.NumCorde, frette) + Piste().Capo + attaque.Harmonique;
}

void cRenduPiste::PreparerNote(const TAttaque& attaque)
{
    constexpr int PremiereCordeOctaviee = 3;
    constexpr int RetardOctave = 4;

    const cNote& note = partition.Note(attaque.Position);
    const int corde = attaque.Position.NumCorde;
    // The start and the end of a note share one channel, so a curve anywhere along its duration,
    // even on a later tied note, decides it here.
    const int canal =
        attaque.SurCanalEffets || CourbeSurLaDuree(attaque.Position) ? Piste().CanalEffets : Piste().Canal;
    const int hauteur = Hauteur(attaque, note.Frette);
    // Reading the mark also clears it, so one hammer or slide softens one note: 95 becomes 76.
    const int velocite =
        std::exchange(legato[corde], false) ? Adoucir(Velocite(note.Dynamique)) : Velocite(note.Dynamique);
    // The second eighth of a swung pair starts a sixth of a quarter note late but keeps its end,
    // and so lasts a third of a quarter note. Shorter notes have their end moved too.
    const double debut = attaque.Temps + attaque.Retard;
    // The notes of a strum end together.
    const double fin =
        attaque.TempsAccord + DureeNote(attaque.Position) + (note.Longueur() < Croche ? attaque.Retard : 0);

    AjouterNote(canal, hauteur, velocite, debut, fin);
    // On twelve-string tracks, strings 3 and up gain a softer note an octave higher, four ticks
    // later.
    if (Piste().DouzeCordes && corde >= PremiereCordeOctaviee)
        AjouterNote(canal, hauteur + Octave, Adoucir(velocite), debut + RetardOctave, fin);
}

void cRenduPiste::PreparerNoteMorte(const TAttaque& attaque)
{
    const double debut = attaque.Temps + attaque.Retard;
    AjouterNote(Piste().Canal, Hauteur(attaque, 0), Velocite(partition.Note(attaque.Position).Dynamique), debut,
                debut + DureeEtouffee);
}

void cRenduPiste::PreparerAppogiature(const TAttaque& attaque, const cEffet_Appogiature& appogiature)
{
    // Levels 1, 2 and 3 give 30, 60 and 120 ticks; other values are brought into that range first.
    const int longueur = 15 << std::clamp<int>(appogiature.Duree, 1, 3);
    const int hauteur = Hauteur(attaque, appogiature.EstMorte() ? 0 : appogiature.Frette);
    // The grace note takes its time from before its note. On the first beat the result can be
    // negative, and it stays so when Anticiper is set.
    double debut = attaque.Temps + attaque.Retard - longueur;
    if (debut < 0 && !options.Anticiper) {
        // It is crushed against its note instead; on the same key, its end would cut that note short.
        const cNote& note = partition.Note(attaque.Position);
        if (note.Type == TTypeNote::Normale && hauteur == Hauteur(attaque, note.Frette))
            return;
        debut = 0;
    }
    AjouterNote(Piste().Canal, hauteur, Velocite(appogiature.Dynamique), debut,
                debut + (appogiature.EstMorte() ? DureeEtouffee : longueur - 1));
}

void cRenduPiste::AjouterNote(int canal, int hauteur, int velocite, double debut, double fin)
{
    // Start and end are dropped together, so no end is sent for a note that did not begin.
    if (hauteur < 0 || hauteur > MaxValeurMidi)
        return;
    AjouterEvt(debut, MidiMessage::make(MidiKind::NoteOn, canal, hauteur, velocite));
    // A short note late in a slow strum would end before it starts, and so never.
    AjouterEvt(std::max(fin, debut + 1), MidiMessage::make(MidiKind::NoteOff, canal, hauteur, VelociteRelache));
}

void cRenduPiste::AjouterEvt(double temps, MidiMessage message)
{
    // Whole ticks: with tuplets, the end of a note and the start of the next would differ in their last digits.
    Pile.InsererEvt({std::rint(temps), message, numPiste});
}

void cRenduPiste::PreparerMixage(const cTableMixEvent& changement, double temps)
{
    for (const MidiMessage message : MessagesProgramme(Piste(), changement.Instrument))
        AjouterEvt(temps, message);
    for (const TReglageMix reglage : ReglagesMix)
        if (changement[reglage] != Inchange)
            PreparerRampe(reglage, Valeurs[reglage], changement[reglage], changement.Transition(reglage), temps);
    if (changement.Tempo > 0)
        PreparerTempo(changement.Tempo, changement.TransitionTempo(), temps);
}

void cRenduPiste::PreparerRampe(TReglageMix reglage, int depart, int arrivee, double nbNoires, double temps)
{
    // With no transition there is one step, which sets arrivee at once. From 0 to 100 over one
    // quarter note there are five: 20, 40, 60, 80 and 100, the last exactly a quarter note after
    // the first.
    const int nbPas = static_cast<int>(PasParNoire * nbNoires) + 1;
    for (int pas = 0; pas < nbPas; ++pas) {
        const double valeur = depart + static_cast<double>((pas + 1) * (arrivee - depart)) / nbPas;
        for (const MidiMessage message : MessagesReglage(Piste(), reglage, valeur))
            AjouterEvt(std::rint(temps) + pas * PasDeRampe, message);
    }
    Valeurs[reglage] = arrivee;
}

void cRenduPiste::PreparerTempo(int arrivee, int nbNoires, double temps)
{
    const int depart = std::exchange(tempo.TempoMixage, arrivee);
    const int nbPas = PasParNoire * nbNoires;
    if (nbPas == 0)
        tempo.PileTempo.InsererEvt({std::rint(temps), arrivee});
    // Unlike in PreparerRampe, the first step waits a sixteenth note: from 100 to 120 over one
    // quarter note gives 105, 110, 115 and 120. With nbPas at 0 the loop does not run.
    for (int pas = 1; pas <= nbPas; ++pas)
        tempo.PileTempo.InsererEvt({std::rint(temps) + pas * PasDeRampe,
                                    Arrondir(depart + static_cast<double>(pas) * (arrivee - depart) / nbPas)});
}

double cRenduPiste::DecalageTriolet(const TPositionCurseur& position) const
{
    // The first beat of a bar has none before it to pair with, and the index below needs one.
    if (!options.TripletFeel || position.NumAccord == 1)
        return 0;
    const cMesurePiste& cellule = Piste().Cellules[position.NumMesure];
    // Both beats must be eighths and this one must start halfway through a quarter note. It then
    // moves from one half to two thirds of it, since 1/2 + 1/6 = 2/3.
    const bool seconde = MemeLongueur(cellule.Accords[position.NumAccord].Longueur(), Croche) &&
                         MemeLongueur(cellule.Accords[position.NumAccord - 1].Longueur(), Croche) &&
                         Arrondir(cellule.PositionDansMesure(position.NumAccord)) % TicksParNoire == Croche;
    return seconde ? Balancement : 0;
}

double cRenduPiste::DecalageTrioletNote(const TPositionCurseur& position, double longueurNote) const
{
    // The first eighth of a pair lasts as much longer as the second is late.
    TPositionCurseur suivante = position;
    if (++suivante.NumAccord > Piste().Cellules[position.NumMesure].NbAccords() || !MemeLongueur(longueurNote, Croche))
        return 0;
    return DecalageTriolet(suivante);
}

double cRenduPiste::DureeNote(const TPositionCurseur& position) const
{
    return partition.DureeSonore(position).Longueur +
           DecalageTrioletNote(position, partition.Note(position).Longueur());
}

double cRenduPiste::DureeAccord(TPositionCurseur position) const
{
    const cAccord& accord = partition.Accord(position);
    double duree = 0;
    for (position.NumCorde = 1; position.NumCorde <= accord.Notes.Nombre(); ++position.NumCorde)
        if (partition.Note(position).Type == TTypeNote::Normale)
            duree = std::max(duree, partition.DureeSonore(position).Longueur);
    return duree + DecalageTrioletNote(position, accord.Longueur());
}

bool cRenduPiste::CourbeSurLaDuree(TPositionCurseur position) const
{
    if (partition.Note(position).ABendOuGlisse())
        return true;
    // Tied notes prolong one sound, so the search goes on until a note that is not tied.
    for (auto suivante = partition.PositionSuivante(position);
         suivante && partition.Note(*suivante).Type == TTypeNote::Liee;
         suivante = partition.PositionSuivante(*suivante))
        if (partition.Note(*suivante).ABendOuGlisse())
            return true;
    return false;
}

cPile PreparerMetronome(const TSignature& mesure, double tempsBase, double debut, int volume, bool accentuer)
{
    constexpr int Baguette = 37;
    constexpr int DureeClic = 60;
    constexpr int VelociteClic = 90;
    constexpr int VelociteFinClic = 50;

    cPile pile;
    // A 6/8 bar gives six clicks an eighth note apart, a 4/4 bar four clicks a quarter note apart.
    const int intervalle = Arrondir(mesure.Longueur() / mesure.Numerateur);
    for (int clic = 0; clic < mesure.Numerateur; ++clic) {
        // Clicks before debut are skipped but keep their number, so a start in mid-bar does not
        // accent the first click heard.
        if (std::is_lt(ComparerLongueurs(clic * intervalle, debut)))
            continue;
        const double temps = std::rint(tempsBase + clic * intervalle);
        const double force = clic == 0 && accentuer ? MaxValeurMidi : VelociteClic;
        // At half of MaxValeurMixage an ordinary click falls from 90 to 45.
        const int velocite = Arrondir(force * volume / MaxValeurMixage);
        pile.InsererEvt(
            {temps, MidiMessage::make(MidiKind::NoteOn, CanalBatterie, Baguette, velocite), PisteMetronome});
        pile.InsererEvt({temps + DureeClic,
                         MidiMessage::make(MidiKind::NoteOff, CanalBatterie, Baguette, VelociteFinClic),
                         PisteMetronome});
    }
    return pile;
}
