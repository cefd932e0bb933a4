/*
 * Draws a bend as a curve of points over a grid and lets the mouse move, add and remove them.
 * `Pixel` turns a position and a value into screen coordinates, and `mousePressEvent` does the
 * reverse before `Cliquer` edits the points. Those points, keyed by position, are the only state:
 * `DefinirPoints` replaces them, `Points` lists them and painting reads them afresh. `ModeleBend`
 * supplies the starting curves for the bend types.
 */
#include "editing/effects/uCourbeBend.h"

#include "score/model/uArrondi.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {

constexpr int OrigineX = 10;
constexpr int OrigineY = 130;
constexpr int PixelsParPosition = 5;
constexpr int PixelsParQuart = 10;
constexpr int MaxVibrato = 3;
constexpr QColor Gris(128, 128, 128);
constexpr QColor GrisClair(192, 192, 192);

// Values grow upwards while pixels grow downwards, hence the subtraction. Position 2 at two
// quarter tones lands on x = 10 + 2 * 5 = 20 and y = 130 - 20 = 110.
QPoint Pixel(int position, int valeur)
{
    return {OrigineX + position * PixelsParPosition,
            OrigineY - Arrondir(static_cast<double>(valeur) * PixelsParQuart / QuartDeTon)};
}

void TracerRepere(QPainter& peintre, const QColor& couleur, bool plein, const QLine& ligne)
{
    QPen plume(couleur, 1, Qt::SolidLine, Qt::FlatCap);
    if (!plein)
        plume.setDashPattern({5, 5});
    peintre.setPen(plume);
    peintre.drawLine(ligne);
}

/// Upright lines cut the note in twelve, solid at its quarters; level ones mark the semitones, solid at the tones.
void DessinerGrille(QPainter& peintre)
{
    peintre.setPen(Gris);
    // `drawRect` paints its right and bottom edges one pixel past the rectangle. Taking one pixel
    // off the corner puts them exactly on the last position and on value 0.
    peintre.drawRect(QRect(Pixel(0, MaxValeurBend), Pixel(FinDuBend, 0) - QPoint(1, 1)));
    for (int position = 1; position < FinDuBend; ++position)
        for (int valeur = QuartDeTon; valeur < MaxValeurBend; valeur += QuartDeTon)
            peintre.drawPoint(Pixel(position, valeur));

    // Both divisions are between whole numbers, so the lines fall evenly and the quarters are
    // solid only while `FinDuBend` is a multiple of 12.
    for (int position = FinDuBend / 12; position < FinDuBend; position += FinDuBend / 12)
        TracerRepere(peintre, Qt::blue, position % (FinDuBend / 4) == 0,
                     {Pixel(position, MaxValeurBend), Pixel(position, 0)});
    for (int valeur = UnTon / 2; valeur < MaxValeurBend; valeur += UnTon / 2)
        TracerRepere(peintre, Qt::red, valeur % UnTon == 0, {Pixel(0, valeur), Pixel(FinDuBend, valeur)});
}

void DessinerSegment(QPainter& peintre, const cEffet_Forme& debut, const cEffet_Forme& fin)
{
    const QLine segment(Pixel(debut.Position, debut.Valeur), Pixel(fin.Position, fin.Valeur));
    // Vibrato belongs to the segment that leaves a point, so the one stored on `fin` plays no part
    // here.
    if (debut.Vibrato == 0) {
        peintre.setPen(QPen(GrisClair, 3));
        peintre.drawLine(segment);
        return;
    }
    // One dotted line for each degree of vibrato.
    constexpr int Decalages[MaxVibrato] = {0, 1, -1};
    peintre.setPen(QPen(Qt::black, 1, Qt::DotLine));
    // Degree 1 draws the segment itself, 2 adds a line one pixel below and 3 another one pixel
    // above. Higher degrees are drawn as 3, which keeps the index inside `Decalages`.
    for (int trait = 0; trait < std::min(debut.Vibrato, MaxVibrato); ++trait)
        peintre.drawLine(segment.translated(0, Decalages[trait]));
}

} // namespace

