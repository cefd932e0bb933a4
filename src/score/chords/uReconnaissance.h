#pragma once

#include "score/chords/uDoigte.h"
#include "score/chords/uNotesAccord.h"

/// One way to name a set of notes.
struct TNomReconnu {
    std::string Nom;
    int Basse = SansBasse;
    TFormuleAccord Formule;
    TOmissions Absent;      ///< the degrees that the notes lack
    TOmissions OmisAffiche; ///< those of them that the name would lead one to expect
    int Complexite = 0;
};

/// The names of a fingering, simplest first. Each note is tried as the root, of all the notes and then of the notes
/// above the bass.
std::vector<TNomReconnu> ReconnaitreAccord(const THauteursDiagramme& hauteurs, TEcritureNom ecriture);
