/*
 * Runs the dialogs for effects, chord diagrams, texts, mix changes and score information, then
 * gives their result to the current score. The usual path is a check that the beat accepts the
 * effect, a dialog fed with the present value and a function for trial playing, then one call on
 * the score. Trials are played from copies or bare values, so listening does not edit the score.
 * The beat is played afterwards unless the matching listening setting is on.
 */
#include "shell/commands/uCommandesEffets.h"

#include "editing/chords/DlgDiagramme.h"
#include "editing/effects/DlgChgtParam.h"
#include "editing/effects/DlgEffetBend.h"
#include "editing/effects/DlgEffetBrush.h"
#include "editing/effects/DlgEffetCoupVB.h"
#include "editing/effects/DlgEffetGraceNote.h"
#include "editing/information/DlgPartitionProprietes.h"
#include "editing/information/DlgTexte.h"
#include "midi/engine/uMidi.h"
#include "settings/uConfig.h"
#include "shell/commands/uCommandesSaisie.h"

void EffetBend(TMainForm& fenetre)
{
    cPartition& partition = fenetre.PartitionCourante;
    // Checked before the note is read, so a refused bend opens no dialog.
    if (!partition.AccepteEffet(TEffet::Bend))
        return;
    const TNoteABend note{partition.NoteEnCours().Effets.OuVide().Bend,
                          partition.DureeSonore(partition.Curseur()).Longueur,
                          fenetre.Midi().LimiterPitch(partition.PisteEnCours().Port),
                          [&](const cEffet_Bend& essai) { fenetre.Midi().JouerBend(essai); }};
    // A cancel leaves the score as it was. A confirmed bend of type `Aucun` is different: it
    // reaches the score as nullopt, not as a bend.
    if (const auto bend = DemanderBend(&fenetre, fenetre.Textes, note)) {
        partition.EffetBend(bend->Type == TTypeBend::Aucun ? std::nullopt : bend);
        fenetre.JouerAccord();
    }
}

void EffetAppogiature(TMainForm& fenetre)
{
    cPartition& partition = fenetre.PartitionCourante;
    if (!partition.AccepteEffet(TEffet::Appogiature))
        return;
    const cNote& note = partition.NoteEnCours();
    // A copy, which still tells after the dialog whether the note had a grace note when the
    // command began.
    const std::optional<cEffet_Appogiature> actuelle = note.Effets.OuVide().Appogiature;
    const auto jouer = [&](const cEffet_Appogiature& appogiature) {
        // The trial works on a copy of the whole beat and changes the note on the cursor's string,
        // so it sounds together with the other strings.
        cAccord essai = partition.AccordEnCours();
        essai.Notes[partition.Curseur().NumCorde].Effets.Assurer().Appogiature = appogiature;
        fenetre.Midi().JouerAccord(essai);
    };
    // A reference to the setting itself, so the test after the dialog sees the value in force by
    // then.
    bool& ecoute = fenetre.Configuration.EcouterGraceNote;

    // A note without a grace note starts from one with its own fret and dynamic.
    const auto choix = DemanderAppogiature(&fenetre, fenetre.Textes,
                                           actuelle.value_or(cEffet_Appogiature{note.Frette, note.Dynamique}),
                                           partition.PisteEnCours().NbFrettes, ecoute, jouer);
    // A cancel keeps an existing grace note. With none there, the cancel goes on and passes
    // nullopt to the score.
    if (!choix && actuelle)
        return;
    partition.EffetAppogiature(choix ? choix->Appogiature : std::nullopt);
    if (!ecoute)
        fenetre.JouerAccord();
}

void EffetBrush(TMainForm& fenetre, TEffet sens)
{
    cPartition& partition = fenetre.PartitionCourante;
    // The dialog only serves to add a brush. A beat that refuses it or already has it goes to the
    // plain toggle, without a question.
    if (!partition.AccepteEffet(sens) || partition.PorteEffet(sens)) {
        BasculerEffetSimple(fenetre, sens);
        return;
    }
    const auto jouer = [&](int duree) {
        cAccord essai = partition.AccordEnCours();
        // One direction gets the duration and the other is zeroed, so the trial never holds both:
        // 60 with `BrushUp` gives 60 up and 0 down. `Assurer` must come first, because the next
        // line reaches into `Effets` directly.
        essai.Effets.Assurer().BrushUp = sens == TEffet::BrushUp ? duree : 0;
        essai.Effets->BrushDown = sens == TEffet::BrushDown ? duree : 0;
        fenetre.Midi().JouerAccord(essai);
    };
    cConfig& config = fenetre.Configuration;

    const auto duree = DemanderBrush(&fenetre, fenetre.Textes, config.DernierBrush, config.EcouterBrush, jouer);
    // The confirmed duration becomes the next proposal. A cancel keeps the old proposal, but still
    // gives the score a duration of 0.
    config.DernierBrush = duree.value_or(config.DernierBrush);
    partition.EffetBrush(sens, duree.value_or(0));
    if (!config.EcouterBrush)
        fenetre.JouerAccord();
}

