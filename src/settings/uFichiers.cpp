/*
 * Creates, opens and saves scores, joining the byte-level reading and writing of the platform
 * layer to the score formats. Failures come back as a message or as false, and an opening that
 * fails still yields a usable new score.
 */
#include "settings/uFichiers.h"

#include "platform/Files.h"
#include "platform/Text.h"
#include "score/files/uFichierPartition.h"
#include "settings/uFichierConfig.h"

namespace {

// Translated words that go into a score are converted to Windows-1252.
std::string Mot(const cTextes& textes, const QString& cle)
{
    return platform::toWindows1252(textes.Traduire(cle));
}

} // namespace

cPartition NouvellePartition(const cConfig& config, const cTextes& textes)
{
    return cPartition::Nouvelle(config.Informations, Mot(textes, "Gene-Piste"));
}

bool EstAncienFichier(const std::filesystem::path& chemin)
{
    return chemin.extension() == ".fwt";
}

TOuverture LireFichier(const std::filesystem::path& chemin, cConfig& config, const cTextes& textes)
{
    const auto echec = [&](const QString& cle) {
        return TOuverture{NouvellePartition(config, textes), textes.Traduire(cle)};
    };
    const auto octets = platform::readFile(chemin);
    if (!octets)
        return echec("Fichier-AccesImpossible");
    auto partition = LirePartition(*octets, config.Informations, Mot(textes, "Gene-Piste"));
    // The version is examined only after the reading has failed, to choose the more precise
    // message.
    if (!partition)
        return echec(EstVersionAbandonnee(*octets) ? "Fichier-VersionAncienne" : "Fichier-Incorrect");

    partition->CheminFichier = chemin;
    if (EstAncienFichier(chemin)) {
        // The old path must be recorded before the score's own name changes to ".fw3"; `NomDeduit`
        // marks that name as derived rather than chosen.
        AjouterFichierRecent(config, chemin);
        partition->CheminFichier.replace_extension(".fw3");
        partition->NomDeduit = true;
    }
    partition->Enregistree();
    return {std::move(*partition), std::nullopt};
}

bool EcrireFichier(const std::filesystem::path& chemin, const cPartition& partition)
{
    return platform::writeFileSafely(chemin, EcrirePartition(partition));
}

bool ExporterAncienFormat(const std::filesystem::path& chemin, const cPartition& partition, const cTextes& textes)
{
    return platform::writeFileSafely(chemin, EcrireAncienFormat(partition, Mot(textes, "Gene-Percussions")));
}
