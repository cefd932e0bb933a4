// Starting, clocking and stopping the playback of the score.

#include "midi/engine/uMidi.h"

#include "midi/engine/uLecture.h"
#include "score/model/uArrondi.h"
#include "settings/uConfig.h"

using namespace std::chrono_literals;

namespace {

// TopMidi refills the clock at this period, four times within the 0.4 s of AvanceMinimale, so one
// late tick leaves no gap. It is also the longest wait between two updates of the cursor.
constexpr auto PeriodeTimers = 100ms;
/// The cursor is moved on the beat, but no more often than an eye can follow.
constexpr auto PeriodeMinimale = 20ms;
/// The clock holds a quarter note of events, and at a fast tempo this many seconds: enough to outlast a slow repaint.
constexpr double AvanceMinimale = 0.4;
/// A file may ask for any tempo; beyond this one the bars would pass faster than they can be rendered.
constexpr int TempoLePlusRapideJoue = 2000;

} // namespace

// horloge refers to an object obtained from systeme, as the timers do, so systeme has to be
// initialised before them and destroyed after them.
cMidi::cMidi(cPartition& partition, cConfig& config, const cTextes& textes,
             std::unique_ptr<platform::MidiSystem> systemeMidi)
    : partition(partition), config(config), textes(textes), systeme(std::move(systemeMidi)), horloge(systeme->clock()),
      MIDITimer(systeme->makeTimer([this] { TopMidi(); })),
      AffichageTimer(systeme->makeTimer([this] { TopAffichage(); }))
{
    ChoisirPortsParDefaut();
}

cMidi::~cMidi()
{
    Taire();
}

void cMidi::PartitionChangee(TChangement changement)
{
    if (!lecture)
        return;
    // A saved cursor belongs to the bars and tracks that have just changed, so it is dropped
    // before Arreter can restore it.
    if (Touche(changement, TChangement::Remplacement) || !lecture->MemesPistes()) {
        curseurSauve.reset();
        Arreter();
    } else if (!suspendue && partition.Curseur().NumPiste != curseurLecture.NumPiste) {
        PlacerCurseur(horloge.position());
    }
}

void cMidi::Jouer()
{
    Arreter();
    Demarrer({});
}

void cMidi::JouerMesureEC()
{
    // An earlier playback may hold a saved cursor; stopping first puts it back, so that the place
    // saved next is the right one.
    Arreter();
    curseurSauve = partition.Curseur();
    partition.Deplacer(TCible::Accord, TSens::Premier);
    Demarrer({.JouerMesureEC = true});
}

void cMidi::JouerDepuisMarker(int numero)
{
    Arreter();
    partition.QuitterAccordVide();
    partition.AllerMarker(numero);
    Demarrer({.MesureMarker = partition.Curseur().NumMesure});
}

void cMidi::JouerSpeedTrainer(const TSpeedTrainer& reglages)
{
    Arreter();
    partition.AllerMesure(reglages.Mesures.Debut);
    Demarrer({.SpeedTrainer = reglages, .TempoTrainer = reglages.TempoDebut});
}

void cMidi::Demarrer(const TModeLecture& mode)
{
    // The refreshes that follow from the notices wait until the music has started.
    const cPartition::cAvisGroupe groupe(partition);
    // True when Reprendre is the caller, since the other starts call Arreter first. EnLecture then
    // does not change, and the observer hears of the tempo instead.
    const bool reprise = EnLecture();
    OuvrirPorts();
    partition.QuitterAccordVide();
    partition.LectureMesure = mode.JouerMesureEC;
    speedTrainer = mode.SpeedTrainer;
    curseurLecture = partition.Curseur();
    suspendue = false;

    // The clicks sound on port 1: without it nobody would know what the wait is for.
    lecture = std::make_unique<cLecture>(partition, config, mode, config.CountDown && ports[1].Sortie);
    for (const cPiste& piste : partition.Pistes)
        Envoyer(piste.Port, MessagesPreparation(piste, partition.CanalDe(piste), LimiterPitch(piste.Port)));
    AppliquerSolo();
    tempo = std::min(lecture->TempoInitial(), TempoLePlusRapideJoue);
    horloge.setTempo(tempo);
    horloge.setSpeed(coefVitesse);

    // A grace note on the first beat starts the clock that much earlier.
    const double depart = lecture->Sortie.EstVide() ? 0 : std::min(0.0, lecture->Sortie.begin()->Temps);
    // The clock is filled before it starts, or the first notes would be late. This call empties
    // Sortie up to its limit, which is why depart was read beforehand.
    EnvoyerJusqua(0);
    horloge.start(depart);
    MIDITimer->start(PeriodeTimers);
    AffichageTimer->start(PeriodeMinimale);

    if (observateur && reprise)
        observateur->TempoEffectifChange();
    else if (observateur)
        observateur->LectureChangee();
}

double cMidi::TicksParSeconde() const
{
    return tempo * coefVitesse * TicksParNoire / 60;
}

