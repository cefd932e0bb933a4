#include "score/files/uImportASCII.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace {

/// A text without bar lines still gets bars.
constexpr int MaxAccordsImportes = 32;
/// Above every fret of one or two digits.
constexpr int PasseToutesFrettes = 100;

/// Consecutive lines of tablature, string 1 first.
using TBloc = std::span<const std::string_view>;

bool EstLigneDeTablature(std::string_view ligne)
{
    const auto tirets = std::ranges::count(ligne, '-');
    return tirets >= 5 || (tirets >= 2 && ligne.find('|') != std::string_view::npos);
}

std::vector<TBloc> ChercherBlocs(std::span<const std::string_view> lignes)
{
    std::vector<TBloc> blocs;
    auto debut = std::ranges::find_if(lignes, EstLigneDeTablature);
    while (debut != lignes.end()) {
        const auto fin = std::find_if_not(debut, lignes.end(), EstLigneDeTablature);
        blocs.emplace_back(debut, fin);
        debut = std::find_if(fin, lignes.end(), EstLigneDeTablature);
    }
    return blocs;
}

char Signe(std::string_view ligne, int colonne)
{
    return colonne < std::ssize(ligne) ? ligne[static_cast<std::size_t>(colonne)] : ' ';
}

bool EstChiffre(char signe)
{
    return signe >= '0' && signe <= '9';
}

/// The letters after a fret that mark its beat. A beat has only one of these, so the lowest string's letter wins.
void PoserEffetAccord(char lettre, cAccord& accord)
{
    switch (lettre) {
    case '~': accord.Effets = cEffets_Accord{.Vibrato = true}; break;
    case 't': accord.Effets = cEffets_Accord{.TapSlapPop = TTapSlapPop::Tapping}; break;
    case 's': accord.Effets = cEffets_Accord{.TapSlapPop = TTapSlapPop::Slap}; break;
    default: break;
    }
}

/// A fret of one or two digits from `colonne` on, which then stands after it.
std::optional<int> LireFrette(std::string_view ligne, int& colonne)
{
    if (!EstChiffre(Signe(ligne, colonne)))
        return std::nullopt;
    int frette = Signe(ligne, colonne++) - '0';
    if (EstChiffre(Signe(ligne, colonne)))
        frette = 10 * frette + Signe(ligne, colonne++) - '0';
    return frette;
}

/// A fret written after a bend's letter, when it lies in `[bas, haut)`: the pitch bent or released to.
std::optional<int> LireCible(std::string_view ligne, int& colonne, int bas, int haut)
{
    int fin = colonne;
    const std::optional<int> cible = LireFrette(ligne, fin);
    if (!cible || *cible < bas || *cible >= haut)
        return std::nullopt;
    colonne = fin;
    return cible;
}

/// Each fret a bend passes is a half tone, up to the most a string is bent.
int Ecart(int depuis, int jusqua)
{
    return std::min((jusqua - depuis) * UnTon / 2, MaxValeurBend);
}

/// A bend as guitarists write it after the fret: "b" or "r" alone bends a whole tone; "7b9" bends the 7 to the
/// 9's pitch; "7r9" and "7b9r" go there and back; "7b9r8" comes back to the 8's pitch; "7b9r7b9" bends again.
/// A fret the bend could not have reached is left for the next beat.
std::optional<cEffet_Bend> LireBend(std::string_view ligne, int& colonne, int frette)
{
    const char lettre = Signe(ligne, colonne);
    if (lettre != 'b' && lettre != 'r')
        return std::nullopt;
    ++colonne;
    const std::optional<int> haut = LireCible(ligne, colonne, frette + 1, PasseToutesFrettes);
    const int valeur = haut ? Ecart(frette, *haut) : UnTon;
    if (lettre == 'b' && !(haut && Signe(ligne, colonne) == 'r'))
        return cEffet_Bend::Simple(valeur);
    if (lettre == 'r')
        return cEffet_Bend::AvecRelache(valeur);
    ++colonne;
    const std::optional<int> bas = LireCible(ligne, colonne, frette, *haut);
    const int relache = bas ? std::min(Ecart(frette, *bas), valeur) : 0;
    int apres = colonne + 1;
    const std::optional<int> reprise = Signe(ligne, colonne) == 'b'
                                           ? LireCible(ligne, apres, bas.value_or(frette) + 1, PasseToutesFrettes)
                                           : std::nullopt;
    cEffet_Bend bend = reprise ? cEffet_Bend::AvecRelacheEtReprise(valeur) : cEffet_Bend::AvecRelache(valeur);
    // The preset's points after its first height: the release, then the bend again.
    for (std::size_t point = 3; point < bend.Points.size(); ++point)
        bend.Points[point].Valeur = point < 5 ? relache : Ecart(frette, *reprise);
    if (reprise)
        colonne = apres;
    return bend;
}

/// "9r7": the 9 is the pitch of a string pre-bent at the 7 and then let down, so the note is the 7's.
std::optional<cEffet_Bend> LirePreBend(std::string_view ligne, int& colonne, int& frette)
{
    if (Signe(ligne, colonne) != 'r')
        return std::nullopt;
    int apres = colonne + 1;
    const std::optional<int> bas = LireCible(ligne, apres, 0, frette);
    if (!bas)
        return std::nullopt;
    colonne = apres;
    const int haut = std::exchange(frette, *bas);
    return cEffet_Bend::PreBendRelache(Ecart(*bas, haut));
}

