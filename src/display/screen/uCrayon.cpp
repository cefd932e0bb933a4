/*
 * Shapes and measures text in one font, and paints the straight lines, curves and text of the
 * screen through a shared painter. Straight strokes and pixel pictures end up in Bloc, which fills
 * whole pixels; curves, surfaces and discs end up in Tracer, which smooths them. Text goes through
 * the cache of cPolice, so measuring and drawing use the same shape.
 */
#include "display/screen/uCrayon.h"

#include "score/model/uArrondi.h"

#include <QPainterPath>
#include <algorithm>

cPolice::cPolice(const TMyFont& reglage) : fonte(reglage.Fonte()), couleur(VersQColor(reglage.Color))
{
    const QFontMetricsF mesures(fonte);
    const int descente = qCeil(mesures.descent());
    // Rounds up to an even number: an ascent of 12 and a descent of 3 give 16. The offset is then
    // 16 - 3 - 12 = 1, which puts the base line on a whole row, 13 below the top. It can be
    // negative when the ascent was rounded down.
    hauteur = (Arrondir(mesures.ascent()) + descente + 1) / 2 * 2;
    decalage = hauteur - descente - mesures.ascent();
}

const cPolice::TForme& cPolice::Forme(const QString& texte) const
{
    if (const auto connue = formes.constFind(texte); connue != formes.constEnd())
        return *connue;
    constexpr int MaxFormes = 2000;
    // Emptying the cache, or adding to it, ends the life of references returned before, so callers
    // use a shape at once and never keep it.
    if (formes.size() >= MaxFormes)
        formes.clear();
    TForme forme{QStaticText(texte), QFontMetrics(fonte).horizontalAdvance(texte)};
    // Otherwise Qt would guess the format, and could read a text holding tags as rich text.
    forme.Texte.setTextFormat(Qt::PlainText);
    return *formes.insert(texte, forme);
}

std::pair<int, int> cPolice::EncreHauteur(const QString& texte) const
{
    // The text is written with its base line that far below its top.
    const int ligneDeBase = hauteur - qCeil(QFontMetricsF(fonte).descent());
    const QRect encre = QFontMetrics(fonte).tightBoundingRect(texte);
    return {ligneDeBase + encre.top(), ligneDeBase + encre.bottom() + 1};
}

std::pair<int, int> cPolice::Encre(const QString& texte) const
{
    const QFontMetrics mesures(fonte);
    const QRect encre = mesures.boundingRect(texte);
    return {std::min(0, encre.left()), std::max(Largeur(texte), encre.right() + 1)};
}

void cCrayon::Bloc(int x1, int y1, int x2, int y2) const
{
    // An empty or reversed range paints nothing, so callers need not check.
    if (x1 < x2 && y1 < y2)
        peintre.fillRect(x1, y1, x2 - x1, y2 - y1, couleur);
}

void cCrayon::CadrePointille(int x1, int y1, int x2, int y2) const
{
    constexpr int Tiret = 2;
    // A bar of the linear view can be far wider than the window.
    const int limite = std::min(x2, peintre.window().width());
    // Skips the dashes left of zero but keeps their rhythm: from x1 = -1003 the remainder is -3, a
    // whole number of four-pixel periods further on. A positive x1 is kept.
    for (int x = std::max(x1, x1 % (2 * Tiret)); x < limite; x += 2 * Tiret)
        for (const int y : {y1, y2 - 1})
            Horizontale(x, std::min(x + Tiret, x2), y);
    for (int y = y1; y < y2; y += 2 * Tiret)
        for (const int x : {x1, x2 - 1})
            Verticale(x, y, std::min(y + Tiret, y2));
}

void cCrayon::Motif(QPoint coin, TMotif motif) const
{
    QPoint point = coin;
    for (const char pixel : motif) {
        if (pixel == '#')
            Horizontale(point.x(), point.x() + 1, point.y());
        point = pixel == '\n' ? QPoint(coin.x(), point.y() + 1) : point + QPoint(1, 0);
    }
}

void cCrayon::Tracer(const QPainterPath& chemin, double epaisseur, const QBrush& interieur) const
{
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setPen(QPen(couleur, epaisseur, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    peintre.setBrush(interieur);
    peintre.drawPath(chemin.translated(0.5, 0.5));
    // Smoothing must not stay on, or the edges of later blocks would blur at a fractional scale.
    peintre.setRenderHint(QPainter::Antialiasing, false);
}

void cCrayon::Courbe(const QPainterPath& chemin, double epaisseur) const
{
    // Qt draws a pen of one pixel or less by a faster and paler method.
    Tracer(chemin, std::max(epaisseur, 1.01), Qt::NoBrush);
}

void cCrayon::Ligne(const QPolygonF& points, double epaisseur) const
{
    QPainterPath chemin;
    chemin.addPolygon(points);
    Courbe(chemin, epaisseur);
}

void cCrayon::Surface(const QPainterPath& contour, double bord) const
{
    Tracer(contour, bord, couleur);
}

void cCrayon::Polygone(const QPolygonF& points, double bord) const
{
    QPainterPath contour;
    contour.addPolygon(points);
    contour.closeSubpath();
    Surface(contour, bord);
}

void cCrayon::Disque(QPointF centre, double rayon) const
{
    constexpr double Bord = 0.2;
    QPainterPath contour;
    // Half of the border lies outside the path, so the radius gives up that half: 2.3 is drawn as
    // 2.2 plus 0.1.
    contour.addEllipse(centre, rayon - Bord / 2, rayon - Bord / 2);
    Surface(contour, Bord);
}

void cCrayon::Texte(const cPolice& police, int x, int y, const QString& texte) const
{
    if (peintre.font() != police.fonte)
        peintre.setFont(police.fonte);
    peintre.setPen(couleur);
    peintre.drawStaticText(QPointF(x, y + police.decalage), police.Forme(texte).Texte);
}

void cCrayon::TexteCentre(const cPolice& police, int milieu, int y, const QString& texte) const
{
    Texte(police, milieu - Arrondir(police.Largeur(texte) / 2.0), y, texte);
}
