#include "display/print/uEspacement.h"

#include "display/layout/uDesserrage.h"
#include "display/layout/uTons.h"
#include "platform/Text.h"
#include "score/model/uArrondi.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

constexpr double LargeurBase = 5; ///< of the longest beat of a bar

/// The least width of a beat by its length in ticks; other lengths have none.
constexpr std::pair<int, double> LargeursMin[] = {
    {60, 5},  {90, 5},  {120, 5},  {180, 5},  {240, 5},  {360, 5},  {320, 6},  {480, 6},   {720, 6},
    {640, 7}, {960, 7}, {1280, 8}, {1440, 8}, {1920, 9}, {2560, 9}, {2880, 9}, {3840, 10},
};

double LargeurMin(double longueur)
{
    const auto* trouve = std::ranges::find(LargeursMin, Arrondir(longueur / 5) * 5, &std::pair<int, double>::first);
    return trouve == std::end(LargeursMin) ? 0 : trouve->second;
}

// What the signs that follow a fret number need.
constexpr double LargeurBrush = 2;
constexpr double LargeurConnexion = 2;
constexpr double LargeurBend = 3.5;
constexpr double LargeurTons = 2.2;

/// How far ink reaches on either side of a beat.
struct TEncombrement {
    double Gauche = 0;
    double Droite = 0;
};

TEncombrement SurLaPortee(const cAccord& accord, const TZoneImpression& param, const TStylesImpression& styles)
{
    const double demi = accord.EstSilence() ? 1.2 : styles.LargeurFrettes(accord) / 2;
    TEncombrement place{demi, demi};
    if (BrushImprime(accord, param))
        place.Droite = demi + LargeurBrush;
    for (int corde = 1; corde <= accord.Notes.Nombre(); ++corde) {
        const cNote& note = accord.Notes[corde];
        if (!note.Effets)
            continue;
        if (const auto& appogiature = note.Effets->Appogiature)
            place.Gauche = std::max(place.Gauche, demi + EcartAppogiature(*appogiature) +
                                                      styles.Appogiature.Largeur(TexteAppogiature(*appogiature)));
        if (param.AffEff_Prt && note.Effets->Bend)
            place.Droite =
                std::max(place.Droite, demi + LargeurBend + (BendSousUneNote(accord, corde) ? LargeurTons : 0));
        if (param.AffEff_Prt && (note.Effets->Hammer || note.Effets->Glisse))
            place.Droite = std::max(place.Droite, demi + LargeurConnexion);
    }
    return place;
}

std::optional<TEncombrement> AuDessus(const cAccord& accord, const TZoneImpression& param,
                                      const TStylesImpression& styles)
{
    const TChiffrage chiffrage = ChiffrageImprime(accord, param);
    if (chiffrage == TChiffrage::Aucun)
        return std::nullopt;
    const TDiagrammeAccord& diagramme = accord.Diagramme->Accord;
    const QString nom = param.AffChordsName_Prt ? platform::fromWindows1252(diagramme.Nom) : QString();
    if (chiffrage == TChiffrage::Nom)
        return TEncombrement{1, styles.NomAccord.Largeur(nom)};
    const double demi = std::max(2.8 * styles.PasDiagramme, styles.NomDiagramme.Largeur(nom) / 2);
    return TEncombrement{std::max(demi, diagramme.CaseBase > 1 ? 4.8 * styles.PasDiagramme : 0), demi};
}

