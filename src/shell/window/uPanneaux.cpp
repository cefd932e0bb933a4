/*
 * Lays out the main window's body as nested splitters and sizes the bottom panel that holds the
 * mixer and the overview. The outer splitter stacks the dock area above the bottom panel; a second
 * one, inside the dock area, holds the score and receives the panel when Permuter moves it up.
 * Heights follow from the number of tracks and widths from the mixer's columns. Both are recorded
 * while the window is hidden and applied at its first showing, when real dimensions exist.
 */
#include "shell/window/uPanneaux.h"

#include <QBoxLayout>
#include <QEvent>
#include <QMainWindow>
#include <algorithm>

namespace {

constexpr int LargeurPanneauV = 574;
/// Room between the track names and the panel's edge.
constexpr int MargeNoms = 8;
// Eight tracks need 8 * 20 + 54 = 214 pixels. From twelve on the height stays at 294, unless all
// the tracks are asked for.
constexpr int HauteurPiste = 20;
constexpr int HauteurHorsPistes = 54;
constexpr int MaxPistesMontrees = 12;

/// An empty place for one widget, which never forces the window to grow.
QWidget* CreerPanneau(const char* nom)
{
    auto* panneau = new QWidget;
    panneau->setObjectName(nom);
    // An explicit minimum and SetNoConstraint together keep the minimum size of the placed widget
    // from reaching the splitter.
    panneau->setMinimumSize(1, 1);
    auto* disposition = new QVBoxLayout(panneau);
    disposition->setContentsMargins({});
    disposition->setSizeConstraint(QLayout::SetNoConstraint);
    return panneau;
}

} // namespace

cPanneaux::cPanneaux()
    : QSplitter(Qt::Vertical), docks(new QMainWindow), entreLesDocks(new QSplitter(Qt::Vertical)),
      RzPanel_Partition(CreerPanneau("RzPanel_Partition")), RzSizePanel_H(new QSplitter(Qt::Horizontal)),
      RzSizePanel_V(CreerPanneau("RzSizePanel_V")), RzPanel_Orchestre_Droite(CreerPanneau("RzPanel_Orchestre_Droite"))
{
    setObjectName("RzPanel_Fenetre");
    RzSizePanel_H->setObjectName("RzSizePanel_H");
    RzSizePanel_H->addWidget(RzSizePanel_V);
    RzSizePanel_H->addWidget(RzPanel_Orchestre_Droite);
    RzSizePanel_H->setStretchFactor(1, 1);
    // Qt emits splitterMoved when the handle is dragged, not on setSizes, so the widths set by
    // this class don't count as the user's choice.
    connect(RzSizePanel_H, &QSplitter::splitterMoved, this, [this] { largeurChoisie = true; });

    entreLesDocks->addWidget(RzPanel_Partition);
    entreLesDocks->setStretchFactor(0, 1);
    // A QMainWindow is a window of its own by default; this flag lets it live inside the splitter.
    docks->setWindowFlags(Qt::Widget);
    // Without this, a right click would bring up QMainWindow's built-in list of tool bars.
    docks->setContextMenuPolicy(Qt::NoContextMenu);
    docks->setCentralWidget(entreLesDocks);

    addWidget(docks);
    addWidget(RzSizePanel_H);
    setStretchFactor(0, 1);
    setCollapsible(0, false);
    // Comes after both addWidget calls, because handle(1) lies between the first and second
    // widgets.
    SurveillerPoignees();
}

void cPanneaux::PlacerPartition(QWidget* vue)
{
    RzPanel_Partition->layout()->addWidget(vue);
}

void cPanneaux::PlacerMixage(QWidget* mixage)
{
    RzSizePanel_V->layout()->addWidget(mixage);
}

void cPanneaux::PlacerOrchestre(QWidget* orchestre)
{
    RzPanel_Orchestre_Droite->layout()->addWidget(orchestre);
}

void cPanneaux::SuivreNombreDePistes(int nombre, bool nouvellePartition)
{
    // The exchange stands first so that the new count is stored even when nouvellePartition alone
    // would decide.
    if (std::exchange(nbPistes, nombre) != nombre || nouvellePartition)
        AjusterHauteurMixage(false);
}

