#pragma once

#include "mixer/FW_MixTable.h"
#include "score/model/uPartition.h"

class cMidi;
class cTextes;
class QAction;
class QMenu;
class QScrollBar;

/// The mixer of the main window. It keeps its table in step with the score, and turns what the user does in the table
/// into changes of the score, which are heard at once while it plays.
class cTableMixage : public QWidget {
    Q_OBJECT

public:
    /// All three outlive the mixer.
    cTableMixage(cPartition& partition, cMidi& midi, const cTextes& textes);

    TFW_MixTable& Table() const { return *TableMixage; }
    /// Some columns are scrolled out of sight on the left.
    bool Defilee() const;

    void Traduire(const cSection& section);
    /// Puts a command of the window at the foot of the port menu, below the ports.
    void AjouterAuMenuPorts(QAction* action);
    /// To be told of every change of the score, and when playback starts or stops.
    void Rafraichir(TChangement changement, bool vueMultipiste);

signals:
    /// The user clicked somewhere in the mixer, which has no use for the keyboard.
    void Touchee();
    /// The user clicked on the row of the current track.
    void ProprietesDemandees();

protected:
    void mousePressEvent(QMouseEvent*) override { emit Touchee(); }

private:
    // uTableMixage.cpp
    void MajTableMixage();
    void MajPisteTableMixage(int numPiste);
    void MajColonnesMixage();
    void ActionTableMixage(int numPiste, TMixList qui, TMixActionQuoi quoi, int valeur);
    void Selectionner(int numPiste);
    void ChangerVisible(int numPiste, bool visible);
    void ChangerSoloMute(cPiste& piste, TMixList qui, bool actif);
    void ChoisirInstrument(int numPiste);
    void DefinirInstrument(const cPiste& piste, int instrument);
    void ChangerReglage(const cPiste& piste, TReglageMix reglage, int valeur);

    // uMenusCanaux.cpp
    struct TNomsMenu {
        const char* Menu;
        const char* Titre;
        const char* PrefixeChoix; ///< followed by the choice's number
    };
    QMenu* CreerMenu(const TNomsMenu& noms, int nbChoix, void (cTableMixage::*commande)(int numPiste, int choix));
    void OuvrirMenu(int numPiste, TMixList qui);
    void MajMenuPorts(const cPiste& piste);
    void MajMenusCanaux(int numPiste);
    void ChangerPort(int numPiste, int port);
    void ChangerCanal(int numPiste, int canal);
    void ChangerCanalEffets(int numPiste, int canal);
    void Emmenager(int numPiste, int ancienPort, int ancienCanal);

    cPartition& partition;
    cMidi& midi;
    const cTextes& textes;
    bool multipiste = false;
    int numPisteMenu = 1; ///< the track whose pop-up menu was opened last

    TFW_MixTable* TableMixage;
    QScrollBar* ScrollBarH_Orchestre_Gauche;
    QMenu* Popup_Port;
    QMenu* Popup_Channel;
    QMenu* Popup_ChannelE;
};
