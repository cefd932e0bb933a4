#pragma once

#include <compare>
#include <cstdint>

/// Lengths are counted in ticks, as reals: a tuplet is no whole number of them.
constexpr int TicksParNoire = 480;

/// A note value. From the eighth on, the code is also its number of beams.
enum class TDuree : std::int8_t { Ronde = -2, Blanche, Noire, Croche, DCroche, TCroche, QCroche };

constexpr TDuree Durees[] = {TDuree::Ronde,   TDuree::Blanche, TDuree::Noire,  TDuree::Croche,
                             TDuree::DCroche, TDuree::TCroche, TDuree::QCroche};

constexpr int SansTriolet = 1;
constexpr int Triolets[] = {3, 5, 6, 7, 9, 10, 11, 12, 13};

/// A written duration: value, dot and tuplet.
struct TRythme {
    TDuree Duree = TDuree::Noire;
    bool Pointe = false;
    std::uint8_t Triolet = SansTriolet;

    double Longueur() const;
    double LongueurSansTriolet() const;

    bool operator==(const TRythme&) const = default;
};

/// The longest value, dotted or not, that fits the length: never a tuplet, at most a plain whole note and at least
/// a sixty-fourth.
TRythme DureeDepuisTicks(double longueur);

/// Compares at five decimals, so that seven septuplet quarters do fill a bar of 4/4.
std::partial_ordering ComparerLongueurs(double a, double b);

inline bool MemeLongueur(double a, double b)
{
    return std::is_eq(ComparerLongueurs(a, b));
}
