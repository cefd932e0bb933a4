/*
 * Draws the signs of bends, slurs, ties, vibrato, tremolo-bar dips and strums, and computes the
 * rectangles that bends and waves take. Pictures are strings in which '#' is ink and '\n'
 * separates the rows. A bend goes through the same helpers whether it is drawn or measured, so the
 * boxes follow the pixels; a change to one side has to reach the other. For a wave, NbPeriodesOnde
 * takes the start that DebutOnde computes, and both rely on EtendueOnde for the rows the wave
 * covers. Nothing is kept between calls.
 */
#include "display/screen/uGlyphes.h"

#include "display/layout/uEncombrement.h"
#include "display/layout/uTons.h"
#include "score/model/uArrondi.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Every row is padded to the same nine columns. TailleMotif takes the size from the text, so dots
// at the edges count towards the box.
constexpr TMotif FlecheBend = "......#..\n"
                              ".....###.\n"
                              "....#.#.#\n"
                              "......#..\n"
                              "......#..\n"
                              ".....#...\n"
                              ".....#...\n"
                              "....#....\n"
                              "..##.....\n"
                              "##.......";

constexpr TMotif FlecheBendRelease = "...###....\n"
                                     "...#..#...\n"
                                     "...#..#...\n"
                                     "...#...#..\n"
                                     "...#...#..\n"
                                     "...#...#..\n"
                                     "...#...#..\n"
                                     "..#....#..\n"
                                     "..#..#.#.#\n"
                                     "##....###.\n"
                                     ".......#..";

constexpr TMotif FlecheBendReleaseBend = "...##.....#..\n"
                                         "...#.#...###.\n"
                                         "...#.#..#.#.#\n"
                                         "...#..#...#..\n"
                                         "...#..#...#..\n"
                                         "...#..#...#..\n"
                                         "...#..#...#..\n"
                                         "..#...#..#...\n"
                                         "..#...#..#...\n"
                                         "##....###....";

constexpr TMotif FlechePreBend = "..........#..\n"
                                 "...........#.\n"
                                 "#############\n"
                                 "...........#.\n"
                                 "#.........#..\n"
                                 "#............\n"
                                 ".............\n"
                                 "#............\n"
                                 "#............\n"
                                 ".............\n"
                                 "#............\n"
                                 "#............";

constexpr TMotif FlechePreBendRelease = ".............\n"
                                        ".............\n"
                                        "#######......\n"
                                        ".......##....\n"
                                        "#........#...\n"
                                        "#........#...\n"
                                        "..........#..\n"
                                        "#.........#..\n"
                                        "#.........#..\n"
                                        "........#.#.#\n"
                                        "#........###.\n"
                                        "#.........#..";

// Aucun leaves the switch and gives an empty picture, whose size is 0 by 0. Without a default
// case, a compiler that warns about unhandled enumerators can point at a type added later.
TMotif Fleche(TTypeBend type)
{
    switch (type) {
    case TTypeBend::Bend: return FlecheBend;
    case TTypeBend::BendRelease: return FlecheBendRelease;
    case TTypeBend::BendReleaseBend: return FlecheBendReleaseBend;
    case TTypeBend::PreBend: return FlechePreBend;
    case TTypeBend::PreBendRelease: return FlechePreBendRelease;
    case TTypeBend::Aucun: break;
    }
    return {};
}

// The middle column is blank because DessinerBrush runs the shaft through it; the tip is the end
// of the shaft itself.
constexpr TMotif PointeHaut = ".#.#.\n"
                              "#...#";

constexpr TMotif PointeBas = "#...#\n"
                             ".#.#.";

/// An arc is made of level steps. Each starts nearer the middle than the one before: that many hundredths of the half
/// span from it.
constexpr int MarchesArc[] = {90, 70, 40};

/// The first pixel of a step; the last one mirrors it.
int DebutMarche(int x1, int x2, int centiemes)
{
    // With x1 = 0 and x2 = 19 the half span is 10 around a middle of 9.5, so 90, 70 and 40
    // hundredths give 1, 3 and 6.
    const int demiPortee = std::max(1, Arrondir((x2 - x1 + 1) / 2.0));
    // The max keeps a step of a very short arc from starting left of x1.
    return std::max(x1, static_cast<int>(std::floor((x1 + x2) / 2.0 - 1.0 * centiemes * demiPortee / 100)) + 1);
}

/// Draws from the two ends inwards; each step is `pas` lower than the one before.
void DessinerArc(const cCrayon& crayon, int x1, int x2, int y, int pas)
{
    // Bounds are half-open, so the mirrored piece of the first step ends at x2 + 1. With x1 = 0
    // and x2 = 19 the rows cover 0 and 19, then 1-2 and 17-18, then 3-5 and 14-16, and the last
    // line closes 6-13.
    int debut = x1;
    for (const int marche : MarchesArc) {
        const int fin = DebutMarche(x1, x2, marche);
        crayon.Horizontale(debut, fin, y);
        crayon.Horizontale(x1 + x2 + 1 - fin, x1 + x2 + 1 - debut, y);
        debut = fin;
        y += pas;
    }
    crayon.Horizontale(debut, x1 + x2 + 1 - debut, y);
}

