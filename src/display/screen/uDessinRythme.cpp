// Stems, beams, rests and tuplets.

#include "display/screen/uDessinMesure.h"

#include "score/model/uArrondi.h"

namespace {

void DessinerSoupir(const cCrayon& crayon, QPoint centre)
{
    // The points are offsets from the centre, from 8 above it to 9 below.
    static const QPolygonF contour({{0, -8},
                                    {3, -5},
                                    {3, -3},
                                    {1, 0},
                                    {1, 2},
                                    {3, 5},
                                    {0, 5},
                                    {1, 9},
                                    {-2, 6},
                                    {-2, 4},
                                    {-1, 3},
                                    {2, 3},
                                    {-1, 0},
                                    {-1, -1},
                                    {2, -4},
                                    {1, -7}});
    crayon.Polygone(contour.translated(centre), 0.9);
}

/// The rests from the eighth down: a slanted stem with one flag for each beam.
void DessinerDemiSoupir(const cCrayon& crayon, QPoint sommet, int nbCrochets)
{
    constexpr TMotif Boule = ".##\n"
                             "###\n"
                             ".##";
    crayon.Ligne({sommet, sommet + QPoint(-5, 16)});
    for (int crochet = 0; crochet < nbCrochets; ++crochet) {
        // Each flag hangs 4 lower and 1 further left than the one before, roughly following the
        // slant of the stem.
        const QPoint attache = sommet + crochet * QPoint(-1, 4);
        crayon.Ligne({attache, attache + QPoint(-5, 2)});
        crayon.Motif(attache - QPoint(5, 0), Boule);
    }
}

} // namespace

void cDessinMesure::DessinerRythme(int numAccord) const
{
    const cAccord& accord = cellule.Accords[numAccord];
    if (accord.Duree == TDuree::Ronde)
        return;
    const cCrayon crayon = Encre(param.ColRythm);
    const int tige = xAccords[numAccord] - 1;
    const auto barre = [&](int x1, int x2, int niveau) {
        // Levels stack upwards with one pixel between them: for a thickness of 2 and yRythme =
        // 100, level 0 fills 99 to 101 and level 1 fills 96 to 98.
        const int bas = yRythme + 1 - niveau * (param.EpCroches + 1);
        crayon.Bloc(x1, bas - param.EpCroches, x2, bas);
    };

    // Each beat draws the beams that join it to the one before, so the first has none to draw.
    // This comes ahead of the exit for rests, so that a beam can reach a rest.
    for (int niveau = 0; numAccord > 1 && niveau < ligatures[numAccord - 1].NbLigatures; ++niveau)
        barre(xAccords[numAccord - 1], tige + 1, niveau);
    if (accord.EstSilence())
        return;

    // The stem starts under the highest struck string; if none is struck, the search stops on the
    // last one.
    int corde = 1;
    while (corde < nbCordes && !accord.Notes[corde].EstAttaquee())
        ++corde;
    // A half note gets just a short stem at the foot, which tells it from a quarter.
    crayon.Verticale(tige, accord.Duree == TDuree::Blanche ? yRythme - 7 : Y(corde) + 7, yRythme + 1);

    const bool aGauche = ligatures[numAccord].CoteCrochets == TCote::Gauche;
    const int nbCrochets = NbCrochets(accord.Duree);
    const int xCrochet = aGauche ? tige - 5 : tige + 1;
    // Stubs are drawn for all the levels of the value, beamed or not: with two hooks and one beam,
    // the second level shows as a stub.
    for (int niveau = 0; niveau < nbCrochets; ++niveau)
        barre(xCrochet, xCrochet + 5, niveau);
    if (accord.Pointe) {
        const int xPoint = aGauche ? tige - 6 : tige + 4;
        // The dot takes the level above the last hook, so as not to merge with it; without hooks
        // it sits at level 0.
        barre(xPoint, xPoint + 2, nbCrochets);
    }
}

void cDessinMesure::DessinerSilence(int numAccord) const
{
    const cAccord& accord = cellule.Accords[numAccord];
    const cCrayon crayon = EstAllume(numAccord) ? Crayon(Qt::red) : Encre(param.ColRythm);
    const int x = xAccords[numAccord] - 1;
    // This is about the middle of the strings: with 6 strings 10 apart and the top one at 50, 110
    // - 30 - 5 = 75, halfway between 50 and 100.
    const int y = Y(nbCordes + 1) - Arrondir(nbCordes * param.EspLignes / 2.0) - 5;

    QPoint point;
    switch (accord.Duree) {
    case TDuree::Ronde:
        // The whole rest lies above the middle and the half rest below it, which is all that tells
        // the two blocks apart.
        crayon.Bloc(x - 4, y - 5, x + 5, y);
        point = {x + 6, y - 2};
        break;
    case TDuree::Blanche:
        crayon.Bloc(x - 4, y + 1, x + 5, y + 6);
        point = {x + 6, y + 1};
        break;
    case TDuree::Noire:
        DessinerSoupir(crayon, {x, y});
        point = {x + 4, y + 8};
        break;
    default:
        DessinerDemiSoupir(crayon, {x + 4, y - 8}, NbCrochets(accord.Duree));
        point = {x + 3, y + 8};
        break;
    }
    if (accord.Pointe)
        crayon.Bloc(point.x(), point.y(), point.x() + 2, point.y() + 2);
}

void cDessinMesure::DessinerTriolets() const
{
    const cCrayon crayon = Encre(param.ColRythm);
    for (const TGroupeTriolet& groupe : GrouperTriolets(cellule)) {
        // A lone beat shows its number only if its rhythm is shown; a group of several is drawn
        // regardless.
        if (groupe.EstIsole() && !MontreRythme(groupe.Premier))
            continue;
        const QString nombre = QString::number(groupe.Triolet);
        const int debut = xAccords[groupe.Premier] - 1;
        const int fin = xAccords[groupe.Dernier] - 1;
        const int milieu = (debut + fin + 1) / 2;
        crayon.TexteCentre(polices.Petite, milieu, yRythme + 1, nombre);
        if (groupe.EstIsole())
            continue;
        // Half the gap left in the bracket for the number: a width of 6 gives 3 + 2 = 5 pixels on
        // each side of the middle.
        const int jour = polices.Petite.Largeur(nombre) / 2 + 2;
        crayon.Verticale(debut, yRythme + 3, yRythme + 7);
        crayon.Horizontale(debut, milieu - jour, yRythme + 6);
        crayon.Horizontale(milieu + jour, fin, yRythme + 6);
        crayon.Verticale(fin, yRythme + 3, yRythme + 7);
    }
}
