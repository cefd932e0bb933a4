#pragma once

#include "platform/MidiSystem.h"
#include "score/model/uConteneurs.h"
#include "score/model/uLimites.h"

#include <QStringList>
#include <filesystem>
#include <optional>

class cTextes;

constexpr std::string_view ExtensionPatch = ".fwp";

/// An instrument-name file: line k names program k - 1.
class cPatchInstrument {
public:
    /// An empty name stands for no file.
    void Charger(const std::filesystem::path& repertoire, const std::string& nom);
    /// "0 - <name>" and so on; 128 placeholders without a file or when it could not be read.
    QStringList Instruments(const cTextes& textes) const;

private:
    bool choisi = false;
    std::optional<QStringList> instruments;
};

/// What the engine holds for one output port.
struct cPortSortie {
    cPatchInstrument Patch;
    std::unique_ptr<platform::MidiOutput> Sortie; ///< null while closed
};

/// A device's name as the windows show it; the empty name is that of no device.
QString NomAffiche(const cTextes& textes, const std::string& peripherique);
