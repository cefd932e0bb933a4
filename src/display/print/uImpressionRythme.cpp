/*
 * Draws rests and, under the staff, the rhythm: stems, beams, flags, dots and triplet brackets.
 * `ImprimerRythme` gets the beams of a bar from `CalculerLigatures` and goes through its beats,
 * drawing the beams that come from the beat before, then the flags, dot and stem of the beat
 * itself. `ImprimerTriolets` sets its numbers and brackets lower down. Heights are counted upwards
 * from `YRythme`, the foot of the stems.
 */
#include "display/layout/uLigatures.h"
#include "display/print/uSysteme.h"
#include "score/model/uArrondi.h"

#include <algorithm>

namespace {

constexpr double EpaisseurLigature = 0.5;
constexpr double LongueurCrochet = 2;
constexpr double DemiTige = 0.075;
constexpr double RayonPoint = 0.25;

/// The outline of a quarter rest around the middle of the staff, in fifths of a millimetre.
constexpr QPoint Soupir[] = {{0, -20}, {7, -10}, {2, 0},  {7, 10}, {2, 8}, {0, 10},  {1, 14}, {4, 18},
                             {-2, 14}, {-4, 10}, {-3, 7}, {-1, 5}, {3, 5}, {-3, -2}, {3, -9}, {3, -12}};

void ImprimerSilenceACrochets(const TSysteme& s, double x, int nbCrochets)
{
    const QPointF haut(x + 1, s.YMilieu() - 2.5);
    s.Feuille.Trait({haut, haut + QPointF(-1.8, 5.4)}, 0.35);
    for (int crochet = 0; crochet < nbCrochets; ++crochet) {
        // Each hook moves 0.35 left for 1.05 down, the slope of the stroke itself (1.8 for 5.4),
        // so all of them stay attached to it.
        const QPointF attache = haut + QPointF(-0.35 * crochet - 0.15, 1.05 * crochet + 0.45);
        s.Feuille.Trait({attache, attache + QPointF(-1.5, 0.4)}, TraitFin);
        s.Feuille.Ovale(attache + QPointF(-1.6, 0.2), 0.55, 0.45);
    }
}

/// The beams of levels `premier` to `fin` - 1; level 0 is at the foot of the stems.
void ImprimerLigatures(const TSysteme& s, double gauche, double droite, int premier, int fin)
{
    // Levels are 1 mm apart and a beam is 0.5 thick, which leaves 0.5 between two. Nothing is
    // drawn when `premier` reaches `fin`. The half stem at both ends takes the beam to the outer
    // edges of the stems.
    for (int niveau = premier; niveau < fin; ++niveau)
        s.Feuille.Bloc({gauche - DemiTige, s.YRythme() - niveau - EpaisseurLigature},
                       {droite + DemiTige, s.YRythme() - niveau});
}

/// The stem joins the fret numbers of a beat and goes on under the staff.
void ImprimerTigeAccord(const TSysteme& s, const cAccord& accord, double x)
{
    // The space kept clear above and below the middle of a fret number.
    const double jour = 0.2 + s.Styles.Notes.Hauteur() / 2;
    const auto troncon = [&](double haut, double bas) {
        if (bas > haut)
            s.Feuille.Bloc({x - DemiTige, haut}, {x + DemiTige, bas});
    };

    int derniere = 0;
    for (int corde = 1; corde <= s.NbCordes; ++corde) {
        // A dead note starts no stem, but one that has started steps over it.
        const cNote& note = accord.Notes[corde];
        if (derniere == 0 ? note.Type != TTypeNote::Normale : !note.EstAttaquee())
            continue;
        // Numbers on neighbouring strings are not joined. For notes on strings 2 and 5, one piece
        // runs between the two numbers and another from below string 5 to the foot.
        if (derniere > 0 && corde - derniere > 1)
            troncon(s.Y(derniere) + jour, s.Y(corde) - jour);
        derniere = corde;
    }
    // A half note has just the last 2 mm at the foot, and a whole note no foot at all. When no
    // string has started the stem, as in a beat of dead notes, it starts under the last string.
    if (accord.Duree == TDuree::Blanche)
        troncon(s.YRythme() - 2, s.YRythme());
    else if (accord.Duree != TDuree::Ronde)
        troncon(s.Y(derniere > 0 ? derniere : s.NbCordes) + jour, s.YRythme());
}

} // namespace

