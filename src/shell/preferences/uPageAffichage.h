#pragma once

#include "shell/preferences/uPagePreferences.h"

/// How the score looks on screen.
class cPageAffichage : public cPagePreferences {
public:
    /// `voir` is the Look button, which goes at the foot of the page.
    cPageAffichage(cConfig& configuration, const cTextes& textes, const cSection& section, QWidget* voir);

    void Enregistrer() override { Configuration.ParamEcran = brouillon; }

private:
    QWidget* CreerDistances();
    QWidget* CreerFontes();
    QWidget* CreerElements();
    QWidget* CreerCouleurs();
    QWidget* CreerProportions();

    TParamEcran brouillon;
};
