#pragma once

#include "shell/preferences/uPagePreferences.h"

/// The program's options: start-up, playback, export and the portal.
class cPageGeneral : public cPagePreferences {
public:
    /// `suivi` and `portail` are the sections of those two groups; `ouvrirPortail` starts the portal program.
    cPageGeneral(cConfig& configuration, const cTextes& textes, const cSection& section, const cSection& suivi,
                 const cSection& portail, const std::function<void()>& ouvrirPortail);

    void Enregistrer() override;

private:
    QWidget* CreerMusique();
    QWidget* CreerMetronome();
    QWidget* CreerPortail(const cSection& portail, const std::function<void()>& ouvrirPortail);
    static QWidget* Colonne(const char* nom, const QString& titre, const QList<QWidget*>& controles);

    cConfig brouillon;
};
