// Entering notes, rests and durations at the cursor.

#include "score/model/uPartition.h"

namespace {

/// On a banjo's short string the first five frets do not exist: those numbers count from where it starts.
int FretteSurCordeCourte(int frette)
{
    // With the start at 5, a typed 3 gives fret 8, while 0 stays the open string and 6 or more is
    // taken as the true fret.
    return frette >= 1 && frette <= DebutCordeCourte ? frette + DebutCordeCourte : frette;
}

int FretteADeuxChiffres(const cPiste& piste, int corde, int premiere, int chiffre)
{
    if (piste.EstCordeCourte(corde)) {
        // The first digit was stored already shifted, so the shift comes off before the digits are
        // joined: 1 is stored as 6, and a 2 then gives (6 - 5) * 10 + 2 = 12. Past MaxFrette, the
        // second digit counts alone, as a new entry.
        const int frette = (premiere - DebutCordeCourte) * 10 + chiffre;
        return FretteSurCordeCourte(frette > MaxFrette ? chiffre : frette);
    }
    const int frette = premiere * 10 + chiffre;
    // MaxFrette does not bound a drum track, whose numbers are keys.
    return frette > MaxFrette && !piste.Batterie ? chiffre : frette;
}

} // namespace

void cPartition::SaisirFrette(int chiffre, TDynamique dynamique, bool complete)
{
    const cPiste& piste = PisteEnCours();
    cNote& note = NoteEnCours();
    // Tested before the type is set below, so that a note already there keeps its own dynamic.
    if (note.EstVide())
        note.Dynamique = dynamique;
    note.Type = TTypeNote::Normale;
    AccordEnCours().Statut = TStatut::Normal;

    int frette = piste.EstCordeCourte(curseur.NumCorde) ? FretteSurCordeCourte(chiffre) : chiffre;
    // A complete number replaces the fret at once and cancels any wait for a second digit.
    if (DeuxiemeChiffre && !complete) {
        frette = FretteADeuxChiffres(piste, curseur.NumCorde, note.Frette, chiffre);
        DeuxiemeChiffre = false;
    } else {
        // Waits only if a second digit can give a valid fret: 0 does not wait, and 2 does when 20
        // is within MaxFrette. On drums any digit waits, so 0 then 7 gives key 7.
        DeuxiemeChiffre = !complete && (piste.Batterie || (chiffre >= 1 && chiffre * 10 <= MaxFrette));
    }
    note.Frette = static_cast<std::uint8_t>(frette);
    LectureMesure = false;
    Modifier(TChangement::Cellule);
}

// Stores the true fret as given: no shift for a short string and no check against MaxFrette.
void cPartition::DefinirFrette(int frette)
{
    AccordEnCours().Statut = TStatut::Normal;
    NoteEnCours().Type = TTypeNote::Normale;
    NoteEnCours().Frette = static_cast<std::uint8_t>(frette);
    TerminerEdition();
}

void cPartition::NoteMorte()
{
    // The reset comes first, since it would otherwise wipe the dead note just set.
    AccordEnCours().ReinitialiserNote(curseur.NumCorde);
    AccordEnCours().Statut = TStatut::Normal;
    NoteEnCours().Type = TTypeNote::Morte;
    TerminerEdition();
}

void cPartition::NoteLiee()
{
    AccordEnCours().Statut = TStatut::Normal;
    NoteEnCours().Type = TTypeNote::Liee;
    NoteEnCours().ReinitialiserEffets();
    TerminerEdition();
}

void cPartition::Silence()
{
    AccordEnCours().DevenirSilence();
    TerminerEdition();
}

void cPartition::LierAccord()
{
    cAccord& accord = AccordEnCours();
    if (const auto precedente = PositionPrecedente(curseur)) {
        // Only empty strings get a tie, and a dead note is not continued. If the previous beat has
        // a struck note on string 1, a dead one on 2 and a tie on 3, and this beat already plays
        // 3, only string 1 is tied.
        for (int corde = 1; corde <= accord.Notes.Nombre(); ++corde) {
            const TTypeNote avant = Accord(*precedente).Notes[corde].Type;
            cNote& note = accord.Notes[corde];
            if (note.EstVide() && (avant == TTypeNote::Normale || avant == TTypeNote::Liee)) {
                note.Type = TTypeNote::Liee;
                note.ReinitialiserEffets();
                accord.Statut = TStatut::Normal;
            }
        }
    }
    TerminerEdition();
}

