/*
 * Turns the print settings into the fonts and lengths of a page, and works out from a beat's
 * content how much room its numbers, letters, bends and zigzags take. InitialiserStylesImpression
 * comes first, since its result is passed to the functions that measure text. BoitesLettres and
 * BoitesBends describe what a beat prints as boxes, and the zigzag functions read the edges of
 * those boxes to find where a zigzag can start or what it meets. Nothing is kept between calls, so
 * each result depends on its arguments alone.
 */
#include "display/print/uStyles.h"

#include "display/layout/uTons.h"
#include "score/model/uArrondi.h"

#include <QRectF>
#include <algorithm>
#include <iterator>
#include <vector>

namespace {

/// A slider's position as a factor: `doublement` doubles, and its opposite halves.
double Facteur(int position, double doublement)
{
    // With `doublement` at 20, position 20 gives 1 + 1 = 2 and position -20 gives 1 / (1 + 1) =
    // 0.5. Both branches meet at 1 for position 0, and the factor stays above zero, which matters
    // because font sizes are divided by it.
    return position >= 0 ? 1 + position / doublement : 1 / (1 - position / doublement);
}

// Keeps the name and the size only: the members left out, such as Italic, go back to their
// defaults.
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
    // Diagrams have their own slider on top of the overall scale, half as steep: +20 makes them
    // 1.5 times as large, where the same step doubles the page.
    const double tailleDiagrammes = Facteur(param.ChordSize_Prt, 40);
    // On the paper a font has a whole number of points, whatever the scale.
    const auto surPapier = [&](int points) { return Arrondir(points * echelle); };
    // `points` is a size on paper, at least 1 so that no font vanishes at a small scale. Dividing
    // by the scale gives the size in the page's own units, which the global scale then brings back
    // to whole points: 5 points at scale 1.25 are rounded from 6.25 to 6, and stored as 4.8.
    const auto enPoints = [&](const TMyFont& fonte, int points) {
        return cFontePapier(fonte.Fonte(), std::max(1, points) / echelle);
    };
    // Takes a size before scaling, whereas enPoints takes one that is already on paper; mixing
    // them up would apply the scale twice or not at all.
    const auto taillee = [&](const TMyFont& fonte, int points) { return enPoints(fonte, surPapier(points)); };
    const auto telle = [&](const TMyFont& fonte) { return taillee(fonte, fonte.Size); };

    // Built ahead of the others because the widths of a digit and of the parentheses are measured
    // with it.
    const cFontePapier notes = telle(param.FontNotes_Prt);
    // The initialisers must keep the order in which the struct declares its members. Where a size
    // is derived, it matters on which side of the scaling that happens: for notes of 10 points at
    // scale 2, Accordage takes one point off on paper, 20 - 1 = 19, while Appogiature takes three
    // off before, 7 * 2 = 14.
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
    // Stays 0 when no note of the beat is struck, so DecalageBrush then gives its bare 1.5 mm.
    double largeur = 0;
    for (const cNote& note : accord.Notes) {
        if (!note.EstAttaquee())
            continue;
        // A dead note takes one character whatever its fret. Counting digits and multiplying by
        // the width of "0" avoids measuring a text for each note: a ghost note on fret 12 takes
        // two digits and the parentheses.
        const int chiffres = note.Type == TTypeNote::Morte || note.Frette < 10 ? 1 : note.Frette < 100 ? 2 : 3;
        largeur = std::max(largeur, chiffres * LargeurChiffre + (note.Fantome ? LargeurParentheses : 0));
    }
    return largeur;
}

double EcartAppogiature(const cEffet_Appogiature& appogiature)
{
    // Grows with the duration: 1 gives 0.9 mm, 3 gives 1.3 mm.
    return 0.7 + 0.2 * appogiature.Duree;
}

bool BendSousUneNote(const cAccord& accord, int corde)
{
    // Strings count from 1, the highest, which has none above it; testing that first keeps the
    // index from falling to 0.
    return corde > 1 && accord.Notes[corde - 1].EstAttaquee();
}

bool BrushImprime(const cAccord& accord, const TZoneImpression& param)
{
    return param.AffEff_Prt && accord.Effets && (accord.Effets->BrushUp > 0 || accord.Effets->BrushDown > 0);
}

