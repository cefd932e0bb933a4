/*
 * Sets which actions can be used and which are marked, from the beat and note under the cursor,
 * the tracks, the clipboard and whether the score plays. MettreAJourMenus makes a full pass: what
 * is enabled, then what is checked, then the tool bar buttons that follow. ActiverEdition switches
 * whole runs of actions and, when turning them on, ends with that same pass to disable again what
 * the cursor rules out. Many actions are found by adding an offset to one of their run, so the
 * order of TAction has to match that of the durations, tuplets, effects and dynamics.
 */
#include "shell/window/uEtatActions.h"

#include "shell/window/uBarresOutils.h"
#include "shell/window/uMenus.h"

#include <QAction>
#include <QMenu>

namespace {

using enum TAction;

void Activer(TMainForm& fenetre, const std::vector<TAction>& actions, bool actives)
{
    for (const TAction action : actions)
        fenetre.Action(action)->setEnabled(actives);
}

/// Marks one action of a run and clears the others.
void CocherUne(TMainForm& fenetre, TAction premiere, TAction derniere, std::optional<TAction> cochee)
{
    // With no value in `cochee` the whole run is cleared. setChecked does not emit `triggered`, so
    // marking an action never counts as the user choosing it.
    for (const TAction action : Suite(premiere, derniere))
        fenetre.Action(action)->setChecked(action == cochee);
}

// The place in Triolets, from 0. A value that is not there gives the size of the table, which is
// how EstUnTriolet tells the two apart.
int RangTriolet(int triolet)
{
    return static_cast<int>(std::ranges::find(Triolets, triolet) - std::begin(Triolets));
}

bool EstUnTriolet(int triolet)
{
    return RangTriolet(triolet) < std::ssize(Triolets);
}

void ActiverSelonCurseur(TMainForm& fenetre)
{
    const cPartition& partition = fenetre.PartitionCourante;
    const cAccord& accord = partition.AccordEnCours();
    const cNote& note = partition.NoteEnCours();

    Activer(fenetre, {Beat_Insert, Beat_Delete, CopyBeatToTheEnd, Accord_Texte}, !accord.EstVide());
    Activer(fenetre, Suite(Duree_Note_Ronde, Duree_Note_Pointe), !note.EstVide());
    fenetre.Menus().Note_Duration->menuAction()->setEnabled(!note.EstVide());
    // A note's tuplet can be switched only inside a beat that has one itself.
    Activer(fenetre, {Duree_Note_XTuplet}, !note.EstVide() && accord.Triolet > SansTriolet);
    Activer(fenetre,
            {EffetNote_BendType, EffetNote_HOPO, EffetNote_PickSlide, EffetNote_LetRing, Note_MoveUp, Note_MoveDown},
            note.Type == TTypeNote::Normale);
    Activer(fenetre, {EffetNote_Sugeree, Dynamic_SetDefault}, note.EstAttaquee());
    Activer(fenetre, Suite(Dynamic_ppp, Dynamic_fff), note.EstAttaquee());
    Activer(fenetre, Suite(EffetAccord_Vibrato, EffetAccord_CoupVB), accord.EstNormal());
    Activer(fenetre, {Track_Remove}, partition.NbPistes() > 1);
    Activer(fenetre, {Edition_Coller}, fenetre.PartitionPressePapiers.NbMesures() > 0);
}

void CocherDurees(TMainForm& fenetre)
{
    const cAccord& accord = fenetre.PartitionCourante.AccordEnCours();
    const cNote& note = fenetre.PartitionCourante.NoteEnCours();
    const bool enTriolet = EstUnTriolet(accord.Triolet);

    CocherUne(fenetre, Duree_Accord_Ronde, Duree_Accord_QCroche, ActionDuree(TCibleDuree::Accord, accord.Duree));
    CocherUne(fenetre, Duree_Note_Ronde, Duree_Note_QCroche, ActionDuree(TCibleDuree::Note, note.Duree));
    // Beat_1 stands for no tuplet. The first entry of Triolets has rank 0 and marks Beat_3, the
    // second marks the action after it.
    CocherUne(fenetre, Beat_1, Beat_13, enTriolet ? Beat_3 + RangTriolet(accord.Triolet) : Beat_1);
    // ActionTriolet falls back on the last tuplet chosen, so a beat without one must pass no value
    // here, or that old choice would be marked.
    CocherUne(fenetre, Duree_Accord_Triolet_3, Duree_Accord_Triolet_13,
              enTriolet ? std::optional(ActionTriolet(fenetre)) : std::nullopt);
}

void CocherSelonCurseur(TMainForm& fenetre)
{
    const cPartition& partition = fenetre.PartitionCourante;
    const cMesure& mesure = partition.MesureEnCours();
    const cAccord& accord = partition.AccordEnCours();
    const cNote& note = partition.NoteEnCours();

    const std::pair<TAction, bool> coches[] = {
        {Mesure_RenvDeb, mesure.RenvoiDebut},
        {Mesure_RenvFin, mesure.RenvoiFin > 0},
        {Mesure_Repet, mesure.Repetition > 0},
        {Duree_Accord_Pointe, accord.Pointe},
        {Duree_Note_Pointe, note.Pointe},
        {Duree_Note_XTuplet, note.Triolet > SansTriolet},
        {Duree_Note_Liee, note.Type == TTypeNote::Liee},
        {EffetNote_DeadNote, note.Type == TTypeNote::Morte},
        {Accord_Diagramme, static_cast<bool>(accord.Diagramme)},
        {Accord_Texte, static_cast<bool>(accord.Texte)},
        {Edition_Inserer_MixTableChange, static_cast<bool>(accord.TableMix)},
    };
    for (const auto& [action, cochee] : coches)
        fenetre.Action(action)->setChecked(cochee);

    // Relies on the effect actions following EffetNote_BendType in the order of TEffet, whose
    // values start at 0.
    for (int effet = 0; effet <= static_cast<int>(TEffet::CoupVB); ++effet)
        fenetre.Action(EffetNote_BendType + effet)->setChecked(partition.PorteEffet(static_cast<TEffet>(effet)));
    // Dynamique counts from 1, so 1 marks Dynamic_ppp itself and 3 the action two places on. For a
    // note that is not attacked the marks stay as they were, on actions that ActiverSelonCurseur
    // has disabled.
    if (note.EstAttaquee())
        CocherUne(fenetre, Dynamic_ppp, Dynamic_fff, Dynamic_ppp + (static_cast<int>(note.Dynamique) - 1));
    CocherDurees(fenetre);
}

} // namespace