void ImprimerSilence(const TSysteme& s, const TAccordImp& a)
{
    constexpr double Bloc = 1.5;
    // The whole rest hangs from its string and the half rest stands on its own, both 3 mm wide.
    if (a.Accord.Duree == TDuree::Ronde) {
        const double y = s.Y(s.NbCordes == 4 ? 2 : 3);
        s.Feuille.Bloc({a.X - Bloc, y}, {a.X + Bloc, y + Bloc});
    } else if (a.Accord.Duree == TDuree::Blanche) {
        const double y = s.Y(s.NbCordes <= 5 ? 3 : 4);
        s.Feuille.Bloc({a.X - Bloc, y - Bloc}, {a.X + Bloc, y});
    } else if (a.Accord.Duree == TDuree::Noire) {
        QPolygonF contour;
        // The points are converted to `QPointF` before the division: dividing a `QPoint` rounds to
        // whole numbers, and 7 / 5 would become 1 instead of 1.4.
        for (const QPointF point : Soupir)
            contour << QPointF(a.X, s.YMilieu()) + point / 5;
        s.Feuille.Polygone(contour);
    } else {
        ImprimerSilenceACrochets(s, a.X, NbCrochets(a.Accord.Duree));
    }
}

void ImprimerRythme(const TSysteme& s, int numMesure)
{
    const cMesurePiste& cellule = s.Page.Piste.Cellules[numMesure];
    const TListe<TLigature> ligatures = CalculerLigatures(cellule, s.Page.Partition.Mesures[numMesure]);
    for (int rang = 1; rang <= cellule.NbAccords(); ++rang) {
        const cAccord& accord = cellule.Accords[rang];
        const double x = s.Page.XImp(numMesure, rang);
        const int recues = rang > 1 ? ligatures[rang - 1].NbLigatures : 0;
        // Comes before the test below, so that a beam also reaches a beat that gets no stem.
        if (recues > 0)
            ImprimerLigatures(s, s.Page.XImp(numMesure, rang - 1), x, 0, recues);
        if (!accord.EstNormal())
            continue;

        const int crochets = NbCrochets(accord.Duree);
        // The levels that no beam covers become stubs. A sixteenth that receives one beam and has
        // its side at the left draws level 1 alone, from `recues` = 1 to `crochets` = 2; a lone
        // one at the right draws levels 0 and 1.
        const bool aGauche = ligatures[rang].CoteCrochets == TCote::Gauche;
        if (aGauche)
            ImprimerLigatures(s, x - LongueurCrochet, x, recues, crochets);
        else
            ImprimerLigatures(s, x, x + LongueurCrochet, ligatures[rang].NbLigatures, crochets);
        // Raised by one level per flag, the dot clears the top one by 0.5 mm.
        if (accord.Pointe)
            s.Feuille.Disque({aGauche ? x - 1 : x + 1, s.YRythme() - RayonPoint - crochets}, RayonPoint);
        ImprimerTigeAccord(s, accord, x);
    }
}

void ImprimerTriolets(const TSysteme& s, int numMesure)
{
    const cMesurePiste& cellule = s.Page.Piste.Cellules[numMesure];
    const cFontePapier& fonte = s.Styles.FontTriolet_Prt;
    const double y = s.YRythme() + EcartTriolets + 1.5;
    for (const TGroupeTriolet& groupe : GrouperTriolets(cellule)) {
        const QString nombre = QString::number(groupe.Triolet);
        const double gauche = s.Page.XImp(numMesure, groupe.Premier);
        const double droite = s.Page.XImp(numMesure, groupe.Dernier);
        if (groupe.EstIsole()) {
            // An empty beat on its own gets no number.
            if (!cellule.Accords[groupe.Premier].EstVide())
                s.Feuille.Texte(fonte, nombre, {gauche, y}, Qt::AlignCenter);
            continue;
        }
        const double milieu = Arrondir((gauche + droite) / 2);
        const double coupure = fonte.Largeur(" " + nombre + " ") / 2;
        // The line breaks around the number: with the middle at 20 and a `coupure` of 2, the
        // halves stop at 18 and 22. In a group narrower than the number, `max` and `min` keep them
        // from running out past its ends.
        s.Feuille.Trait({{gauche, y - 1}, {gauche, y}, {std::max(gauche, milieu - coupure), y}}, TraitMoyen);
        s.Feuille.Trait({{droite, y - 1}, {droite, y}, {std::min(droite, milieu + coupure), y}}, TraitMoyen);
        s.Feuille.Texte(fonte, nombre, {milieu, y}, Qt::AlignCenter);
    }
}
