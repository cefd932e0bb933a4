/*
 * Turns wheel movement over the view or its scroll bars into whole rows of vertical scrolling, and
 * runs the derived view's `SuivreCurseur` when the corner toggle goes down. A wheel event on a bar
 * is caught by the event filter and takes the same path through `Molette` and `Defiler`.
 */
#include "display/screen/uVueDefilante.h"

#include "widgets/uIcones.h"

#include <QWheelEvent>

cVueDefilante::cVueDefilante(const TNoms& noms, QWidget* parent) : QAbstractScrollArea(parent), bouton(new QToolButton)
{
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    horizontalScrollBar()->setObjectName(noms.BarreH);
    verticalScrollBar()->setObjectName(noms.BarreV);
    viewport()->setObjectName(noms.Zone);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);

    bouton->setObjectName(noms.Bouton);
    bouton->setFocusPolicy(Qt::NoFocus);
    bouton->setIcon(Icone("GarderVisible"));
    bouton->setIconSize({12, 12});
    bouton->setAutoRaise(true);
    bouton->setCheckable(true);
    bouton->setChecked(true);
    setCornerWidget(bouton);
    // Connected after `setChecked(true)`: the signal would otherwise call `SuivreCurseur`, still
    // pure virtual while this constructor runs.
    connect(bouton, &QToolButton::toggled, this, &cVueDefilante::GarderCurseurVisible);
    for (QScrollBar* barre : {horizontalScrollBar(), verticalScrollBar()})
        barre->installEventFilter(this);
}

bool cVueDefilante::eventFilter(QObject* objet, QEvent* evenement)
{
    // Over a scroll bar the wheel scrolls by one row too, and never sideways, even where the bar is disabled.
    if (evenement->type() == QEvent::Wheel && (objet == horizontalScrollBar() || objet == verticalScrollBar())) {
        Molette(*static_cast<QWheelEvent*>(evenement));
        return true;
    }
    return QAbstractScrollArea::eventFilter(objet, evenement);
}

void cVueDefilante::Defiler(int pas)
{
    verticalScrollBar()->setValue(verticalScrollBar()->value() + pas);
}

void cVueDefilante::Molette(QWheelEvent& evenement)
{
    // With 120 units to a notch, three events of 50 add up to 150: the first two move nothing, the
    // third scrolls up one row and leaves 30 for the next event.
    resteMolette += evenement.angleDelta().y();
    Defiler(-resteMolette / QWheelEvent::DefaultDeltasPerStep);
    resteMolette %= QWheelEvent::DefaultDeltasPerStep;
    evenement.accept();
}

void cVueDefilante::GarderCurseurVisible()
{
    if (bouton->isChecked())
        SuivreCurseur();
}

void cVueDefilante::Regler(QScrollBar* barre, int maximum, int grandPas)
{
    // A negative `maximum`, from content shorter than the view, becomes an empty range.
    barre->setRange(0, std::max(0, maximum));
    barre->setPageStep(std::max(1, grandPas));
    barre->setEnabled(maximum > 0);
}
