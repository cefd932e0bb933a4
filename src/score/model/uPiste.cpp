/*
 * Converts between frets and MIDI notes for a track's strings, and clears or resizes its beats,
 * with `AccordVide` supplying each cleared cell's beat from the one before it.
 */
#include "score/model/uPiste.h"

#include <algorithm>

TReglagesPiste TReglagesPiste::Percussions(std::string nom)
{
    constexpr int DerniereTouche = 87;
    return {.Batterie = true,
            .Nom = std::move(nom),
            .Accordage = {},
            .Canal = CanalBatterie,
            .CanalEffets = CanalBatterie,
            .NbFrettes = DerniereTouche,
            .Couleur = CouleurBleue};
}

int TReglagesPiste::Hauteur(int corde, int frette) const
{
    // On the short string, fret 7 sounds 7 - 5 = 2 semitones above the open string; fret 0 is the
    // open string itself and is not shifted.
    return Accordage[corde] + frette - (EstCordeCourte(corde) && frette > 0 ? DebutCordeCourte : 0);
}

std::optional<int> TReglagesPiste::Frette(int corde, int hauteur) const
{
    const int demiTons = hauteur - Accordage[corde];
    // The limit counts semitones, before the short string's five frets are added.
    if (demiTons < 0 || demiTons > MaxFrette)
        return std::nullopt;
    return demiTons + (EstCordeCourte(corde) && demiTons > 0 ? DebutCordeCourte : 0);
}

bool cPiste::EstVide() const
{
    return std::ranges::none_of(Cellules, &cMesurePiste::ContientNotes);
}

cAccord cPiste::AccordVide(int numMesure, int numAccord) const
{
    if (numAccord > 1)
        return cAccord(NbCordes, Cellules[numMesure].Accords[numAccord - 1]);
    if (numMesure > 1)
        return cAccord(NbCordes, Cellules[numMesure - 1].Accords.Dernier());
    return cAccord(NbCordes);
}

void cPiste::ReinitialiserCellule(int numMesure)
{
    Cellules[numMesure].Accords = {1, AccordVide(numMesure, 1)};
}

void cPiste::Reinitialiser()
{
    // Going forward matters: each cell reads the one before it, already reset, so the rhythm of
    // bar 1's fresh beat runs through the track.
    for (int numMesure = 1; numMesure <= Cellules.Nombre(); ++numMesure)
        ReinitialiserCellule(numMesure);
}

void cPiste::ChangerNbCordes(int nbCordes)
{
    if (nbCordes == NbCordes)
        return;
    NbCordes = nbCordes;
    for (cMesurePiste& cellule : Cellules) {
        for (cAccord& accord : cellule.Accords) {
            accord.Notes.Redimensionner(nbCordes, accord);
            // Dropping strings can take a beat's last note, so its status is settled after the
            // resize.
            if (accord.ADesNotes())
                accord.Statut = TStatut::Normal;
            else
                accord.DevenirSilence();
        }
    }
}
