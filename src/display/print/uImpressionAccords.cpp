/*
 * Draws the signs that go with a whole beat: its chord name or diagram, effect letters, zigzags
 * and V marks above the staff, and the brush arrow across the strings. `ImprimerEffetsAccord` and
 * `ImprimerNomAccord` take the heights from a `TSysteme` and the beat's x from a `TAccordImp`.
 * `ImprimerDiagramme` also serves the chord list in the page header, so it depends on a page and a
 * foot point rather than on a beat; it builds a `TGrille`, which turns strings and frets into
 * millimetres for the lines and the fingers.
 */
#include "display/layout/uTons.h"
#include "display/print/uSysteme.h"
#include "platform/Text.h"

namespace {

constexpr double TraitDiagramme = 0.12;

// The arrow stops a third of a string gap inside the outer strings, from 1.33 to 5.67 on six
// strings. The line is drawn whatever the direction, and a beat with both values set gets barbs at
// both ends.
void ImprimerBrush(const TSysteme& s, const TAccordImp& a, const cEffets_Accord& effets)
{
    const double x = a.X + s.Styles.DecalageBrush(a.Accord);
    const QPointF haut(x, s.Y(1 + 1.0 / 3));
    const QPointF bas(x, s.Y(s.NbCordes - 1.0 / 3));
    s.Feuille.Trait({haut, bas}, TraitFin);
    if (effets.BrushUp > 0)
        s.Feuille.Pointe(haut, 1, TraitFin);
    if (effets.BrushDown > 0)
        s.Feuille.Pointe(bas, -1, TraitFin);
}

/// However late a zigzag starts, it ends a little before the next beat.
constexpr double AvantSuivant = 1;

/// A zigzag from past what the beat writes at its height to a little before the next beat. One that had to start
/// further right keeps its length, as far as what stands ahead lets it: the next beat's letters or bend amount, or the
/// closing line.
void ImprimerOnde(const TSysteme& s, const TAccordImp& a, const TOndeImprimee& forme)
{
    // `debut`, `longueur` and `butee` are distances from the beat's x, not positions on the page.
    // The first values of the last two suit the last beat of a bar, which has only the closing
    // line ahead; another beat replaces them with the distance to its neighbour.
    const double debut = DebutOndeImprimee(forme, a.Accord, s.Param, s.Styles);
    double longueur = LongueurOndeImprimee(std::nullopt);
    double butee =
        s.Page.Mesure(a.NumMesure).Fin - a.X -
        AvantFermeture(s.Page.Partition.Mesures[a.NumMesure], a.NumMesure == s.Page.Partition.NbMesures(), s.Styles);
    if (a.NumAccord < a.Cellule.NbAccords()) {
        const cAccord& suivant = a.Cellule.Accords[a.NumAccord + 1];
        const double place = s.Page.XImp(a.NumMesure, a.NumAccord + 1) - a.X;
        double devant = LettresAHauteurOnde(suivant, s.Param, s.Styles).first;
        if (const auto bends = BendsAHauteurOnde(forme, suivant, s.Param, s.Styles))
            devant = std::max(devant, bends->first);
        longueur = LongueurOndeImprimee(place);
        butee = place - std::max(devant + JourOnde, AvantSuivant);
    }
    const double pas = forme.Pas;
    // Only whole segments are drawn: a room of 5.3 with a `Pas` of 1 gives five. The minimum holds
    // even where the room is smaller.
    const int nbSegments = std::max(TOndeImprimee::NbSegmentsMinimal,
                                    static_cast<int>((FinOndeImprimee(debut, longueur, butee) - debut) / pas));
    const double x = a.X + debut;
    const double y = s.Y(1) - HauteurEffets;
    QPainterPath onde({x, y + pas / 2});
    // A segment goes `pas` across and `pas` up or down, hence a slope of 45 degrees. The path
    // starts low, so odd points are high and even ones low.
    for (int segment = 1; segment <= nbSegments; ++segment)
        onde.lineTo(x + segment * pas, segment % 2 == 0 ? y + pas / 2 : y - pas / 2);
    s.Feuille.Trait(onde, forme.Epaisseur);
}

void ImprimerCoupVB(const TSysteme& s, double x, int profondeur)
{
    // The hollow lies 1 mm under the height of the effects and the arms rise 2 mm from it, so that
    // the amount, whose foot is at that height, sits inside the V.
    const QPointF creux(x, s.Y(1) - HauteurEffets + 1);
    s.Feuille.Texte(s.Styles.FontValEff_Prt, TexteTons(profondeur), creux - QPointF(0, 1), BasCentre);
    s.Feuille.Trait({creux + QPointF(-3, -2), creux, creux + QPointF(3, -2)}, TraitMoyen);
}

/// The grid of a chord diagram, on which string 1 is at the right.
struct TGrille {
    QRectF Boite;
    double Pas;
    int CaseBase;

