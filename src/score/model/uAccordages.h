/*
 * Holds a constant table of tunings for guitar, bass, banjo and mandolin. Each entry joins a name
 * to a number of strings and to one MIDI note for each of them, starting at string 1. The names
 * are views of string literals, so they stay valid for the whole program.
 */
#pragma once

#include "score/model/uPiste.h"

#include <string_view>

/// A predefined tuning.
struct TAccordage {
    // Cannot serve as a key: "Guitar Open F" and "Guitar Open G" each appear twice, with different
    // notes.
    std::string_view Nom;
    int NbCordes = 0;
    // Runs against the letters of the name: EADGBE goes from low to high, its notes from 64 down
    // to 40.
    TNotesCordes Cordes;
};

// The notes do not always descend: the banjos end on a fifth string higher than their first, such
// as 67 against 62.
inline constexpr TAccordage Accordages[] = {
    {"Guitar Standard : EADGBE", 6, {{64, 59, 55, 50, 45, 40}}},
    {"Guitar Dropped D : DADGBE", 6, {{64, 59, 55, 50, 45, 38}}},
    {"Guitar Open A : EAEAC#E", 6, {{64, 61, 57, 52, 45, 40}}},
    {"Guitar Open C : CGCGCE", 6, {{64, 60, 55, 48, 43, 36}}},
    {"Guitar Open Cmin : CGCGCEb", 6, {{63, 60, 55, 48, 43, 36}}},
    {"Guitar Open D : DADF#AD", 6, {{62, 57, 54, 50, 45, 38}}},
    {"Guitar Open Dmin : DADFAD", 6, {{62, 57, 53, 50, 45, 38}}},
    {"Guitar Open Dsus4 : DADGAD", 6, {{62, 57, 55, 50, 45, 38}}},
    {"Guitar Open E : EBEG#BE", 6, {{64, 59, 56, 52, 47, 40}}},
    {"Guitar Open Emin : EBEGBE", 6, {{64, 59, 55, 52, 47, 40}}},
    {"Guitar Open Esus11 : EAEGBE", 6, {{64, 59, 55, 52, 45, 40}}},
    {"Guitar Open F : CFCFAC", 6, {{60, 57, 53, 48, 41, 36}}},
    {"Guitar Open F : FACFCF", 6, {{65, 60, 53, 48, 45, 41}}},
    {"Guitar Open G : DGDGBD", 6, {{62, 59, 55, 50, 43, 38}}},
    {"Guitar Open G : GBDGBD", 6, {{62, 59, 55, 50, 47, 43}}},
    {"Guitar Alternative : EGDEAE", 6, {{64, 57, 52, 50, 43, 40}}},
    {"Guitar Alternative  : CGDGBE", 6, {{64, 59, 55, 50, 43, 36}}},
    {"Guitar Alternative : CGDAEG", 6, {{67, 64, 57, 50, 43, 36}}},
    {"Guitar Nashville  : EADGBE", 6, {{64, 59, 67, 62, 57, 52}}},
    {"Guitar Eb : EbAbDbGbBbEb", 6, {{63, 58, 54, 49, 44, 39}}},
    {"Guitar 7 strings : BEADGBE", 7, {{64, 59, 55, 50, 45, 40, 35}}},
    {"Bass Standard : EADG", 4, {{43, 38, 33, 28}}},
    {"Bass Dropped D : DADG", 4, {{43, 38, 33, 26}}},
    {"Bass Eb : EbAbDbGb", 4, {{42, 37, 32, 27}}},
    {"Bass 5 strings : BEADG", 5, {{43, 38, 33, 28, 23}}},
    {"Bass 6 strings : BEADGC", 6, {{48, 43, 38, 33, 28, 23}}},
    {"Banjo Open G : GDGBD", 5, {{62, 59, 55, 50, 67}}},
    {"Banjo Dropped C : GCGBD", 5, {{62, 59, 55, 48, 67}}},
    {"Banjo Open D : ADF#AD", 5, {{62, 57, 54, 50, 69}}},
    {"Banjo G minor : GDGBbD", 5, {{62, 58, 55, 50, 67}}},
    {"Banjo G Modal : GDGAD", 5, {{62, 57, 55, 50, 67}}},
    {"Mandolin Standard : GDAE", 4, {{76, 69, 62, 55}}},
};
