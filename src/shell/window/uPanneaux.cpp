#include "shell/window/uPanneaux.h"

#include <QBoxLayout>
#include <QEvent>
#include <QMainWindow>

namespace {

constexpr int LargeurPanneauV = 574;
constexpr int HauteurPiste = 20;
constexpr int HauteurHorsPistes = 54;
constexpr int MaxPistesMontrees = 12;

/// An empty place for one widget, which never forces the window to grow.
QWidget* CreerPanneau(const char* nom)
{
    auto* panneau = new QWidget;
    panneau->setObjectName(nom);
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

    entreLesDocks->addWidget(RzPanel_Partition);
    entreLesDocks->setStretchFactor(0, 1);
    docks->setWindowFlags(Qt::Widget);
    docks->setContextMenuPolicy(Qt::NoContextMenu);
    docks->setCentralWidget(entreLesDocks);

    addWidget(docks);
    addWidget(RzSizePanel_H);
    setStretchFactor(0, 1);
    setCollapsible(0, false);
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
    if (std::exchange(nbPistes, nombre) != nombre || nouvellePartition)
        AjusterHauteurMixage(false);
}

void cPanneaux::AjusterHauteurMixage(bool toutes)
{
    DonnerHauteur((toutes ? nbPistes : std::min(nbPistes, MaxPistesMontrees)) * HauteurPiste + HauteurHorsPistes);
}

void cPanneaux::AjusterLargeurMixage(int finNoms)
{
    constexpr int Marge = 8;
    const int minimum = finNoms + Marge;
    if (isVisible() && RzSizePanel_V->width() < minimum)
        RzSizePanel_H->setSizes(
            {minimum + Marge, std::max(width() - RzSizePanel_H->handleWidth() - minimum - Marge, 1)});
    RzSizePanel_V->setMinimumWidth(minimum);
}

void cPanneaux::DonnerHauteur(int hauteur)
{
    auto* support = static_cast<QSplitter*>(RzSizePanel_H->parentWidget());
    const int reste = std::max(support->height() - support->handleWidth() - hauteur, 1);
    support->setSizes(support == this ? QList{reste, hauteur} : QList{hauteur, reste});
}

void cPanneaux::Permuter()
{
    const int hauteur = RzSizePanel_H->height();
    if (RzSizePanel_H->parentWidget() == this)
        entreLesDocks->insertWidget(0, RzSizePanel_H);
    else
        addWidget(RzSizePanel_H);
    // The height is shared out of the room that the move has left.
    refresh();
    docks->layout()->activate();
    DonnerHauteur(hauteur);
    SurveillerPoignees();
}

void cPanneaux::SurveillerPoignees()
{
    static_cast<QSplitter*>(RzSizePanel_H->parentWidget())->handle(1)->installEventFilter(this);
}

void cPanneaux::showEvent(QShowEvent* evenement)
{
    QSplitter::showEvent(evenement);
    if (std::exchange(dejaMontre, true))
        return;
    AjusterHauteurMixage(false);
    RzSizePanel_H->setSizes({LargeurPanneauV, std::max(width() - RzSizePanel_H->handleWidth() - LargeurPanneauV, 1)});
}

bool cPanneaux::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() != QEvent::MouseButtonDblClick)
        return QSplitter::eventFilter(objet, evenement);
    AjusterHauteurMixage(true);
    return true;
}
