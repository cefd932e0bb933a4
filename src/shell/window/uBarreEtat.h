#pragma once

#include "shell/window/uTextesFenetre.h"

#include <QStatusBar>

class QLabel;
class QToolButton;

/// The status bar: where the cursor is, how full its bar is, the score's title, and the track buttons.
class cBarreEtat : public QStatusBar {
public:
    explicit cBarreEtat(TMainForm& fenetre);

    void Traduire(const cTextesFenetre& textes);
    void MajBarreEtat();
    void AfficherTitreAuteur();

private:
    QLabel* Panneau(const char* nom, std::optional<TAction> auClic = std::nullopt);
    void CreerBoutonsPistes();
    void AfficherDuree();
    void AfficherPistes();

    TMainForm& fenetre;
    QLabel* RzStatusPane_NumMesure;
    QLabel* RzStatusPane_Duree;
    QLabel* RzStatusPane_DureeEtat;
    QLabel* RzStatusPane_Titre;
    QLabel* RzStatusPane_Piste;
    QToolButton* BT_PistePrec = nullptr;
    QToolButton* BT_PisteSuiv = nullptr;
    std::array<QToolButton*, 8> BT_Piste{};
};
