/*
 * Creates the staff and drum palettes on demand and shows or hides them as the user, the current
 * track and playback require. The two Basculer methods follow the check marks of their actions,
 * while Rafraichir compares the score with what it saw last time and acts only on a change of
 * track or playback. Hiding a palette keeps its object; closing it empties its QPointer, so that
 * the next request builds a new one.
 */
#include "shell/window/uPalettes.h"

#include "display/screen/uAffichage.h"
#include "editing/palettes/DlgBatterie.h"
#include "editing/palettes/DlgSolfege.h"
#include "midi/engine/uMidi.h"
#include "shell/Main.h"
#include "shell/window/uClavier.h"

#include <QAction>

namespace {

/// Puts a new palette in the lower right corner of the score, where it hides least, and ties it to its action.
template <class TPalette>
void Installer(TMainForm& fenetre, QPointer<TPalette>& palette, TAction action)
{
    // For a view of 800 by 600 and a palette of 300 by 200, the corner is at 800 - 310 = 490 and
    // 600 - 232 = 368. In a view that is too small, max keeps the palette at the view's left or
    // top edge.
    const QWidget& vue = *fenetre.Affichage().viewport();
    const QSize avecCadre = palette->size() + QSize(10, 32);
    palette->move(vue.mapToGlobal(
        QPoint(std::max(0, vue.width() - avecCadre.width()), std::max(0, vue.height() - avecCadre.height()))));
    QObject::connect(palette, &cPalette::NoteSaisie, &fenetre, &TMainForm::JouerAccord);
    // The pointer is captured by reference, so it must be the cPalettes member and not a local
    // copy. clear() forgets the palette without deleting it.
    QObject::connect(palette, &cPalette::Fermee, &fenetre, [&fenetre, &palette, action] {
        palette.clear();
        fenetre.Action(action)->setChecked(false);
    });
}

} // namespace

void cPalettes::CreerSolfege()
{
    FenetreSolfege = new TFSolfege(&fenetre, fenetre.Textes, fenetre.PartitionCourante, fenetre.Configuration);
    // Installer reads the palette's size through the pointer, so the assignment must come first.
    Installer(fenetre, FenetreSolfege, TAction::Tools_Solfege);
    // Keys typed in the palette go to the main window's key handler, so they keep working while
    // the palette has the focus.
    QObject::connect(FenetreSolfege, &TFSolfege::ToucheRecue, &fenetre,
                     [this](const QKeyEvent& touche) { FormKeyDown(fenetre, touche); });
}

void cPalettes::CreerBatterie()
{
    FenetreBatterie = new TFBatterie(&fenetre, fenetre.Textes, fenetre.PartitionCourante);
    Installer(fenetre, FenetreBatterie, TAction::Tools_PercussionAssistant);
    // The current track is looked up at each hit, so the sound follows a change of track made
    // while the palette is open.
    QObject::connect(FenetreBatterie, &TFBatterie::JouerPercussion, &fenetre, [this](int touche) {
        constexpr int Tempo = 120;
        fenetre.Midi().JouerNotes(fenetre.PartitionCourante.PisteEnCours(), {touche}, Tempo, TicksParNoire);
    });
}

void cPalettes::BasculerSolfege()
{
    // Unticking an action whose palette was never made creates nothing.
    const bool voulue = fenetre.EstCochee(TAction::Tools_Solfege);
    if (voulue && !FenetreSolfege)
        CreerSolfege();
    if (FenetreSolfege)
        FenetreSolfege->Montrer(voulue);
}

void cPalettes::BasculerBatterie()
{
    MontrerBatterie(fenetre.EstCochee(TAction::Tools_PercussionAssistant));
}

void cPalettes::MontrerBatterie(bool visible)
{
    if (visible && !FenetreBatterie)
        CreerBatterie();
    if (FenetreBatterie)
        FenetreBatterie->Montrer(visible);
    // Rafraichir also comes through here, without a click on the action, so the check mark has to
    // be brought into line.
    fenetre.Action(TAction::Tools_PercussionAssistant)->setChecked(visible);
}

void cPalettes::Traduire()
{
    if (FenetreBatterie)
        FenetreBatterie->Traduire();
}

void cPalettes::Rafraichir(TChangement changement)
{
    const cPartition& partition = fenetre.PartitionCourante;
    // The old pair is saved before the members are overwritten, otherwise the comparison below
    // would find no difference.
    const std::pair avant(numPiste, surBatterie);
    numPiste = partition.Curseur().NumPiste;
    surBatterie = partition.PisteEnCours().Batterie;
    const bool autrePiste = avant != std::pair(numPiste, surBatterie) || Touche(changement, TChangement::Remplacement);
    // exchange returns the previous state and stores the new one, so enLecture is already up to
    // date in the conditions below.
    const bool lectureChangee = std::exchange(enLecture, fenetre.EnLecture()) != fenetre.EnLecture();

    if (autrePiste || lectureChangee) {
        // Coming to a drum track opens its palette; the end of playback only brings back one that was there.
        MontrerBatterie(surBatterie && !enLecture && (autrePiste || FenetreBatterie));
        // The check mark is only read here, never cleared: a staff palette hidden by a drum track
        // or by playback returns afterwards if its action is still ticked.
        if (FenetreSolfege)
            FenetreSolfege->Montrer(!surBatterie && !enLecture && fenetre.EstCochee(TAction::Tools_Solfege));
    }
    if (FenetreSolfege)
        FenetreSolfege->Redessiner();
}
