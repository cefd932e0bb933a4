#pragma once

#include "settings/uParametres.h"

#include <QComboBox>

/// A drop-down list of colour swatches; its last entry opens the colour dialog.
class cBoiteCouleur : public QComboBox {
    Q_OBJECT

public:
    cBoiteCouleur();

    TCouleur Couleur() const { return couleur; }
    void DefinirCouleur(TCouleur nouvelle);

signals:
    /// The user chose a colour.
    void Change();

private:
    void Choisir(int rang);

    TCouleur couleur = 0;
};
