#include "display/print/uStyles.h"

#include "score/model/uArrondi.h"

#include <algorithm>

namespace {

/// A slider's position as a factor: `doublement` doubles, and its opposite halves.
double Facteur(int position, double doublement)
{
    return position >= 0 ? 1 + position / doublement : 1 / (1 - position / doublement);
}

TMyFont Maigre(const TMyFont& fonte)
{
    return {.Name = fonte.Name, .Size = fonte.Size};
}

} // namespace

double CalculerEchelleImpression(const TZoneImpression& param)
{
    return Facteur(param.GlobalProportions_Prt, 20);
}

TStylesImpression InitialiserStylesImpression(const TZoneImpression& param)
{
    const double echelle = CalculerEchelleImpression(param);
    const double tailleDiagrammes = Facteur(param.ChordSize_Prt, 40);
    // On the paper a font has a whole number of points, whatever the scale.
    const auto surPapier = [&](int points) { return Arrondir(points * echelle); };
    const auto enPoints = [&](const TMyFont& fonte, int points) {
        return cFontePapier(fonte.Fonte(), std::max(1, points) / echelle);
    };
    const auto taillee = [&](const TMyFont& fonte, int points) { return enPoints(fonte, surPapier(points)); };
    const auto telle = [&](const TMyFont& fonte) { return taillee(fonte, fonte.Size); };

    const cFontePapier notes = telle(param.FontNotes_Prt);
    return {
        .Titre = telle(param.FontTitle_Prt),
        .Auteur = telle(param.FontAuteur_Prt),
        .Commentaire = telle(param.FontComment_Prt),
        .NumPage = telle(param.FontNumPage_Prt),
        .Notes = notes,
        .NomAccord = telle(param.FontAcc_Prt),
        .Texte = telle(param.FontTxt_Prt),
        .Signature = telle(param.FontSign_Prt),
        .NomDiagramme = telle(param.FontAccDiag_Prt),
        .Renvois = telle(param.FontRenv_Prt),
        .NomPiste = enPoints(Maigre(param.FontTitle_Prt), Arrondir(surPapier(param.FontTitle_Prt.Size) / 2.0)),
        .Capo = telle(Maigre(param.FontComment_Prt)),
        .Egal = taillee(Maigre(param.FontComment_Prt), 8),
        .Trois = taillee(Maigre(param.FontComment_Prt), 5),
        .Appogiature = taillee(Maigre(param.FontNotes_Prt), param.FontNotes_Prt.Size - 3),
        .Accordage = enPoints(Maigre(param.FontNotes_Prt), surPapier(param.FontNotes_Prt.Size) - 1),
        .FinAlternative = telle(Maigre(param.FontRenv_Prt)),
        .FontEff_Prt = telle({.Size = 5}),
        .FontValEff_Prt = telle({.Size = 6}),
        .FadeIn = telle({.Size = 8}),
        .FontTriolet_Prt = telle({.Size = 8, .Italic = true}),
        .FontNumM_Prt = telle({.Size = 6}),
        .CaseBase = enPoints({}, Arrondir(surPapier(7) * tailleDiagrammes)),
        .PasDiagramme = UniteDiagramme * tailleDiagrammes,
        .LargeurChiffre = notes.Largeur("0"),
        .LargeurParentheses = notes.Largeur("()"),
    };
}

double TStylesImpression::LargeurFrettes(const cAccord& accord) const
{
    double largeur = 0;
    for (const cNote& note : accord.Notes) {
        if (!note.EstAttaquee())
            continue;
        const int chiffres = note.Type == TTypeNote::Morte || note.Frette < 10 ? 1 : note.Frette < 100 ? 2 : 3;
        largeur = std::max(largeur, chiffres * LargeurChiffre + (note.Fantome ? LargeurParentheses : 0));
    }
    return largeur;
}

double EcartAppogiature(const cEffet_Appogiature& appogiature)
{
    return 0.7 + 0.2 * appogiature.Duree;
}

bool BendSousUneNote(const cAccord& accord, int corde)
{
    return corde > 1 && accord.Notes[corde - 1].EstAttaquee();
}

bool BrushImprime(const cAccord& accord, const TZoneImpression& param)
{
    return param.AffEff_Prt && accord.Effets && (accord.Effets->BrushUp > 0 || accord.Effets->BrushDown > 0);
}

TChiffrage ChiffrageImprime(const cAccord& accord, const TZoneImpression& param)
{
    if (!accord.Diagramme)
        return TChiffrage::Aucun;
    if (param.AffDiag_Prt && accord.Diagramme->Accord.ADesFrettes())
        return TChiffrage::Diagramme;
    return param.AffChordsName_Prt ? TChiffrage::Nom : TChiffrage::Aucun;
}
