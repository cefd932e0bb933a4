/*
 * Measures bars of a score in pixels and breaks them into lines. Work runs in two stages:
 * CalculerMesure gives a bar its natural width, margins and pushes from its beats alone, then
 * CalculerLignes reads those widths to set line, abscissa and stretch. The second stage follows
 * any run of the first, since one bar's new width can move others. The tracks in `pistes` must be
 * chosen before bars are measured, and the settings must be bounded before either stage.
 * Recalculer compares the result with the previous one to tell what changed.
 */
#include "display/layout/uMiseEnPage.h"

#include "score/model/uArrondi.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <utility>
#include <vector>

namespace {

// The room in a bar that is not for beats.
constexpr int MargeBarre = 23;
constexpr int MargeRenvoi = 10;
constexpr int MargeDoubleBarre = 5;
constexpr int MargeSignature = 20;
constexpr double PlusCourtEspace = 15;

/// Ticks of several tracks that stand for one point of time.
constexpr double MemeInstant = 1e-6;

/// The systems of a line stand one under the other, and what one track draws never meets another's.
void SurLePlan(std::span<TEmprise> emprises, int rang)
{
    // Desserrer only compares boxes of the same Plan, so the track's rank among the shown ones is
    // enough to keep tracks apart.
    for (TEmprise& emprise : emprises)
        emprise.Plan = rang;
}

/// Boxes drawn `ecart` right of the abscissa of their position.
void DecalerEmprises(std::span<TEmprise> emprises, double ecart)
{
    // Gauche counts leftwards, so a shift to the right lowers it while Droite grows, and the width
    // stays the same. A box with 4 left and 6 right, shifted by 10, gets −6 and 16: it runs from x
    // + 6 to x + 16.
    for (TEmprise& emprise : emprises) {
        emprise.Gauche -= ecart;
        emprise.Droite += ecart;
    }
}

/// The settings file can hold anything. These bounds are wider than the preferences', and keep every coordinate of
/// the largest score within an int.
TParamEcran Assainir(TParamEcran p)
{
    // std::clamp lets a NaN through, because its comparisons are all false; hence the test before
    // it.
    p.CoefPImp = std::isfinite(p.CoefPImp) ? std::clamp(p.CoefPImp, 1.0, 2.0) : TParamEcran{}.CoefPImp;
    // LargeurUnitaire scales by 1 + (CoefEspAff − 5) / 10. At −4 that is 0.1, still above zero; at
    // −5 the beats would have no width.
    p.CoefEspAff = std::clamp(p.CoefEspAff, -4, 30);
    p.EspPortees = std::clamp(p.EspPortees, 0, 1000);
    // Localiser divides by EspLignes, so it must not reach 0. It also divides by the system
    // height, which EspPortees of at least 0 keeps positive.
    p.EspLignes = std::clamp(p.EspLignes, 1, 100);
    p.EpCroches = std::clamp(p.EpCroches, 1, 20);
    for (int* distance : {&p.MargeGaucheLignes, &p.MargeDroiteLignes, &p.EspDiagAc, &p.EspNomAc, &p.EspTexte})
        *distance = std::clamp(*distance, -1000, 10000);
    for (TMyFont* fonte : {&p.FontNotes, &p.FontAcc, &p.FontTxt, &p.FontSign, &p.FontNum, &p.FontRenv})
        fonte->Size = std::clamp(fonte->Size, 1, 200);
    return p;
}

// Gives one span from the first changed bar to the last, unchanged ones between them included:
// changes in bars 3 and 7 give 3 to 7. Empty when nothing differs.
std::optional<TPlageMesures> Differences(const TListe<TMesureAffichee>& avant, const TListe<TMesureAffichee>& apres)
{
    std::optional<TPlageMesures> plage;
    for (int numero = 1; numero <= apres.Nombre(); ++numero)
        if (!avant.Contient(numero) || avant[numero] != apres[numero])
            plage = TPlageMesures{plage ? plage->Debut : numero, numero};
    return plage;
}

} // namespace

// Exposant sets how much length counts: at 0 a beat is Unite wide whatever its length, at 1 its
// width is proportional. For a beat twice as long as PlusCourt and a Unite of 20, an exponent of
// 0, 0.5 or 1 gives 20, about 28 or 40 pixels.
double TMesureAffichee::LargeurAccord(double longueur) const
{
    const double rapport = longueur / PlusCourt;
    // The multitrack view asks this of up to a million beats.
    return Unite * (Exposant == 1 ? rapport : std::pow(rapport, Exposant));
}

