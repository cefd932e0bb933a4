#pragma once

// The tablature on screen.

#include "display/layout/uMiseEnPage.h"
#include "display/screen/uCrayon.h"
#include "settings/uConfig.h"
#include "settings/uTextes.h"

struct TPolicesEcran {
    explicit TPolicesEcran(const TParamEcran& parametres);

    cPolice Notes;
    cPolice NotesMaigres; ///< ghost notes and ties
    cPolice Accords;
    cPolice Textes;
    cPolice Signatures;
    cPolice Numeros;
    cPolice Renvois;
    cPolice Fins{{.Size = 9}};
    cPolice Minuscule{{.Name = "Small Fonts", .Size = 5}};
    cPolice Petite{{.Name = "Small Fonts", .Size = 6}};
    cPolice Tons{{.Name = "Small Fonts", .Size = 7}};
    cPolice Fractions{{.Name = "MS Sans Serif", .Size = 8}}; ///< no smaller, or the three cannot be told apart
};

/// All that the drawing reads.
struct TScene {
    const cPartition& Partition;
    const cMiseEnPage& MiseEnPage;
    const cConfig& Config;
    const cTextes& Textes;
    const TPolicesEcran& Polices;
};

/// Draws a system on a cleared band whose top left corner is the painter's origin. The band is as wide as the view,
/// and shows the layout from the abscissa `gauche` on.
void DessinerSysteme(QPainter& peintre, const TScene& scene, int systeme, int gauche);
