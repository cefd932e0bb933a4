/*
 * Reads and writes a diagram's fingering, in which the frets follow only a base fret above zero.
 */
#include "score/files/uFormats.h"

void LireDoigte(cLecteur& fichier, TDiagrammeAccord& accord)
{
    if (const int caseBase = fichier.Entier(); caseBase > 0) {
        accord.CaseBase = caseBase;
        for (int& frette : accord.Frettes)
            frette = fichier.Entier();
    }
    // The barres are not read from the file; they are computed from the frets, once Assainir has
    // run.
    accord.Assainir();
    accord.CalculerBarres();
}

void EcrireDoigte(cEcrivain& fichier, const TDiagrammeAccord& accord)
{
    if (!accord.ADesFrettes()) {
        fichier.Entier(0);
        return;
    }
    fichier.Entier(accord.CaseBase);
    for (const int frette : accord.Frettes)
        fichier.Entier(frette);
}
