#pragma once

// New, open, save and the recent files. Whatever fails has been reported to the user when these return.

#include "shell/Main.h"

/// Offers to save a changed score before it is left; false when the user wants to stay, or the save failed.
bool DemanderEnregistrement(TMainForm& fenetre);

/// Makes the file the current score, without asking about the old one. After a failure the score is a new one.
bool OuvrirFichier(TMainForm& fenetre, const std::filesystem::path& chemin);
/// True when the file exists; otherwise says that it does not.
bool VerifierPresence(TMainForm& fenetre, const std::filesystem::path& chemin);

void NouveauDocument(TMainForm& fenetre);
void Ouvrir(TMainForm& fenetre);
/// Opens the recent file whose number came with `Fichier_DernierOuvert`.
void OuvrirFichierRecent(TMainForm& fenetre);
bool Enregistrer(TMainForm& fenetre);
bool EnregistrerSous(TMainForm& fenetre);
void ExporterFormatPrecedent(TMainForm& fenetre);
