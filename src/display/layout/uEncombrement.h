#pragma once

// What the beats draw around their abscissas on screen, for the layout to keep apart.

#include "display/layout/uDesserrage.h"
#include "score/model/uMesurePiste.h"
#include "settings/uParametres.h"

#include <optional>
#include <vector>

/// The label of an alternate ending, over the first beat of its bar: the numbers of its first and last passes, and how
/// far right of the bar line the beat stands.
struct TFinAlternative {
    int Premiere = 0;
    int Derniere = 0;
    int MargeDebut = 0;
};

/// Measures in pixels what a beat of a track draws, with the heights counted from the top of its system. The screen
/// gives one to the layout; a layout without one spaces the beats by their lengths alone.
class cEncombrement {
public:
    virtual ~cEncombrement() = default;

    /// The settings in use, before any bar is measured with them.
    virtual void Preparer(const TParamEcran& parametres) = 0;
    /// A cell that draws nothing but fret numbers: the room the widest of them needs, which two beats that far apart
    /// leave between them; none for any other cell.
    virtual std::optional<int> LargeurFrettes(const cMesurePiste& cellule) const = 0;
    /// Adds the boxes of a beat whose top string is at `yHaut`; `fin` is the label of an alternate ending over it.
    virtual void Emprises(const cAccord& accord, int nbCordes, int yHaut, int position, const TFinAlternative* fin,
                          std::vector<TEmprise>& emprises) const = 0;
    /// Adds the end of a bar: its closing line, and how far its last beats may reach into the next bar's margin, for
    /// the system whose top string is at `yHaut`.
    virtual void Fermer(int yHaut, int position, std::vector<TEmprise>& emprises) const = 0;
};
