/*
 * Turns an instrument-name file into a numbered list for display. Charger keeps either the names
 * or the reason for their absence, and Instruments later returns those names or repeats the
 * translated reason for 128 programs. A device's display name is made here too.
 */
#include "midi/engine/uPorts.h"

#include "platform/Files.h"
#include "platform/Text.h"
#include "settings/uTextes.h"

namespace {

constexpr int NbInstruments = MaxValeurMidi + 1;

void AjouterInstrument(QStringList& liste, const QString& nom)
{
    // The size before the addition is the number, so the first entry is 0.
    liste << QString::number(liste.size()) + " - " + nom;
}

} // namespace

void cPatchInstrument::Charger(const std::filesystem::path& repertoire, const std::string& nom)
{
    choisi = !nom.empty();
    instruments.reset();
    const auto contenu =
        choisi ? platform::readFile(repertoire / std::string(nom).append(ExtensionPatch)) : std::nullopt;
    if (!contenu)
        return;
    instruments.emplace();
    // Lines past the 128th are ignored.
    for (const std::string_view ligne : platform::splitLines(*contenu))
        if (instruments->size() < NbInstruments)
            AjouterInstrument(*instruments, platform::fromWindows1252(ligne));
}

QStringList cPatchInstrument::Instruments(const cTextes& textes) const
{
    if (instruments)
        return *instruments;
    const QString raison = textes.Traduire(choisi ? "Gene-FichierPatchNonTrouve" : "Gene-AucunPatch");
    QStringList liste;
    while (liste.size() < NbInstruments)
        AjouterInstrument(liste, raison);
    return liste;
}

QString NomAffiche(const cTextes& textes, const std::string& peripherique)
{
    return peripherique.empty() ? "-" + textes.Traduire("Gene-AucunPort") + "-" : QString::fromStdString(peripherique);
}
