#include "display/layout/uLigatures.h"

#include "score/model/uArrondi.h"

#include <algorithm>
#include <bit>

namespace {

/// Tells, beat after beat, where the groups of a bar cut the beams.
class cParcoursGroupes {
public:
    explicit cParcoursGroupes(TSignature signature) : groupes(CalculerGroupement(signature)), fin(groupes.front()) {}

    /// Whether the beat from `debutAccord` to `finAccord` leaves the group of the beat before it.
    bool Quitte(double debutAccord, double finAccord)
    {
        if (std::is_lteq(ComparerLongueurs(finAccord, fin)))
            return false;
        // A long note may have covered several groups.
        do {
            rang = std::min(rang + 1, groupes.size() - 1);
            fin += groupes[rang];
        } while (std::is_gteq(ComparerLongueurs(debutAccord, fin)));
        return true;
    }

private:
    std::vector<int> groupes;
    std::size_t rang = 0;
    double fin;
};

/// Beams run over the rests inside a group, but never start from one.
void ContournerSilences(const TListe<cAccord>& accords, TListe<TLigature>& ligatures)
{
    if (accords.Premier().EstSilence())
        ligatures.Premier().NbLigatures = 0;
    for (int numero = 2; numero <= accords.Nombre(); ++numero) {
        int& nombre = ligatures[numero].NbLigatures;
        if (accords[numero].EstSilence())
            nombre = std::min(nombre, ligatures[numero - 1].NbLigatures);
        if (numero < accords.Nombre() && accords[numero + 1].EstSilence())
            nombre = ligatures[numero + 1].NbLigatures = std::min(nombre, ligatures[numero + 1].NbLigatures);
    }
}

/// A tuplet is complete when it takes the place of a plain value, from a thirty-second to two whole notes.
bool RemplitUneValeur(double longueur)
{
    constexpr int Valeurs[] = {60, 120, 240, 480, 960, 1920, 3840};
    return std::ranges::any_of(Valeurs, [longueur](int valeur) { return MemeLongueur(longueur, valeur); });
}

} // namespace

int NbCrochets(TDuree duree)
{
    return std::max(0, static_cast<int>(duree));
}

std::vector<int> CalculerGroupement(TSignature signature)
{
    const auto [numerateur, denominateur] = signature;
    const bool binaire = std::has_single_bit(static_cast<unsigned>(numerateur)) && numerateur <= 32;
    if (denominateur < 8 || (binaire && denominateur <= numerateur)) {
        const int nbNoires = std::max(1, Arrondir(signature.Longueur() / TicksParNoire));
        return std::vector<int>(static_cast<std::size_t>(nbNoires), TicksParNoire);
    }

    const int uniteGroupe = Arrondir(denominateur / 4.0);
    std::vector<int> groupes;
    for (int reste = numerateur; reste > 0;) {
        const int taille = reste == 4 ? 2 : std::min(reste, 3);
        groupes.push_back(std::max(1, Arrondir(1.0 * taille * TicksParNoire / uniteGroupe)));
        reste -= taille;
    }
    return groupes;
}

TListe<TLigature> CalculerLigatures(const cMesurePiste& cellule, TSignature signature)
{
    const TListe<cAccord>& accords = cellule.Accords;
    TListe<TLigature> ligatures(accords.Nombre(), {});

    cParcoursGroupes groupes(signature);
    double position = 0;
    for (int numero = 1; numero < accords.Nombre(); ++numero) {
        const cAccord& suivant = accords[numero + 1];
        position += accords[numero].Longueur();
        if (!groupes.Quitte(position, position + suivant.Longueur()))
            ligatures[numero].NbLigatures = NbCrochets(std::min(accords[numero].Duree, suivant.Duree));
    }
    ContournerSilences(accords, ligatures);

    for (int numero = 2; numero <= accords.Nombre(); ++numero)
        if (ligatures[numero].NbLigatures < ligatures[numero - 1].NbLigatures)
            ligatures[numero].CoteCrochets = TCote::Gauche;
    return ligatures;
}

std::vector<TGroupeTriolet> GrouperTriolets(const cMesurePiste& cellule)
{
    std::vector<TGroupeTriolet> groupes;
    int nombre = 0; // the beats of the group under way; they stand alone until it is complete
    double longueur = 0;
    for (int numero = 1; numero <= cellule.NbAccords(); ++numero) {
        const cAccord& accord = cellule.Accords[numero];
        if (accord.Triolet == SansTriolet)
            continue;
        if (nombre == 0 || cellule.Accords[numero - 1].Triolet != accord.Triolet) {
            nombre = 0;
            longueur = 0;
        }
        ++nombre;
        longueur += accord.Longueur();
        groupes.push_back({numero, numero, accord.Triolet});
        if (nombre >= accord.Triolet && RemplitUneValeur(longueur)) {
            groupes.erase(groupes.end() - (nombre - 1), groupes.end());
            groupes.back().Dernier = numero;
            nombre = 0;
        }
    }
    return groupes;
}
