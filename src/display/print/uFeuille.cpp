/*
 * Draws lines, shapes and text on any QPainter from coordinates in millimetres. The sheet scales
 * the painter to twentieths of a point; lengths are multiplied by UnitesParMm on the way in, and
 * font measures divided by it on the way out. The painter is saved at construction and restored at
 * destruction, so it must outlive the sheet. On a raster target, `pixel` holds the size of a
 * device pixel in millimetres, which lets blocks snap to the grid and keeps strokes from fading.
 */
#include "display/print/uFeuille.h"

#include "score/model/uArrondi.h"

#include <QPaintEngine>
#include <algorithm>
#include <cmath>

namespace {

/// Font sizes are whole units, so the painter works in units much finer than a point.
constexpr double UnitesParPoint = 20;
constexpr double UnitesParMm = UnitesParPoint / MmParPoint;

QRectF EnUnites(const QRectF& boite)
{
    return {boite.topLeft() * UnitesParMm, boite.size() * UnitesParMm};
}

QFont SansGrille(QFont fonte, double points)
{
    // Qt takes whole pixel sizes above zero, and the fine unit keeps the rounding small: 9.3
    // points become 186 units. Without hinting, the glyph widths do not depend on the zoom.
    fonte.setPixelSize(std::max(1, Arrondir(points * UnitesParPoint)));
    fonte.setHintingPreference(QFont::PreferNoHinting);
    fonte.setStyleStrategy(QFont::NoSubpixelAntialias);
    return fonte;
}

/// The whole pixels, at least one, that best stand for an interval.
std::pair<double, double> SurLaGrille(double debut, double longueur)
{
    // A long interval covers each pixel it touches: from 10.3 over 5.2 it takes pixels 10 to 15,
    // six in all. A short one keeps its rounded length about the same centre: from 10.4 over 1.4
    // it becomes the single pixel 11.
    if (longueur > 4)
        return {std::floor(debut), std::floor(debut + longueur) + 1 - std::floor(debut)};
    const double pixels = std::max(1.0, std::rint(longueur));
    return {std::rint(debut + (longueur - pixels) / 2), pixels};
}

} // namespace

cFontePapier::cFontePapier(const QFont& modele, double points)
    : points(points), fonte(SansGrille(modele, points)), mesures(fonte)
{
}

double cFontePapier::Largeur(const QString& texte) const
{
    return mesures.horizontalAdvance(texte) / UnitesParMm;
}

double cFontePapier::Hauteur() const
{
    return mesures.height() / UnitesParMm;
}

double HauteurAjustee(const cFontePapier& fonte, double hauteurBoite)
{
    // A box lower than one line would force even a single line to shrink; a font 4 mm high is
    // granted at least 4.4 mm.
    return std::max(hauteurBoite, 1.1 * fonte.Hauteur());
}

cFeuille::cFeuille(QPainter& peintre, double echelle, bool fondOpaque) : peintre(peintre), fondOpaque(fondOpaque)
{
    peintre.save();
    peintre.scale(echelle / UnitesParMm, echelle / UnitesParMm);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setPen(Qt::black);
    // Read after the scaling above, m11 is the number of device pixels per unit. At 4 pixels per
    // millimetre, `pixel` is 0.25.
    if (peintre.paintEngine()->type() == QPaintEngine::Raster)
        pixel = 1 / (peintre.deviceTransform().m11() * UnitesParMm);
}

cFeuille::~cFeuille()
{
    peintre.restore();
}

void cFeuille::Bloc(QPointF coin, QPointF oppose, Qt::GlobalColor encre)
{
    QRectF boite = EnUnites(QRectF(coin, oppose).normalized());
    if (pixel > 0) {
        // A string thinner than a pixel would come out as a grey blur.
        const QTransform versImage = peintre.deviceTransform();
        // The snapping takes place in device pixels, and the result is mapped back because
        // fillRect applies the transform again. Corners may come in any order, as the box was
        // normalised.
        const QRectF surImage = versImage.mapRect(boite);
        const auto [x, largeur] = SurLaGrille(surImage.x(), surImage.width());
        const auto [y, hauteur] = SurLaGrille(surImage.y(), surImage.height());
        boite = versImage.inverted().mapRect(QRectF(x, y, largeur, hauteur));
    }
    peintre.fillRect(boite, encre);
}

