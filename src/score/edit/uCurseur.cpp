// The edit cursor and its moves.

#include "score/model/uPartition.h"

#include <algorithm>

namespace {

/// Where a move from `actuel` leads among 1 to `dernier`; one step may leave that range.
int Destination(TSens sens, int actuel, int dernier)
{
    switch (sens) {
    case TSens::Premier: return 1;
    case TSens::Precedent: return actuel - 1;
    case TSens::Suivant: return actuel + 1;
    case TSens::Dernier: break;
    }
    return dernier;
}

// The search runs from `depart` in the direction of `premierPas` to the end of the list, then from
// `depart` the other way. The second pass can come back to the track the cursor is on: with tracks
// 3 and 4 hidden, a step forward from 2 starts at 3, finds nothing up to 4, turns round and
// returns 2. The result is empty only when no track at all is visible.
std::optional<int> ChercherPisteVisible(const TListe<cPiste>& pistes, int depart, int premierPas)
{
    for (const int pas : {premierPas, -premierPas})
        for (int numero = depart; pistes.Contient(numero); numero += pas)
            if (pistes[numero].Visible)
                return numero;
    return std::nullopt;
}

} // namespace

// Track and bar are clamped first, because the limits of the beat and the string are read from the
// cell and the track they select. std::clamp needs a high bound that is not below the low one, so
// the score must keep at least one track and one bar, and each cell at least one beat.
TPositionCurseur cPartition::Borner(TPositionCurseur position) const
{
    position.NumPiste = std::clamp(position.NumPiste, 1, NbPistes());
    position.NumMesure = std::clamp(position.NumMesure, 1, NbMesures());
    position.NumAccord =
        std::clamp(position.NumAccord, 1, MesurePiste(position.NumMesure, position.NumPiste).NbAccords());
    position.NumCorde = std::clamp(position.NumCorde, 1, Pistes[position.NumPiste].NbCordes);
    return position;
}

// Accepts a position that is out of range, which commands that delete or shrink something rely on.
// It also ends any two-digit entry.
void cPartition::RestaurerCurseur(const TPositionCurseur& position)
{
    curseur = Borner(position);
    LectureMesure = false;
    DeuxiemeChiffre = false;
    Signaler(TChangement::Curseur);
}

// Removes the beat at the cursor if it is still empty, and steps back onto the one before. Beat 1
// stays even when empty, so a cell never loses its last beat here. The result tells DeplacerAccord
// that the step back is already made.
bool cPartition::QuitterAccordVide()
{
    if (!AccordEnCours().EstVide() || curseur.NumAccord == 1)
        return false;
    MesurePisteEnCours().Accords.Supprimer(curseur.NumAccord--);
    RestaurerCurseur(curseur);
    return true;
}

// The empty beat is removed while the cursor still points at it; after the move it could no longer
// be found.
void cPartition::AllerCellule(int numMesure, int numPiste)
{
    const cAvisGroupe groupe(*this);
    QuitterAccordVide();
    RestaurerCurseur({numPiste, numMesure, 1, curseur.NumCorde});
}

void cPartition::AllerCorde(int numero)
{
    RestaurerCurseur({curseur.NumPiste, curseur.NumMesure, curseur.NumAccord, numero});
}

// `numero` is a rank among the markers, not a bar: with three markers, 7 leads to the third.
// Without markers the cursor stays, and the clamp is never given an empty range.
void cPartition::AllerMarker(int numero)
{
    const TListe<int> markers = Markers();
    if (!markers.EstVide())
        RestaurerCurseur({curseur.NumPiste, markers[std::clamp(numero, 1, markers.Nombre())], 1, curseur.NumCorde});
}

// Some of the moves below write `curseur` directly and leave it to the last call here to clamp it
// and signal the change.
void cPartition::Deplacer(TCible cible, TSens sens, TParcours parcours)
{
    const cAvisGroupe groupe(*this);
    switch (cible) {
    case TCible::Marker: DeplacerMarker(sens); break;
    case TCible::Piste: DeplacerPiste(sens, parcours); break;
    case TCible::Mesure: DeplacerMesure(sens); break;
    case TCible::Accord: DeplacerAccord(sens); break;
    case TCible::Corde: DeplacerCorde(sens); break;
    }
    // Even a move that leads nowhere ends a two-digit entry.
    RestaurerCurseur(curseur);
}

