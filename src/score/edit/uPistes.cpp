// Commands on whole tracks.

#include "score/model/uPartition.h"

#include <algorithm>

namespace {

/// Free channels when the port has some; otherwise the new instrument shares those of another.
void ChoisirCanaux(const cPartition& partition, TReglagesPiste& reglages)
{
    // The port must be set beforehand, as both searches depend on it. If there is no second free
    // channel, effects share the main one.
    if (const auto canal = partition.CanalLibre(reglages.Port)) {
        reglages.Canal = *canal;
        reglages.CanalEffets = partition.CanalLibreEffets(*canal, reglages.Port).value_or(*canal);
        return;
    }
    // The current track lends its channels unless it is on the drum channel; then the loop looks
    // back from the last track for one that is not drums.
    const cPiste* modele = &partition.PisteEnCours();
    for (int numero = partition.NbPistes(); numero >= 1 && modele->Canal == CanalBatterie; --numero)
        if (!partition.Pistes[numero].Batterie)
            modele = &partition.Pistes[numero];
    reglages.Canal = modele->Canal;
    reglages.CanalEffets = modele->CanalEffets;
}

// The number the new track will have. With the cursor on 2 of 4 tracks, the places give 1, 2, 3
// and 5.
int NumeroNouvellePiste(const cPartition& partition, TPlacePiste place)
{
    switch (place) {
    case TPlacePiste::Premiere: return 1;
    case TPlacePiste::AvantEnCours: return partition.Curseur().NumPiste;
    case TPlacePiste::ApresEnCours: return partition.Curseur().NumPiste + 1;
    case TPlacePiste::Derniere: break;
    }
    return partition.NbPistes() + 1;
}

} // namespace

bool cPartition::AjouterPiste(TReglagesPiste reglages, TPlacePiste place)
{
    if (NbPistes() >= MaxPistes)
        return false;
    const cAvisGroupe groupe(*this);
    QuitterAccordVide();

    reglages.Nom.resize(std::min(reglages.Nom.size(), MaxNomPiste));
    // The new track goes on the port of the current one. This must precede ChoisirCanaux, which
    // looks for channels on that port.
    reglages.Port = PisteEnCours().Port;
    if (reglages.Batterie)
        reglages.Canal = reglages.CanalEffets = CanalBatterie;
    else
        ChoisirCanaux(*this, reglages);

    const int numero = NumeroNouvellePiste(*this, place);
    InsererPiste(numero, reglages);
    // The beat and the string of the old track may not exist on the new one, so they are not
    // carried over.
    RestaurerCurseur({numero, curseur.NumMesure});
    TerminerEdition(TChangement::Pistes);
    return true;
}

// The last remaining track is never deleted, since the cursor needs one to stand on.
void cPartition::SupprimerPisteCourante()
{
    if (NbPistes() == 1)
        return;
    const cAvisGroupe groupe(*this);
    Pistes.Supprimer(curseur.NumPiste);
    // The same number now means the track that followed. If the last of 3 was deleted, the cursor
    // is clamped to 2.
    RestaurerCurseur({curseur.NumPiste, curseur.NumMesure});
    TerminerEdition(TChangement::Pistes);
}

void cPartition::ProprietesPiste(int numPiste, const TReglagesPiste& reglages)
{
    const cAvisGroupe groupe(*this);
    cPiste& piste = Pistes[numPiste];
    // Must come before the settings are overwritten, while the track still has its old number of
    // strings.
    piste.ChangerNbCordes(reglages.NbCordes);
    piste.Reglages() = reglages;
    piste.Nom.resize(std::min(piste.Nom.size(), MaxNomPiste));
    RestaurerCurseur(curseur);
    TerminerEdition(TChangement::Pistes);
}
