/*
 * Turns mouse signals from the score view, the overview and the mixer into cursor moves and
 * actions of the main window. BrancherSouris makes the connections, and the helpers above it do
 * the work of the less simple ones. Cursor moves go through DeplacerEnLecture, whether or not the
 * score is playing, and come before any step that depends on the beat reached. The wheel is
 * handled apart, by TournerMolette, which chooses between overview and score by height alone.
 */
#include "shell/window/uSouris.h"

#include "display/screen/uAffichage.h"
#include "display/screen/uOrchestre.h"
#include "mixer/uTableMixage.h"
#include "shell/commands/uCommandesMesures.h"
#include "shell/window/uMenus.h"

#include <QMenu>
#include <QWheelEvent>

namespace {

/// The empty beat that the cursor leaves is removed, unless the click is on an empty beat too.
void AllerAuClic(cPartition& partition, TPositionCurseur cible)
{
    // A copy, because leaving the empty beat can change the live cursor.
    const TPositionCurseur quitte = partition.Curseur();
    const bool plusLoinDansLaCellule =
        cible.NumPiste == quitte.NumPiste && cible.NumMesure == quitte.NumMesure && cible.NumAccord > quitte.NumAccord;
    // The order of the tests matters: QuitterAccordVide acts on the score and must not run when
    // the click is on an empty beat. If empty beat 3 is removed after a click on beat 5 of the
    // same cell, the target has become beat 4.
    if (!partition.Accord(cible).EstVide() && partition.QuitterAccordVide() && plusLoinDansLaCellule)
        --cible.NumAccord;
    partition.RestaurerCurseur(cible);
}

void ClicPartition(TMainForm& fenetre, const TClicPartition& clic)
{
    cPartition& partition = fenetre.PartitionCourante;
    const bool enLecture = fenetre.EnLecture();
    fenetre.RendreClavier();
    // A click outside the bars during playback passes an empty move, so the cursor is not sent to
    // the clicked position.
    if (clic.HorsMesures && enLecture) {
        fenetre.DeplacerEnLecture([] {});
        return;
    }

    // Asked before the move, which may remove a beat and shift the positions.
    const bool surAccordVide = partition.Accord(clic.Position).EstVide();
    fenetre.DeplacerEnLecture([&] { AllerAuClic(partition, clic.Position); });
    // Past the bars, the cursor goes one beat beyond the clicked one, unless that beat is empty
    // and can itself take the input. Otherwise, a click above a beat that has a diagram opens it,
    // except during playback.
    if (clic.HorsMesures && !surAccordVide)
        partition.Deplacer(TCible::Accord, TSens::Suivant);
    else if (clic.AuDessus && !enLecture && partition.AccordEnCours().Diagramme)
        fenetre.Executer(TAction::Accord_Diagramme);
}

void SelectionnerCase(TMainForm& fenetre, int numMesure, int numPiste)
{
    cPartition& partition = fenetre.PartitionCourante;
    fenetre.DeplacerEnLecture([&] {
        // In the multitrack view a hidden track is made visible before the cursor enters it.
        // exchange returns the old state, so the change is signalled only if the track was hidden.
        if (fenetre.Affichage().Vue().Multipiste && !std::exchange(partition.Pistes[numPiste].Visible, true))
            partition.Signaler(TChangement::Pistes);
        partition.AllerCellule(numMesure, numPiste);
    });
}

} // namespace

void BrancherSouris(TMainForm& fenetre)
{
    QObject::connect(&fenetre.Affichage(), &cAffichage::ClicPartition, &fenetre,
                     [&fenetre](const TClicPartition& clic) { ClicPartition(fenetre, clic); });
    QObject::connect(&fenetre.Affichage(), &cAffichage::DoubleClic, &fenetre,
                     [&fenetre] { fenetre.Executer(TAction::Edition_Inserer_MixTableChange); });
    QObject::connect(&fenetre.Affichage(), &cAffichage::MenuDemande, &fenetre, [&fenetre](const QPoint& point) {
        // The pop-up offers editing commands, so it stays closed while the score plays.
        if (!fenetre.EnLecture())
            fenetre.Menus().PopupMenu_ZoneSaisie->popup(point);
    });
    QObject::connect(&fenetre.Orchestre(), &cOrchestre::Touchee, &fenetre, &TMainForm::RendreClavier);
    QObject::connect(&fenetre.Orchestre(), &cOrchestre::CaseCliquee, &fenetre,
                     [&fenetre](int numMesure, int numPiste) { SelectionnerCase(fenetre, numMesure, numPiste); });
    QObject::connect(&fenetre.Orchestre(), &cOrchestre::MarkerDemande, &fenetre,
                     [&fenetre](int numMesure) { EditerMarker(fenetre, numMesure); });
    QObject::connect(&fenetre.Mixage(), &cTableMixage::Touchee, &fenetre, &TMainForm::RendreClavier);
    QObject::connect(&fenetre.Mixage(), &cTableMixage::ProprietesDemandees, &fenetre,
                     [&fenetre] { fenetre.Executer(TAction::Track_Properties); });
}

void TournerMolette(TMainForm& fenetre, QWheelEvent& evenement)
{
    // The overview is as high as the bottom panel.
    cOrchestre& orchestre = fenetre.Orchestre();
    // Only the height is compared, so the wheel also scrolls the tracks when it turns over the
    // mixer beside the overview. With a height of 200, y from 0 to 199 counts as inside.
    const int y = orchestre.mapFrom(&fenetre, evenement.position().toPoint()).y();
    if (y >= 0 && y < orchestre.height())
        orchestre.Molette(evenement);
    else
        fenetre.Affichage().Molette(evenement);
}