void MettreAJourMenus(TMainForm& fenetre)
{
    // Comes before the playback test, so saving follows the state of the score even while it
    // plays.
    Activer(fenetre, {Fichier_Enregistrer}, fenetre.PartitionCourante.Modifiee());
    if (fenetre.EnLecture())
        return;
    ActiverSelonCurseur(fenetre);
    CocherSelonCurseur(fenetre);
    fenetre.BarresOutils().SuivreActions();
}

// To turn editing on, call this once EnLecture() is false: while it is true, MettreAJourMenus
// returns early and the runs enabled here would not be narrowed to what the cursor allows.
void ActiverEdition(TMainForm& fenetre, bool active)
{
    Activer(fenetre, Suite(Edition_Couper, Edition_Inserer_MixTableChange), active);
    Activer(fenetre, Suite(Mesure_Signature, Marker_Liste), active);
    // The texts and chords, the durations, the dynamics, then the effects.
    Activer(fenetre, Suite(Accord_Texte, Dynamic_fff), active);
    Activer(fenetre, Suite(EffetNote_BendType, EffetNote_DeadNote), active);
    fenetre.Menus().ActiverEdition(active);
    fenetre.BarresOutils().SuivreActions();
    if (active)
        MettreAJourMenus(fenetre);
}

TAction ActionDuree(TCibleDuree cible, TDuree duree)
{
    // The value of a TDuree is its distance from Noire, so the longer ones, whose actions come
    // earlier in the run, are negative.
    return (cible == TCibleDuree::Note ? Duree_Note_Noire : Duree_Accord_Noire) + static_cast<int>(duree);
}

TAction ActionTriolet(const TMainForm& fenetre)
{
    const int triolet = fenetre.PartitionCourante.AccordEnCours().Triolet;
    // DernierTriolet has to be one of Triolets: for any other value the rank is the size of the
    // table, and the resulting action matches no entry.
    return Duree_Accord_Triolet_3 + RangTriolet(EstUnTriolet(triolet) ? triolet : fenetre.DernierTriolet);
}
