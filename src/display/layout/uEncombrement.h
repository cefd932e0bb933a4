#pragma once

// What the beats draw around their abscissas on screen, for the layout to keep apart.

#include "display/layout/uDesserrage.h"
#include "score/model/uMesurePiste.h"
#include "settings/uParametres.h"

#include <optional>
#include <vector>

/// Between what two beats draw, in pixels: with less, the marks of neighbouring diagrams or a text and the next chord
/// read as one.
constexpr int JourEntreTemps = 3;

/// The label of an alternate ending, over the first beat of its bar: the numbers of its first and last passes, and how
/// far right of the bar line the beat stands.
struct TFinAlternative {
    int Premiere = 0;
    int Derniere = 0;
    int MargeDebut = 0;
};

/// What is written at a bar's closing line above the staff: the number of the bar that follows, and the count of a
/// repeat played more than twice.
struct TFermeture {
    int NumeroSuivant = 0; ///< 0 when no bar follows
    int Renvois = 0;       ///< how many times the bar's repeat goes back; 0 when it closes none
    int Ligne = 0;         ///< how far right of the end of the beats the closing line stands
};

/// Measures in pixels what a beat of a track draws, with the heights counted from the top of its system. The screen
/// gives one to the layout; a layout without one spaces the beats by their lengths alone.
class cEncombrement {
public:
    virtual ~cEncombrement() = default;

    /// The settings in use, before any bar is measured with them.
    virtual void Preparer(const TParamEcran& parametres) = 0;
    /// A cell that draws nothing but fret numbers: the width of the widest of them, which two beats that far apart
    /// and the air keep clear of each other; none for any other cell.
    virtual std::optional<int> LargeurFrettes(const cMesurePiste& cellule) const = 0;
    /// Adds the boxes of a beat of a cell whose top string is at `yHaut`; `fin` is the label of an alternate ending
    /// over it.
    virtual void Emprises(const cMesurePiste& cellule, int numAccord, int nbCordes, int yHaut, int position,
                          const TFinAlternative* fin, std::vector<TEmprise>& emprises) const = 0;
    /// Adds the end of a bar: its closing line, what is written there, and how far its last beats may reach into the
    /// next bar's margin, for the system whose top string is at `yHaut`.
    virtual void Fermer(int yHaut, int position, const TFermeture& fermeture,
                        std::vector<TEmprise>& emprises) const = 0;
};
