/*
 * Hands the window's texts, settings, printer and current score to the text tablature dialogs. The
 * import also receives a callback that lets it stop playback.
 */
#include "shell/commands/uCommandesASCII.h"

#include "editing/ascii/DlgExportASCII.h"
#include "editing/ascii/DlgImportASCII.h"
#include "shell/Main.h"

void ImporterDepuisASCII(TMainForm& fenetre)
{
    ImporterASCII(&fenetre, fenetre.Textes, fenetre.Configuration, fenetre.Imprimante, fenetre.PartitionCourante,
                  [&] { fenetre.ArreterLecture(); });
}

void ExporterEnASCII(TMainForm& fenetre)
{
    ExporterASCII(&fenetre, fenetre.Textes, fenetre.Configuration, fenetre.Imprimante, fenetre.PartitionCourante);
}