/// Tuplets have no least width, and some signs are wider than a beat: pushes on the beats that would be overprinted.
/// Returns the new width of the bar.
double Desserrer(const cMesurePiste& cellule, const TZoneImpression& param, const TStylesImpression& styles,
                 std::span<double> XImp, double largeur, double apresDernier)
{
    constexpr double Jour = 1;
    // Four bands: on the staff, the chords above it, and between them the effects' letters and the bend amounts that
    // reach as high. A zigzag spans the last two, so that neither letters nor amounts come after it too soon.
    constexpr double Portee = 0;
    constexpr double Dessus = 1;
    constexpr double Effets = 2;
    constexpr double Tons = 3;
    // The margins of the bar offer some room before the first beat and after the last.
    double finPortee = -5;
    double finDessus = -7;
    std::vector<TEmprise> emprises{{-1, 0, finPortee - Jour, Portee, Portee + 1},
                                   {-1, 0, finDessus - Jour, Dessus, Dessus + 1}};
    std::vector<std::optional<TEncombrement>> dessus;
    std::vector<TEncombrement> portee;
    // Where the zigzag of the last beat ends, when it had to start right of the beat.
    double finOnde = 0;
    for (const cAccord& accord : cellule.Accords) {
        const int position = static_cast<int>(portee.size());
        const TEncombrement& surLaPortee = portee.emplace_back(SurLaPortee(accord, param, styles));
        emprises.push_back({position, surLaPortee.Gauche, surLaPortee.Droite, Portee, Portee + 1});
        if (const auto& auDessus = dessus.emplace_back(AuDessus(accord, param, styles)))
            emprises.push_back({position, auDessus->Gauche, auDessus->Droite, Dessus, Dessus + 1});
        // Letters are as wide as their ink, and only the zigzag asks for room after it: letters that merely come near
        // each other stay where they are.
        if (const auto [gauche, droite] = LettresAHauteurOnde(accord, param, styles); gauche > 0 || droite > 0)
            emprises.push_back({position, gauche - Jour / 2, droite - Jour / 2, Effets, Effets + 1});
        // Measured at the height of the taller zigzag, that of the tremolo bar.
        if (const auto bends = BendsAHauteurOnde(OndeTremoloBarImprimee, accord, param, styles))
            emprises.push_back({position, bends->first - Jour / 2, bends->second - Jour / 2, Tons, Tons + 1});
        if (const auto& effets = accord.Effets; effets && param.AffEff_Prt && (effets->Vibrato || effets->TremoloBar)) {
            const TOndeImprimee& onde = effets->Vibrato ? OndeVibratoImprimee : OndeTremoloBarImprimee;
            const double debut = DebutOndeImprimee(onde, accord, param, styles);
            emprises.push_back({position, -debut - Jour / 2,
                                debut + TOndeImprimee::NbSegmentsMinimal * onde.Pas + JourOnde - Jour / 2, Effets,
                                Tons + 1});
            finOnde = debut > 0 ? debut + LongueurOndeImprimee(std::nullopt) : 0;
        } else {
            finOnde = 0;
        }
    }
    const double poussee = ::Desserrer(XImp.first(portee.size()), emprises, Jour);

    for (std::size_t numero = 0; numero < portee.size(); ++numero) {
        finPortee = XImp[numero] + portee[numero].Droite + Jour;
        if (dessus[numero])
            finDessus = XImp[numero] + dessus[numero]->Droite + Jour;
    }
    // A zigzag that had to start right of the last beat keeps its length inside the bar: the bar grows for it.
    const double fermeture = portee.empty() || finOnde == 0 ? 0 : XImp[portee.size() - 1] + finOnde - apresDernier;
    return std::max({largeur + poussee, finPortee - Jour, finDessus - 2, fermeture});
}

} // namespace

double CalculerLargeursImpression(const TZoneImpression& param)
{
    const double coefficient = param.CoefEspAff_Prt / 10.0 + 0.5;
    return coefficient > 1 ? coefficient * coefficient : coefficient;
}

double CalculerEspacementTemps(const cMesurePiste& cellule, const TZoneImpression& param,
                               const TStylesImpression& styles, std::span<double> XImp, double apresDernier)
{
    const double coefficient = CalculerLargeursImpression(param);
    double plusLongue = 0;
    for (const cAccord& accord : cellule.Accords)
        plusLongue = std::max(plusLongue, accord.Longueur());

    double largeur = 0;
    double etirement = 1;
    auto x = XImp.begin();
    for (const cAccord& accord : cellule.Accords) {
        const double longueur = accord.Longueur();
        const double place = LargeurBase * coefficient / std::pow(param.CoefPImp, std::log2(plusLongue / longueur));
        etirement = std::max(etirement, LargeurMin(longueur) * coefficient / place);
        *x++ = largeur;
        largeur += place;
    }
    for (double& position : XImp)
        position *= etirement;
    return Desserrer(cellule, param, styles, XImp, largeur * etirement, apresDernier);
}
