#pragma once

// The commands on bars and markers, which ask before they act.

#include "shell/Main.h"

void AllerAMesureDialogue(TMainForm& fenetre);
void InsererMesure(TMainForm& fenetre);
void ViderMesures(TMainForm& fenetre);
void CouperMesures(TMainForm& fenetre);
void CopierMesures(TMainForm& fenetre);
void CollerMesures(TMainForm& fenetre);

void ChangerSignature(TMainForm& fenetre);
/// These two take the sign off a bar that has it.
void ChangerRepetition(TMainForm& fenetre);
void ChangerRenvoiFin(TMainForm& fenetre);

/// Gives a bar a marker, or edits the one it has.
void EditerMarker(TMainForm& fenetre, int numMesure);
/// The same for the cursor's bar.
void AjouterMarkerDialogue(TMainForm& fenetre);
void ListerMarkers(TMainForm& fenetre);
