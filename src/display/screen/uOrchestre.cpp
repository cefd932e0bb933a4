/*
 * Paints the grid of bars and tracks with its header, and turns mouse clicks into signals with bar
 * and track numbers. The scroll bars hold the only record of the position: they count from 0 while
 * bars and tracks count from 1, so each conversion between pixels and numbers adds or takes away
 * one. Rafraichir receives what changed, adjusts the scroll ranges and asks for repaints; the
 * painting then reads the score afresh. The header is a plain child widget whose events are
 * handled in eventFilter, and it shares the horizontal scroll position with the grid.
 */
#include "display/screen/uOrchestre.h"

#include "display/screen/uCrayon.h"
#include "platform/Text.h"
#include "widgets/uCouleurs.h"

#include <QMouseEvent>
#include <algorithm>
#include <utility>

namespace {

constexpr int CoteCouleur = 18; ///< the rest of a square is its relief
// Flags and names stay above this row and bar numbers below it; EditerMarkerEntete uses it as the
// lower limit for a double click.
constexpr int BasDrapeaux = 13;

/// The sunken black square of the cursor's cell.
void DessinerMarque(const cCrayon& crayon, const QPalette& palette, QPoint coin)
{
    // The order matters: each block covers most of the one before. What remains is a dark line at
    // the left and top, a light one at the right and bottom, and black between them.
    crayon.En(palette.color(QPalette::Dark)).Bloc(coin.x() + 3, coin.y() + 3, coin.x() + 14, coin.y() + 14);
    crayon.En(palette.color(QPalette::Light)).Bloc(coin.x() + 4, coin.y() + 4, coin.x() + 15, coin.y() + 15);
    crayon.En(Qt::black).Bloc(coin.x() + 4, coin.y() + 4, coin.x() + 14, coin.y() + 14);
}

void DessinerDrapeau(const cCrayon& crayon, int x)
{
    constexpr TMotif Drapeau = "#...\n"
                               "##..\n"
                               "###.\n"
                               "####\n"
                               "###.\n"
                               "##..\n"
                               "#...";
    crayon.Motif({x, 5}, Drapeau);
}

} // namespace

cOrchestre::cOrchestre(const cPartition& partition, QWidget* parent)
    : cVueDefilante({"PaintBox_Orchestre_Droite", "ScrollBarH_Orchestre_Droite", "ScrollBarV_Orchestre_Droite",
                     "SpeedButton_GarderLaMesureEnCoursVisibleVG"},
                    parent),
      partition(partition), entete(new QWidget(this))
{
    setObjectName("Orchestre");
    entete->setObjectName("PaintBox_Orchestre_Droite_Entete");
    // The header has no class of its own, so this filter is what paints it and receives its mouse
    // events.
    entete->installEventFilter(this);
    // Frees a strip above the viewport, into which resizeEvent puts the header.
    setViewportMargins(0, HauteurEntete, 0, 0);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int position) { emit PremierePisteChangee(position + 1); });
}

void cOrchestre::Rafraichir(TChangement changement)
{
    // Keeps the row that the cursor leaves, so that both it and the new row are repainted below;
    // otherwise the old one would keep its highlight.
    const int quittee = std::exchange(dernierePiste, partition.Curseur().NumPiste);
    if (Touche(changement, TChangement::Remplacement)) {
        horizontalScrollBar()->setValue(0);
        verticalScrollBar()->setValue(0);
    }
    // The ranges are brought up to date before the cursor is followed, because a scroll bar cuts
    // any value to its range and a newly added bar could not be reached.
    if (Touche(changement, TChangement::Mesures | TChangement::Pistes)) {
        MajDefilement();
        viewport()->update();
    }
    if (Touche(changement, TChangement::Mesures | TChangement::Markers))
        entete->update();
    if (Touche(changement, TChangement::Curseur | TChangement::Cellule | TChangement::Mesures)) {
        // Comes before the two Bande calls, which read the scroll position.
        GarderCurseurVisible();
        viewport()->update(Bande(quittee));
        viewport()->update(Bande(dernierePiste));
    }
}

