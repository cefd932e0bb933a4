#pragma once

#include "score/model/uConteneurs.h"
#include "score/model/uMesure.h"

constexpr int MaxOrdreMesures = 1000;

/// The bar numbers in the order they are played, with or without repeats and alternate endings.
TListe<int> CalculerOrdreMesures(const TListe<cMesure>& mesures, bool avecRenvois);

/// The first place of a bar in the order; 1 when it is never played.
int IndexOrdreMesure(const TListe<int>& ordre, int numMesure);
