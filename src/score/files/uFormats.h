#pragma once

// What follows the header of a score file. Only this folder includes it.

#include "score/files/uOctets.h"
#include "score/model/uPartition.h"

enum class TVersion { V100, V101, V102, V103, V104, V220, V221, V300 };

cPartition LireCorps(cLecteur& fichier);
void EcrireCorps(cEcrivain& fichier, const TContenuPartition& partition);

cPartition LireCorpsAncien(cLecteur& fichier, TVersion version, const cInformations& parDefaut,
                           std::string_view motPiste);
void EcrireCorpsAncien(cEcrivain& fichier, const cPartition& partition, std::string_view motPercussions);

/// The texts of the information, in the order of the current format.
constexpr std::string cInformations::*ChampsInformations[] = {
    &cInformations::Titre,  &cInformations::SousTitre, &cInformations::Artiste, &cInformations::Album,
    &cInformations::Auteur, &cInformations::Droits,    &cInformations::Tab,     &cInformations::Instructions};

/// In the byte that tells which strings have a note, the last string is bit 0.
constexpr int BitDeCorde(int corde, int nbCordes)
{
    return nbCordes - corde;
}

/// That byte, for the notes that pass a test.
int MasqueDesCordes(const cAccord& accord, int nbCordes, const auto& retenue)
{
    int masque = 0;
    for (int corde = 1; corde <= accord.Notes.Nombre(); ++corde)
        if (retenue(accord.Notes[corde]))
            masque |= 1 << BitDeCorde(corde, nbCordes);
    return masque;
}

/// A diagram's fingering in its short form: 0 for none, or the base fret and the six frets.
void LireDoigte(cLecteur& fichier, TDiagrammeAccord& accord);
void EcrireDoigte(cEcrivain& fichier, const TDiagrammeAccord& accord);
