#pragma once

#include "score/model/uEffets_Note.h"

#include <functional>

class cTextes;
class QWidget;

/// What the bend dialog knows of its note.
struct TNoteABend {
    std::optional<cEffet_Bend> Bend;
    double Longueur = 0;     ///< how long it sounds, in ticks
    bool PortLimite = false; ///< its port bends by one tone at most
    std::function<void(const cEffet_Bend&)> Jouer;
};

/// Asks for the bend of a note: of type `TTypeBend::Aucun` to take it off, empty when the user cancels.
std::optional<cEffet_Bend> DemanderBend(QWidget* parent, const cTextes& textes, const TNoteABend& note);
