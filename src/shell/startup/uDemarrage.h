#pragma once

// The steps from the start of the program to a window ready for work.

#include <filesystem>
#include <span>

class cTextes;
class TMainForm;
struct cConfig;

/// One light look on every desktop: the pictures are drawn in dark ink.
void HabillerApplication();

/// Loads the chosen language, after asking for one the first time. False, once said, when none is installed.
bool PreparerLangue(cConfig& configuration, cTextes& textes);

/// The score that the command line names: a name with blanks may arrive in pieces. Empty without arguments.
std::filesystem::path FichierDemande(std::span<const char* const> arguments);

/// Once the window is shown: opens that score and goes to the remembered folder.
void PremiereActivation(TMainForm& fenetre, const std::filesystem::path& fichier);

/// Once the splash has gone: the port set-up of the very first start, the update check, and the synthesiser made
/// ready. Loading its sounds takes every processor for a moment, so it waits until the score is on screen.
void AccueillirUtilisateur(TMainForm& fenetre);
