#pragma once

// Keeps what the beats of a bar draw from running into each other. The screen and the paper measure their own boxes,
// in pixels and in millimetres, and share this rule.

#include <span>

/// A box that a beat draws around its abscissa x: from x − Gauche to x + Droite across, from Haut down to Bas.
struct TEmprise {
    int Position = 0; ///< of its beat, from 0; boxes of position −1 stand still at 0, as what opens the bar does
    double Gauche = 0;
    double Droite = 0;
    double Haut = 0;
    double Bas = 0;
    int Plan = 0; ///< boxes of different planes never meet, as what the staves of different tracks draw
};

/// Pushes the positions right until every box stands at least `jour` right of every box of an earlier position that
/// shares some of its heights. A push carries on to every later position, so that they keep their order and their
/// distances where nothing collides. The boxes come in the order of their positions; returns the last push.
double Desserrer(std::span<double> positions, std::span<const TEmprise> emprises, double jour);
