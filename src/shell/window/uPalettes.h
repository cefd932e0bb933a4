#pragma once

#include "score/model/uChangement.h"

#include <QPointer>

class TFBatterie;
class TFSolfege;
class TMainForm;

/// The staff palette and the drum palette of the main window: each is made when first wanted, shows for the kind of
/// track it suits, and makes way for playback.
class cPalettes {
public:
    explicit cPalettes(TMainForm& fenetre) : fenetre(fenetre) {}

    /// The workers of the two actions, whose check marks have just flipped.
    void BasculerSolfege();
    void BasculerBatterie();

    void Rafraichir(TChangement changement);
    void Traduire();

private:
    void CreerSolfege();
    void CreerBatterie();
    void MontrerBatterie(bool visible);

    TMainForm& fenetre;
    QPointer<TFSolfege> FenetreSolfege;
    QPointer<TFBatterie> FenetreBatterie;

    // At the last refresh.
    int numPiste = 1;
    bool surBatterie = false;
    bool enLecture = false;
};
