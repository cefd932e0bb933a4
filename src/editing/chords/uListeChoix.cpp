/*
 * Wraps a list widget so that only mouse and key handlers announce a choice. Each lets the base
 * class move the selection first, then has `AnnoncerSiAutre` compare it with the line chosen
 * before; `Choisir` and `Remplir` bypass that path and stay silent.
 */
#include "editing/chords/uListeChoix.h"

#include <QMouseEvent>

cListeChoix::cListeChoix(const QString& nom)
{
    setObjectName(nom);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Or the empty first line of a disabled list would look as live as that of an enabled one.
    QPalette couleurs = palette();
    couleurs.setColor(QPalette::Disabled, QPalette::Highlight, couleurs.color(QPalette::Mid));
    setPalette(couleurs);
}

int cListeChoix::Choix() const
{
    const QModelIndexList choisis = selectedIndexes();
    return choisis.isEmpty() ? -1 : choisis.front().row();
}

void cListeChoix::Remplir(const QStringList& lignes)
{
    clear();
    addItems(lignes);
    // Each line gets exactly the height that `HauteurPour` multiplies. The zero width keeps long
    // texts from widening the content.
    for (int ligne = 0; ligne < count(); ++ligne)
        item(ligne)->setSizeHint({0, HauteurLigne()});
}

int cListeChoix::HauteurPour(int nbLignes) const
{
    return nbLignes * HauteurLigne() + 2 * frameWidth();
}

void cListeChoix::mousePressEvent(QMouseEvent* evenement)
{
    QListWidget::mousePressEvent(evenement);
    // A press on the blank area keeps the old selection, which must not be announced again. On a
    // line, -1 as the old choice makes even the same line count.
    if (itemAt(evenement->pos()))
        AnnoncerSiAutre(-1);
}

void cListeChoix::mouseMoveEvent(QMouseEvent* evenement)
{
    const int ancien = Choix();
    QListWidget::mouseMoveEvent(evenement);
    // Unlike a press, a drag within one line reports nothing.
    AnnoncerSiAutre(ancien);
}

void cListeChoix::keyPressEvent(QKeyEvent* evenement)
{
    const int ancien = Choix();
    QListWidget::keyPressEvent(evenement);
    AnnoncerSiAutre(ancien);
}

// No gesture takes the selection away.
QItemSelectionModel::SelectionFlags cListeChoix::selectionCommand(const QModelIndex& index, const QEvent*) const
{
    return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
}

void cListeChoix::AnnoncerSiAutre(int ancien)
{
    if (const int ligne = Choix(); ligne >= 0 && ligne != ancien)
        emit Choisi(ligne);
}
