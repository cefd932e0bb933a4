/*
 * Recognises a score file by its header and hands the rest to the reader or writer of that layout.
 * Reading and writing share the Versions table, so a header written here is one that VersionDe
 * knows. The body functions carry on with the same cLecteur or cEcrivain, which must already stand
 * just past the header.
 */
#include "score/files/uFichierPartition.h"

#include "score/files/uFormats.h"

#include <algorithm>

namespace {

constexpr std::size_t LargeurEntete = 30;

struct TVersionConnue {
    TVersion Version;
    std::string_view Texte;
};

constexpr TVersionConnue Versions[] = {
    {TVersion::V100, "FICHIER FRETWRIGHTE v1"},    {TVersion::V101, "FICHIER FRETWRIGHTE v1.01"},
    {TVersion::V102, "FICHIER FRETWRIGHTE v1.02"}, {TVersion::V103, "FICHIER FRETWRIGHTE v1.03"},
    {TVersion::V104, "FICHIER FRETWRIGHTE v1.04"}, {TVersion::V220, "FICHIER FRETWRIGHT v2.20"},
    {TVersion::V221, "FICHIER FRETWRIGHT v2.21"},  {TVersion::V300, "FICHIER FRETWRIGHT v3.00"},
};

std::optional<TVersion> VersionDe(std::string_view octets)
{
    // The first byte must equal the text's length, which keeps "v1" (22 characters) from matching
    // a v1.01 header (25). It also fails on empty input, before substr(1) could throw.
    for (const auto& [version, texte] : Versions)
        if (octets.starts_with(static_cast<char>(texte.size())) && octets.substr(1).starts_with(texte))
            return version;
    return std::nullopt;
}

cEcrivain Entete(TVersion version)
{
    cEcrivain fichier;
    // The result of the search is used unchecked, so the version must be in the table.
    fichier.Champ(std::ranges::find(Versions, version, &TVersionConnue::Version)->Texte, LargeurEntete);
    return fichier;
}

} // namespace

std::optional<cPartition> LirePartition(std::string_view octets, const cInformations& parDefaut,
                                        std::string_view motPiste)
{
    const auto version = VersionDe(octets);
    if (!version)
        return std::nullopt;
    try {
        cLecteur fichier(octets);
        fichier.Champ(LargeurEntete);
        return version == TVersion::V300 ? LireCorps(fichier) : LireCorpsAncien(fichier, *version, parDefaut, motPiste);
    } catch (const cFichierIncorrect&) {
        // A body that breaks off midway gives no score at all, never a partial one.
        return std::nullopt;
    }
}

bool EstVersionAbandonnee(std::string_view octets)
{
    // The emptiness test must come first, because substr(1) throws on an empty view.
    return !octets.empty() && !VersionDe(octets) && octets.substr(1).starts_with("FICHIER FRETWRIGHTE");
}

std::string EcrirePartition(const TContenuPartition& partition)
{
    cEcrivain fichier = Entete(TVersion::V300);
    EcrireCorps(fichier, partition);
    return std::move(fichier).Octets();
}

std::string EcrireAncienFormat(const cPartition& partition, std::string_view motPercussions)
{
    cEcrivain fichier = Entete(TVersion::V221);
    EcrireCorpsAncien(fichier, partition, motPercussions);
    return std::move(fichier).Octets();
}
