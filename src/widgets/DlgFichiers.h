#pragma once

// The open and save dialogs. They start in the current folder, and the folder of the chosen file becomes it.

#include <QString>
#include <filesystem>
#include <optional>

class cTextes;
class QWidget;

enum class TGenreFichier { Partition, AncienFormat, MIDI, ASCII, PDF };

std::optional<std::filesystem::path> DemanderFichierAOuvrir(QWidget* parent, const cTextes& textes,
                                                            TGenreFichier genre);

/// Adds the extension to a name without one, then asks before replacing a file other than `sansQuestion`.
std::optional<std::filesystem::path> DemanderFichierAEnregistrer(QWidget* parent, const cTextes& textes,
                                                                 TGenreFichier genre,
                                                                 const std::filesystem::path& propose,
                                                                 const std::filesystem::path& sansQuestion = {});

/// The name to propose for a score: its own file with the kind's extension, or else one made from its title.
std::filesystem::path NomPropose(TGenreFichier genre, const std::filesystem::path& fichier, std::string_view titre);

/// True when there is no such file, or when the user agrees to replace it.
bool ConfirmerRemplacement(QWidget* parent, const cTextes& textes, const std::filesystem::path& chemin);
