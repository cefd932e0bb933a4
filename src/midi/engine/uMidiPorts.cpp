// Choosing, opening and closing the output ports.

#include "midi/engine/uMidi.h"
#include "platform/Files.h"
#include "settings/uConfig.h"
#include "settings/uTextes.h"

namespace {

constexpr const char* PatchParDefaut = "General MIDI";

bool Contient(const auto& noms, const std::string& nom)
{
    return std::ranges::find(noms, nom) != noms.end();
}

/// A fresh machine plays through port 1; but two ports never share a device.
void EquiperPremierPort(cConfig& config, const std::string& peripherique)
{
    // If the default device already serves port 3, port 1 stays empty.
    if (config.MidiOut[1].empty() && !Contient(config.MidiOut, peripherique))
        config.MidiOut[1] = peripherique;
}

} // namespace

void cMidi::ChoisirPortsParDefaut()
{
    EquiperPremierPort(config, systeme->defaultDevice());
    const std::vector<std::string> fichiers = ListerFichiersPatch();
    // A saved file name that is no longer in the folder is cleared. Port 1 then gets a replacement
    // below; the other ports stay without a file.
    for (std::string& fichier : config.PatchInstr)
        if (!Contient(fichiers, fichier))
            fichier.clear();
    if (config.PatchInstr[1].empty() && !fichiers.empty())
        config.PatchInstr[1] = Contient(fichiers, PatchParDefaut) ? PatchParDefaut : fichiers.front();
    for (int port = 1; port <= NbPorts; ++port)
        ports[port].Patch.Charger(config.RepertoireProg, config.PatchInstr[port]);
}

/// Forgets the saved devices that this machine no longer has. Listing is slow, so it waits for the first need.
void cMidi::VerifierPeripheriques()
{
    const auto estSur = [&](const std::string& nom) { return nom.empty() || nom == systeme->defaultDevice(); };
    // The flag is set on the first call whatever follows, so the listing here runs at most once.
    // It is skipped when each port has either no device or the default one.
    if (std::exchange(peripheriquesVerifies, true) || std::ranges::all_of(config.MidiOut, estSur))
        return;
    const std::vector<std::string> presents = Peripheriques();
    for (std::string& nom : config.MidiOut)
        if (!Contient(presents, nom))
            nom.clear();
    // Port 1 may just have lost its device, so the default one is offered again.
    EquiperPremierPort(config, systeme->defaultDevice());
}

QString cMidi::NomPeripherique(int port)
{
    VerifierPeripheriques();
    return NomAffiche(textes, config.MidiOut[port]);
}

QStringList cMidi::Instruments(int port) const
{
    return ports[port].Patch.Instruments(textes);
}

bool cMidi::LimiterPitch(int port) const
{
    return config.LimitBend[port];
}

std::vector<std::string> cMidi::Peripheriques()
{
    return systeme->devices();
}

std::vector<std::string> cMidi::ListerFichiersPatch() const
{
    return platform::listFileStems(config.RepertoireProg, ExtensionPatch);
}

TTableau<TReglagesPort, NbPorts> cMidi::Ports()
{
    VerifierPeripheriques();
    TTableau<TReglagesPort, NbPorts> reglages;
    for (int port = 1; port <= NbPorts; ++port)
        reglages[port] = {config.MidiOut[port], config.PatchInstr[port], config.LimitBend[port]};
    return reglages;
}

void cMidi::ConfigurerPorts(const TTableau<TReglagesPort, NbPorts>& reglages)
{
    // Ports are closed first because OuvrirPort keeps an open output without comparing device
    // names; a port left open would go on using its old device.
    FermerPorts();
    // The new settings are kept as given: a later check would clear a device that is not listed at
    // that moment.
    peripheriquesVerifies = true;
    for (int port = 1; port <= NbPorts; ++port) {
        config.MidiOut[port] = reglages[port].Peripherique;
        config.PatchInstr[port] = reglages[port].FichierPatch;
        config.LimitBend[port] = reglages[port].LimiterPitch;
        ports[port].Patch.Charger(config.RepertoireProg, config.PatchInstr[port]);
    }
}

void cMidi::Prechauffer()
{
    if (Contient(config.MidiOut, systeme->defaultDevice()))
        systeme->warmUp();
}

bool cMidi::OuvrirPort(int port, const std::string& peripherique)
{
    // Having no device counts as success, so false means that opening one was tried and failed.
    if (ports[port].Sortie || peripherique.empty())
        return true;
    ports[port].Sortie = systeme->open(peripherique);
    if (ports[port].Sortie)
        return true;
    if (observateur)
        observateur->PortInaccessible(QString::fromStdString(peripherique));
    return false;
}

bool cMidi::OuvrirPort(int port)
{
    // The check may clear or replace the name, so it comes before MidiOut is read.
    VerifierPeripheriques();
    return OuvrirPort(port, config.MidiOut[port]);
}

bool cMidi::OuvrirPorts()
{
    TTableau<bool, NbPorts> utiles;
    for (const cPiste& piste : partition.Pistes)
        utiles[piste.Port] = true;
    for (int port = 1; port <= NbPorts; ++port) {
        if (!utiles[port] && ports[port].Sortie) {
            // The clock may still hold events bound for this output, so it is stopped before the
            // output is destroyed.
            Taire();
            ports[port].Sortie.reset();
        }
    }
    for (int port = 1; port <= NbPorts; ++port)
        if (utiles[port] && !OuvrirPort(port))
            return false;
    return true;
}

void cMidi::FermerPorts()
{
    // Arreter also stops the clock before the outputs go. The patches stay loaded, so the
    // instrument names remain available.
    Arreter();
    for (cPortSortie& port : ports)
        port.Sortie.reset();
}
