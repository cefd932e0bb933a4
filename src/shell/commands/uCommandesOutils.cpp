/*
 * Runs the tools on the current score: most ask for settings in a dialog that returns an optional,
 * and an empty answer ends the command with nothing applied. Transposing and finger placement may
 * take long and go through a shared helper that decides whether a progress gauge is shown. The bar
 * check and the import window follow paths of their own, the latter staying open after its command
 * has returned.
 */
#include "shell/commands/uCommandesOutils.h"

#include "editing/tools/DlgAssistantDoigte.h"
#include "editing/tools/DlgAssistantDynamic.h"
#include "editing/tools/DlgAssistantLetRing.h"
#include "editing/tools/DlgSpeedTrainer.h"
#include "editing/tools/DlgTransposition.h"
#include "midi/dialogs/DlgMIDIImport.h"
#include "score/edit/uPlacementDoigts.h"
#include "settings/uConfig.h"
#include "settings/uRoutines.h"
#include "shell/commands/uCommandesFichier.h"
#include "widgets/DlgAttenteJauge.h"
#include "widgets/DlgMyMsg.h"
#include "widgets/uSablier.h"

#include <functional>

void OutilSpeedTrainer(TMainForm& fenetre)
{
    cPartition& partition = fenetre.PartitionCourante;
    partition.QuitterAccordVide();
    // The settings of the engine's last speed trainer come first. Without any, a cursor on bar 5
    // of 20 at tempo 120 proposes {{5, 20}, 120, 120}.
    const TSpeedTrainer propose = fenetre.Midi().SpeedTrainer().value_or(
        TSpeedTrainer{{partition.Curseur().NumMesure, partition.NbMesures()}, partition.Tempo, partition.Tempo});
    if (const auto reglages = DemanderSpeedTrainer(&fenetre, fenetre.Textes, partition.NbMesures(), propose))
        fenetre.Midi().JouerSpeedTrainer(*reglages);
}

namespace {

/// The drums have no strings to choose, and the musician is not told that they are being placed.
void SousJaugeDePlacement(TMainForm& fenetre, const std::function<void(const TProgression&)>& travail)
{
    // A drum track gets a default-constructed progression, so the work passed in has to accept an
    // empty one.
    if (fenetre.PartitionCourante.PisteEnCours().Batterie)
        travail({});
    else
        SousAttenteJauge(&fenetre, fenetre.Textes, travail);
}

} // namespace

void OutilTransposer(TMainForm& fenetre)
{
    if (const auto demiTons = DemanderTransposition(&fenetre, fenetre.Textes))
        SousJaugeDePlacement(fenetre, [&](const TProgression& progression) {
            // The lambda holds demiTons by reference, so the work must be finished when
            // SousJaugeDePlacement returns.
            Transposer(fenetre.PartitionCourante, *demiTons, progression);
        });
}

void OutilPlacementAuto(TMainForm& fenetre)
{
    cPartition& partition = fenetre.PartitionCourante;
    // The cursor's bar and the bar count go to the dialog, and the range it returns is what gets
    // placed.
    if (const auto plage =
            DemanderPlacement(&fenetre, fenetre.Textes, partition.Curseur().NumMesure, partition.NbMesures()))
        SousJaugeDePlacement(
            fenetre, [&](const TProgression& progression) { PreparerPlacementDoigts(partition, *plage, progression); });
}

void OutilAssistantLetRing(TMainForm& fenetre)
{
    cPartition& partition = fenetre.PartitionCourante;
    // The dialog learns the number of bars and the strings of the current track, which bound what
    // can be chosen.
    if (const auto choix =
            DemanderLetRing(&fenetre, fenetre.Textes, partition.NbMesures(), partition.PisteEnCours().NbCordes))
        AppliquerLetRing(partition, *choix);
}

