#include "shell/Main.h"

#include "display/screen/uAffichage.h"
#include "display/screen/uOrchestre.h"
#include "midi/engine/uMidi.h"
#include "mixer/uTableMixage.h"
#include "platform/Text.h"
#include "settings/uConfig.h"
#include "settings/uTextes.h"
#include "shell/commands/uCommandes.h"
#include "shell/window/uBarreEtat.h"
#include "shell/window/uBarresOutils.h"
#include "shell/window/uEtatActions.h"
#include "shell/window/uMenus.h"
#include "shell/window/uPalettes.h"
#include "shell/window/uPanneaux.h"
#include "shell/window/uSouris.h"
#include "widgets/uIcones.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QToolBar>

void TMainForm::CreerActions()
{
    actions.resize(Commandes().size());
    for (const TCommande& commande : Commandes()) {
        const QString nom = NomAction(commande.Action);
        auto* action = new QAction(this);
        action->setObjectName(nom);
        action->setCheckable(commande.Coche == TCoche::ACocher);
        action->setShortcut(QKeySequence(commande.Touche));
        if (QFile::exists(":/icons/" + nom + ".svg"))
            action->setIcon(Icone(nom));
        connect(action, &QAction::triggered, this, [this, &commande] { Lancer(commande); });
        // The keys work whichever tool bars are shown.
        addAction(action);
        actions[static_cast<std::size_t>(commande.Action)] = action;
    }
    // The editor has no undo: these two are kept, disabled, so that their keys do nothing.
    for (const TAction action : {TAction::Edition_Annuler, TAction::Edition_Retablir})
        Action(action)->setEnabled(false);
}

bool TMainForm::EstCochee(TAction action) const
{
    return Action(action)->isChecked();
}

void TMainForm::Executer(TAction action)
{
    if (Action(action)->isEnabled())
        Action(action)->trigger();
}

void TMainForm::Executer(TAction action, int numero)
{
    Action(action)->setData(numero);
    Executer(action);
}

int TMainForm::Numero(TAction action) const
{
    return Action(action)->data().toInt();
}

void TMainForm::Lancer(const TCommande& commande)
{
    // First, so that a value being typed in another control is taken into the score.
    RendreClavier();
    if (commande.Garde == TGarde::ArreterDAbord)
        ArreterLecture();
    if (commande.Ouvrier && (commande.Garde != TGarde::HorsLecture || !EnLecture()))
        commande.Ouvrier(*this);
    // A cancelled command has changed nothing, but its check mark has flipped.
    MettreAJourMenus(*this);
}

void TMainForm::RendreClavier()
{
    // A floating tool bar is a window of its own.
    if (qobject_cast<QToolBar*>(QApplication::activeWindow()))
        activateWindow();
    Edit_Invisible->setFocus();
}

void TMainForm::wheelEvent(QWheelEvent* evenement)
{
    TournerMolette(*this, *evenement);
}

void TMainForm::PartitionChangee(TChangement changement)
{
    using enum TChangement;

    // The playback engine. What it does to the cursor in return is told once everybody has heard of this change.
    const cPartition::cAvisGroupe groupe(PartitionCourante);
    midi->PartitionChangee(changement);

    // The score view and the overview.
    affichage->Rafraichir(changement, EnLecture());
    orchestre->Rafraichir(changement);

    // The mixer.
    mixage->Rafraichir(changement, affichage->Vue().Multipiste);

    // The palettes.
    palettes->Rafraichir(changement);

    // The window itself.
    if (Touche(changement, Pistes))
        panneaux->SuivreNombreDePistes(PartitionCourante.NbPistes(), Touche(changement, Remplacement));
    if (Touche(changement, Markers | Mesures))
        menus->MajMenusMarkers();
    if (Touche(changement, Informations)) {
        AfficherTitre();
        barreEtat->AfficherTitreAuteur();
        barresOutils->AfficherTempo();
    }
    barreEtat->MajBarreEtat();
    MettreAJourMenus(*this);
}

void TMainForm::AfficherTitre()
{
    const QString nom = platform::toQString(PartitionCourante.NomFichier());
    QString titre = QString("%1 %2 - ").arg(NomProduit, VersionCourte);
    // Qt takes a lone "[*]" for its own modified mark.
    titre += nom.isEmpty() ? Textes.Traduire("Fichier-SansNom") : QString(nom).replace("[*]", "[*][*]");
    if (EnLecture())
        titre += " - t=" + QString::number(midi->TempoEffectif());
    setWindowTitle(titre);
}
