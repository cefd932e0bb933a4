/*
 * Turns the movement commands into cursor moves on the current score. Track and bar moves act on
 * it directly, while the marker moves are handed to `DeplacerEnLecture` as a function to run.
 */
#include "shell/commands/uCommandesCurseur.h"

void ChangerDePiste(TMainForm& fenetre, TSens sens)
{
    // With the multitrack mark on, the step goes through the displayed tracks; otherwise through
    // all of them.
    const bool multipiste = fenetre.EstCochee(TAction::Affichage_Vue_Multipiste);
    fenetre.PartitionCourante.Deplacer(TCible::Piste, sens,
                                       multipiste ? TParcours::PistesAffichees : TParcours::ToutesLesPistes);
}

void AllerALaPiste(TMainForm& fenetre, int numero)
{
    fenetre.PartitionCourante.AllerPiste(numero);
}

void ChangerDeMesure(TMainForm& fenetre, TSens sens)
{
    fenetre.PartitionCourante.Deplacer(TCible::Mesure, sens);
}

void ChangerDeMarker(TMainForm& fenetre, TSens sens)
{
    fenetre.DeplacerEnLecture([&] { fenetre.PartitionCourante.Deplacer(TCible::Marker, sens); });
}

void AllerAuMarker(TMainForm& fenetre)
{
    fenetre.DeplacerEnLecture([&] { fenetre.PartitionCourante.AllerMarker(fenetre.Numero(TAction::Marker_AllerA)); });
}
