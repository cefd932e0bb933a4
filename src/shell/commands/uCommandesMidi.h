#pragma once

// Playback, the MIDI export and the ports.

#include "shell/Main.h"

/// One of the three play actions of the play button, which then keeps that action.
void Jouer(TMainForm& fenetre, TAction action);
/// These two leave the play button as it is.
void JouerMesureDepuisMenu(TMainForm& fenetre);
void JouerDepuisMarker(TMainForm& fenetre);

/// One beat back or forth, which sounds. Stepping never adds a beat or a bar.
void PasAPas(TMainForm& fenetre, TSens sens);
/// One bar back or forth; playback waits while a step button is held.
void DeplacementRapide(TMainForm& fenetre, TSens sens);

/// Hands the marks of loop, metronome, count-down and play-while-entering to the engine and the settings.
void AppliquerOptionsLecture(TMainForm& fenetre);

void ExporterEnMIDI(TMainForm& fenetre);
void ConfigurerMIDI(TMainForm& fenetre);
void FermerMIDI(TMainForm& fenetre);
