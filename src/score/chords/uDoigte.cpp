/*
 * Turns fingerings into pitches and beats into diagrams, and edits diagrams in place. `CaseExiste`
 * decides what a track can play, and both the pitch calculation and the adaptation to a track rest
 * on it. Frets are absolute, not relative to the base fret.
 */
#include "score/chords/uDoigte.h"

#include <algorithm>

bool CaseExiste(const TReglagesPiste& piste, int corde, int frette)
{
    // A short string has its open note, then nothing up to and including fret `DebutCordeCourte`.
    return corde <= piste.NbCordes && (frette == 0 || frette > (piste.EstCordeCourte(corde) ? DebutCordeCourte : 0));
}

THauteursDiagramme HauteursDuDoigte(const TFrettesDiagramme& frettes, const TReglagesPiste& piste)
{
    THauteursDiagramme hauteurs;
    for (int corde = 1; corde <= NbCordesDiagramme; ++corde) {
        const bool sonne = CaseExiste(piste, corde, frettes[corde]);
        hauteurs[corde] = sonne ? piste.Hauteur(corde, frettes[corde]) : CordeMuette;
    }
    return hauteurs;
}

TDiagrammeAccord DoigteDesNotes(const cAccord& accord)
{
    TDiagrammeAccord diagramme;
    int plusBasse = MaxCaseBase;
    for (int corde = 1; corde <= std::min(NbCordesDiagramme, accord.Notes.Nombre()); ++corde) {
        const cNote& note = accord.Notes[corde];
        if (note.Type != TTypeNote::Normale)
            continue;
        diagramme.Frettes[corde] = note.Frette;
        if (note.Frette > 0)
            plusBasse = std::min<int>(plusBasse, note.Frette);
    }
    // The base fret moves only when the highest note is beyond the first five frets. With frets 7,
    // 9 and 12 it becomes 7, the diagram shows 7 to 11, and the loop below silences the 12.
    if (std::ranges::max(diagramme.Frettes) > NbCasesDiagramme)
        diagramme.CaseBase = plusBasse;
    for (int& frette : diagramme.Frettes)
        if (frette >= diagramme.CaseBase + NbCasesDiagramme)
            frette = CordeMuette;
    return diagramme;
}

void AdapterALaPiste(TDiagrammeAccord& diagramme, const TReglagesPiste& piste)
{
    // Toggling the fret that a string already holds silences it and brings the barres up to date.
    for (int corde = 1; corde <= NbCordesDiagramme; ++corde)
        if (const int frette = diagramme.Frettes[corde]; frette != CordeMuette && !CaseExiste(piste, corde, frette))
            BasculerCase(diagramme, corde, frette);
}

void BasculerCase(TDiagrammeAccord& diagramme, int corde, int frette)
{
    diagramme.Frettes[corde] = diagramme.Frettes[corde] == frette ? CordeMuette : frette;
    diagramme.CalculerBarres();
}

void ChangerCaseBase(TDiagrammeAccord& diagramme, int caseBase)
{
    const int ecart = caseBase - diagramme.CaseBase;
    diagramme.CaseBase = caseBase;
    // A stored chord may have marks outside its five frets, and those can slide off the neck.
    for (int& frette : diagramme.Frettes)
        if (frette > 0)
            frette = frette + ecart > 0 && frette + ecart <= MaxValeurMidi ? frette + ecart : CordeMuette;
    // Barres get the same shift as the marks and keep their strings; they are not worked out
    // again.
    for (int barre = 1; barre <= diagramme.NbBarres; ++barre)
        diagramme.BarreCase[barre] += ecart;
}
