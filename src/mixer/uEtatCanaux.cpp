/*
 * Marks, in a table indexed by channel, what the other tracks on the same port occupy; unmarked
 * channels stay Libre.
 */
#include "mixer/uEtatCanaux.h"

TTableau<TEtatCanal, NbCanaux> EtatCanaux(const cPartition& partition, int numPiste)
{
    const cPiste& piste = partition.Pistes[numPiste];
    TTableau<TEtatCanal, NbCanaux> etats;
    for (const cPiste& autre : partition.Pistes) {
        if (&autre == &piste || autre.Port != piste.Port || autre.Batterie)
            continue;
        // The main channel is written second, so a track using one channel for both counts as Lie.
        etats[autre.CanalEffets] = {TEtatCanal::Reserve, &autre};
        etats[autre.Canal] = {TEtatCanal::Lie, &autre};
    }
    return etats;
}
