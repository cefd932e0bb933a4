/*
 * Carries out the playback commands by driving the MIDI engine held by the window and, where a
 * command moves, the cursor of the current score. Starting and exporting stop playback first,
 * while a quick bar move suspends it around the cursor change. Forward moves past a bar's last
 * beat and quick moves share one helper that keeps the cursor within the score.
 */
#include "shell/commands/uCommandesMidi.h"

#include "midi/dialogs/DlgMidiSetup.h"
#include "midi/engine/uMidi.h"
#include "midi/files/uExportMIDI.h"
#include "settings/uConfig.h"
#include "settings/uTextes.h"
#include "shell/window/uBarresOutils.h"
#include "widgets/DlgFichiers.h"
#include "widgets/DlgMyMsg.h"
#include "widgets/uSablier.h"

namespace {

/// Going forward stops at the end of the score, where the cursor keys would add a bar.
void ChangerDeMesureSansAjout(cPartition& partition, TSens sens)
{
    // In a score of 4 bars, forward from bar 3 reaches bar 4, and forward from bar 4 does nothing.
    // Backward moves are passed on without a check.
    if (sens == TSens::Precedent || partition.Curseur().NumMesure < partition.NbMesures())
        partition.Deplacer(TCible::Mesure, sens);
}

bool EcrireMIDI(const TMainForm& fenetre, const std::filesystem::path& chemin)
{
    // The object lives until the return, so it is gone before ExporterEnMIDI shows its error box.
    const cSablier sablier;
    return ExporterMIDI(fenetre.PartitionCourante, fenetre.Configuration, chemin);
}

} // namespace

void Jouer(TMainForm& fenetre, TAction action)
{
    fenetre.ArreterLecture();
    fenetre.ActionLecture = action;
    // The single bar returns here, so the cursor stays where it is. Of the other actions, starting
    // from the beginning moves the cursor before Jouer() runs.
    if (action == TAction::Lecture_JouerMesureEC)
        return fenetre.Midi().JouerMesureEC();
    if (action == TAction::Lecture_JouerDebut)
        fenetre.PartitionCourante.Deplacer(TCible::Mesure, TSens::Premier);
    fenetre.Midi().Jouer();
}

void JouerMesureDepuisMenu(TMainForm& fenetre)
{
    fenetre.Midi().JouerMesureEC();
}

void JouerDepuisMarker(TMainForm& fenetre)
{
    fenetre.Midi().JouerDepuisMarker(fenetre.Numero(TAction::Lecture_JouerMarker));
}

void PasAPas(TMainForm& fenetre, TSens sens)
{
    cPartition& partition = fenetre.PartitionCourante;
    // Declared first, the group closes last, after the cursor has moved and the beat has sounded.
    const cPartition::cAvisGroupe groupe(partition);
    const TPositionCurseur avant = partition.Curseur();
    // In a bar of 4 beats, forward from beat 3 goes to beat 4, and from beat 4 to the next bar.
    if (sens == TSens::Precedent || avant.NumAccord < partition.MesurePisteEnCours().NbAccords())
        partition.Deplacer(TCible::Accord, sens);
    else
        ChangerDeMesureSansAjout(partition, sens);
    // On the last beat of the last bar forward leaves the cursor in place, and nothing sounds.
    if (partition.Curseur() != avant)
        fenetre.JouerAccord();
}

void DeplacementRapide(TMainForm& fenetre, TSens sens)
{
    fenetre.Midi().Suspendre();
    ChangerDeMesureSansAjout(fenetre.PartitionCourante, sens);
    // With a step button still down, playback stays suspended after this returns.
    if (!fenetre.BarresOutils().PasAPasEnfonce())
        fenetre.Midi().Reprendre();
}

void AppliquerOptionsLecture(TMainForm& fenetre)
{
    fenetre.Midi().Boucle = fenetre.EstCochee(TAction::Lecture_EnBoucle);
    fenetre.Midi().ChangerMetronome(fenetre.EstCochee(TAction::Lecture_Metronome));
    fenetre.Midi().ChangerDecompte(fenetre.EstCochee(TAction::Lecture_CountDown));
    fenetre.Configuration.JouerPendantSaisie = fenetre.EstCochee(TAction::Lecture_JouerPendantSaisie);
}

void ExporterEnMIDI(TMainForm& fenetre)
{
    cPartition& partition = fenetre.PartitionCourante;
    const auto chemin = DemanderFichierAEnregistrer(
        &fenetre, fenetre.Textes, TGenreFichier::MIDI,
        NomPropose(TGenreFichier::MIDI, partition.CheminFichier, partition.Informations.Titre));
    // Cancelling comes before playback is stopped or the score is touched, so it leaves both as
    // they were.
    if (!chemin)
        return;
    fenetre.ArreterLecture();
    partition.QuitterAccordVide();
    if (!EcrireMIDI(fenetre, *chemin))
        MsgErreur(&fenetre, fenetre.Textes, fenetre.Textes.Traduire("MidiExp-EcritureFichierImpossibleEnregAb"));
}

void ConfigurerMIDI(TMainForm& fenetre)
{
    // The mixer shows the ports' instrument names.
    if (ConfigurerPorts(&fenetre, fenetre.Textes, fenetre.Midi()))
        fenetre.PartitionCourante.Signaler(TChangement::Mixage);
}

void FermerMIDI(TMainForm& fenetre)
{
    fenetre.Midi().FermerPorts();
}
