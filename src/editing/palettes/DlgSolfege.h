#pragma once

#include "editing/palettes/uPalette.h"
#include "editing/palettes/uSolfege.h"

class cPortee;
class cTextes;
class QLabel;
class QToolButton;
struct cConfig;

/// The staff palette: shows the cursor's beat on a grand staff, adds or deletes a note by a click, and changes the key.
class TFSolfege : public cPalette {
    Q_OBJECT

public:
    /// It keeps the choice of clefs in the settings.
    TFSolfege(QWidget* fenetre, const cTextes& textes, cPartition& partition, cConfig& config);

    void Redessiner();

signals:
    /// The palette has no use for keys; should it get one, that is the score's.
    void ToucheRecue(const QKeyEvent& touche);

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void keyPressEvent(QKeyEvent* touche) override { emit ToucheRecue(*touche); }

private:
    QToolButton* CreerBouton(const char* nom, const char* icone, const QRect& place);
    void CreerBoutonCle(const char* nom, const char* icone, int x, bool& montree);
    void CreerBoutonsAccidents();
    void CreerTonalite();
    void ChangerTonalite(int pas);

    cPartition& partition;
    cConfig& config;
    cPortee* portee;
    QLabel* NomTon;
    TAccident accident = TAccident::Aucun; ///< of the button that is down
};
