#pragma once

// The Tools menu, and the import of MIDI files.

#include "shell/Main.h"

void OutilSpeedTrainer(TMainForm& fenetre);
void OutilTransposer(TMainForm& fenetre);
void OutilPlacementAuto(TMainForm& fenetre);
void OutilAssistantLetRing(TMainForm& fenetre);
void OutilAssistantDynamic(TMainForm& fenetre);
void OutilRedecouper(TMainForm& fenetre);
void OutilCompleter(TMainForm& fenetre);
/// Goes to the first bar of a wrong length and says so.
void VerifierDureeMesures(TMainForm& fenetre);
void OutilDeplacerNote(TMainForm& fenetre, TSens sens);

/// Asks for a file and shows the import window; one already open only comes to the front.
void OuvrirImportMIDI(TMainForm& fenetre);
