#pragma once

#include "widgets/uDialogue.h"

class cGroupeRadio;

/// The frame of the grace-note and strum dialogs: while their toggle `Ecouter` is down, every change is heard.
class cDialogueEcoute : public cDialogue {
protected:
    /// `ecoute` is the setting that remembers the toggle; it follows it whatever the dialog's answer.
    cDialogueEcoute(QWidget* parent, const cTextes& textes, const char* nom, bool& ecoute);

    /// Takes the controls' values, and plays them when `Ecoute`.
    virtual void Appliquer() = 0;
    bool Ecoute() const { return ecoute; }

    /// Lays `corps` out above the toggle, OK, Cancel and the further buttons.
    void DisposerAvecEcoute(QLayout* corps, const QList<QWidget*>& autres = {});

    /// The group `GBDuration`: note values from 1/`premiere`, each twice the one before, with codes from 1.
    cGroupeRadio* CreerDurees(const QString& titre, int premiere, int nombre, Qt::Orientation sens);

private:
    bool& ecoute;
};
