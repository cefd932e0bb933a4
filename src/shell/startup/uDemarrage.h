#pragma once

// The steps from the start of the program to a window ready for work.

#include <filesystem>
#include <functional>
#include <span>

class QWidget;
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

/// The port set-up of the very first start, the update check, and the synthesiser made ready.
void AccueillirUtilisateur(TMainForm& fenetre);

/// Runs the work once the window has been painted for the first time, so that what loads meanwhile (the sounds of the
/// synthesiser on all processors) does not hold up the first sight of the score.
void ApresPremierAffichage(QWidget& fenetre, std::function<void()> travail);
