#pragma once

// Entering notes, tuplets, dynamics and the effects that need no dialog. Most of them let the beat be heard.

#include "shell/Main.h"

/// A digit, which may complete the one before it.
void TaperChiffre(TMainForm& fenetre, int chiffre);
/// A whole fret number.
void ChoisirFrette(TMainForm& fenetre, int frette);
void EffacerNote(TMainForm& fenetre);
void BasculerLiaison(TMainForm& fenetre);
void SaisirNoteMorte(TMainForm& fenetre);

/// Gives the beat that tuplet, or takes it off when the beat has it.
void BasculerTriolet(TMainForm& fenetre, int triolet);
/// Gives the beat that tuplet and keeps it for the tuplet button.
void ChoisirTriolet(TMainForm& fenetre, int triolet);

void ChoisirDynamique(TMainForm& fenetre, TDynamique dynamique);
/// The notes entered from now on take the dynamic of the current one.
void RetenirDynamique(TMainForm& fenetre);

void BasculerEffetSimple(TMainForm& fenetre, TEffet effet);
