/*
 * Adds up beat lengths within a cell and looks for notes in it.
 */
#include "score/model/uMesurePiste.h"

#include <algorithm>

double cMesurePiste::PositionDansMesure(int numAccord) const
{
    double position = 0;
    // `numAccord` may be one past the last beat, which gives the whole length.
    for (int numero = 1; numero < numAccord; ++numero)
        position += Accords[numero].Longueur();
    return position;
}

bool cMesurePiste::ContientNotes() const
{
    return !Accords.Premier().EstVide() && std::ranges::any_of(Accords, &cAccord::EstNormal);
}