void cMidi::EnvoyerJusqua(double position)
{
    // At tempo 120 and speed 1, 0.4 s is 0.8 of a quarter note, so the whole quarter note is
    // taken; at 240 it is 1.6 quarter notes and the time wins.
    const double limite = position + std::max<double>(AvanceMinimale * TicksParSeconde(), TicksParNoire);
    // A slower tempo can bring the limit back, but events already handed over stay in the clock,
    // so this mark does not go down.
    remisJusqua = std::max(limite, remisJusqua.value_or(0));
    lecture->PreparerJusqua(limite, Boucle);
    lecture->PileTempo.ExtraireJusqua(limite, [&](cEvtTempo evt) {
        evt.Tempo = std::min(evt.Tempo, TempoLePlusRapideJoue);
        horloge.putTempo(evt.Temps, evt.Tempo);
        temposAVenir.InsererEvt(evt);
    });
    const bool soloActif = SoloActif(partition);
    // Events up to the limit leave the pile even when they are muted or their port is closed, so
    // they are not played late. The metronome's number 0 is no track, hence the direct use of port
    // 1.
    lecture->Sortie.ExtraireJusqua(limite, [&](const cEvtPile& evt) {
        const auto& sortie = ports[evt.NumPiste == PisteMetronome ? 1 : partition.Pistes[evt.NumPiste].Port].Sortie;
        if (sortie && lecture->EstAudible(evt, soloActif))
            horloge.put(*sortie, {evt.Temps, evt.Message});
    });
}

void cMidi::TopMidi()
{
    // Events carry a track number that EnvoyerJusqua uses as an index, so changed tracks end
    // playback first. Without lecture a short sound may be playing, and it ends once the clock is
    // drained.
    if (lecture && lecture->MemesPistes())
        EnvoyerJusqua(horloge.position());
    else if (lecture || horloge.drained())
        Arreter();
}

void cMidi::TopAffichage()
{
    if (!lecture->MemesPistes())
        return Arreter();
    const double position = horloge.position();
    // After a long stall the bars that should be playing have yet to be rendered.
    lecture->PreparerJusqua(position, Boucle);
    // Arreter comes before FichierSuivant, which therefore finds the engine stopped; nothing here
    // uses lecture after it.
    if (!lecture->Avancer(position, Boucle) || (SautNavigateur && lecture->MesuresJouees() >= *SautNavigateur)) {
        Arreter();
        if (FichierSuivant)
            FichierSuivant();
        return;
    }

    int atteint = tempo;
    temposAVenir.ExtraireJusqua(position, [&](const cEvtTempo& evt) { atteint = evt.Tempo; });
    NoterTempo(atteint);

    // With 62.3 ms left the timer waits 63: rounding up avoids waking just before the beat. With
    // 500 ms left it waits 100, with 4 ms left 20. The tempo has to be noted first, as it sets the
    // ticks per second.
    const std::chrono::duration<double> attente((lecture->Lieu(position).Fin - position) / TicksParSeconde());
    AffichageTimer->start(
        std::clamp(std::chrono::ceil<std::chrono::milliseconds>(attente), PeriodeMinimale, PeriodeTimers));
    PlacerCurseur(position);
}

void cMidi::PlacerCurseur(double position)
{
    const TPositionCurseur lieu = lecture->Lieu(position).Position;
    // The score's cursor is moved when playback reaches another place, so one moved by hand stays
    // until then.
    if (std::exchange(curseurLecture, lieu) != lieu && lieu != partition.Curseur())
        partition.RestaurerCurseur(lieu);
}

void cMidi::Taire()
{
    MIDITimer->stop();
    AffichageTimer->stop();
    horloge.stop();
    temposAVenir = {};
    remisJusqua.reset();
}

void cMidi::Arreter()
{
    Taire();
    if (!lecture)
        return;
    const cPartition::cAvisGroupe groupe(partition);
    // lecture goes first: if restoring the cursor leads to PartitionChangee, it finds nothing
    // playing and returns.
    lecture.reset();
    if (const auto sauve = std::exchange(curseurSauve, std::nullopt))
        partition.RestaurerCurseur(*sauve);
    if (observateur)
        observateur->LectureChangee();
}

void cMidi::Suspendre()
{
    if (!lecture)
        return;
    Taire();
    suspendue = true;
}

void cMidi::Reprendre()
{
    // The mode is copied because Demarrer replaces lecture while it still holds a reference to its
    // argument.
    if (lecture && suspendue)
        Demarrer(TModeLecture(lecture->Mode()));
}

void cMidi::ChangerMetronome(bool actif)
{
    config.Metronome = actif;
}

void cMidi::ChangerDecompte(bool actif)
{
    config.CountDown = actif;
}

void cMidi::ChangerTempo(int nouveau)
{
    horloge.setTempo(nouveau);
    NoterTempo(nouveau);
}

void cMidi::NoterTempo(int nouveau)
{
    if (std::exchange(tempo, nouveau) != nouveau && lecture && observateur)
        observateur->TempoEffectifChange();
}

void cMidi::ChangerVitesse(double coefficient)
{
    coefVitesse = coefficient;
    if (!lecture)
        return;
    horloge.setSpeed(coefficient);
    if (observateur)
        observateur->TempoEffectifChange();
}

int cMidi::TempoEffectif() const
{
    return Arrondir(tempo * coefVitesse);
}