void cPanneaux::AjusterHauteurMixage(bool toutes)
{
    DonnerHauteur((toutes ? nbPistes : std::min(nbPistes, MaxPistesMontrees)) * HauteurPiste + HauteurHorsPistes);
}

void cPanneaux::AjusterLargeurMixage(int finNoms, std::vector<int> finsColonnes)
{
    finNomsMixage = finNoms;
    const int minimum = finNoms + MargeNoms;
    const bool colonnesConnues = !finsColonnes.empty();
    if (colonnesConnues)
        finsColonnesMixage = std::move(finsColonnes);
    // While the panel is hidden the figures are only stored; showEvent uses them later. Once the
    // user has chosen a width, the panel is only widened when the names no longer fit: with
    // finNoms at 200 the minimum is 208, and a narrower panel is set to 216.
    if (isVisible() && !largeurChoisie && colonnesConnues)
        DonnerLargeurMixage(LargeurMixageParDefaut());
    else if (isVisible() && RzSizePanel_V->width() < minimum)
        DonnerLargeurMixage(minimum + MargeNoms);
    RzSizePanel_V->setMinimumWidth(minimum);
}

int cPanneaux::LargeurMixageParDefaut() const
{
    // Looks for the first column that ends at or past 574, which relies on the ends being in
    // ascending order. Ends of 500, 560 and 590 give 590; if none reaches 574, the width is 574.
    const auto coupee = std::ranges::find_if(finsColonnesMixage, [](int fin) { return fin >= LargeurPanneauV; });
    const int largeur = coupee == finsColonnesMixage.end() ? LargeurPanneauV : *coupee;
    return std::max(largeur, finNomsMixage + 2 * MargeNoms);
}

void cPanneaux::DonnerLargeurMixage(int largeur)
{
    // The other side keeps at least 1, since QSplitter hides a widget given a size of 0.
    RzSizePanel_H->setSizes({largeur, std::max(width() - RzSizePanel_H->handleWidth() - largeur, 1)});
}

void cPanneaux::DonnerHauteur(int hauteur)
{
    // The panel is always a direct child of one of the two splitters. It comes last in the outer
    // one and first in the inner one, hence the two orders of sizes.
    auto* support = static_cast<QSplitter*>(RzSizePanel_H->parentWidget());
    const int reste = std::max(support->height() - support->handleWidth() - hauteur, 1);
    support->setSizes(support == this ? QList{reste, hauteur} : QList{hauteur, reste});
}

void cPanneaux::Permuter()
{
    // Read before the move, which puts the panel in another splitter and changes its size.
    const int hauteur = RzSizePanel_H->height();
    if (RzSizePanel_H->parentWidget() == this)
        entreLesDocks->insertWidget(0, RzSizePanel_H);
    else
        addWidget(RzSizePanel_H);
    // The height is shared out of the room that the move has left.
    refresh();
    // Applies the pending layout at once, so that DonnerHauteur reads the new height of the inner
    // splitter.
    docks->layout()->activate();
    DonnerHauteur(hauteur);
    // The edge of the panel is now a handle of the other splitter, which needs the event filter
    // too.
    SurveillerPoignees();
}

void cPanneaux::SurveillerPoignees()
{
    static_cast<QSplitter*>(RzSizePanel_H->parentWidget())->handle(1)->installEventFilter(this);
}

void cPanneaux::showEvent(QShowEvent* evenement)
{
    QSplitter::showEvent(evenement);
    // Later showings leave the sizes as the user has set them.
    if (std::exchange(dejaMontre, true))
        return;
    AjusterHauteurMixage(false);
    DonnerLargeurMixage(LargeurMixageParDefaut());
}

bool cPanneaux::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() != QEvent::MouseButtonDblClick)
        return QSplitter::eventFilter(objet, evenement);
    // A double click on the panel's edge makes room for all the tracks, beyond the usual twelve,
    // and goes no further.
    AjusterHauteurMixage(true);
    return true;
}