/// Reads the note that one line writes from `colonne` on, and tells the column after what it read.
int LireNote(std::string_view ligne, int colonne, cAccord& accord, cNote& note)
{
    if (Signe(ligne, colonne) == 'x') {
        note.Type = TTypeNote::Morte;
        return colonne + 1;
    }
    note.Type = TTypeNote::Normale;
    int frette = *LireFrette(ligne, colonne);
    std::optional<cEffet_Bend> bend = LirePreBend(ligne, colonne, frette);
    if (!bend)
        bend = LireBend(ligne, colonne, frette);
    note.Frette = static_cast<std::uint8_t>(frette);
    if (bend) {
        note.Effets = cEffets_Note{.Bend = std::move(bend)};
        PoserEffetAccord(Signe(ligne, colonne), accord);
        return colonne;
    }
    switch (Signe(ligne, colonne)) {
    case 'h':
    case 'p': note.Effets = cEffets_Note{.Hammer = true}; break;
    case '/':
    case '\\': note.Effets = cEffets_Note{.Glisse = true}; break;
    default: PoserEffetAccord(Signe(ligne, colonne), accord); break;
    }
    return colonne;
}

/// Fills an emptied track, block after block. A bar left open by one block goes on in the next.
class cImportation {
public:
    cImportation(cPartition& partition, const TRythmeASCII& rythme)
        : partition(partition), piste(partition.PisteEnCours()), rythme(rythme)
    {
    }

    /// False when a beat found no bar to go in.
    bool LireBloc(TBloc bloc)
    {
        const auto largeur = std::ssize(std::ranges::max(bloc, {}, &std::string_view::size));
        // Where each line's next note may start: the digits and bend of a note are read with it, while a note
        // of another line that starts among them is the next beat.
        std::vector<int> libre(bloc.size(), 0);
        const auto lignes = std::views::iota(std::size_t{0}, bloc.size());
        for (int colonne = 0; colonne < largeur; ++colonne) {
            const auto aNote = [&](std::size_t numLigne) {
                const char signe = Signe(bloc[numLigne], colonne);
                return colonne >= libre[numLigne] && (EstChiffre(signe) || signe == 'x');
            };
            const auto barre = [&](std::string_view ligne) { return Signe(ligne, colonne) == '|'; };
            if (std::ranges::any_of(lignes, aNote)) {
                cAccord* accord = NouvelAccord(colonne);
                if (!accord)
                    return false;
                for (const std::size_t numLigne : lignes)
                    if (aNote(numLigne))
                        libre[numLigne] =
                            LireNote(bloc[numLigne], colonne, *accord, accord->Notes[static_cast<int>(numLigne) + 1]);
                accord->Statut = TStatut::Normal;
            } else if (mesureOuverte && std::ranges::all_of(bloc, barre)) {
                DureeVariable(colonne);
                MesureSuivante();
            }
        }
        return true;
    }

private:
    TListe<cAccord>& Accords() { return piste.Cellules[numMesure].Accords; }

    /// The last beat lasts according to the room between it and the beat or bar line at `colonne`.
    void DureeVariable(int colonne)
    {
        if (rythme.DureeFixe)
            return;
        const int ecart = colonne - colonneDernierAccord - 1;
        const TDuree autre = ecart > rythme.NbTirets ? TDuree::Blanche : TDuree::Croche;
        Accords().Dernier().DefinirRythme({ecart == rythme.NbTirets ? TDuree::Noire : autre});
    }

    void MesureSuivante()
    {
        mesureOuverte = false;
        if (++numMesure > MaxMesures)
            return;
        if (numMesure > partition.NbMesures())
            partition.InsererMesures(numMesure);
        piste.ReinitialiserCellule(numMesure);
    }

    cAccord* NouvelAccord(int colonne)
    {
        if (mesureOuverte) {
            DureeVariable(colonne);
            if (Accords().Nombre() == MaxAccordsImportes)
                MesureSuivante();
            else
                Accords().Ajouter(piste.AccordVide(numMesure, Accords().Nombre() + 1));
        }
        if (numMesure > MaxMesures)
            return nullptr;
        mesureOuverte = true;
        colonneDernierAccord = colonne;
        if (rythme.DureeFixe)
            Accords().Dernier().DefinirRythme({*rythme.DureeFixe});
        return &Accords().Dernier();
    }

    cPartition& partition;
    cPiste& piste;
    TRythmeASCII rythme;
    int numMesure = 1;
    bool mesureOuverte = false; ///< a beat has come since the last bar line
    int colonneDernierAccord = 0;
};

} // namespace

TIssueImportASCII ImporterTablature(cPartition& partition, std::span<const std::string_view> lignes,
                                    const TRythmeASCII& rythme)
{
    cPiste& piste = partition.PisteEnCours();
    const std::vector<TBloc> blocs = ChercherBlocs(lignes);
    if (std::ranges::any_of(blocs, [&](TBloc bloc) { return std::ssize(bloc) != piste.NbCordes; }))
        return TIssueImportASCII::MauvaisBloc;

    const cPartition::cAvisGroupe groupe(partition);
    piste.Reinitialiser();
    piste.Solo = piste.Mute = false;
    piste.Visible = true;
    partition.RestaurerCurseur({partition.Curseur().NumPiste});
    cImportation importation(partition, rythme);
    const bool complet = std::ranges::all_of(blocs, [&](TBloc bloc) { return importation.LireBloc(bloc); });
    partition.Modifier(TChangement::Mesures | TChangement::Pistes | TChangement::Mixage);
    return complet ? TIssueImportASCII::Importe : TIssueImportASCII::Tronque;
}