cMiseEnPage::cMiseEnPage(const cPartition& partition, const TParamEcran& parametres, const TVue& vue,
                         cEncombrement* encombrement)
    : partition(partition), encombrement(encombrement), vue(vue)
{
    ChangerParametres(parametres);
}

void cMiseEnPage::ChangerParametres(const TParamEcran& nouveaux)
{
    parametres = Assainir(nouveaux);
    // Must come before RecalculerPiste, which asks `encombrement` for boxes, and takes the bounded
    // settings, so that both sides measure with the same values.
    if (encombrement)
        encombrement->Preparer(parametres);
    RecalculerPiste();
    CalculerLignes();
    derniereMesure = partition.Curseur().NumMesure;
}

bool cMiseEnPage::EstAJour() const
{
    // ChoisirPistes lists the tracks in rising order, so the last one is the highest number to
    // check.
    return mesures.Nombre() == partition.NbMesures() && pistes.Dernier() <= partition.NbPistes();
}

std::optional<TPlageMesures> cMiseEnPage::Recalculer(TChangement changement, const TVue& nouvelleVue)
{
    const TListe<TMesureAffichee> avant = mesures;
    // Set before ChoisirPistes and CalculerMesure, which both read it.
    vue = nouvelleVue;
    const int quittee = std::exchange(derniereMesure, partition.Curseur().NumMesure);
    if (Touche(changement, TChangement::Mesures | TChangement::Pistes) || !EstAJour() || pistes != ChoisirPistes()) {
        RecalculerPiste();
    } else {
        CalculerMesure(derniereMesure);
        // The bar that was left is measured again too, as it may lose the even spacing that only
        // the cursor's bar gets. The bar count was checked above, so its number still exists.
        if (quittee != derniereMesure)
            CalculerMesure(quittee);
    }
    CalculerLignes();
    return Differences(avant, mesures);
}

TListe<int> cMiseEnPage::ChoisirPistes() const
{
    TListe<int> choisies;
    for (int numero = 1; vue.Multipiste && numero <= partition.NbPistes(); ++numero)
        if (partition.Pistes[numero].Visible)
            choisies.Ajouter(numero);
    // Reached in single-track view, and when all tracks are hidden. The list is thus never empty,
    // which the divisions by its size in LigneDuSysteme and PisteDuSysteme rely on.
    if (choisies.EstVide())
        choisies.Ajouter(partition.Curseur().NumPiste);
    return choisies;
}

void cMiseEnPage::RecalculerPiste()
{
    pistes = ChoisirPistes();
    mesures = {partition.NbMesures(), {}};
    for (int numero = 1; numero <= mesures.Nombre(); ++numero)
        CalculerMesure(numero);
}

int cMiseEnPage::LargeurUnitaire(double plusCourt) const
{
    constexpr std::pair<double, int> Paliers[] = {{480, 30}, {240, 25}, {120, 20}, {60, 15}, {0, 12}};
    // The comparison is strict: a shortest beat of exactly 240 ticks falls to the next step, 20.
    // With CoefEspAff at 7 that becomes 20 × 1.2 = 24. The step at 0 catches any positive length.
    const auto palier = std::ranges::find_if(Paliers, [plusCourt](const auto& p) { return plusCourt > p.first; });
    return Arrondir(palier->second * (1 + (parametres.CoefEspAff - 5) / 10.0));
}

void cMiseEnPage::CalculerMesure(int numero)
{
    TMesureAffichee& mesure = mesures[numero];
    // A long value to start from, so that a bar without beats still has a divisor above zero.
    mesure.PlusCourt = TRythme{TDuree::Ronde, true}.Longueur();
    for (const int piste : pistes)
        for (const cAccord& accord : partition.MesurePiste(numero, piste).Accords)
            mesure.PlusCourt = std::min(mesure.PlusCourt, accord.Longueur());
    // Kept before the lower bound is applied: Desserrer needs the width of the beat that is really
    // the narrowest.
    const double plusCourt = mesure.PlusCourt;
    // No beat is spaced as if it were shorter than a hundred-and-twenty-eighth.
    mesure.PlusCourt = std::max(mesure.PlusCourt, PlusCourtEspace);

    if (vue.EspacementRegulier && !vue.EnLecture && numero == partition.Curseur().NumMesure) {
        mesure.Exposant = 0;
        mesure.Unite = LargeurUnitaire(TicksParNoire);
    } else {
        // Strict proportions keep the beats of several tracks under one another.
        mesure.Exposant = pistes.Nombre() > 1 ? 1 : parametres.CoefPImp - 1;
        mesure.Unite = LargeurUnitaire(mesure.PlusCourt);
    }

    mesure.Largeur = 0;
    for (const int piste : pistes) {
        double largeur = 0;
        for (const cAccord& accord : partition.MesurePiste(numero, piste).Accords)
            largeur += mesure.LargeurAccord(accord);
        mesure.Largeur = std::max(mesure.Largeur, largeur);
    }
    mesure.Poussees.Vider();
    // Before Desserrer, which takes the place of the ending's label and of the closing line from
    // these margins.
    CalculerMarges(numero);
    if (encombrement)
        Desserrer(numero, mesure.LargeurAccord(plusCourt));
}

