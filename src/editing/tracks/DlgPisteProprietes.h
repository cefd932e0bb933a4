#pragma once

// The properties of a track: a drum track has only a name and a colour.

#include "score/model/uPiste.h"

#include <functional>

class cTextes;
class QWidget;

/// How the dialog shows and sounds what is being chosen.
struct TApercuPiste {
    /// Sounds MIDI notes one after the other.
    std::function<void(const std::vector<int>& hauteurs)> Jouer;
    std::function<void()> Arreter;
    std::function<void(TCouleur)> Colorer = [](TCouleur) {};
};

/// Asks for new settings; empty when the user cancels.
std::optional<TReglagesPiste> DemanderProprietesPiste(QWidget* parent, const cTextes& textes,
                                                      const TReglagesPiste& actuels, const TApercuPiste& apercu);

/// The same for a track that is being added, which can no longer be cancelled.
TReglagesPiste DemanderReglagesNouvellePiste(QWidget* parent, const cTextes& textes, const TReglagesPiste& proposes,
                                             const TApercuPiste& apercu);

/// Asks whether the notes should move to other frets, so as to keep their pitch under a new tuning.
bool ConfirmerReaccordage(QWidget* parent, const cTextes& textes);
