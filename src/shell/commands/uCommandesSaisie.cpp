/*
 * Passes note entry, tuplets, dynamics and simple effects on to the score, which does the editing
 * at its cursor. Commands that change what is heard then have the window play the beat, so the
 * edit must come first. The dynamic for new notes is kept in the configuration, and the last
 * tuplet chosen in the window.
 */
#include "shell/commands/uCommandesSaisie.h"

#include "settings/uConfig.h"

void TaperChiffre(TMainForm& fenetre, int chiffre)
{
    // The note sounds before the views are refreshed.
    const cPartition::cAvisGroupe groupe(fenetre.PartitionCourante);
    fenetre.PartitionCourante.SaisirFrette(chiffre, fenetre.Configuration.DynamiqueCourante);
    fenetre.JouerAccord();
}

void ChoisirFrette(TMainForm& fenetre, int frette)
{
    // The last argument marks a whole number: 12 is entered as fret 12, not as a digit that may
    // complete an earlier one.
    fenetre.PartitionCourante.SaisirFrette(frette, fenetre.Configuration.DynamiqueCourante, true);
    fenetre.JouerAccord();
}

void EffacerNote(TMainForm& fenetre)
{
    fenetre.PartitionCourante.SupprimerNote();
    fenetre.JouerAccord();
}

void BasculerLiaison(TMainForm& fenetre)
{
    // A tie is a type of note, so taking it off means deleting the note, which also plays the
    // beat. Setting it plays nothing.
    if (fenetre.PartitionCourante.NoteEnCours().Type == TTypeNote::Liee)
        EffacerNote(fenetre);
    else
        fenetre.PartitionCourante.NoteLiee();
}

void SaisirNoteMorte(TMainForm& fenetre)
{
    fenetre.PartitionCourante.NoteMorte();
    fenetre.JouerAccord();
}

void BasculerTriolet(TMainForm& fenetre, int triolet)
{
    cPartition& partition = fenetre.PartitionCourante;
    // On a beat with tuplet 3, a call with 3 removes it, and a call with 5 replaces it by 5.
    partition.ChangerTriolet(partition.AccordEnCours().Triolet == triolet ? SansTriolet : triolet);
}

void ChoisirTriolet(TMainForm& fenetre, int triolet)
{
    // Removing a tuplet does not overwrite the remembered one, so the button keeps a real tuplet
    // to offer.
    if (triolet != SansTriolet)
        fenetre.DernierTriolet = triolet;
    fenetre.PartitionCourante.ChangerTriolet(triolet);
}

void ChoisirDynamique(TMainForm& fenetre, TDynamique dynamique)
{
    const bool toutLAccord = fenetre.EstCochee(TAction::Dynamic_Accord);
    fenetre.PartitionCourante.DefinirDynamique(dynamique, toutLAccord ? TCibleDuree::Accord : TCibleDuree::Note);
    fenetre.JouerAccord();
}

void RetenirDynamique(TMainForm& fenetre)
{
    fenetre.Configuration.DynamiqueCourante = fenetre.PartitionCourante.NoteEnCours().Dynamique;
}

void BasculerEffetSimple(TMainForm& fenetre, TEffet effet)
{
    // The beat sounds just when the score returns true for the effect.
    if (fenetre.PartitionCourante.BasculerEffet(effet, fenetre.Configuration.DynamiqueCourante))
        fenetre.JouerAccord();
}