void cMiseEnPage::Desserrer(int numero, double plusEtroit)
{
    TMesureAffichee& mesure = mesures[numero];
    // Most bars hold nothing but fret numbers, which stand clear of each other in the least width of their beats.
    bool frettesSeules = true;
    for (int rang = 1; frettesSeules && rang <= pistes.Nombre(); ++rang) {
        const std::optional<int> frettes = encombrement->LargeurFrettes(partition.MesurePiste(numero, pistes[rang]));
        // Numbers 14 wide need beats of at least 17. One track that fails, or that draws anything
        // else, sends the whole bar to the full measure below.
        frettesSeules = frettes && plusEtroit >= *frettes + JourEntreTemps;
    }
    if (frettesSeules)
        return;

    struct TDebut {
        double Temps;
        double X;
        int Rang;
        const cMesurePiste* Cellule;
        int NumAccord;
    };
    std::vector<TDebut> debuts;
    for (int rang = 0; rang < pistes.Nombre(); ++rang) {
        double x = 0;
        double temps = 0;
        const cMesurePiste& cellule = partition.MesurePiste(numero, pistes[rang + 1]);
        for (int numAccord = 1; numAccord <= cellule.NbAccords(); ++numAccord) {
            const cAccord& accord = cellule.Accords[numAccord];
            // Rounded as in XAccords, so that the boxes are compared where the beats will be
            // drawn.
            debuts.push_back({temps, static_cast<double>(Arrondir(x)), rang, &cellule, numAccord});
            x += mesure.LargeurAccord(accord);
            temps += accord.Longueur();
        }
    }
    // The tracks' beats meet at the points of time they share; where their rhythms agree, so do their abscissas.
    std::ranges::stable_sort(debuts, {}, &TDebut::Temps);
    std::vector<double> positions;
    std::vector<double> temps;
    std::vector<TEmprise> emprises;
    const cMesure& entete = partition.Mesures[numero];
    const std::optional<TFinAlternative> fin =
        entete.Repetition > 0 ? std::optional(TFinAlternative{partition.NumeroFinAlternative(numero), entete.Repetition,
                                                              mesure.MargeDebut})
                              : std::nullopt;
    for (const TDebut& debut : debuts) {
        if (temps.empty() || debut.Temps > temps.back() + MemeInstant) {
            temps.push_back(debut.Temps);
            positions.push_back(debut.X);
        }
        const std::size_t premiere = emprises.size();
        const int nbCordes = partition.Pistes[pistes[debut.Rang + 1]].NbCordes;
        encombrement->Emprises(*debut.Cellule, debut.NumAccord, nbCordes, YCorde(1, nbCordes),
                               static_cast<int>(positions.size()) - 1, fin && debut.X == 0 ? &*fin : nullptr, emprises);
        // Evenly spaced, a track's beat may stand elsewhere than the other tracks' beats of its point of time; its
        // boxes stand around its own abscissa, and move with the push of that point.
        DecalerEmprises(std::span(emprises).subspan(premiere), debut.X - positions.back());
        SurLePlan(std::span(emprises).subspan(premiere), debut.Rang);
    }
    // The end of the bar is one more position, without an entry in `temps`: its push widens the
    // bar but belongs to no beat.
    positions.push_back(mesure.Largeur);
    const TFermeture fermeture{numero < partition.NbMesures() ? numero + 1 : 0, entete.RenvoiFin,
                               mesure.Marge - mesure.MargeDebut};
    for (int rang = 0; rang < pistes.Nombre(); ++rang) {
        const std::size_t premiere = emprises.size();
        const int nbCordes = partition.Pistes[pistes[rang + 1]].NbCordes;
        encombrement->Fermer(YCorde(1, nbCordes), static_cast<int>(positions.size()) - 1, fermeture, emprises);
        SurLePlan(std::span(emprises).subspan(premiere), rang);
    }

    const std::vector<double> naturelles = positions;
    // The free function moves `positions` in place, hence the copy above. The push it returns is
    // that of the bar's end, the largest, as pushes never shrink.
    mesure.Largeur += ::Desserrer(positions, emprises, JourEntreTemps);
    int decalage = 0;
    // Only a growing push gets an entry. Pushes of 0, 4, 4 and 9 pixels leave two: 4 from the
    // second point, 9 from the fourth.
    for (std::size_t numAccord = 0; numAccord < temps.size(); ++numAccord)
        if (const int poussee = Arrondir(positions[numAccord] - naturelles[numAccord]); poussee > decalage)
            mesure.Poussees.Ajouter({temps[numAccord], decalage = poussee});
}

