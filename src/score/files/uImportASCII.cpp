#include "score/files/uImportASCII.h"

#include <algorithm>

namespace {

/// A text without bar lines still gets bars.
constexpr int MaxAccordsImportes = 32;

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

void PoserEffet(char lettre, cAccord& accord, cNote& note)
{
    switch (lettre) {
    case 'h':
    case 'p': note.Effets = cEffets_Note{.Hammer = true}; break;
    case '/':
    case '\\': note.Effets = cEffets_Note{.Glisse = true}; break;
    case 'b': note.Effets = cEffets_Note{.Bend = cEffet_Bend::Simple(UnTon)}; break;
    case 'r': note.Effets = cEffets_Note{.Bend = cEffet_Bend::AvecRelache(UnTon)}; break;
    // A beat has only one of these, so the lowest string's letter wins.
    case '~': accord.Effets = cEffets_Accord{.Vibrato = true}; break;
    case 't': accord.Effets = cEffets_Accord{.TapSlapPop = TTapSlapPop::Tapping}; break;
    case 's': accord.Effets = cEffets_Accord{.TapSlapPop = TTapSlapPop::Slap}; break;
    default: break;
    }
}

/// Reads the notes of a column into a beat, and tells how many columns they take.
int LireNotes(TBloc bloc, int colonne, cAccord& accord)
{
    int largeur = 1;
    for (int corde = 1; const std::string_view ligne : bloc) {
        cNote& note = accord.Notes[corde++];
        if (Signe(ligne, colonne) == 'x')
            note.Type = TTypeNote::Morte;
        int nbChiffres = 0;
        for (; nbChiffres < 2 && EstChiffre(Signe(ligne, colonne + nbChiffres)); ++nbChiffres)
            note.Frette = static_cast<std::uint8_t>(10 * note.Frette + Signe(ligne, colonne + nbChiffres) - '0');
        if (nbChiffres > 0) {
            note.Type = TTypeNote::Normale;
            PoserEffet(Signe(ligne, colonne + nbChiffres), accord, note);
            largeur = std::max(largeur, nbChiffres);
        }
    }
    accord.Statut = TStatut::Normal;
    return largeur;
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
        for (int colonne = 0; colonne < largeur;) {
            const auto barre = [&](std::string_view ligne) { return Signe(ligne, colonne) == '|'; };
            const auto note = [&](std::string_view ligne) {
                return EstChiffre(Signe(ligne, colonne)) || Signe(ligne, colonne) == 'x';
            };
            if (std::ranges::any_of(bloc, note)) {
                cAccord* accord = NouvelAccord(colonne);
                if (!accord)
                    return false;
                colonne += LireNotes(bloc, colonne, *accord);
                continue;
            }
            if (mesureOuverte && std::ranges::all_of(bloc, barre)) {
                DureeVariable(colonne);
                MesureSuivante();
            }
            ++colonne;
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