// ---- Scrolling

void cOrchestre::resizeEvent(QResizeEvent*)
{
    entete->setGeometry(viewport()->x(), viewport()->y() - HauteurEntete, viewport()->width(), HauteurEntete);
    MajDefilement();
}

void cOrchestre::scrollContentsBy(int, int)
{
    // Both widgets are repainted in full: the header's numbers and flags depend on the same
    // horizontal position as the squares.
    viewport()->update();
    entete->update();
}

void cOrchestre::MajDefilement()
{
    // Only whole squares count. A view 615 pixels wide holds 30 columns, so 50 bars leave 20 to
    // scroll; the difference is negative when there are fewer bars than columns.
    const int nbColonnes = viewport()->width() / CoteCase;
    const int nbRangs = viewport()->height() / CoteCase;
    Regler(horizontalScrollBar(), partition.NbMesures() - nbColonnes, nbColonnes);
    Regler(verticalScrollBar(), partition.NbPistes() - std::max(1, nbRangs), 1);
}

void cOrchestre::SuivreCurseur()
{
    // At least 1, because std::clamp requires its lower bound not to exceed the upper one.
    const int nbColonnes = std::max(1, viewport()->width() / CoteCase);
    const int mesure = partition.Curseur().NumMesure;
    // Scrolls no further than needed. With 30 columns, bar 45 and position 0, the position becomes
    // 15 and bars 16 to 45 show; a bar already in view changes nothing.
    horizontalScrollBar()->setValue(std::clamp(horizontalScrollBar()->value(), mesure - nbColonnes, mesure - 1));
}

TPlageMesures cOrchestre::MesuresVisibles() const
{
    const int premiere = horizontalScrollBar()->value() + 1;
    // Includes the column cut by the right edge: at position 0, 615 pixels give bars 1 to 31,
    // unless the score ends sooner.
    return {premiere, std::min(premiere + viewport()->width() / CoteCase, partition.NbMesures())};
}

int cOrchestre::XMesure(int numMesure) const
{
    return (numMesure - 1 - horizontalScrollBar()->value()) * CoteCase;
}

QRect cOrchestre::Bande(int numPiste) const
{
    return {0, HautGrille + (numPiste - 1 - verticalScrollBar()->value()) * CoteCase, viewport()->width(), CoteCase};
}

// ---- Painting

void cOrchestre::DessinerEntete()
{
    // Qt lets a widget be painted only during its paint event, so this runs from the Paint case of
    // eventFilter.
    QPainter peintre(entete);
    const cCrayon crayon(peintre, palette().color(QPalette::WindowText));
    const cPolice policeNom({.Name = "Small Fonts", .Size = 7, .Bold = true});
    const cPolice policeNumero({.Name = "Small Fonts", .Size = 6});
    const TPlageMesures mesures = MesuresVisibles();
    // Must go from left to right, since each flag wipes everything to its right in the flag area.
    // A marker whose bar is scrolled out on the left shows neither flag nor name.
    for (int numero = mesures.Debut; numero <= mesures.Fin; ++numero) {
        const int x = XMesure(numero);
        if (const auto& marker = partition.Mesures[numero].Marker) {
            // A name ends where the next flag stands.
            crayon.En(palette().color(QPalette::Window)).Bloc(x - 1, 0, entete->width(), BasDrapeaux + 2);
            const cCrayon encre = crayon.En(VersQColor(marker->Couleur));
            DessinerDrapeau(encre, x);
            encre.Texte(policeNom, x + 6, 2, platform::fromWindows1252(marker->Nom));
        }
        // Centred a little left of the square's middle, where the figures look centred.
        crayon.TexteCentre(policeNumero, x + CoteCouleur / 2 - 1, BasDrapeaux + 1, QString::number(numero));
    }
}

