#pragma once

// The language of the windows, and that of the help.

#include "settings/uConfig.h"

class TMainForm;

/// Lists the installed languages in the Options menu.
void ConstruireMenuLangues(TMainForm& fenetre);

/// Brings the window, Qt's own dialogs and the help items in line with the loaded language.
void AppliquerLangue(TMainForm& fenetre);

void ChoisirLangueAide(TMainForm& fenetre, TLangueAide langue);
void AfficherIndexAide(TMainForm& fenetre);
