#include "display/screen/uGlyphes.h"

#include "display/layout/uTons.h"

#include <QPainterPath>

namespace {

constexpr QPointF Haut(0, -1);
constexpr QPointF Bas(0, 1);
constexpr QPointF Droite(1, 0);

void DessinerPointe(const cCrayon& crayon, QPointF bout, QPointF sens)
{
    const QPointF base = bout - 2.6 * sens;
    const QPointF travers = 1.8 * QPointF(sens.y(), sens.x());
    crayon.Polygone({bout + 0.3 * sens, base + travers, base - travers});
}

/// The line of a bend from its corner, and the way it points at its end.
std::pair<QPainterPath, QPointF> TraceBend(TTypeBend type)
{
    const bool preBend = type == TTypeBend::PreBend || type == TTypeBend::PreBendRelease;
    QPainterPath trace(preBend ? QPointF(0, 2) : QPointF(0, 9));
    switch (type) {
    case TTypeBend::Aucun:
    case TTypeBend::Bend:
        trace.quadTo(6, 9, 6, 3);
        trace.lineTo(6, 0);
        return {trace, Haut};
    case TTypeBend::BendRelease:
        trace.quadTo(3, 9, 3, 5);
        trace.cubicTo(2.6, -1.6, 7, -1.6, 7, 4);
        trace.lineTo(7, 10);
        return {trace, Bas};
    case TTypeBend::BendReleaseBend:
        trace.quadTo(3, 9, 3, 5);
        trace.cubicTo(2.6, -1.6, 6, -1.6, 6, 4.5);
        trace.cubicTo(6, 10.6, 10, 10.6, 10, 4);
        trace.lineTo(10, 0);
        return {trace, Haut};
    case TTypeBend::PreBend: trace.lineTo(12, 2); return {trace, Droite};
    case TTypeBend::PreBendRelease: break;
    }
    trace.lineTo(5, 2);
    trace.quadTo(10, 2, 10, 7);
    trace.lineTo(10, 11);
    return {trace, Bas};
}

/// 1, 2 or 3 for an amount that ends in that many quarter tones; otherwise 0.
int Quarts(int valeur)
{
    constexpr int Quart = UnTon / 4;
    return valeur > 0 && valeur % Quart == 0 ? valeur % UnTon / Quart : 0;
}

void DessinerValeurBend(const cCrayon& crayon, const TPolicesEcran& polices, int valeur, QPoint coin)
{
    const auto [x, y] = std::pair(coin.x(), coin.y());
    if (valeur / UnTon == 1 && Quarts(valeur) == 0) {
        crayon.Texte(polices.Petite, x, y - 9, "Full");
        return;
    }
    const int tons = valeur / UnTon;
    const int quarts = Quarts(valeur);
    if (tons != 0)
        crayon.Texte(polices.Tons, quarts != 0 ? x : x + 3, y - 10, QString::number(tons));
    if (quarts != 0)
        crayon.Texte(polices.Fractions, tons != 0 ? x + 5 : x + 3, y - 12, QChar(u"¼½¾"[quarts - 1]));
}

} // namespace

void DessinerBend(const cCrayon& crayon, const TPolicesEcran& polices, const cEffet_Bend& bend, QPoint coin)
{
    if (bend.Type == TTypeBend::Aucun)
        return;
    const auto [trace, sens] = TraceBend(bend.Type);
    crayon.Courbe(trace.translated(coin));
    DessinerPointe(crayon, trace.currentPosition() + coin, sens);
    // A string bent before it is struck rises in dashes.
    if (bend.Type == TTypeBend::PreBend || bend.Type == TTypeBend::PreBendRelease)
        for (const int tiret : {4, 7, 10})
            crayon.Verticale(coin.x(), coin.y() + tiret, coin.y() + tiret + 2);
    DessinerValeurBend(crayon, polices, bend.Valeur, bend.Type == TTypeBend::Bend ? coin : coin - QPoint(1, 0));
}

void DessinerArc(const cCrayon& crayon, int x1, int x2, int y, int fleche)
{
    if (x2 < x1)
        return;
    // Thicker in the middle, as an engraver cuts it. A cubic reaches three quarters of its control points' height.
    const double epaule = (x2 - x1) / 5.0;
    const double exterieur = y + fleche / 0.75;
    const double interieur = y + fleche;
    QPainterPath contour(QPointF(x1, y));
    contour.cubicTo(x1 + epaule, exterieur, x2 - epaule, exterieur, x2, y);
    contour.cubicTo(x2 - epaule, interieur, x1 + epaule, interieur, x1, y);
    crayon.Surface(contour);
}

void DessinerOnde(const cCrayon& crayon, const TOnde& onde, QPoint debut, std::optional<int> place)
{
    const int nbPeriodes = place ? std::max(1, *place / onde.Periode - 2) + 1 : onde.NbEnFinDeMesure;
    const QPointF quart(onde.Periode / 4.0, 0);
    QPainterPath trace(debut);
    for (int demi = 0; demi < 2 * nbPeriodes; ++demi) {
        const QPointF depart = trace.currentPosition();
        trace.quadTo(depart + quart + 2 * onde.Amplitude * (demi % 2 == 0 ? Haut : Bas), depart + 2 * quart);
    }
    crayon.Courbe(trace, 1.3);
}

void DessinerTremoloBarre(const cCrayon& crayon, const TPolicesEcran& polices, int profondeur, QPoint pointe)
{
    crayon.Ligne({pointe + QPoint(-11, -5), pointe, pointe + QPoint(11, -5)});
    const QString texte = TexteTons(profondeur);
    crayon.TexteCentre(polices.Minuscule, pointe.x() + 1, pointe.y() - 7 - polices.Minuscule.Hauteur() / 2, texte);
}

void DessinerBrush(const cCrayon& crayon, int x, int depart, int arrivee)
{
    crayon.Verticale(x, std::min(depart, arrivee), std::max(depart, arrivee) + 1);
    DessinerPointe(crayon, QPoint(x, arrivee), arrivee < depart ? Haut : Bas);
}
