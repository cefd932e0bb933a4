#pragma once

#include <QSplitter>

class QMainWindow;

/// The body of the main window: the score between the docks of the tool bars, and the bottom panel, which holds the
/// mixer and the overview side by side.
class cPanneaux : public QSplitter {
public:
    cPanneaux();

    /// Each of these takes the widget over.
    void PlacerPartition(QWidget* vue);
    void PlacerMixage(QWidget* mixage);
    void PlacerOrchestre(QWidget* orchestre);

    QSize TailleMixage() const { return RzSizePanel_V->size(); }

    /// Where the tool bars dock. Its bottom dock lies between the score and the bottom panel.
    QMainWindow& Docks() const { return *docks; }

    /// Fits the bottom panel to a new score, or to a new number of tracks; otherwise it keeps the user's height.
    void SuivreNombreDePistes(int nombre, bool nouvellePartition);
    /// Makes the bottom panel as high as the tracks need: at most twelve of them, or all.
    void AjusterHauteurMixage(bool toutes);
    /// Keeps the mixer wide enough for the track names, which end at `finNoms`.
    void AjusterLargeurMixage(int finNoms);
    /// Puts the bottom panel above the score, or back below it.
    void Permuter();

private:
    void DonnerHauteur(int hauteur);
    void SurveillerPoignees();
    void showEvent(QShowEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

    QMainWindow* docks;
    QSplitter* entreLesDocks;
    QWidget* RzPanel_Partition;
    QSplitter* RzSizePanel_H;
    QWidget* RzSizePanel_V;
    QWidget* RzPanel_Orchestre_Droite;
    int nbPistes = 1;
    bool dejaMontre = false;
};
