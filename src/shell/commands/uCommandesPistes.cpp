/*
 * Adds, deletes and changes tracks, with dialogs that can let the strings being tuned be heard
 * through the MIDI engine. New settings for an existing track pass through one function, which
 * decides between plain assignment and refingering the notes for another tuning. The properties
 * dialog also recolours the track in the score while it is open, so cancelling has to put the old
 * colour back.
 */
#include "shell/commands/uCommandesPistes.h"

#include "editing/tracks/DlgPisteInserer.h"
#include "editing/tracks/DlgPisteProprietes.h"
#include "editing/tracks/uEditeurAccordage.h"
#include "midi/engine/uMidi.h"
#include "platform/Text.h"
#include "score/edit/uPlacementDoigts.h"
#include "settings/uRoutines.h"
#include "settings/uTextes.h"
#include "widgets/DlgAttenteJauge.h"
#include "widgets/DlgMyMsg.h"

namespace {

/// The track whose sound is lent to the strings being tuned: the current one, unless they would come out as drums.
TReglagesPiste PisteDEcoute(const cPartition& partition)
{
    if (!partition.PisteEnCours().Batterie)
        return partition.PisteEnCours().Reglages();
    // The first track that is not drums lends its sound. If every track is drums, default settings
    // are used on the current track's port.
    const auto instrument = std::ranges::find(partition.Pistes, false, &cPiste::Batterie);
    return instrument != partition.Pistes.end() ? instrument->Reglages()
                                                : TReglagesPiste{.Port = partition.PisteEnCours().Port};
}

TApercuPiste EcouteDesCordes(TMainForm& fenetre)
{
    // The track is looked up at each listening, not when the callbacks are made. Both hold the
    // window by reference and must not outlive it.
    return {[&fenetre](const std::vector<int>& hauteurs) {
                fenetre.Midi().JouerNotes(PisteDEcoute(fenetre.PartitionCourante), hauteurs, TempoEcoute);
            },
            [&fenetre] { fenetre.Midi().Arreter(); }};
}

TReglagesPiste ReglagesProposes(const TMainForm& fenetre, bool batterie)
{
    if (batterie)
        return TReglagesPiste::Percussions(platform::toWindows1252(fenetre.Textes.Traduire("Gene-Percussions")));
    // The count is taken before the track is added: with 3 tracks the proposed name ends in 4.
    const QString numero = QString::number(fenetre.PartitionCourante.NbPistes() + 1);
    return {.Nom = platform::toWindows1252(fenetre.Textes.Traduire("Gene-Piste") + ' ' + numero)};
}

/// The same frets would sound other notes.
bool AccordageChange(const TReglagesPiste& avant, const TReglagesPiste& apres)
{
    return avant.NbCordes != apres.NbCordes || avant.Accordage != apres.Accordage || avant.Capo != apres.Capo ||
           avant.Banjo != apres.Banjo;
}

void AppliquerProprietes(TMainForm& fenetre, int numPiste, const TReglagesPiste& reglages)
{
    cPartition& partition = fenetre.PartitionCourante;
    // While the score is playing this step is left out, and the settings are applied without
    // interrupting playback unless the tuning question below comes up.
    if (!fenetre.EnLecture())
        partition.QuitterAccordVide();
    const cPiste& piste = partition.Pistes[numPiste];
    // An empty track has no frets to keep in tune, so it takes a new tuning without a question.
    if (AccordageChange(piste, reglages) && !piste.EstVide()) {
        fenetre.ArreterLecture();
        // Yes gives Reaccorder all the settings and the work ends there. No falls through to plain
        // assignment, which takes the new tuning without refingering. In both cases playback has
        // been stopped.
        if (ConfirmerReaccordage(&fenetre, fenetre.Textes)) {
            SousAttenteJauge(&fenetre, fenetre.Textes, [&](const TProgression& progression) {
                Reaccorder(partition, numPiste, reglages, progression);
            });
            return;
        }
    }
    partition.ProprietesPiste(numPiste, reglages);
}

} // namespace

void AjouterPiste(TMainForm& fenetre)
{
    cPartition& partition = fenetre.PartitionCourante;
    const cTextes& textes = fenetre.Textes;
    // The limit is tested before playback is stopped, so a refusal lets the music go on.
    if (partition.NbPistes() >= MaxPistes) {
        MsgErreur(&fenetre, textes, textes.Traduire("Gene-MaxPistes") + ' ' + QString::number(MaxPistes));
        return;
    }
    fenetre.ArreterLecture();
    if (const auto choix = DemanderNouvellePiste(&fenetre, textes)) {
        // The first dialog gives the kind and the place of the track, and the kind selects the
        // name and settings proposed in the second.
        const TReglagesPiste proposes = ReglagesProposes(fenetre, choix->Batterie);
        partition.AjouterPiste(DemanderReglagesNouvellePiste(&fenetre, textes, proposes, EcouteDesCordes(fenetre)),
                               choix->Place);
    }
}

void SupprimerPisteCourante(TMainForm& fenetre)
{
    cPartition& partition = fenetre.PartitionCourante;
    const QString question = RemplacerTexte(fenetre.Textes.Traduire("Gene-ConfSupPiste"), "%s",
                                            QString::number(partition.Curseur().NumPiste));
    // A score keeps at least one track: with a single one the command ends without even asking.
    if (partition.NbPistes() == 1 || !Confirmer(&fenetre, fenetre.Textes, question))
        return;
    fenetre.ArreterLecture();
    // The group spans the deletion and the visibility change below, which belong together.
    const cPartition::cAvisGroupe groupe(partition);
    // From here on PisteEnCours() is another track than the one named in the question.
    partition.SupprimerPisteCourante();
    // The multitrack view never hides the track that is being edited.
    partition.PisteEnCours().Visible |= fenetre.EstCochee(TAction::Affichage_Vue_Multipiste);
}

void ProprietesPiste(TMainForm& fenetre)
{
    cPartition& partition = fenetre.PartitionCourante;
    // The number and the settings are copied before the dialog opens, because the preview changes
    // the track itself.
    const int numPiste = partition.Curseur().NumPiste;
    const TReglagesPiste actuels = partition.PisteEnCours().Reglages();
    TApercuPiste apercu = EcouteDesCordes(fenetre);
    // exchange() stores the new colour and returns the old one, so views are told just when the
    // colour really differs. The lambda refers to locals of this function and is valid only while
    // it runs.
    apercu.Colorer = [&](TCouleur couleur) {
        if (std::exchange(partition.Pistes[numPiste].Couleur, couleur) != couleur)
            partition.Signaler(TChangement::Pistes);
    };

    if (const auto reglages = DemanderProprietesPiste(&fenetre, fenetre.Textes, actuels, apercu)) {
        AppliquerProprietes(fenetre, numPiste, *reglages);
    } else {
        // Restoring goes through the same lambda, so it signals nothing if the colour was never
        // changed.
        apercu.Colorer(actuels.Couleur);
        partition.LectureMesure = false;
        partition.DeuxiemeChiffre = false;
    }
}
