#pragma once

// Which actions are enabled and which are marked.

#include "shell/Main.h"

/// Enables and marks the actions from the beat and the note under the cursor. Nothing while the score plays.
void MettreAJourMenus(TMainForm& fenetre);

/// Turns the editing actions off when playback starts, and on again once it has stopped.
void ActiverEdition(TMainForm& fenetre, bool active);

TAction ActionDuree(TCibleDuree cible, TDuree duree);
/// What the tuplet button toggles: the beat's tuplet, or else the one last chosen.
TAction ActionTriolet(const TMainForm& fenetre);