void cFeuille::Trait(std::initializer_list<QPointF> points, double epaisseur)
{
    QPainterPath chemin;
    chemin.addPolygon(QList<QPointF>(points));
    Trait(chemin, epaisseur);
}

void cFeuille::Trait(const QPainterPath& chemin, double epaisseur)
{
    // With a pixel of 0.25 mm, no stroke is thinner than 0.175 mm.
    const QPen plume(Qt::black, std::max(epaisseur, 0.7 * pixel) * UnitesParMm, Qt::SolidLine, Qt::RoundCap,
                     Qt::RoundJoin);
    peintre.strokePath(QTransform::fromScale(UnitesParMm, UnitesParMm).map(chemin), plume);
}

void cFeuille::Arc(const QRectF& boite, double depart, double etendue, double epaisseur)
{
    QPainterPath chemin;
    // Without this move, arcTo would join the arc to the origin with a line. Angles are in
    // degrees, counter-clockwise from three o'clock.
    chemin.arcMoveTo(boite, depart);
    chemin.arcTo(boite, depart, etendue);
    Trait(chemin, epaisseur);
}

void cFeuille::Pointe(QPointF bout, double recul, double epaisseur)
{
    // The y axis runs down, so a positive `recul` makes the tip point up and a negative one makes
    // it point down.
    Trait({bout + QPointF(-recul, recul), bout, bout + QPointF(recul, recul)}, epaisseur);
}

void cFeuille::Polygone(const QPolygonF& sommets)
{
    QPainterPath chemin;
    chemin.addPolygon(QTransform::fromScale(UnitesParMm, UnitesParMm).map(sommets));
    peintre.fillPath(chemin, Qt::black);
}

void cFeuille::Ovale(QPointF centre, double rayonX, double rayonY)
{
    QPainterPath chemin;
    chemin.addEllipse(centre * UnitesParMm, rayonX * UnitesParMm, rayonY * UnitesParMm);
    peintre.fillPath(chemin, Qt::black);
}

void cFeuille::Texte(const cFontePapier& fonte, const QString& texte, QPointF ancre, Qt::Alignment ancrage)
{
    if (texte.isEmpty())
        return;
    const QPointF taille(fonte.Largeur(texte), fonte.Hauteur());
    const double partX = ancrage & Qt::AlignRight ? 1 : ancrage & Qt::AlignHCenter ? 0.5 : 0;
    const double partY = ancrage & Qt::AlignBottom ? 1 : ancrage & Qt::AlignVCenter ? 0.5 : 0;
    // The anchor is the named corner, side or centre of the text, top left by default. A text of
    // 10 x 4 anchored right and bottom at (50, 20) starts at (40, 16).
    const QPointF coin = ancre - QPointF(taille.x() * partX, taille.y() * partY);
    if (fondOpaque)
        Bloc(coin, coin + taille, Qt::white);
    peintre.setFont(fonte.fonte);
    // drawText wants the baseline, hence the ascent, which is already in units and must not be
    // converted.
    peintre.drawText(coin * UnitesParMm + QPointF(0, fonte.mesures.ascent()), texte);
}

void cFeuille::TexteAjuste(const cFontePapier& fonte, const QString& texte, const QRectF& boite, Qt::Alignment cote)
{
    constexpr double PlusPetite = 3;
    const QRectF place = EnUnites(boite);
    const int options = static_cast<int>(cote) | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip;

    cFontePapier reduite = fonte;
    QRectF prise = reduite.mesures.boundingRect(place, options, texte);
    // The limit is taken from the full-size font, so it stays put while the text shrinks.
    const double hauteur = HauteurAjustee(fonte, boite.height()) * UnitesParMm;
    // Each pass takes 7% off, 10 points becoming 9.3 and then 8.65, until the wrapped text fits or
    // the size is 3 or less. Text that still does not fit runs over the box unclipped.
    while ((prise.width() > place.width() || prise.height() > hauteur) && reduite.points > PlusPetite) {
        reduite = cFontePapier(fonte.fonte, reduite.points * 0.93);
        prise = reduite.mesures.boundingRect(place, options, texte);
    }
    if (fondOpaque)
        peintre.fillRect(prise, Qt::white);
    peintre.setFont(reduite.fonte);
    peintre.drawText(place, options, texte);
}