void cPartition::SupprimerNote()
{
    cAccord& accord = AccordEnCours();
    // Deleting the only note of a beat inside the bar leaves a rest; deleting once more removes
    // that beat, and the later ones move up.
    if (accord.EstSilence()) {
        SupprimerAccord();
        return;
    }
    accord.ReinitialiserNote(curseur.NumCorde);
    if (accord.ADesNotes())
        accord.Statut = TStatut::Normal;
    else if (curseur.NumAccord < MesurePisteEnCours().NbAccords())
        accord.DevenirSilence(); // the beats after it keep their place in time
    else
        accord.Statut = TStatut::Vide;
    TerminerEdition();
}

void cPartition::SupprimerAccord()
{
    // The last beat is replaced rather than removed, so the bar is not left without a beat.
    if (curseur.NumAccord < MesurePisteEnCours().NbAccords())
        MesurePisteEnCours().Accords.Supprimer(curseur.NumAccord);
    else
        AccordEnCours() = PisteEnCours().AccordVide(curseur.NumMesure, curseur.NumAccord);
    TerminerEdition();
}

void cPartition::InsererAccord()
{
    cMesurePiste& cellule = MesurePisteEnCours();
    if (!AccordEnCours().EstVide() && !cellule.EstPleine())
        cellule.Accords.Inserer(curseur.NumAccord, cAccord::Silence(PisteEnCours().NbCordes, AccordEnCours()));
    TerminerEdition();
}

void cPartition::CopierAccordEnFin()
{
    cMesurePiste& cellule = MesurePisteEnCours();
    if (AccordEnCours().EstVide() || cellule.EstPleine())
        return;
    const cAvisGroupe groupe(*this);
    // A beat still waiting at the end would become a hole in the middle of the bar.
    if (cellule.Accords.Dernier().EstVide())
        cellule.Accords.Supprimer(cellule.NbAccords());
    cellule.Accords.Ajouter(AccordEnCours());
    Deplacer(TCible::Accord, TSens::Suivant);
    TerminerEdition();
}

void cPartition::ChangerRythme(TCibleDuree cible, const TRythme& rythme)
{
    cAccord& accord = AccordEnCours();
    if (cible == TCibleDuree::Note) {
        NoteEnCours().Rythme() = rythme;
        // Lengths are compared, so a note counts as having its own duration only when it lasts
        // longer or shorter than the beat. The flag is set before PropagerDuree runs.
        NoteEnCours().DureePropre = !MemeLongueur(rythme.Longueur(), accord.Longueur());
        accord.PropagerDuree();
    } else if (!LectureMesure) {
        accord.DefinirRythme(rythme);
    }
    DeuxiemeChiffre = false;
    Modifier(TChangement::Cellule);
}

void cPartition::ChangerDuree(TCibleDuree cible, TDuree duree)
{
    TRythme rythme = cible == TCibleDuree::Note ? NoteEnCours().Rythme() : AccordEnCours().Rythme();
    // Only the base value changes; the dot and the tuplet are carried over.
    rythme.Duree = duree;
    ChangerRythme(cible, rythme);
}

void cPartition::BasculerPointe(TCibleDuree cible)
{
    TRythme rythme = cible == TCibleDuree::Note ? NoteEnCours().Rythme() : AccordEnCours().Rythme();
    rythme.Pointe = !rythme.Pointe;
    ChangerRythme(cible, rythme);
}

void cPartition::ChangerTriolet(int triolet)
{
    TRythme rythme = AccordEnCours().Rythme();
    rythme.Triolet = static_cast<std::uint8_t>(triolet);
    ChangerRythme(TCibleDuree::Accord, rythme);
}

void cPartition::BasculerTrioletNote()
{
    TRythme rythme = NoteEnCours().Rythme();
    // In a triplet beat a plain note becomes a triplet, and a second call makes it plain again. In
    // a plain beat a plain note stays plain.
    rythme.Triolet = rythme.Triolet == SansTriolet ? AccordEnCours().Triolet : std::uint8_t{SansTriolet};
    ChangerRythme(TCibleDuree::Note, rythme);
}

void cPartition::DefinirDynamique(TDynamique dynamique, TCibleDuree cible)
{
    // For a whole beat, strings without a note get the dynamic too, but SaisirFrette sets it anew
    // when a note is entered there.
    if (cible == TCibleDuree::Note)
        NoteEnCours().Dynamique = dynamique;
    else
        for (cNote& note : AccordEnCours().Notes)
            note.Dynamique = dynamique;
    Modifier(TChangement::Cellule);
}
