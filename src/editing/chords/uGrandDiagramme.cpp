/*
 * Paints a large chord diagram and turns presses and drags on it into string and fret numbers. The
 * widget draws from its own copy of the diagram and never edits it in answer to the mouse: it
 * emits `CaseTouchee`, and the new shape comes back through `Afficher`. Painting and hit testing
 * share the same grid constants, so a change to one of these affects both.
 */
#include "editing/chords/uGrandDiagramme.h"

#include "platform/Fonts.h"
#include "platform/Text.h"
#include "score/chords/uDoigte.h"
#include "score/chords/uNotesAccord.h"
#include "score/model/uArrondi.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {

// The grid's corner, and the size of its cells.
constexpr int X0 = 24;
constexpr int Y0 = 33;
constexpr int Pas = 20;
// Used as height and as width, so the strings' span of `NbCordesDiagramme` - 1 steps is taken to
// equal `NbCasesDiagramme` steps.
constexpr int Cote = NbCasesDiagramme * Pas;
constexpr int HauteurSillet = 5;
constexpr int Diametre = 15;

int XCorde(int corde)
{
    // String 1 is at the right; the highest number falls on `X0`, at 24, and the next at 44.
    return X0 + (NbCordesDiagramme - corde) * Pas;
}

} // namespace

cGrandDiagramme::cGrandDiagramme(const TReglagesPiste& piste) : piste(piste)
{
    setFixedSize(X0 + Cote + 18, Y0 + Cote + 24);
    setCursor(Qt::PointingHandCursor);
}

void cGrandDiagramme::Afficher(const TDiagrammeAccord& nouveau)
{
    diagramme = nouveau;
    update();
}

/// A string that the track lacks is only hinted at.
QColor cGrandDiagramme::Encre(int corde) const
{
    return corde <= piste.NbCordes ? Qt::black : Qt::lightGray;
}

void cGrandDiagramme::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    peintre.fillRect(rect(), Qt::white);
    DessinerManche(peintre);
    peintre.setRenderHint(QPainter::Antialiasing);
    for (int corde = 1; corde <= NbCordesDiagramme; ++corde)
        DessinerCorde(peintre, corde);
    // Barres are painted after the single dots and cover them. Their arrays are read from index 1.
    for (int barre = 1; barre <= diagramme.NbBarres; ++barre)
        DessinerAppui(peintre, diagramme.BarreCase[barre], diagramme.BarreDebut[barre], diagramme.BarreFin[barre]);
    DessinerTextes(peintre);
}

void cGrandDiagramme::DessinerManche(QPainter& peintre) const
{
    for (int corde = 1; corde <= NbCordesDiagramme; ++corde)
        peintre.fillRect(XCorde(corde), Y0, 1, Cote + 1, Encre(corde));
    for (int rang = 0; rang <= NbCasesDiagramme; ++rang)
        peintre.fillRect(X0, Y0 + rang * Pas, Cote + 1, 1, Qt::black);
    // When the diagram starts at fret 1, a second line above the grid stands for the nut.
    if (diagramme.CaseBase == 1)
        peintre.fillRect(X0, Y0 - HauteurSillet, Cote + 1, 1, Qt::black);
}

void cGrandDiagramme::DessinerCorde(QPainter& peintre, int corde) const
{
    const int frette = diagramme.Frettes[corde];
    // A fretted string is a barre one string wide. What remains is 0, drawn as a circle, or a
    // negative value, drawn as a cross.
    if (frette > 0)
        return DessinerAppui(peintre, frette, corde, corde);

    // The marks make room for the nut: their top is at 14, or at 9 when the nut is drawn.
    const int haut = Y0 - 19 - (diagramme.CaseBase == 1 ? HauteurSillet : 0);
    const QRectF marque(XCorde(corde) - 6.5, haut + 0.5, Diametre - 1, Diametre - 1);
    peintre.setPen(Encre(corde));
    peintre.setBrush(Qt::NoBrush);
    if (frette == 0) {
        peintre.drawEllipse(marque);
        return;
    }
    const QRectF croix = marque.adjusted(1, 1, -1, -1);
    peintre.drawLine(croix.topLeft(), croix.bottomRight());
    peintre.drawLine(croix.bottomLeft(), croix.topRight());
}

void cGrandDiagramme::DessinerAppui(QPainter& peintre, int frette, int cordeAigue, int cordeGrave) const
{
    // With a base of 5, fret 7 falls in row 2, while fret 3 gives -2 and is not drawn.
    const int rangee = frette - diagramme.CaseBase;
    if (rangee < 0 || rangee >= NbCasesDiagramme)
        return;
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(Encre(cordeAigue));
    // The shape starts at the lower string, which is further left. One string gives a width of 15,
    // a barre from string 1 to 6 gives 5 * 20 + 15 = 115.
    peintre.drawRoundedRect(XCorde(cordeGrave) - Diametre / 2, Y0 + rangee * Pas + 3,
                            (cordeGrave - cordeAigue) * Pas + Diametre, Diametre, Diametre / 2.0, Diametre / 2.0);
}

void cGrandDiagramme::DessinerTextes(QPainter& peintre) const
{
    peintre.setPen(Qt::black);
    peintre.setFont(platform::makeFont("MS Sans Serif", 8, true));
    peintre.drawText(QRect(0, Y0 + 4, X0 - 8, Pas), Qt::AlignRight, QString::number(diagramme.CaseBase));

    const THauteursDiagramme hauteurs = HauteursDuDoigte(diagramme.Frettes, piste);
    for (int corde = 1; corde <= NbCordesDiagramme; ++corde)
        peintre.drawText(QRect(XCorde(corde) - Pas, Y0 + Cote + 5, 2 * Pas + 1, Pas), Qt::AlignHCenter,
                         platform::fromWindows1252(NomNote(hauteurs[corde], diagramme.Diese)));
}

void cGrandDiagramme::mousePressEvent(QMouseEvent* evenement)
{
    // Forgetting the last cell lets a second press on it count again.
    derniereCase = {};
    mouseMoveEvent(evenement);
}

void cGrandDiagramme::mouseMoveEvent(QMouseEvent* evenement)
{
    const int x = evenement->pos().x() + 4 - X0;
    const int y = evenement->pos().y() - Y0;
    // Half a cell of margin is accepted around the grid, and a full cell more above it, where the
    // open strings are marked.
    if (x < -Pas / 2 || x > Cote + Pas / 2 || y < -Pas - Pas / 2 || y > Cote + Pas / 2)
        return;
    const int corde = std::clamp(NbCordesDiagramme - Arrondir(x / double{Pas}), 1, NbCordesDiagramme);
    // Row 0 lies above the grid and means fret 0; row 1 is the base fret. With a base of 5, a `y`
    // of 45 gives 1.75, rounded to 2, hence row 3 and fret 7.
    const int rangee = std::clamp(Arrondir(y / double{Pas} - 0.5) + 1, 0, NbCasesDiagramme);
    const std::pair touchee(corde, rangee == 0 ? 0 : diagramme.CaseBase + rangee - 1);
    // The cell is remembered even when the track lacks it, and a drag emits once on entering a
    // cell, not at each movement inside it.
    if (std::exchange(derniereCase, touchee) != touchee && CaseExiste(piste, corde, touchee.second))
        emit CaseTouchee(corde, touchee.second);
}
