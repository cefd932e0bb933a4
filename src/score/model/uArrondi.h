#pragma once

#include <cmath>

/// The nearest integer, halves going to the even one. Every conversion of a real goes through here.
inline int Arrondir(double valeur)
{
    return static_cast<int>(std::lrint(valeur));
}

inline double ArrondirDecimales(int decimales, double valeur)
{
    const double echelle = std::pow(10.0, decimales);
    return std::rint(valeur * echelle) / echelle;
}