void EffetCoupVB(TMainForm& fenetre)
{
    cPartition& partition = fenetre.PartitionCourante;
    if (!partition.AccepteEffet(TEffet::CoupVB) || partition.PorteEffet(TEffet::CoupVB)) {
        BasculerEffetSimple(fenetre, TEffet::CoupVB);
        return;
    }
    // A beat without an effects object starts the dialog at `UnTon`. A cancel gives the score the
    // value 0.
    const auto& effets = partition.AccordEnCours().Effets;
    partition.EffetCoupVB(DemanderCoupVB(&fenetre, fenetre.Textes, effets ? effets->CoupVB : UnTon).value_or(0));
    fenetre.JouerAccord();
}

void EditerDiagramme(TMainForm& fenetre)
{
    cPartition& partition = fenetre.PartitionCourante;
    cConfig& config = fenetre.Configuration;
    const auto gratter = [&](const std::vector<int>& hauteurs) {
        constexpr int TempoArpege = 360;
        fenetre.Midi().JouerNotes(partition.PisteEnCours(), hauteurs, TempoArpege);
    };
    // A copy taken before the dialog, which receives the live list; comparing the two afterwards
    // shows whether the list changed.
    const std::vector<TDiagrammeAccord> enTete = partition.DiagrammesEnTete;

    const auto choix =
        DemanderDiagramme(&fenetre, fenetre.Textes, config, partition.PisteEnCours(), partition.AccordEnCours(),
                          {partition.DiagrammesEnTete, partition.DiagrammesUtilises}, gratter);
    // The chords on top are part of the score, even when the beat's chord was cancelled.
    if (partition.DiagrammesEnTete != enTete)
        partition.Modifier(TChangement::Informations);
    if (!choix)
        return;
    // The chosen chord is entered with the current dynamic from the settings.
    partition.Diagramme(choix->Diagramme, config.DynamiqueCourante);
    if (!config.EcouterDiagramme)
        fenetre.JouerAccord();
}

void EditerTexte(TMainForm& fenetre)
{
    cPartition& partition = fenetre.PartitionCourante;
    // An empty beat gets no text, so the dialog does not open for it.
    if (partition.AccordEnCours().EstVide())
        return;
    if (const auto texte = DemanderTexte(&fenetre, fenetre.Textes, partition.AccordEnCours().Texte.OuVide().Texte))
        partition.Texte(*texte);
}

void ChangementTableMixage(TMainForm& fenetre)
{
    cPartition& partition = fenetre.PartitionCourante;
    const QStringList instruments = fenetre.Midi().Instruments(partition.PisteEnCours().Port);
    // A confirmed change equal to a default `cTableMixEvent` is passed as nullopt, while a cancel
    // makes no call at all.
    if (const auto changement = DemanderChangementMixage(&fenetre, fenetre.Textes, partition, instruments))
        partition.ChangementTableMixage(*changement == cTableMixEvent{} ? std::nullopt : changement);
}

void ProprietesPartition(TMainForm& fenetre)
{
    cPartition& partition = fenetre.PartitionCourante;
    // A reference into the settings: confirming the dialog writes the defaults for new scores
    // along with the information of this one.
    cInformations& parDefaut = fenetre.Configuration.Informations;
    if (const auto choix = DemanderInformations(&fenetre, fenetre.Textes, {partition.Informations, parDefaut})) {
        parDefaut = choix->ParDefaut;
        partition.Proprietes(choix->Partition);
    }
    // Cancelled too, the dialog ends a pending two-digit fret and a bar's locked durations, as an edit would.
    partition.LectureMesure = false;
    partition.DeuxiemeChiffre = false;
}
