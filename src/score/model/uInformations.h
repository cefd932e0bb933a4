#pragma once

#include <string>
#include <vector>

/// What is written at the head of a score.
struct cInformations {
    std::string Titre;
    std::string SousTitre;
    std::string Artiste;
    std::string Album;
    std::string Auteur;
    std::string Droits;
    std::string Tab; ///< who wrote the tablature
    std::string Instructions;
    std::vector<std::string> Notice;
    bool TripletFeel = false;

    bool operator==(const cInformations&) const = default;
};
