/*
 * Converts between written rhythms and lengths in ticks, and compares such lengths with a
 * tolerance for the fractions that tuplets leave.
 */
#include "score/model/uDuree.h"

#include "score/model/uArrondi.h"

namespace {

long double FacteurTriolet(int triolet)
{
    switch (triolet) {
    case 3:
    case 6:
    case 12: return 2.0L / 3;
    case 5:
    case 10: return 4.0L / 5;
    case 7: return 4.0L / 7;
    case 9: return 8.0L / 9;
    case 11: return 8.0L / 11;
    case 13: return 8.0L / 13;
    default: return 1;
    }
}

} // namespace

double TRythme::LongueurSansTriolet() const
{
    // Each value halves the one before: the whole note is 1920 ticks, the quarter is shifted by 2
    // to 480, the sixty-fourth by 6 to 30.
    const int simple = (4 * TicksParNoire) >> (static_cast<int>(Duree) - static_cast<int>(TDuree::Ronde));
    return Pointe ? 1.5 * simple : simple;
}

double TRythme::Longueur() const
{
    if (Triolet == SansTriolet)
        return LongueurSansTriolet();
    return static_cast<double>(LongueurSansTriolet() * FacteurTriolet(Triolet));
}

TRythme DureeDepuisTicks(double longueur)
{
    // Half a sixty-fourth is the finest step between two written values.
    constexpr int Grain = 15;
    // Rounding first forgives a length slightly short of a value: 719 becomes 720, a dotted
    // quarter, where the plain comparison would give a quarter.
    const int arrondie = Arrondir(longueur / Grain) * Grain;
    for (const TDuree duree : Durees) {
        const TRythme pointee{duree, true};
        if (duree != TDuree::Ronde && pointee.Longueur() <= arrondie)
            return pointee;
        if (TRythme{duree}.Longueur() <= arrondie)
            return {duree};
    }
    // Reached only below 30 ticks after rounding, zero and negative lengths included.
    return {TDuree::QCroche};
}

std::partial_ordering ComparerLongueurs(double a, double b)
{
    constexpr int Decimales = 5;
    return ArrondirDecimales(Decimales, a) <=> ArrondirDecimales(Decimales, b);
}
