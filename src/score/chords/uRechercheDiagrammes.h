#pragma once

#include "score/model/uPiste.h"

#include <vector>

constexpr int MaxDiagrammesTrouves = 300;

/// Simple and Medium want a span of three and four frets, no silent string between two that sound, and no open string
/// high on the neck.
enum class TNiveauRecherche { Simple, Moyen, Tout };

struct TDemandeDiagrammes {
    std::vector<int> Notes; ///< the distinct pitch classes that must sound
    int Basse = SansBasse;  ///< the pitch class of the lowest string played
    bool PowerChord = false;
    TNiveauRecherche Niveau = TNiveauRecherche::Moyen;
};

/// The playable fingerings of a chord on the track's first six strings, from the nut up, as nameless user chords.
/// There is none for fewer than two tones or more than six.
TListe<TDiagrammeAccord> ChercherDiagrammes(const TDemandeDiagrammes& demande, const TReglagesPiste& piste);
