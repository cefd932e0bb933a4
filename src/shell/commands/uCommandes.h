#pragma once

// The command table: what each action of the main window does, under which guard and on which key.

#include "shell/commands/uActions.h"

#include <functional>
#include <span>

class TMainForm;

enum class TGarde {
    Libre,
    HorsLecture,   ///< does nothing while the score plays
    ArreterDAbord, ///< stops playback first
};

enum class TCoche {
    SansCoche,
    /// The mark flips before the worker runs. A mark that mirrors the score is then set right by `MettreAJourMenus`.
    ACocher,
};

using TOuvrier = std::function<void(TMainForm&)>;

struct TCommande {
    TAction Action;
    TOuvrier Ouvrier;
    TGarde Garde = TGarde::Libre;
    const char* Touche = "";
    TCoche Coche = TCoche::SansCoche;
};

std::span<const TCommande> Commandes();
