/*
 * Turns a chord diagram into one string and back. `ParcourirLettres` fixes the order of the fields
 * for both ways: coding passes it lambdas that append letters, decoding passes lambdas that read
 * letters into the fields. The letters run without separators, so the number of barres alone tells
 * where the name begins.
 */
#include "settings/uCodeAccord.h"

#include <algorithm>

namespace {

constexpr std::size_t TaillePartieFixe = 25;
constexpr std::size_t TailleBarre = 3;

/// The letter that stands for 0; "B" where the value can be -1.
constexpr char Zero = 'A';
// With this zero, -1 is written 'A', 0 is 'B' and 3 is 'E'.
constexpr char ZeroDecale = 'B';

/// One letter for each field, in the order of the code; the name follows.
void ParcourirLettres(auto& accord, const auto& drapeau, const auto& nombre)
{
    drapeau(accord.Diese);
    drapeau(accord.Add);
    for (auto& omis : accord.Omis)
        drapeau(omis);
    nombre(accord.Fondamentale, Zero);
    nombre(accord.TypeAccord, Zero);
    nombre(accord.Extension, Zero);
    for (auto* alteration : {&accord.AltExtension, &accord.AltQuinte, &accord.AltNeuf, &accord.AltOnze})
        nombre(*alteration, Zero);
    nombre(accord.CaseBase, Zero);
    nombre(accord.NbBarres, Zero);
    nombre(accord.Basse, ZeroDecale);
    for (auto& frette : accord.Frettes)
        nombre(frette, ZeroDecale);
    // `NbBarres` has been visited above, so when decoding it already holds the value read; the cap
    // keeps a larger one inside the arrays.
    for (int barre = 1; barre <= std::min(accord.NbBarres, MaxBarres); ++barre)
        for (auto* champ : {&accord.BarreCase, &accord.BarreDebut, &accord.BarreFin})
            nombre((*champ)[barre], Zero);
}

} // namespace

std::string CoderAccord(const TDiagrammeAccord& accord)
{
    std::string code;
    ParcourirLettres(
        accord, [&](bool vrai) { code += vrai ? 'O' : 'N'; },
        [&](auto valeur, char zero) { code += static_cast<char>(zero + static_cast<int>(valeur)); });
    return code + accord.Nom;
}

std::optional<TDiagrammeAccord> DecoderAccord(std::string_view code)
{
    std::size_t lues = 0;
    // Past the end it gives 'A' without advancing, so `lues` stays short for a code cut off early.
    const auto lettre = [&] { return lues < code.size() ? static_cast<unsigned char>(code[lues++]) : Zero; };
    TDiagrammeAccord accord;
    ParcourirLettres(
        accord, [&](bool& vrai) { vrai = lettre() == 'O'; },
        [&]<class T>(T& valeur, char zero) { valeur = static_cast<T>(lettre() - zero); });
    // Two barres need 25 + 3 * 2 = 31 letters; a truncated code, or a count above `MaxBarres`,
    // leaves `lues` below the total.
    if (accord.NbBarres < 0 || lues != TaillePartieFixe + TailleBarre * static_cast<std::size_t>(accord.NbBarres))
        return std::nullopt;
    accord.Nom = code.substr(lues);
    accord.Assainir();
    return accord;
}
