#pragma once

// The open and save dialogs. They start in the current folder, and the folder of the chosen file becomes it.

#include <QString>
#include <filesystem>
#include <optional>

class cTextes;
class QAbstractFileIconProvider;
class QWidget;

enum class TGenreFichier { Partition, AncienFormat, MIDI, ASCII, PDF };

std::optional<std::filesystem::path> DemanderFichierAOuvrir(QWidget* parent, const cTextes& textes,
                                                            TGenreFichier genre);

/// Adds the extension to a name without one, then asks before replacing a file other than `sansQuestion`.
std::optional<std::filesystem::path> DemanderFichierAEnregistrer(QWidget* parent, const cTextes& textes,
                                                                 TGenreFichier genre,
                                                                 const std::filesystem::path& propose,
                                                                 const std::filesystem::path& sansQuestion = {});

/// Adds the extension to a name without one, and asks nothing about a file already there: for a choice that writes
/// nothing yet, where what writes the file asks.
std::optional<std::filesystem::path> DemanderFichierCible(QWidget* parent, const cTextes& textes, TGenreFichier genre,
                                                          const std::filesystem::path& propose);

/// The name to propose for a score: its own file with the kind's extension, or else one made from its title.
std::filesystem::path NomPropose(TGenreFichier genre, const std::filesystem::path& fichier, std::string_view titre);

/// The icons and kinds that the file dialogs and folder trees show, told from the names alone. Guessing a kind from a
/// file's first bytes would wait on the window's thread for a pipe or a pseudo-file (such as /proc/kmsg) that never
/// answers. It lasts as long as the program, since a folder model's own thread may still ask it while the model goes.
QAbstractFileIconProvider* IconesParNom();

/// True when there is no such file, or when the user agrees to replace it.
bool ConfirmerRemplacement(QWidget* parent, const cTextes& textes, const std::filesystem::path& chemin);
