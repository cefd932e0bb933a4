#pragma once

// The effects and attachments that have a dialog, and the score's information.

#include "shell/Main.h"

void EffetBend(TMainForm& fenetre);
void EffetAppogiature(TMainForm& fenetre);
/// These two take the effect off a beat that has it.
void EffetBrush(TMainForm& fenetre, TEffet sens);
void EffetCoupVB(TMainForm& fenetre);

void EditerDiagramme(TMainForm& fenetre);
void EditerTexte(TMainForm& fenetre);
void ChangementTableMixage(TMainForm& fenetre);
void ProprietesPartition(TMainForm& fenetre);