void cPartition::DeplacerMarker(TSens sens)
{
    if (sens != TSens::Precedent && sens != TSens::Suivant)
        return;
    const int pas = sens == TSens::Suivant ? 1 : -1;
    // Starts beyond the current bar, so a marker on that bar is never the answer. If none is
    // found, the cursor stays.
    for (int numero = curseur.NumMesure + pas; Mesures.Contient(numero); numero += pas) {
        if (Mesures[numero].Marker) {
            AllerMesure(numero);
            return;
        }
    }
}

void cPartition::DeplacerPiste(TSens sens, TParcours parcours)
{
    int numero = Destination(sens, curseur.NumPiste, NbPistes());
    if (numero == curseur.NumPiste || !Pistes.Contient(numero))
        return;
    if (parcours == TParcours::PistesAffichees) {
        // From the first track the search can only go up, and from the last only down; a single
        // step goes on in its own direction.
        const int pas = sens == TSens::Premier || sens == TSens::Suivant ? 1 : -1;
        if (const auto visible = ChercherPisteVisible(Pistes, numero, pas)) {
            numero = *visible;
        } else {
            // No track is visible, so the target is shown rather than leaving the cursor on a
            // hidden one.
            Pistes[numero].Visible = true;
            Signaler(TChangement::Pistes);
        }
    }
    AllerPiste(numero);
}

void cPartition::DeplacerMesure(TSens sens)
{
    const int numero = Destination(sens, curseur.NumMesure, NbMesures());
    if (numero > MaxMesures)
        return;
    // Only a step forward from the last bar gets here: it makes the score one bar longer, up to
    // MaxMesures.
    if (numero > NbMesures()) {
        InsererMesures(numero);
        Signaler(TChangement::Mesures);
    }
    AllerMesure(numero);
    // Going back lands on the end of the bar, next to where the cursor came from.
    if (numero >= 1 && (sens == TSens::Precedent || sens == TSens::Dernier))
        curseur.NumAccord = MesurePisteEnCours().NbAccords();
}

void cPartition::DeplacerAccord(TSens sens)
{
    cMesurePiste& cellule = MesurePisteEnCours();
    if (sens == TSens::Premier) {
        AllerMesure(curseur.NumMesure);
    } else if (sens == TSens::Precedent) {
        // Removing the empty beat was the step back; going on would move the cursor twice.
        if (QuitterAccordVide())
            return;
        if (curseur.NumAccord > 1)
            --curseur.NumAccord;
        else
            DeplacerMesure(sens);
    } else if (AccordEnCours().EstVide()) {
        // Nothing follows a beat that has yet to be written.
    } else if (sens == TSens::Dernier || curseur.NumAccord < cellule.NbAccords()) {
        curseur.NumAccord = Destination(sens, curseur.NumAccord, cellule.NbAccords());
    } else if (MemeLongueur(cellule.Longueur(), MesureEnCours().Longueur()) || cellule.EstPleine()) {
        // The bar is complete, so the step goes to the next one, which DeplacerMesure creates if
        // need be.
        DeplacerMesure(sens);
    } else {
        // The number goes up first, since AccordVide is given the position of the new beat. If
        // nothing is written there, QuitterAccordVide removes it again.
        ++curseur.NumAccord;
        cellule.Accords.Ajouter(PisteEnCours().AccordVide(curseur.NumMesure, curseur.NumAccord));
    }
}

void cPartition::DeplacerCorde(TSens sens)
{
    const int nbCordes = PisteEnCours().NbCordes;
    // Wraps round the strings. On six strings, a step on from 6 gives 7, then (7 - 1 + 6) % 6 + 1
    // = 1; a step back from 1 gives 0, then (0 - 1 + 6) % 6 + 1 = 6. Adding nbCordes keeps the
    // remainder from being negative.
    curseur.NumCorde = (Destination(sens, curseur.NumCorde, nbCordes) - 1 + nbCordes) % nbCordes + 1;
}