TChiffrage ChiffrageImprime(const cAccord& accord, const TZoneImpression& param)
{
    // A diagram wins over a name. A chord whose diagram has no frets falls back to its name, even
    // with diagrams switched on, provided that names are shown.
    if (!accord.Diagramme)
        return TChiffrage::Aucun;
    if (param.AffDiag_Prt && accord.Diagramme->Accord.ADesFrettes())
        return TChiffrage::Diagramme;
    return param.AffChordsName_Prt ? TChiffrage::Nom : TChiffrage::Aucun;
}

QString LettresEffet(const cEffets_Accord& effets)
{
    const QString harmoniques = LettresHarmoniques(effets);
    return harmoniques.isEmpty() ? LettreTapSlapPop(effets) : harmoniques;
}

namespace {

bool AHauteurOnde(const QRectF& boite, const TOndeImprimee& onde)
{
    // Both comparisons are strict, so a box that only touches the zigzag's band does not count.
    // For the vibrato Demi() is 0.375, and the band runs from -3.875 to -3.125.
    return boite.top() < -HauteurEffets + onde.Demi() && -HauteurEffets - onde.Demi() < boite.bottom();
}

// What a beat writes above the staff at about the height of its effect letters, from the beat and from string 1,
// heights growing downwards: its letters and its dip, then its bends, each with its amount.

std::vector<QRectF> BoitesLettres(const cAccord& accord, const TZoneImpression& param, const TStylesImpression& styles)
{
    std::vector<QRectF> boites;
    if (!param.AffEff_Prt || !accord.Effets)
        return boites;
    const cEffets_Accord& effets = *accord.Effets;
    // A fade-in is written in the larger of the two fonts, so its box must be measured with that
    // one.
    const cFontePapier& fonte = effets.FadeIn ? styles.FadeIn : styles.FontValEff_Prt;
    if (const QString lettres = LettresEffet(effets); !lettres.isEmpty()) {
        const QSizeF taille(fonte.Largeur(lettres), fonte.Hauteur());
        boites.emplace_back(QPointF(-taille.width() / 2, -HauteurEffets - taille.height() / 2), taille);
    }
    if (effets.CoupVB > 0) {
        // The foot of the dip is at -3.5 + 1 = -2.5 and its sign rises 2 mm from there. The amount
        // stands above, its lower edge at -3.5, in the middle of the zigzags' band.
        const double creux = -HauteurEffets + 1;
        boites.emplace_back(QPointF(-3, creux - 2), QPointF(3, creux));
        const QString profondeur = TexteTons(effets.CoupVB);
        const QSizeF taille(styles.FontValEff_Prt.Largeur(profondeur), styles.FontValEff_Prt.Hauteur());
        boites.emplace_back(QPointF(-taille.width() / 2, creux - 1 - taille.height()), taille);
    }
    return boites;
}

std::vector<QRectF> BoitesBends(const cAccord& accord, const TZoneImpression& param, const TStylesImpression& styles)
{
    std::vector<QRectF> boites;
    if (!param.AffEff_Prt)
        return boites;
    for (int corde = 1; corde <= accord.Notes.Nombre(); ++corde) {
        const cNote& note = accord.Notes[corde];
        if (!note.Effets || !note.Effets->Bend || note.EstVide())
            continue;
        // As the bend is printed: its arrow rises from the number to one string higher, its amount beside the top.
        const cEffet_Bend& bend = *note.Effets->Bend;
        const bool relache = bend.Type == TTypeBend::BendRelease || bend.Type == TTypeBend::PreBendRelease;
        const double bord = styles.Notes.Largeur(QString::fromStdString(TexteFrette(note))) / 2;
        // The arrow's top is level with the string above: 0 for string 2, and -2.75 for string 1,
        // one step over the staff. That is why bends on the top string are the ones that come near
        // the zigzags.
        const QPointF sommet(bord + 2.5, (corde - 2) * EspaceCordes);
        const QString tons = TexteTons(bend.Valeur);
        const double largeur = styles.FontEff_Prt.Largeur(tons);
        const double hauteur = styles.FontEff_Prt.Hauteur();
        // The right edge of the amount. It normally ends just left of the arrow's top; when a
        // struck note fills that place it starts 1 mm after the top instead, hence the width added
        // here and taken off again below.
        const double finTexte =
            BendSousUneNote(accord, corde) ? sommet.x() + 1 + largeur : sommet.x() - (relache ? 1 : 0.7);
        const QRectF valeur(QPointF(finTexte - largeur, sommet.y() - 0.2 - hauteur / 2), QSizeF(largeur, hauteur));
        const QRectF fleche(QPointF(bord + 0.4, sommet.y() - 0.1),
                            QPointF(sommet.x() + (relache ? 1 : 0) + 0.8, (corde - 1) * EspaceCordes));
        // One box for both parts: when the amount reaches a zigzag's height, the arrow's full
        // width counts too.
        boites.push_back(valeur | fleche);
    }
    return boites;
}

} // namespace

