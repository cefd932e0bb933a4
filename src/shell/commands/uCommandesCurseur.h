#pragma once

// Moving between tracks, bars and markers.

#include "shell/Main.h"

void ChangerDePiste(TMainForm& fenetre, TSens sens);
void AllerALaPiste(TMainForm& fenetre, int numero);
void ChangerDeMesure(TMainForm& fenetre, TSens sens);
void ChangerDeMarker(TMainForm& fenetre, TSens sens);
/// Goes to the marker whose number came with `Marker_AllerA`.
void AllerAuMarker(TMainForm& fenetre);
