#pragma once

// Printing and the preferences, which open each other's windows.

class TMainForm;

void ImprimerPiste(TMainForm& fenetre);
void MontrerApercu(TMainForm& fenetre);
void ConfigurerImprimante(TMainForm& fenetre);
void Preferences(TMainForm& fenetre);