    double X(int corde) const { return Boite.right() - (corde - 1) * Pas; }
    // The middle of a fret's space, counted from the first one shown: with a `CaseBase` of 5, fret
    // 7 lies 2.5 steps below the top.
    double Y(int frette) const { return Boite.top() + (frette - CaseBase + 0.5) * Pas; }
    double Rayon() const { return Pas / 3.5; }
    /// How far above the grid the nut's second line is, when it has one.
    double Sillet() const { return CaseBase == 1 ? Pas / 3 : 0; }
};

void ImprimerGrille(cFeuille& feuille, const TGrille& grille)
{
    const QPointF debord(TraitDiagramme / 2, TraitDiagramme / 2);
    // Lines are blocks widened by half a stroke on every side, which closes the corners of the
    // grid.
    const auto trait = [&](QPointF debut, QPointF fin) { feuille.Bloc(debut - debord, fin + debord); };
    const QRectF& boite = grille.Boite;
    // One loop serves both directions because the box is square, with the same step between
    // strings as between frets.
    for (int rang = 0; rang <= NbCasesDiagramme; ++rang) {
        const double decalage = rang * grille.Pas;
        trait({boite.left(), boite.top() + decalage}, {boite.right(), boite.top() + decalage});
        trait({boite.left() + decalage, boite.top()}, {boite.left() + decalage, boite.bottom()});
    }
    // Away from the first fret `Sillet` is 0, and this falls on the top line again.
    trait({boite.left(), boite.top() - grille.Sillet()}, {boite.right(), boite.top() - grille.Sillet()});
}

void ImprimerDoigts(cFeuille& feuille, const TGrille& grille, const TDiagrammeAccord& diagramme)
{
    const double r = grille.Rayon();
    for (int corde = 1; corde <= NbCordesDiagramme; ++corde) {
        const int frette = diagramme.Frettes[corde];
        // The box for a cross or a circle is 2r high and ends r above the nut: with a step of 3.5,
        // r is 1 and the mark stands from 3 to 1 mm above it.
        const QRectF marque(grille.X(corde) - r, grille.Boite.top() - 3 * r - grille.Sillet(), 2 * r, 2 * r);
        if (frette == CordeMuette) {
            feuille.Trait({marque.topLeft(), marque.bottomRight()}, TraitDiagramme);
            feuille.Trait({marque.bottomLeft(), marque.topRight()}, TraitDiagramme);
        } else if (frette == 0) {
            feuille.Arc(marque, 0, 360, TraitDiagramme);
        } else {
            feuille.Disque({grille.X(corde), grille.Y(frette)}, r);
        }
    }
    for (int barre = 1; barre <= diagramme.NbBarres; ++barre) {
        const double y = grille.Y(diagramme.BarreCase[barre]);
        // The bar is as thick as a finger's dot is wide.
        feuille.Trait({{grille.X(diagramme.BarreDebut[barre]), y}, {grille.X(diagramme.BarreFin[barre]), y}}, 2 * r);
    }
}

} // namespace

void ImprimerEffetsAccord(const TSysteme& s, const TAccordImp& a)
{
    // The caller checks that the beat has effects before it calls.
    const cEffets_Accord& effets = *a.Accord.Effets;
    if (BrushImprime(a.Accord, s.Param))
        ImprimerBrush(s, a, effets);
    s.Feuille.Texte(effets.FadeIn ? s.Styles.FadeIn : s.Styles.FontValEff_Prt, LettresEffet(effets),
                    {a.X, s.Y(1) - HauteurEffets}, Qt::AlignCenter);
    // Both zigzags would lie at the same height, so a beat that has both shows the vibrato alone.
    if (effets.Vibrato)
        ImprimerOnde(s, a, OndeVibratoImprimee);
    else if (effets.TremoloBar)
        ImprimerOnde(s, a, OndeTremoloBarImprimee);
    if (effets.CoupVB > 0)
        ImprimerCoupVB(s, a.X, effets.CoupVB);
}

void ImprimerNomAccord(const TSysteme& s, const TAccordImp& a)
{
    const TChiffrage chiffrage = ChiffrageImprime(a.Accord, s.Param);
    if (chiffrage == TChiffrage::Diagramme) {
        ImprimerDiagramme(s.Feuille, s.Page, a.Accord.Diagramme->Accord, {a.X, s.Y(1) - s.Page.PiedDiagramme()});
    } else if (chiffrage == TChiffrage::Nom) {
        const cFontePapier& fonte = s.Styles.NomAccord;
        // Moved left by half a "C", so that the first letter, not the whole name, stands about
        // over the beat.
        const QPointF ancre(a.X - fonte.Largeur("C") / 2, s.Y(1) - DecalageNomAccord - s.Param.EspNomAc_Prt / 3.0);
        s.Feuille.Texte(fonte, platform::fromWindows1252(a.Accord.Diagramme->Accord.Nom), ancre, MilieuGauche);
    }
}

void ImprimerDiagramme(cFeuille& feuille, const cPagination& page, const TDiagrammeAccord& diagramme, QPointF pied)
{
    const double pas = page.Styles.PasDiagramme;
    const double cote = NbCasesDiagramme * pas;
    // `pied` is the middle of the bottom edge: for a side of 10, a foot at (50, 40) gives a box
    // from (45, 30) to (55, 40).
    const TGrille grille{{pied.x() - cote / 2, pied.y() - cote, cote, cote}, pas, diagramme.CaseBase};
    ImprimerGrille(feuille, grille);
    ImprimerDoigts(feuille, grille, diagramme);
    // The number tells which fret the grid starts at; a grid that starts at fret 1 shows the nut's
    // double line instead.
    if (diagramme.CaseBase > 1)
        feuille.Texte(page.Styles.CaseBase, QString::number(diagramme.CaseBase),
                      grille.Boite.topLeft() - QPointF(2 * pas / 3, pas / 3), Qt::AlignRight | Qt::AlignTop);
    if (page.Param.AffChordsName_Prt)
        feuille.Texte(page.Styles.NomDiagramme, platform::fromWindows1252(diagramme.Nom), pied + QPointF(0, pas / 4),
                      HautCentre);
}
