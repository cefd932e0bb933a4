/*
 * Finds the barres of a chord diagram from its frets, and brings a diagram with arbitrary field
 * values into range. The cleaning corrects the base fret and the frets first, because stored
 * barres are judged against the base fret and, if one does not fit, all are worked out again from
 * both.
 */
#include "score/model/uDiagrammeAccord.h"

#include "score/model/uLimites.h"

#include <algorithm>

namespace {

template <class T>
void RemplacerHorsBornes(T& valeur, T min, T max, T defaut)
{
    if (valeur < min || valeur > max)
        valeur = defaut;
}

} // namespace

bool TDiagrammeAccord::ADesFrettes() const
{
    return std::ranges::any_of(Frettes, [](int frette) { return frette != CordeMuette; });
}

void TDiagrammeAccord::CalculerBarres()
{
    NbBarres = 0;
    BarreCase = BarreDebut = BarreFin = {};

    // Up to three fretted strings, there is a finger for each.
    if (std::ranges::count_if(Frettes, [](int frette) { return frette > 0; }) < 4)
        return;

    // Lower frets come first, so barre 1 is the one nearest the nut. With base fret 1 and strings
    // 1 to 6 at 1, 1, 2, 3, 3, 1, fret 1 covers three strings and gives a barre from 1 to 6; from
    // fret 2 on, string 1 stops the search at once.
    for (int frette = CaseBase; frette < CaseBase + NbCasesDiagramme && NbBarres < MaxBarres; ++frette) {
        int couvertes = 0;
        int derniere = 0;
        // The finger lies from string 1 down, and cannot cross a string that sounds nearer the nut.
        for (int corde = 1; corde <= NbCordesDiagramme; ++corde) {
            if (Frettes[corde] != CordeMuette && Frettes[corde] < frette)
                break;
            if (Frettes[corde] == frette) {
                ++couvertes;
                derniere = corde;
            }
        }
        if (couvertes > 1) {
            ++NbBarres;
            BarreCase[NbBarres] = frette;
            // String 1 is the start even when it is muted or fretted higher; only the far end
            // depends on the strings found.
            BarreDebut[NbBarres] = 1;
            BarreFin[NbBarres] = derniere;
        }
    }
}

void TDiagrammeAccord::Assainir()
{
    RemplacerHorsBornes(Fondamentale, 0, AccordPerso, AccordPerso);
    // The test goes by enumerator order, so the bounds must stay the first and last of each enum.
    RemplacerHorsBornes(TypeAccord, TTypeAccord::Majeur, TTypeAccord::Quinte, TTypeAccord::Majeur);
    RemplacerHorsBornes(Extension, TExtension::Aucune, TExtension::Treize, TExtension::Aucune);
    RemplacerHorsBornes(Basse, SansBasse, AccordPerso - 1, SansBasse);
    for (TAlteration* alteration : {&AltExtension, &AltQuinte, &AltNeuf, &AltOnze})
        RemplacerHorsBornes(*alteration, TAlteration::Aucune, TAlteration::Diese, TAlteration::Aucune);
    Nom.resize(std::min(Nom.size(), MaxNomDiagramme));
    CaseBase = std::clamp(CaseBase, 1, MaxCaseBase);
    for (int& frette : Frettes)
        RemplacerHorsBornes(frette, CordeMuette, MaxValeurMidi, CordeMuette);

    // The count is checked before the loop because it bounds the index into arrays of `MaxBarres`
    // entries.
    bool barresSaines = NbBarres >= 0 && NbBarres <= MaxBarres;
    for (int barre = 1; barresSaines && barre <= NbBarres; ++barre)
        barresSaines = BarreCase[barre] >= CaseBase && BarreCase[barre] < CaseBase + NbCasesDiagramme &&
                       BarreDebut[barre] >= 1 && BarreDebut[barre] <= BarreFin[barre] &&
                       BarreFin[barre] <= NbCordesDiagramme;
    if (!barresSaines)
        CalculerBarres();
}
