// The mixer's pop-up menus, which move a track to another port or channel.

#include "midi/engine/uMidi.h"
#include "mixer/uEtatCanaux.h"
#include "mixer/uTableMixage.h"
#include "platform/Text.h"
#include "settings/uRoutines.h"
#include "settings/uTextes.h"

#include <QMenu>
#include <utility>

namespace {

/// The choices, from 1, follow the title and a separator.
void Presenter(const QMenu& menu, int choix, const QString& texte, bool coche, bool permis = true)
{
    QAction& action = *menu.actions().at(choix + 1);
    action.setText(SansRaccourci(texte));
    action.setChecked(coche);
    action.setEnabled(permis);
}

// For Lie and Reserve, etat.Piste must be set, because its name goes into the text. The drum
// channel has its own text, whatever its state.
QString TexteCanal(const cTextes& textes, int canal, const TEtatCanal& etat)
{
    const QString numero = EntierVersTexteZeros(canal, 2) + " - ";
    if (canal == CanalBatterie)
        return numero + textes.Traduire("Gene-PisteBattUniquement");
    if (etat.Usage == TEtatCanal::Libre)
        return numero + textes.Traduire("Gene-Libre");
    return numero + RemplacerTexte(textes.Traduire(etat.Usage == TEtatCanal::Lie ? "Gene-LieAvec" : "Gene-RéservéPar"),
                                   "%s", platform::fromWindows1252(etat.Piste->Nom));
}

} // namespace

// Builds the entries once, without text; Traduire fills in the title, and Presenter the choices
// each time the menu opens. The command receives the track and the number of the choice.
QMenu* cTableMixage::CreerMenu(const TNomsMenu& noms, int nbChoix, void (cTableMixage::*commande)(int, int))
{
    auto* menu = new QMenu(this);
    menu->setObjectName(noms.Menu);
    QAction* titre = menu->addAction(QString());
    titre->setObjectName(noms.Titre);
    titre->setEnabled(false);
    menu->addSeparator();
    for (int choix = 1; choix <= nbChoix; ++choix) {
        QAction* action = menu->addAction(QString());
        action->setObjectName(noms.PrefixeChoix + QString::number(choix));
        action->setCheckable(true);
        // triggered comes from the user's choice and not from setChecked, so ticking an entry in
        // Presenter runs no command. numPisteMenu is read at that moment, which lets one menu
        // serve all tracks.
        connect(action, &QAction::triggered, this, [this, commande, choix] {
            (this->*commande)(numPisteMenu, choix);
            partition.Modifier(TChangement::Mixage);
        });
    }
    return menu;
}

void cTableMixage::AjouterAuMenuPorts(QAction* action)
{
    // Added after the choices, so the positions that Presenter computes stay right.
    Popup_Port->addSeparator();
    Popup_Port->addAction(action);
}

void cTableMixage::OuvrirMenu(int numPiste, TMixList qui)
{
    // popup returns at once, so the track has to be remembered for the choice that comes later.
    numPisteMenu = numPiste;
    if (qui == mPort)
        MajMenuPorts(partition.Pistes[numPiste]);
    else
        MajMenusCanaux(numPiste);
    (qui == mPort ? Popup_Port : qui == mChannel ? Popup_Channel : Popup_ChannelE)->popup(QCursor::pos());
}

void cTableMixage::MajMenuPorts(const cPiste& piste)
{
    for (int port = 1; port <= NbPorts; ++port)
        Presenter(*Popup_Port, port, QString::number(port) + " : " + midi.NomPeripherique(port), port == piste.Port);
}

// Fills both channel menus from one table of states. If another track has main channel 3 and
// effects channel 4, a melodic track may share 3 as its main channel but not 4, and may take
// neither for effects.
void cTableMixage::MajMenusCanaux(int numPiste)
{
    const cPiste& piste = partition.Pistes[numPiste];
    const auto etats = EtatCanaux(partition, numPiste);
    for (int canal = 1; canal <= NbCanaux; ++canal) {
        const auto presenter = [&](const QMenu& menu, const TEtatCanal& etat, int actuel) {
            // A drum track can have the drum channel and no other; the remaining tracks can have
            // any but that one, unless it is reserved.
            Presenter(menu, canal, TexteCanal(textes, canal, etat), canal == actuel,
                      piste.Batterie ? canal == CanalBatterie
                                     : canal != CanalBatterie && etat.Usage != TEtatCanal::Reserve);
        };
        presenter(*Popup_Channel, etats[canal], piste.Canal);

        // Bends would put another track's notes out of tune, so no channel is shared for effects.
        const bool pris = etats[canal].Piste && canal != piste.Canal && canal != piste.CanalEffets;
        // The track's own two channels stay open to it, even when another track shares them.
        presenter(*Popup_ChannelE, {pris ? TEtatCanal::Reserve : TEtatCanal::Libre, etats[canal].Piste},
                  piste.CanalEffets);
    }
}

void cTableMixage::ChangerPort(int numPiste, int port)
{
    cPiste& piste = partition.Pistes[numPiste];
    // exchange stores the new port and hands over the old one, which Emmenager needs to find the
    // sound to copy.
    Emmenager(numPiste, std::exchange(piste.Port, port), piste.Canal);
}

void cTableMixage::ChangerCanal(int numPiste, int canal)
{
    cPiste& piste = partition.Pistes[numPiste];
    // The track starts with one channel for both uses; Emmenager replaces the effects channel if
    // the new main channel is shared.
    piste.CanalEffets = canal;
    Emmenager(numPiste, piste.Port, std::exchange(piste.Canal, canal));
}

/// A track takes its sound along to a free channel; on a shared one it takes the other track's, effects channel too.
void cTableMixage::Emmenager(int numPiste, int ancienPort, int ancienCanal)
{
    cPiste& piste = partition.Pistes[numPiste];
    // Must come after the move, so that the states are those of the new port.
    const auto etats = EtatCanaux(partition, numPiste);
    if (etats[piste.Canal].Usage == TEtatCanal::Lie)
        piste.CanalEffets = etats[piste.Canal].Piste->CanalEffets;
    // Copying to a channel in use would change the sound of the track already there.
    if (etats[piste.Canal].Usage != TEtatCanal::Libre)
        return;
    // The effects channel may be another track's on the new port; that track keeps its sound.
    for (const int canal : {piste.Canal, piste.CanalEffets})
        if (etats[canal].Usage == TEtatCanal::Libre)
            midi.CopierCanal(ancienPort, ancienCanal, canal, piste.Port);
}

// Gives the new effects channel the sound of the main one, then assigns it to every track with the
// same port and main channel, this one included, since such tracks share both channels.
void cTableMixage::ChangerCanalEffets(int numPiste, int canal)
{
    const cPiste& piste = partition.Pistes[numPiste];
    midi.CopierCanal(piste.Port, piste.Canal, canal, piste.Port);
    for (cPiste& liee : partition.Pistes)
        if (liee.Port == piste.Port && liee.Canal == piste.Canal)
            liee.CanalEffets = canal;
}
