// Following one string from beat to beat.

#include "score/model/uPartition.h"

// The track and string carry over unchanged; no value means the start of the score was passed.
std::optional<TPositionCurseur> cPartition::PositionPrecedente(TPositionCurseur position) const
{
    if (--position.NumAccord >= 1)
        return position;
    if (--position.NumMesure < 1)
        return std::nullopt;
    // Needs the cell to hold at least one beat, or the position would be beat 0.
    position.NumAccord = MesurePiste(position.NumMesure, position.NumPiste).NbAccords();
    return position;
}

std::optional<TPositionCurseur> cPartition::PositionSuivante(TPositionCurseur position) const
{
    if (++position.NumAccord <= MesurePiste(position.NumMesure, position.NumPiste).NbAccords())
        return position;
    if (++position.NumMesure > NbMesures())
        return std::nullopt;
    position.NumAccord = 1;
    return position;
}

// Stops at ties as well as struck notes, unlike `NoteAttaqueePrecedente`, which steps over ties to
// the attack.
std::optional<TPositionCurseur> cPartition::NoteNonVidePrecedente(const TPositionCurseur& position) const
{
    auto precedente = PositionPrecedente(position);
    while (precedente && Note(*precedente).EstVide())
        precedente = PositionPrecedente(*precedente);
    return precedente;
}

std::optional<TPositionCurseur> cPartition::NoteAttaqueePrecedente(const TPositionCurseur& position) const
{
    auto precedente = PositionPrecedente(position);
    while (precedente && !Note(*precedente).EstAttaquee())
        precedente = PositionPrecedente(*precedente);
    return precedente;
}

// Walks forward from the attack, stretching the length over ties and let ring. `Fin` ends on the
// beat that stops the walk, or is empty at the end of the score; it can lie later than the length
// reaches, since empty beats are stepped over.
TDureeSonore cPartition::DureeSonore(const TPositionCurseur& position) const
{
    const bool letRing = Note(position).Effets.OuVide().LetRing;
    const double longueurMesure = Mesures[position.NumMesure].Longueur();

    TDureeSonore sonore{Note(position).Longueur(), position};
    double ecoule = 0; // from the attack to the beat being looked at
    // Without a tie, nothing rings past the second bar line.
    for (int barres = 0; sonore.Fin && barres < 2;) {
        const TPositionCurseur ici = *sonore.Fin;
        const cAccord& accord = Accord(ici);
        const cNote& note = accord.Notes[ici.NumCorde];
        // The starting beat is exempt, or its own attack would end the walk. A rest cuts only a
        // note that lets ring.
        if (ici != position && (note.EstAttaquee() || (letRing && accord.EstSilence())))
            break;

        const bool liee = note.Type == TTypeNote::Liee;
        // Let ring adds beats only while the total is under one bar of the starting signature. A
        // quarter followed by empty quarters in 4/4 grows from 480 to 1920 and stops there; a long
        // last beat may overshoot.
        if (liee || (letRing && std::is_lt(ComparerLongueurs(sonore.Longueur, longueurMesure))))
            sonore.Longueur = ecoule + note.Longueur();
        // Advances by the beat's length, not the note's, which may have a duration of its own.
        ecoule += accord.Longueur();

        sonore.Fin = PositionSuivante(ici);
        // Each tie restarts the count of bar lines, so a chain of ties can cross any number of
        // bars.
        if (liee)
            barres = 0;
        else if (sonore.Fin && sonore.Fin->NumMesure != ici.NumMesure)
            ++barres;
    }
    return sonore;
}
