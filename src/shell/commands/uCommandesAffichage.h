#pragma once

// The commands of the View menu. The check marks have flipped already.

#include "shell/Main.h"

void AppliquerVueMultipiste(TMainForm& fenetre);
/// The page view, or else the linear one.
void ChoisirDefilement(TMainForm& fenetre, bool page);
void AppliquerEspacementRegulier(TMainForm& fenetre);
/// The ringing notes and the dynamics, shown or not.
void AppliquerOptionsVue(TMainForm& fenetre);
void PermuterVue(TMainForm& fenetre);

void MontrerBarre(TMainForm& fenetre, TAction action);
void MontrerToutesLesBarres(TMainForm& fenetre, bool visibles);
void RangerLesBarres(TMainForm& fenetre);