void cMiseEnPage::CalculerMarges(int numero)
{
    const cMesure& entete = partition.Mesures[numero];
    TMesureAffichee& mesure = mesures[numero];
    // A first bar with a written signature and no opening repeat gets 23 + 5 + 20 = 48; a closing
    // repeat brings Marge, but not MargeDebut, to 58.
    mesure.MargeDebut = MargeBarre;
    if (entete.RenvoiDebut)
        mesure.MargeDebut += MargeRenvoi;
    else if (numero == 1)
        mesure.MargeDebut += MargeDoubleBarre;
    if (partition.SignatureEcrite(numero))
        mesure.MargeDebut += MargeSignature;
    mesure.Marge = mesure.MargeDebut + (entete.RenvoiFin > 0 ? MargeRenvoi : 0);
}

/// Breaking a thousand measured bars takes microseconds, so it always starts from the first.
void cMiseEnPage::CalculerLignes()
{
    // Infinite room never fills, so RemplirLigne puts all bars on one line, and Justifier,
    // treating it as the last, brings the factor down to 1.
    const double disponible = vue.ModePage ? vue.Largeur - parametres.MargeGaucheLignes - parametres.MargeDroiteLignes
                                           : std::numeric_limits<double>::infinity();
    lignes.Vider();
    for (int premiere = 1; premiere <= mesures.Nombre(); premiere = lignes.Dernier().Fin + 1) {
        const TPlageMesures ligne = lignes.Ajouter(RemplirLigne(premiere, disponible));
        const double facteur = Justifier(ligne, disponible);
        double x = 0;
        for (int numero = ligne.Debut; numero <= ligne.Fin; ++numero) {
            TMesureAffichee& mesure = mesures[numero];
            mesure.Ligne = lignes.Nombre();
            mesure.X = x;
            // Must precede LargeurJustifiee, which reads it. `x` stays unrounded, so rounding
            // errors do not add up along the line.
            mesure.Facteur = facteur;
            x += mesure.LargeurJustifiee();
        }
    }
}

TPlageMesures cMiseEnPage::RemplirLigne(int premiere, double disponible) const
{
    double occupe = 0;
    for (int numero = premiere; numero <= mesures.Nombre(); ++numero) {
        occupe += mesures[numero].Largeur + mesures[numero].Marge;
        // With 700 available, bars of 300, 250 and 200 reach 750 at the third, so the line keeps
        // two. A bar too wide by itself still gets a line, without which CalculerLignes would
        // never advance.
        if (occupe >= disponible)
            return {premiere, std::max(premiere, numero - 1)};
    }
    return {premiere, mesures.Nombre()};
}

double cMiseEnPage::Justifier(TPlageMesures ligne, double disponible) const
{
    double largeurs = 0;
    for (int numero = ligne.Debut; numero <= ligne.Fin; ++numero) {
        largeurs += mesures[numero].Largeur;
        disponible -= mesures[numero].Marge;
    }
    // Margins keep their size and only beats stretch. Widths of 250 and 200 with margins of 50
    // each, in 700, give 600 / 450 ≈ 1.33. Margins wider than the line give 0, not a negative
    // factor.
    const double facteur = largeurs > 0 ? std::max(0.0, disponible / largeurs) : 1;
    // The last line is shrunk when it must be, but never stretched.
    return ligne.Fin == mesures.Nombre() ? std::min(facteur, 1.0) : facteur;
}
