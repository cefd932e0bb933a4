#pragma once

// What the beats draw around their abscissas on screen, for the layout to keep apart.

#include "display/layout/uDesserrage.h"
#include "score/model/uPiste.h"
#include "settings/uParametres.h"

#include <vector>

/// Measures in pixels what a beat of a track draws, with the heights counted from the top of its system. The screen
/// gives one to the layout; a layout without one spaces the beats by their lengths alone.
class cEncombrement {
public:
    virtual ~cEncombrement() = default;

    /// The settings in use, before any bar is measured with them.
    virtual void Preparer(const TParamEcran& parametres) = 0;
    /// Holds nothing but notes that keep within `LargeurOrdinaire`, and draws nothing above the staff.
    virtual bool Ordinaire(const cAccord& accord) const = 0;
    virtual int LargeurOrdinaire() const = 0;
    /// Adds the boxes of a beat whose top string is at `yHaut`.
    virtual void Emprises(const cAccord& accord, int nbCordes, int yHaut, int position,
                          std::vector<TEmprise>& emprises) const = 0;
    /// Adds the end of a bar: its closing line, and how far its last beats may reach into the next bar's margin.
    virtual void Fermer(int nbCordes, int yHaut, int position, std::vector<TEmprise>& emprises) const = 0;
};