void cOrchestre::paintEvent(QPaintEvent* evenement)
{
    QPainter peintre(viewport());
    peintre.fillRect(evenement->rect(), palette().color(QPalette::Window));
    peintre.fillRect(0, 0, viewport()->width(), 1, palette().color(QPalette::Dark));
    peintre.fillRect(0, 1, viewport()->width(), 1, palette().color(QPalette::Light));
    // Starts at the first visible row; rows outside the region to repaint, including those below
    // the view, are skipped.
    for (int piste = verticalScrollBar()->value() + 1; piste <= partition.NbPistes(); ++piste)
        if (evenement->region().intersects(Bande(piste)))
            DessinerPiste(peintre, piste);
}

void cOrchestre::DessinerPiste(QPainter& peintre, int numPiste) const
{
    const QColor fond = palette().color(QPalette::Window);
    const cCrayon ombre(peintre, palette().color(QPalette::Dark));
    const cCrayon lumiere(peintre, palette().color(QPalette::Light));
    const int y = Bande(numPiste).top();
    const int largeur = viewport()->width();
    const bool courante = numPiste == partition.Curseur().NumPiste;

    // The shading comes first and the squares are painted over it, those without notes in the
    // background colour, so it remains only to the right of the last bar.
    for (int ligne = 0; courante && ligne < CoteCouleur; ++ligne)
        peintre.fillRect(0, y + ligne, largeur, 1, DegradeSelection(fond, ligne));
    ombre.Horizontale(0, largeur, y + CoteCouleur);
    lumiere.Horizontale(0, largeur, y + CoteCouleur + 1);

    const cPiste& piste = partition.Pistes[numPiste];
    const TPlageMesures mesures = MesuresVisibles();
    for (int numero = mesures.Debut; numero <= mesures.Fin; ++numero) {
        const int x = XMesure(numero);
        peintre.fillRect(x, y, CoteCouleur, CoteCouleur,
                         piste.Cellules[numero].ContientNotes() ? VersQColor(piste.Couleur) : fond);
        if (courante && numero == partition.Curseur().NumMesure)
            DessinerMarque(ombre, palette(), {x, y});
        ombre.Verticale(x + CoteCouleur, y, y + CoteCouleur);
        lumiere.Verticale(x + CoteCouleur + 1, y, y + CoteCouleur + 1);
    }
}

// ---- The mouse

void cOrchestre::mousePressEvent(QMouseEvent* evenement)
{
    // Sent for every press, before and whether or not the point falls on a square.
    emit Touchee();
    const QPoint point = evenement->position().toPoint();
    // At position 10, x = 45 gives 10 + 2 + 1 = bar 13. A point past the last bar or track is
    // dropped by the test below.
    const int mesure = horizontalScrollBar()->value() + point.x() / CoteCase + 1;
    const int piste = verticalScrollBar()->value() + point.y() / CoteCase + 1;
    if (partition.Mesures.Contient(mesure) && partition.Pistes.Contient(piste))
        emit CaseCliquee(mesure, piste);
}

bool cOrchestre::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet != entete)
        return cVueDefilante::eventFilter(objet, evenement);
    switch (evenement->type()) {
    // Returning true ends the handling here, so the header's own handlers do not run after it.
    case QEvent::Paint: DessinerEntete(); return true;
    case QEvent::Wheel: Molette(*static_cast<QWheelEvent*>(evenement)); return true;
    case QEvent::MouseButtonPress: emit Touchee(); return true;
    case QEvent::MouseButtonDblClick:
        EditerMarkerEntete(static_cast<QMouseEvent*>(evenement)->position().toPoint());
        return true;
    default: return false;
    }
}

void cOrchestre::EditerMarkerEntete(QPoint point)
{
    // Rounds to the nearest left edge, where the flag stands, instead of to the square under the
    // pointer. At position 0, x from 9 to 28 gives bar 2, whose edge is at 20.
    const int mesure = horizontalScrollBar()->value() + (point.x() + 1 + CoteCase / 2) / CoteCase + 1;
    if (point.y() <= BasDrapeaux && partition.Mesures.Contient(mesure))
        emit MarkerDemande(mesure);
}
