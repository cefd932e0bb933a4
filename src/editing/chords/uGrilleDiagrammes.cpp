/*
 * Lays the found fingerings out eight to a row and turns clicks and drags on them into entry
 * numbers. Positions are computed in content coordinates; painting subtracts the scroll bar's
 * value and hit testing adds it. A click only emits `Choisi`: the highlight moves when
 * `SurlignerDiagramme` is called from outside.
 */
#include "editing/chords/uGrilleDiagrammes.h"

#include "display/screen/uDessinDiagramme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <utility>

namespace {

constexpr QSize TailleVisible(342, 151);
constexpr QSize Cellule(41, 37);
// 342 / 41 gives 8 columns. The visible height, 151, is four rows of 37 plus the margin of 3.
constexpr int NbColonnes = TailleVisible.width() / Cellule.width();
constexpr QPoint CoinDansCellule(15, 10);
constexpr int Marge = 3;

// Numbers count from 1, so 8 is at (287, 0) and 9 starts the second row at (0, 37).
QPoint CoinCellule(int numero)
{
    return {(numero - 1) % NbColonnes * Cellule.width(), (numero - 1) / NbColonnes * Cellule.height()};
}

int BasCellule(int numero)
{
    return CoinCellule(numero).y() + Cellule.height() + Marge;
}

} // namespace

cGrilleDiagrammes::cGrilleDiagrammes()
{
    viewport()->setObjectName("ImListeDiag");
    setFocusPolicy(Qt::NoFocus);
    // The fixed width below includes the bar, so it has to stay on for the columns to fit.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(Cellule.height());
    const int cadre = 2 * frameWidth();
    setFixedWidth(TailleVisible.width() + verticalScrollBar()->sizeHint().width() + cadre);
    setMinimumHeight(TailleVisible.height() + cadre);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
}

void cGrilleDiagrammes::AfficherDiagrammesTrouves(TListe<TDiagrammeAccord> diagrammes)
{
    trouves = std::move(diagrammes);
    courant = 0;
    AjusterDefilement();
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

void cGrilleDiagrammes::AjusterDefilement()
{
    verticalScrollBar()->setPageStep(viewport()->height());
    // For an empty list `BasCellule(0)` is 40, as for one row, and `max` keeps the range from
    // going negative.
    verticalScrollBar()->setMaximum(std::max(BasCellule(trouves.Nombre()) - viewport()->height(), 0));
}

void cGrilleDiagrammes::SurlignerDiagramme(int numero)
{
    courant = numero;
    QScrollBar& barre = *verticalScrollBar();
    // Scrolls no further than needed. The cell's top has the last word, so it stays visible even
    // in a viewport shorter than a cell.
    barre.setValue(
        std::min(std::max(barre.value(), BasCellule(numero) - viewport()->height()), CoinCellule(numero).y()));
    viewport()->update();
}

void cGrilleDiagrammes::paintEvent(QPaintEvent* evenement)
{
    QPainter peintre(viewport());
    peintre.fillRect(evenement->rect(), Qt::white);
    const int cote = CoteDiagramme(TTailleDiagramme::Petit);
    for (int numero = 1; numero <= trouves.Nombre(); ++numero) {
        const QPoint cellule = CoinCellule(numero) - QPoint(0, verticalScrollBar()->value());
        if (!evenement->rect().intersects({cellule, Cellule + QSize(Marge, Marge)}))
            continue;
        if (numero == courant)
            peintre.fillRect(QRect(cellule + CoinDansCellule, QSize(cote, cote)), Qt::yellow);
        DessinerDiagramme(peintre, trouves[numero], TTailleDiagramme::Petit, cellule + CoinDansCellule, false,
                          Qt::black);
    }
}

int cGrilleDiagrammes::NumeroEn(QPoint point) const
{
    // Clamped, since the strip right of the last column would give 8: x = 340 gives 337 / 41.
    const int colonne = std::clamp((point.x() - Marge) / Cellule.width(), 0, NbColonnes - 1);
    const int rangee = std::max((point.y() + verticalScrollBar()->value() - Marge) / Cellule.height(), 0);
    return rangee * NbColonnes + colonne + 1;
}

void cGrilleDiagrammes::mousePressEvent(QMouseEvent* evenement)
{
    // `NumeroEn` can name a place after the last entry.
    if (const int numero = NumeroEn(evenement->pos()); trouves.Contient(numero))
        emit Choisi(numero);
}

void cGrilleDiagrammes::mouseMoveEvent(QMouseEvent* evenement)
{
    // Compares with the highlighted entry, so a drag repeats `Choisi` at each move until the
    // receiver highlights the new one.
    if (evenement->buttons() != Qt::NoButton && NumeroEn(evenement->pos()) != courant)
        mousePressEvent(evenement);
}
