#pragma once

#include "shell/preferences/uPagePreferences.h"

/// How the score looks on paper.
class cPageImpression : public cPagePreferences {
public:
    /// `apercu` is the Preview button, which goes at the foot of the page.
    cPageImpression(cConfig& configuration, const cTextes& textes, const cSection& section, QWidget* apercu);

    void Enregistrer() override;

private:
    QWidget* CreerZone();
    QWidget* CreerProportions();
    QWidget* CreerFontes();
    QWidget* CreerElements();

    TZoneImpression brouillon;
    bool blackBlocks; ///< a trait of the printer: neither Default nor the presets touch it
};