void OutilAssistantDynamic(TMainForm& fenetre)
{
    cPartition& partition = fenetre.PartitionCourante;
    if (const auto choix =
            DemanderDynamiques(&fenetre, fenetre.Textes, partition.NbMesures(), partition.PisteEnCours().NbCordes,
                               fenetre.Configuration.DynamiqueCourante))
        AppliquerDynamique(partition, *choix);
}

void OutilRedecouper(TMainForm& fenetre)
{
    const cTextes& textes = fenetre.Textes;
    cLectureTextes lecture(textes);
    const QString question = lecture.Section("DLG_ASS_CR_000")[1];
    // The section is read before Complete() is asked, and a fixed text replaces the question when
    // the reading was not complete.
    if (!Confirmer(&fenetre, textes, lecture.Complete() ? question : "[no translation]"))
        return;
    // The sablier is declared inside the if, so it is destroyed when that statement ends, before
    // the error box below opens.
    if (const cSablier sablier; RedecouperPiste(fenetre.PartitionCourante))
        return;
    MsgErreur(&fenetre, textes, textes.Traduire("AssCR-TropLong"));
}

void OutilCompleter(TMainForm& fenetre)
{
    // Held until the function returns, so it covers the whole completion.
    const cSablier sablier;
    CompleterMesures(fenetre.PartitionCourante);
}

void VerifierDureeMesures(TMainForm& fenetre)
{
    const cTextes& textes = fenetre.Textes;
    cPartition& partition = fenetre.PartitionCourante;
    partition.QuitterAccordVide();
    // The result is a full cursor position, empty when every bar has the right length. It serves
    // both to move the cursor and to fill in the message.
    const auto fausse = PremiereMesureFausse(partition);
    if (!fausse) {
        MyMsgDlg(&fenetre, textes, textes.Traduire("Dlg-Information"), textes.Traduire("AssCD-VerificationTerminee"),
                 TGenreMessage::Information);
        return;
    }
    // Playback is stopped just when a wrong bar is found, since the cursor is about to jump there.
    // A check that finds nothing lets it go on.
    fenetre.ArreterLecture();
    partition.RestaurerCurseur(*fausse);
    // The first parameter of the text is the bar and the second the track. The cursor is already
    // there when the box opens.
    MyMsgDlg(&fenetre, textes, textes.Traduire("Dlg-Attention"),
             RemplacerParam1Et2(textes.Traduire("AssCD-DureeInvalide"), QString::number(fausse->NumMesure),
                                QString::number(fausse->NumPiste)),
             TGenreMessage::Avertissement);
}

void OutilDeplacerNote(TMainForm& fenetre, TSens sens)
{
    DeplacerNoteCorde(fenetre.PartitionCourante, sens);
}

void OuvrirImportMIDI(TMainForm& fenetre)
{
    // Visibility is tested as well because a closed window with WA_DeleteOnClose is deleted later
    // by the event loop, and until then findChild still finds it. The search relies on the import
    // window being a child of the main window.
    if (auto* ouverte = fenetre.findChild<TFMIDIImport*>(); ouverte && ouverte->isVisible()) {
        ouverte->raise();
        ouverte->activateWindow();
        return;
    }
    // The unique_ptr owns the window while the file is being chosen, so a cancelled choice
    // destroys it at once. After release() it belongs to Qt, which deletes it on closing. The
    // callbacks keep the main window by reference and run long after this function has returned,
    // so they must not capture its locals.
    auto import = std::make_unique<TFMIDIImport>(&fenetre, fenetre.Textes,
                                                 THoteImport{fenetre.PartitionCourante, fenetre.Midi(),
                                                             fenetre.Configuration.Informations,
                                                             [&fenetre] { return DemanderEnregistrement(fenetre); },
                                                             [&fenetre] { fenetre.Executer(TAction::Track_Insert); }});
    if (!import->ChoisirFichier())
        return;
    import->setAttribute(Qt::WA_DeleteOnClose);
    import.release()->show();
}
