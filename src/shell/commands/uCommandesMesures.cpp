/*
 * Carries out the bar and marker commands: most ask for a range or a value in a dialog, then make
 * one call on the current score. Cut and copy fill the window's clipboard score, which paste
 * reads. Insert and paste report a full score when the call returns false. Jumps to a bar or
 * marker go through `DeplacerEnLecture`, while the edits call the score directly.
 */
#include "shell/commands/uCommandesMesures.h"

#include "editing/bars/DlgMesureAllerA.h"
#include "editing/bars/DlgMesurePressePapiers.h"
#include "editing/bars/DlgMesureRenvois.h"
#include "editing/bars/DlgMesureSignature.h"
#include "editing/markers/DlgListMarkers.h"
#include "editing/markers/DlgMesureMarker.h"
#include "settings/uRoutines.h"
#include "settings/uTextes.h"
#include "widgets/DlgMyMsg.h"

#include <algorithm>

namespace {

void MsgPartitionPleine(TMainForm& fenetre)
{
    MsgErreur(&fenetre, fenetre.Textes,
              RemplacerParam1(fenetre.Textes.Traduire("Gene-MaxMesures"), QString::number(MaxMesures)));
}

} // namespace

void AllerAMesureDialogue(TMainForm& fenetre)
{
    cPartition& partition = fenetre.PartitionCourante;
    // The dialog is answered first, so `DeplacerEnLecture` wraps the move alone and is not called
    // after a cancel.
    if (const auto numero =
            DemanderNumeroMesure(&fenetre, fenetre.Textes, partition.Curseur().NumMesure, partition.NbMesures()))
        fenetre.DeplacerEnLecture([&] { partition.AllerMesure(*numero); });
}

void InsererMesure(TMainForm& fenetre)
{
    if (!fenetre.PartitionCourante.InsererMesure())
        MsgPartitionPleine(fenetre);
}

void ViderMesures(TMainForm& fenetre)
{
    if (const auto choix = DemanderMesuresAVider(&fenetre, fenetre.Textes, fenetre.PartitionCourante))
        fenetre.PartitionCourante.ViderMesures(choix->Plage, choix->Portee);
}

void CouperMesures(TMainForm& fenetre)
{
    // The clipboard is replaced after a confirmation only; a cancel keeps the bars that were
    // there.
    if (const auto plage = DemanderMesuresACouper(&fenetre, fenetre.Textes, fenetre.PartitionCourante))
        fenetre.PartitionPressePapiers = fenetre.PartitionCourante.CouperMesures(*plage);
}

void CopierMesures(TMainForm& fenetre)
{
    if (const auto choix = DemanderMesuresACopier(&fenetre, fenetre.Textes, fenetre.PartitionCourante))
        fenetre.PartitionPressePapiers = fenetre.PartitionCourante.CopierMesures(choix->Plage, choix->Portee);
}

void CollerMesures(TMainForm& fenetre)
{
    const cPartition& pressePapiers = fenetre.PartitionPressePapiers;
    // With nothing cut or copied there is nothing to paste, and the command ends without a
    // message.
    if (pressePapiers.NbMesures() == 0)
        return;
    // Tested before the dialog, so the user is not asked for a mode and a count for bars this
    // score cannot take.
    if (!fenetre.PartitionCourante.AccepteCollage(pressePapiers)) {
        MsgErreur(&fenetre, fenetre.Textes, fenetre.Textes.Traduire("Paste-CollageImpNbCordesDiff"));
        return;
    }
    const auto choix = DemanderCollage(&fenetre, fenetre.Textes, pressePapiers);
    // After a cancel `choix` is empty, so neither the paste nor the message is reached.
    if (choix && !fenetre.PartitionCourante.CollerMesures(pressePapiers, choix->Mode, choix->NbFois))
        MsgPartitionPleine(fenetre);
}

void ChangerSignature(TMainForm& fenetre)
{
    cPartition& partition = fenetre.PartitionCourante;
    if (const auto choix = DemanderSignature(&fenetre, fenetre.Textes, partition.MesureEnCours().Signature()))
        partition.ChangerSignature(choix->Signature, choix->JusquALaFin);
}

void ChangerRepetition(TMainForm& fenetre)
{
    cPartition& partition = fenetre.PartitionCourante;
    // The ending number worked out for the cursor's bar is where the dialog starts.
    const int premiere = partition.NumeroFinAlternative(partition.Curseur().NumMesure);
    // The command works as a toggle: a bar that has an ending loses it without a question.
    // Otherwise the dialog asks, and a cancel changes nothing.
    if (partition.MesureEnCours().Repetition > 0)
        partition.ChangerRepetition(0);
    else if (const auto derniere = DemanderRepetition(&fenetre, fenetre.Textes, premiere))
        partition.ChangerRepetition(*derniere);
}

void ChangerRenvoiFin(TMainForm& fenetre)
{
    cPartition& partition = fenetre.PartitionCourante;
    // The ending that the next bar would take tells whether the repeat has endings; the last bar asks about its own.
    const int suivante = std::min(partition.Curseur().NumMesure + 1, partition.NbMesures());
    // Also a toggle. With the cursor on bar 4 of 10, bar 5 is looked at: an ending number of 2
    // there sets 1 at once, while 1 opens the dialog. On bar 10 the minimum of 11 and 10 keeps the
    // lookup inside the score. A cancelled dialog passes 0, the value of a bar without a repeat
    // end.
    if (partition.MesureEnCours().RenvoiFin > 0)
        partition.ChangerRenvoiFin(0);
    else if (partition.NumeroFinAlternative(suivante) > 1)
        partition.ChangerRenvoiFin(1); // the alternate endings tell how many passes there are
    else
        partition.ChangerRenvoiFin(DemanderRenvoiFin(&fenetre, fenetre.Textes).value_or(0));
}

void EditerMarker(TMainForm& fenetre, int numMesure)
{
    cPartition& partition = fenetre.PartitionCourante;
    // The bar comes from the caller and need not be the cursor's; the dialog and the score must
    // get the same number.
    if (const auto choix = DemanderMarker(&fenetre, fenetre.Textes, partition, numMesure, TSaisieMarker::SurPlace))
        partition.AjouterMarker(numMesure, choix->Marker);
}

void AjouterMarkerDialogue(TMainForm& fenetre)
{
    EditerMarker(fenetre, fenetre.PartitionCourante.Curseur().NumMesure);
}

void ListerMarkers(TMainForm& fenetre)
{
    cPartition& partition = fenetre.PartitionCourante;
    // The list receives a function for its jumps, so moving to a marker from there takes the same
    // path as the other marker commands.
    GererMarkers(&fenetre, fenetre.Textes, partition,
                 [&](int numero) { fenetre.DeplacerEnLecture([&] { partition.AllerMarker(numero); }); });
}