/// 1, 2 or 3 for an amount that ends in that many quarter tones; otherwise 0.
int Quarts(int valeur)
{
    // One and a half tones leave half a tone, which is 2 quarters. Whole tones leave 0, and an
    // amount between two quarter tones fails the modulo test and gives 0 too.
    constexpr int Quart = UnTon / 4;
    return valeur > 0 && valeur % Quart == 0 ? valeur % UnTon / Quart : 0;
}

/// The texts of an amount, each with its font and its top left corner.
struct TTexteBend {
    const cPolice* Police;
    QPoint Coin;
    QString Texte;
};

// Whole tones and quarters are separate texts in separate fonts. One and a half tones give "1" at
// x, y - 10 and "½" at x + 5, y - 12; half a tone alone gives "½" at x + 3. An amount of 0 gives
// no text.
std::vector<TTexteBend> TextesBend(const TPolicesEcran& polices, int valeur, QPoint coin)
{
    const auto [x, y] = std::pair(coin.x(), coin.y());
    const int tons = valeur / UnTon;
    const int quarts = Quarts(valeur);
    if (tons == 1 && quarts == 0)
        return {{&polices.Petite, {x, y - 9}, "Full"}};
    std::vector<TTexteBend> textes;
    if (tons != 0)
        textes.push_back({&polices.Tons, {quarts != 0 ? x : x + 3, y - 10}, QString::number(tons)});
    // The index below is valid only under this test: 0 quarters would read before the first
    // character.
    if (quarts != 0)
        textes.push_back({&polices.Fractions, {tons != 0 ? x + 5 : x + 3, y - 12}, QChar(u"¼½¾"[quarts - 1])});
    return textes;
}

// Drawing and measuring both take the corner from here, so that the measured amount stays where
// the drawn one is.
QPoint CoinValeurBend(const cEffet_Bend& bend, QPoint coin)
{
    return bend.Type == TTypeBend::Bend ? coin : coin - QPoint(1, 0);
}

QSize TailleMotif(TMotif motif)
{
    int largeur = 0;
    int hauteur = 0;
    for (std::size_t debut = 0; debut < motif.size(); ++hauteur) {
        // After the last '\n', find returns npos and the minimum turns it into the end of the
        // text, so the last row counts without a closing line break.
        const std::size_t fin = std::min(motif.find('\n', debut), motif.size());
        largeur = std::max(largeur, static_cast<int>(fin - debut));
        debut = fin + 1;
    }
    return {largeur, hauteur};
}

} // namespace

void DessinerBend(const cCrayon& crayon, const TPolicesEcran& polices, const cEffet_Bend& bend, QPoint coin,
                  int decalageValeur)
{
    if (bend.Type == TTypeBend::Aucun)
        return;
    crayon.Motif(coin, Fleche(bend.Type));
    for (const TTexteBend& texte : TextesBend(polices, bend.Valeur, CoinValeurBend(bend, coin))) {
        // The shift applies to the amount alone; the arrow stays at its string.
        const QPoint coinTexte = texte.Coin + QPoint(decalageValeur, 0);
        crayon.Texte(*texte.Police, coinTexte.x(), coinTexte.y(), texte.Texte);
    }
}

QRect EtendueValeurBend(const TPolicesEcran& polices, const cEffet_Bend& bend, QPoint coin)
{
    // A default QRect is null, and uniting it with another rectangle gives that other one, so the
    // first text sets the box instead of stretching it from the origin.
    QRect etendue;
    if (bend.Type != TTypeBend::Aucun)
        for (const TTexteBend& texte : TextesBend(polices, bend.Valeur, CoinValeurBend(bend, coin)))
            etendue |= QRect(texte.Coin, QSize(texte.Police->Largeur(texte.Texte), texte.Police->Hauteur()));
    return etendue;
}

QRect EtendueBend(const TPolicesEcran& polices, const cEffet_Bend& bend, QPoint coin, int decalageValeur)
{
    if (bend.Type == TTypeBend::Aucun)
        return {};
    // Without an amount the second rectangle is null, and still null once translated, so the union
    // is the arrow alone.
    return QRect(coin, TailleMotif(Fleche(bend.Type))) |
           EtendueValeurBend(polices, bend, coin).translated(decalageValeur, 0);
}

void DessinerArcDessus(const cCrayon& crayon, int x1, int x2, int y)
{
    // The steps stand at y - 5, y - 6 and y - 7, and the top at y - 8. The extra line further down
    // joins the two halves of the y - 7 step under that top.
    DessinerArc(crayon, x1, x2, y - 5, -1);
    // Its top is twice as thick.
    const int sommet = DebutMarche(x1, x2, MarchesArc[2]);
    crayon.Horizontale(sommet, x1 + x2 + 1 - sommet, y - 7);
}

void DessinerArcDessous(const cCrayon& crayon, int x1, int x2, int y)
{
    DessinerArc(crayon, x1, x2, y + 5, 1);
}

