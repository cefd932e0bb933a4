/*
 * Brings the display, the settings, the panels and the toolbars in line with the View menu. Where
 * a function depends on a check mark it reads it from the action, so the mark must already hold
 * its new state.
 */
#include "shell/commands/uCommandesAffichage.h"

#include "display/screen/uAffichage.h"
#include "settings/uConfig.h"
#include "shell/window/uBarresOutils.h"
#include "shell/window/uPanneaux.h"

#include <QAction>

void AppliquerVueMultipiste(TMainForm& fenetre)
{
    // Set in both modes, so the current track is marked visible before the multitrack view is
    // applied.
    fenetre.PartitionCourante.PisteEnCours().Visible = true;
    fenetre.Affichage().DefinirMultipiste(fenetre.EstCochee(TAction::Affichage_Vue_Multipiste));
    fenetre.PartitionCourante.Signaler(TChangement::Pistes);
}

void ChoisirDefilement(TMainForm& fenetre, bool page)
{
    // Both marks are set, so exactly one stays on even when the click itself had cleared it.
    fenetre.Action(TAction::Affichage_Scrolling_Vertical)->setChecked(page);
    fenetre.Action(TAction::Affichage_Scrolling_Horizontal)->setChecked(!page);
    fenetre.Affichage().DefinirModePage(page);
}

void AppliquerEspacementRegulier(TMainForm& fenetre)
{
    fenetre.Affichage().DefinirEspacementRegulier(fenetre.EstCochee(TAction::Affichage_Esp_Regulier));
}

void AppliquerOptionsVue(TMainForm& fenetre)
{
    fenetre.Configuration.ShowLetRingNotes = fenetre.EstCochee(TAction::Affichage_MontrerLetRing);
    fenetre.Configuration.ShowDynamic = fenetre.EstCochee(TAction::Affichage_MontrerDynamique);
    // Applied last, once both settings hold their new values.
    fenetre.Affichage().AppliquerParametres();
}

void PermuterVue(TMainForm& fenetre)
{
    fenetre.Panneaux().Permuter();
}

void MontrerBarre(TMainForm& fenetre, TAction action)
{
    fenetre.BarresOutils().Montrer(action);
}

void MontrerToutesLesBarres(TMainForm& fenetre, bool visibles)
{
    fenetre.BarresOutils().MontrerToutes(visibles);
}

void RangerLesBarres(TMainForm& fenetre)
{
    fenetre.BarresOutils().PositionsParDefaut();
}
