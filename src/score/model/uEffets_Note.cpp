/*
 * Builds the usual bend curves as points in ascending position, reads a curve at any position by
 * linear interpolation, and keeps the links from a note to the next exclusive.
 */
#include "score/model/uEffets_Note.h"

#include "score/model/uArrondi.h"

#include <algorithm>

cEffet_Bend cEffet_Bend::Simple(int valeur)
{
    return {TTypeBend::Bend, valeur, {{0, 0}, {30, valeur}, {FinDuBend, valeur}}};
}

cEffet_Bend cEffet_Bend::AvecRelache(int valeur)
{
    return {TTypeBend::BendRelease, valeur, {{0, 0}, {15, valeur}, {30, valeur}, {45, 0}, {FinDuBend, 0}}};
}

cEffet_Bend cEffet_Bend::AvecRelacheEtReprise(int valeur)
{
    return {TTypeBend::BendReleaseBend,
            valeur,
            {{0, 0}, {10, valeur}, {20, valeur}, {30, 0}, {40, 0}, {50, valeur}, {FinDuBend, valeur}}};
}

cEffet_Bend cEffet_Bend::PreBendRelache(int valeur)
{
    return {TTypeBend::PreBendRelease, valeur, {{0, valeur}, {20, valeur}, {40, 0}, {FinDuBend, 0}}};
}

int cEffet_Bend::ValeurMax() const
{
    return Points.empty() ? 0 : std::ranges::max(Points, {}, &cEffet_Forme::Valeur).Valeur;
}

cEffet_Forme cEffet_Bend::ValeurA(int position, bool tenir) const
{
    // Ends on the first point beyond the position, or on the last point when there is none, so
    // `FinDuBend` still falls in the final segment.
    std::size_t suivant = 0;
    while (suivant + 1 < Points.size() && position >= Points[suivant].Position)
        ++suivant;
    // Before the first point, with fewer than two points, or on a segment of no width, the result
    // is value 0 without vibrato. This also keeps the slope from dividing by zero.
    if (suivant == 0 || Points[suivant - 1].Position >= Points[suivant].Position)
        return {position};

    const cEffet_Forme& debut = Points[suivant - 1];
    const cEffet_Forme& fin = Points[suivant];
    const double pente = static_cast<double>(fin.Valeur - debut.Valeur) / (fin.Position - debut.Position);
    const bool tenue = tenir && debut.Vibrato == 0 && debut.Valeur == fin.Valeur;
    // For `Simple(100)`, position 15 lies halfway up the first segment and gives 50; position 45
    // gives 100, with vibrato 1 if `tenir` is set.
    return {position, Arrondir(position * pente + (debut.Valeur - debut.Position * pente)), tenue ? 1 : debut.Vibrato};
}

void cEffets_Note::DefinirLiaison(TEffet garde)
{
    // Relies on the four links standing first in `TEffet`; any later effect leaves them alone.
    if (garde > TEffet::LetRing)
        return;
    if (garde != TEffet::Bend)
        Bend.reset();
    Hammer &= garde == TEffet::Hammer;
    Glisse &= garde == TEffet::Glisse;
    LetRing &= garde == TEffet::LetRing;
}