// `Aucun` gives an empty list. A widget left without points ignores clicks, so a model has to be
// chosen before drawing.
std::vector<cEffet_Forme> ModeleBend(TTypeBend type, int amplitude)
{
    const int a = amplitude;
    switch (type) {
    case TTypeBend::Bend: return cEffet_Bend::Simple(a).Points;
    case TTypeBend::BendRelease: return cEffet_Bend::AvecRelache(a).Points;
    case TTypeBend::BendReleaseBend: return cEffet_Bend::AvecRelacheEtReprise(a).Points;
    case TTypeBend::PreBend: return {{0, a}, {FinDuBend, a}};
    case TTypeBend::PreBendRelease: return cEffet_Bend::PreBendRelache(a).Points;
    case TTypeBend::Aucun: break;
    }
    return {};
}

cCourbeBend::cCourbeBend()
{
    // Leaves the same margin to the right and below as `OrigineX` leaves on the left, so the
    // squares of the end points are not cut off.
    const QPoint coin = Pixel(FinDuBend, 0) + QPoint(OrigineX + 1, OrigineX + 1);
    setFixedSize(coin.x(), coin.y());
    setCursor(Qt::CrossCursor);
}

std::vector<cEffet_Forme> cCourbeBend::Points() const
{
    std::vector<cEffet_Forme> liste;
    liste.reserve(points.size());
    for (const auto& [position, point] : points)
        liste.push_back(point);
    return liste;
}

void cCourbeBend::DefinirPoints(const std::vector<cEffet_Forme>& nouveaux)
{
    points.clear();
    // When two points share a position, the later one replaces the earlier.
    for (const cEffet_Forme& point : nouveaux)
        points[point.Position] = point;
    update();
}

void cCourbeBend::mousePressEvent(QMouseEvent* evenement)
{
    const QPointF souris = evenement->position();
    // Snaps the click to the nearest grid point. At x = 27, y = 97 the results are 3.4 and 3.3,
    // hence position 3 at three quarter tones.
    const int position = Arrondir((souris.x() - OrigineX) / PixelsParPosition);
    const int valeur = Arrondir((OrigineY - souris.y()) / PixelsParQuart) * QuartDeTon;
    // A click just beside the frame still catches the first or the last point.
    if (points.empty() || position < -1 || position > FinDuBend + 1 || valeur < 0 || valeur > MaxValeurBend)
        return;
    // A position of -1 or `FinDuBend` + 1 was let through above and is brought back to the end
    // point here.
    Cliquer(std::clamp(position, 0, FinDuBend), valeur, evenement->button() == Qt::RightButton);
    update();
}

void cCourbeBend::Cliquer(int position, int valeur, bool boutonDroit)
{
    const auto trouve = points.find(position);
    // A free column takes a new point only if both neighbouring columns are free and it is at
    // least two positions from either end. A right click creates the point with vibrato already at
    // 1.
    if (trouve == points.end()) {
        if (position > 1 && position < FinDuBend - 1 && !points.contains(position - 1) &&
            !points.contains(position + 1))
            points[position] = {position, valeur, boutonDroit ? 1 : 0};
        return;
    }

    cEffet_Forme& point = trouve->second;
    // A click above or below an existing point moves it to that height. A right click also starts
    // a vibrato, but leaves one already there unchanged.
    if (point.Valeur != valeur) {
        point.Valeur = valeur;
        if (boutonDroit && point.Vibrato == 0)
            point.Vibrato = 1;
    } else if (position == FinDuBend) {
        // The last point stays, and starts no segment that could wobble.
    } else if (boutonDroit) {
        // Right clicks on the point itself cycle the degree through 0, 1, 2, 3 and back to 0.
        point.Vibrato = (point.Vibrato + 1) % (MaxVibrato + 1);
    } else if (position > 0) {
        // Only inner points get this far with a removal: the last was caught above and position 0
        // is excluded, so the curve keeps its ends. `point` refers to the erased entry and must
        // not be used after this.
        points.erase(trouve);
    }
}

void cCourbeBend::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    peintre.fillRect(rect(), Qt::white);
    DessinerGrille(peintre);
    DessinerCourbe(peintre);
}

void cCourbeBend::DessinerCourbe(QPainter& peintre) const
{
    const std::vector<cEffet_Forme> liste = Points();
    // Starting at 1 pairs each point with the one before it, so an empty or single-point list
    // draws no segment.
    for (std::size_t rang = 1; rang < liste.size(); ++rang)
        DessinerSegment(peintre, liste[rang - 1], liste[rang]);
    // Drawn after the segments so the handles lie on top. Each is a 7-pixel square reaching 3
    // pixels either side of its point.
    for (const cEffet_Forme& point : liste)
        peintre.fillRect(QRect(Pixel(point.Position, point.Valeur) - QPoint(3, 3), QSize(7, 7)), Qt::black);
}
