#pragma once

// Adding, deleting and setting up tracks.

#include "shell/Main.h"

void AjouterPiste(TMainForm& fenetre);
void SupprimerPisteCourante(TMainForm& fenetre);
void ProprietesPiste(TMainForm& fenetre);