namespace {

/// The blank columns between a wave and the signs of its own beat.
constexpr int JourOnde = 2;
/// From the top string to the top of a wave.
constexpr int HauteurOnde = 12;

/// The rows of a picture that hold ink.
std::pair<int, int> RangeesEncrees(TMotif motif)
{
    // Both stay -1 when no row holds ink. OndeVibrato gives 1 and 3, as its row 0 is blank;
    // OndeTremoloBar gives 0 and 4.
    int premiere = -1;
    int derniere = -1;
    int rangee = 0;
    for (std::size_t debut = 0; debut < motif.size(); ++rangee) {
        const std::size_t fin = std::min(motif.find('\n', debut), motif.size());
        if (motif.substr(debut, fin - debut).find('#') != TMotif::npos) {
            premiere = premiere < 0 ? rangee : premiere;
            derniere = rangee;
        }
        debut = fin + 1;
    }
    return {premiere, derniere};
}

} // namespace

bool MemesHauteurs(const QRect& une, const QRect& autre)
{
    // QRect::bottom() is the last row inside the box, so a single common row is enough.
    return une.top() <= autre.bottom() && autre.top() <= une.bottom();
}

QRect EtendueOnde(const TOnde& onde, int debut, int nbPeriodes)
{
    const auto [premiere, derniere] = RangeesEncrees(onde.Motif);
    // Blank rows are left out: the vibrato lies on rows -11 to -9 and the tremolo bar on -12 to
    // -8, so a sign that ends at row -12 hinders the second but not the first.
    return {debut, premiere - HauteurOnde, nbPeriodes * onde.Periode, derniere - premiere + 1};
}

int DebutOnde(const TOnde& onde, std::span<const QRect> propres)
{
    // Moving right past one sign may bring the wave against another that stands further right.
    int debut = 0;
    for (bool bouge = true; bouge;) {
        bouge = false;
        // Only the rows of this box are used, so its number of periods has no effect and it can
        // stay as it is when debut moves during the pass.
        const QRect onde0 = EtendueOnde(onde, debut, NbPeriodesMinimal);
        for (const QRect& boite : propres)
            if (MemesHauteurs(boite, onde0) && boite.right() + JourOnde >= debut) {
                // A sign whose last column is 7 puts the start at 10, with 8 and 9 blank. The same
                // box then fails the test above, so it cannot move the start twice and the loop
                // ends.
                debut = boite.right() + 1 + JourOnde;
                bouge = true;
            }
    }
    return debut;
}

int NbPeriodesOnde(const TOnde& onde, int debut, std::optional<int> place, std::span<const QRect> obstacles)
{
    // A vibrato from 10 with the next beat at 60 gets 50 / 6 = 8, less 2, plus 1: 7 periods, on
    // columns 10 to 51. In a narrow place the inner max still leaves 2.
    int nbPeriodes = place ? std::max(1, (*place - debut) / onde.Periode - 2) + 1 : onde.NbEnFinDeMesure;
    const auto rencontre = [&](int nb) {
        const QRect etendue = EtendueOnde(onde, debut, nb);
        return std::ranges::any_of(obstacles, [&](const QRect& boite) {
            return MemesHauteurs(boite, etendue) && etendue.right() + JourEntreTemps >= boite.left();
        });
    };
    // Periods go one by one until the air before the nearest obstacle is kept. At the minimum the
    // loop stops even if an obstacle is still met.
    while (nbPeriodes > NbPeriodesMinimal && rencontre(nbPeriodes))
        --nbPeriodes;
    return std::max(nbPeriodes, NbPeriodesMinimal);
}

void DessinerOnde(const cCrayon& crayon, const TOnde& onde, QPoint coin, int nbPeriodes)
{
    // In both waves the picture is exactly one period wide, so the copies join without gap or
    // overlap.
    for (int periode = 0; periode < nbPeriodes; ++periode)
        crayon.Motif(coin + QPoint(periode * onde.Periode, 0), onde.Motif);
}

void DessinerTremoloBarre(const cCrayon& crayon, const TPolicesEcran& polices, int profondeur, QPoint pointe)
{
    // BoitesLettres repeats these offsets for a tip at row -9, with arms from -11 to 11 and the
    // text 6 rows plus half its height above the tip. The two have to change together.
    crayon.Ligne({pointe + QPoint(-11, -5), pointe, pointe + QPoint(11, -6)});
    const QString texte = TexteTons(profondeur);
    crayon.TexteCentre(polices.Minuscule, pointe.x(), pointe.y() - 6 - polices.Minuscule.Hauteur() / 2, texte);
}

void DessinerBrush(const cCrayon& crayon, int x, int depart, int arrivee)
{
    // The + 1 takes the lower end row into the shaft, whichever way the strum goes. Equal heights
    // get the downward head.
    crayon.Verticale(x, std::min(depart, arrivee), std::max(depart, arrivee) + 1);
    if (arrivee < depart)
        crayon.Motif({x - 2, arrivee + 1}, PointeHaut);
    else
        crayon.Motif({x - 2, arrivee - 2}, PointeBas);
}
