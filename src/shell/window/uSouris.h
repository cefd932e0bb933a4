#pragma once

#include "shell/Main.h"

/// Gives the clicks in the score view and in the overview their effect on the cursor.
void BrancherSouris(TMainForm& fenetre);

/// The wheel, turned where no control uses it: over the bottom panel it scrolls the tracks, elsewhere the score.
void TournerMolette(TMainForm& fenetre, QWheelEvent& evenement);