double DebutOndeImprimee(const TOndeImprimee& onde, const cAccord& accord, const TZoneImpression& param,
                         const TStylesImpression& styles)
{
    std::vector<QRectF> boites = BoitesLettres(accord, param, styles);
    std::ranges::copy(BoitesBends(accord, param, styles), std::back_inserter(boites));
    double debut = 0;
    // `debut` only grows, to the farthest right edge found at the zigzag's height plus JourOnde: a
    // box that ends at 2 gives 2.5. The loop stops after a pass that moves nothing, and the 1e-9
    // keeps a rounding difference from counting as a move.
    for (bool bouge = true; bouge;) {
        bouge = false;
        for (const QRectF& boite : boites)
            if (AHauteurOnde(boite, onde) && boite.right() + JourOnde > debut + 1e-9) {
                debut = boite.right() + JourOnde;
                bouge = true;
            }
    }
    return debut;
}

std::pair<double, double> LettresAHauteurOnde(const cAccord& accord, const TZoneImpression& param,
                                              const TStylesImpression& styles)
{
    // Both are distances from the beat, so the left one is turned positive. They stay 0 for a beat
    // without letters or dip.
    double gauche = 0;
    double droite = 0;
    for (const QRectF& boite : BoitesLettres(accord, param, styles)) {
        gauche = std::max(gauche, -boite.left());
        droite = std::max(droite, boite.right());
    }
    return {gauche, droite};
}

std::optional<std::pair<double, double>> BendsAHauteurOnde(const TOndeImprimee& onde, const cAccord& accord,
                                                           const TZoneImpression& param,
                                                           const TStylesImpression& styles)
{
    // A null rectangle adds nothing to a union, so it serves both as the starting value and as the
    // sign that no bend reached the band.
    QRectF etendue;
    for (const QRectF& boite : BoitesBends(accord, param, styles))
        if (AHauteurOnde(boite, onde))
            etendue |= boite;
    if (etendue.isNull())
        return std::nullopt;
    // The first value is negative when the bends begin right of the beat: a left edge at 1 gives
    // -1.
    return std::pair(-etendue.left(), etendue.right());
}

double LongueurOndeImprimee(std::optional<double> place)
{
    // With the next beat 10 mm away the zigzag is 7 mm long; with none it is 8 - 3 = 5.
    return place.value_or(PorteeSansSuite) - 3;
}

double FinOndeImprimee(double debut, double longueur, double butee)
{
    // Started at 2 with a length of 7, it ends at 9 if `butee` is 12, at 8 if it is 8, and at 7 if
    // it is 5.
    return std::min(debut + longueur, std::max(longueur, butee));
}

QString TexteNbRenvois(int nbRenvois)
{
    return QString::number(nbRenvois) + "x";
}

double AvantFermeture(const cMesure& entete, bool derniere, const TStylesImpression& styles)
{
    // A repeat or the end of the score takes 1.1 + 1 + 0.3 = 2.4 mm, any other bar 0.3.
    const double barres = entete.RenvoiFin > 0 || derniere ? BarreEpaisse + EcartBarres + BarreFine : BarreFine;
    const double nombre = entete.RenvoiFin > 1 ? styles.Renvois.Largeur(TexteNbRenvois(entete.RenvoiFin)) : 0;
    // The lines and the count both reach left from the closing line, so the wider one decides. The
    // count is measured only from 2 upwards.
    return std::max(barres, nombre) + JourOnde;
}
