#pragma once

#include "editing/palettes/uPalette.h"

class cPartition;
class cTextes;
class QListWidget;

/// The drum palette: a click plays a drum key, a double click writes it at the cursor, and Enter does both.
class TFBatterie : public cPalette {
    Q_OBJECT

public:
    TFBatterie(QWidget* fenetre, const cTextes& textes, cPartition& partition);

    void Traduire();

signals:
    void JouerPercussion(int touche);

protected:
    void keyPressEvent(QKeyEvent* touche) override;

private:
    void Jouer();
    void Ecrire();

    const cTextes& textes;
    cPartition& partition;
    QListWidget* Liste;
};
