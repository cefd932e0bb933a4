#pragma once

#include <QSplitter>
#include <vector>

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
    /// Keeps the mixer wide enough for the track names, which end at `finNoms`. Until the user moves the panel's edge,
    /// the panel also takes the whole of the column that its default width would cut; `finsColonnes` are where the
    /// columns end, empty to keep the width as it is.
    void AjusterLargeurMixage(int finNoms, std::vector<int> finsColonnes);
    /// Puts the bottom panel above the score, or back below it.
    void Permuter();

private:
    void DonnerHauteur(int hauteur);
    void DonnerLargeurMixage(int largeur);
    int LargeurMixageParDefaut() const;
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
    int finNomsMixage = 0;
    std::vector<int> finsColonnesMixage;
    bool largeurChoisie = false; ///< the user has moved the edge between the mixer and the overview
    bool dejaMontre = false;
};
