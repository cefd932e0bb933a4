#include "score/edit/uRemplissage.h"

#include "score/model/uArrondi.h"

#include <algorithm>
#include <cmath>
#include <compare>
#include <utility>

namespace {

constexpr int QuadrupleCroche = TicksParNoire / 16;
/// Every value without a tuplet, dotted or not, is a multiple of this.
constexpr int Grain = QuadrupleCroche / 2;
constexpr int RondePointee = 6 * TicksParNoire;

/// Appends values, the longest first, that add up to a multiple of `Grain` other than `Grain` itself.
void AjouterValeurs(std::vector<TRythme>& valeurs, int longueur, int triolet)
{
    // Only a dotted sixty-fourth can take up an odd grain.
    const int impaire = longueur % QuadrupleCroche == 0 ? 0 : QuadrupleCroche + Grain;
    for (int reste : {longueur - impaire, impaire}) {
        while (reste > 0) {
            TRythme& valeur = valeurs.emplace_back(DureeDepuisTicks(reste));
            reste -= Arrondir(valeur.Longueur());
            valeur.Triolet = static_cast<std::uint8_t>(triolet);
        }
    }
}

/// Values of that tuplet that add up to the length, after at most a few short plain ones.
std::optional<std::vector<TRythme>> DecouperEn(double longueur, int triolet)
{
    const double facteur = TRythme{.Triolet = static_cast<std::uint8_t>(triolet)}.Longueur() / TicksParNoire;
    for (int simple = 0; simple <= TicksParNoire / 4 + Grain; simple += simple == 0 ? QuadrupleCroche : Grain) {
        const int ecrite = Arrondir((longueur - simple) / facteur / Grain) * Grain;
        if (ecrite >= QuadrupleCroche && MemeLongueur(simple + ecrite * facteur, longueur)) {
            std::vector<TRythme> valeurs;
            AjouterValeurs(valeurs, simple, SansTriolet);
            AjouterValeurs(valeurs, ecrite, triolet);
            return valeurs;
        }
    }
    return std::nullopt;
}

/// The values that write a length: plain ones if possible, else those of the preferred tuplet, else of another.
std::optional<std::vector<TRythme>> DecouperExactement(double longueur, int trioletPrefere)
{
    for (const int triolet : {SansTriolet, trioletPrefere, 3, 5, 7, 9, 11, 13})
        if (auto valeurs = DecouperEn(longueur, triolet))
            return valeurs;
    return std::nullopt;
}

/// What is left over between two unfinished tuplets may have no exact values. Plain ones then fill what they can of
/// it, and never more: a bar may stay short by less than a sixty-fourth, but it must not overflow.
std::vector<TRythme> Decouper(double longueur, int trioletPrefere)
{
    if (auto exactes = DecouperExactement(longueur, trioletPrefere))
        return std::move(*exactes);
    std::vector<TRythme> valeurs;
    AjouterValeurs(valeurs, static_cast<int>(std::floor(longueur / QuadrupleCroche + 1e-6)) * QuadrupleCroche,
                   SansTriolet);
    return valeurs;
}

/// Whether a length fits in what is left of a bar, without the last fraction of a tick that doubles leave over.
bool Tient(double longueur, double libre)
{
    return std::is_lteq(ComparerLongueurs(longueur, libre));
}

void DonnerLongueur(cNote& note, double longueur, const TRythme& rythmeAccord)
{
    if (!MemeLongueur(note.Longueur(), longueur))
        note.Rythme() = DureeDepuisTicks(longueur);
    note.DureePropre =
        !MemeLongueur(longueur, rythmeAccord.Longueur()) && !MemeLongueur(note.Longueur(), rythmeAccord.Longueur());
}

void Allonger(TAccordARanger& accord, double ticks)
{
    accord.Longueur += ticks;
    for (double& longueur : accord.LongueursNotes)
        longueur += ticks;
}

/// Too short for any value, as when a bar line falls just beside a note of a fast tuplet.
bool EstUneMiette(double longueur)
{
    return Arrondir(longueur) > 0 && longueur < QuadrupleCroche && !DecouperExactement(longueur, SansTriolet);
}

class cRemplisseur {
public:
    explicit cRemplisseur(const TListe<cMesure>& mesures) : mesures(mesures) {}

    TRemplissage Remplir(std::vector<TAccordARanger> accords)
    {
        for (std::size_t rang = 0; rang < accords.size() && !resultat.Tronque; ++rang)
            Ranger(accords[rang], rang + 1 < accords.size() ? &accords[rang + 1] : nullptr);
        // A last beat that runs past a bar line by less than any value opens a bar and writes nothing there.
        if (!resultat.Cellules.EstVide() && resultat.Cellules.Dernier().Accords.EstVide())
            resultat.Cellules.Supprimer(resultat.Cellules.Nombre());
        return std::move(resultat);
    }

private:
    void Ranger(TAccordARanger& aRanger, TAccordARanger* suivant)
    {
        const TRythme rythme = aRanger.Accord;
        const int nbCordes = aRanger.Accord.Notes.Nombre();
        bool ecrit = false;
        for (double reste = aRanger.Longueur; Arrondir(reste) > 0 && TrouverPlace();) {
            // Rather than leave a crumb on either side of the bar line, the next beat starts on it.
            if (const double ecart = place - reste;
                suivant && EstUneMiette(std::abs(ecart)) && std::min(place, suivant->Longueur - ecart) >= Grain) {
                Allonger(aRanger, ecart);
                Allonger(*suivant, -ecart);
                reste += ecart;
            }
            // Even a fraction of a tick past the bar line goes into the next bar.
            const bool jusquALaBarre = std::is_gteq(ComparerLongueurs(reste, place));
            const double part = std::min<double>(jusquALaBarre ? place : reste, RondePointee);
            std::vector<TRythme> valeurs =
                Valeurs(part, rythme, MemeLongueur(part, aRanger.Longueur), jusquALaBarre && part == place);
            // A beat too short for any value keeps its notes: as the shortest value, or else in the next bar.
            if (valeurs.empty() && !ecrit && MemeLongueur(part, reste)) {
                if (!Tient(QuadrupleCroche, libre)) {
                    place = 0;
                    continue;
                }
                valeurs = {TRythme{TDuree::QCroche}};
            }
            for (const TRythme& valeur : valeurs) {
                // What is cut off a beat starts out as a rest, into which its notes are then tied.
                if (!Ecrire(std::exchange(aRanger.Accord, cAccord::Silence(nbCordes, {})), valeur,
                            aRanger.LongueursNotes))
                    return;
                ecrit = true;
            }
            reste -= part;
            place -= part;
        }
    }

    /// The values that write a part of a beat, within what is left of the bar as written. A part without exact values
    /// moves the written bar away from the music, so what ends a bar fills what it still lacks, as well as it can.
    std::vector<TRythme> Valeurs(double part, const TRythme& rythme, bool toutLAccord, bool finitLaMesure) const
    {
        if (toutLAccord && MemeLongueur(part, rythme.Longueur()) && Tient(part, libre))
            return {rythme};
        return Decouper(finitLaMesure ? libre : std::min(part, libre), rythme.Triolet);
    }

    /// Opens the next bar when this one is full.
    bool TrouverPlace()
    {
        if (Arrondir(place) > 0)
            return true;
        if (resultat.Cellules.Nombre() == MaxMesures) {
            resultat.Tronque = true;
            return false;
        }
        resultat.Cellules.Ajouter({});
        place = mesures[std::min(resultat.Cellules.Nombre(), mesures.Nombre())].Longueur();
        libre = place;
        return true;
    }

    bool Ecrire(cAccord accord, const TRythme& valeur, TTableau<double, MaxCordes> longueurs)
    {
        if (resultat.Cellules.Dernier().EstPleine()) {
            resultat.Cellules.Supprimer(resultat.Cellules.Nombre());
            resultat.Tronque = true;
            return false;
        }
        if (accord.EstSilence()) {
            Prolonger(accord);
            longueurs = depassements;
        }
        for (int corde = 1; corde <= accord.Notes.Nombre(); ++corde) {
            cNote& note = accord.Notes[corde];
            const double longueur = note.EstVide() ? valeur.Longueur() : longueurs[corde];
            DonnerLongueur(note, longueur, valeur);
            depassements[corde] = longueur - valeur.Longueur();
        }
        accord.DefinirRythme(valeur);
        precedent = &resultat.Cellules.Dernier().Accords.Ajouter(std::move(accord));
        libre -= valeur.Longueur();
        return true;
    }

    /// The notes that outlast the previous beat end with it, and go on as ties.
    void Prolonger(cAccord& silence)
    {
        for (int corde = 1; corde <= silence.Notes.Nombre(); ++corde) {
            if (depassements[corde] < Grain)
                continue;
            silence.Statut = TStatut::Normal;
            silence.Notes[corde].Type = TTypeNote::Liee;
            precedent->Notes[corde].DureePropre = false;
            precedent->PropagerDuree();
        }
    }

    const TListe<cMesure>& mesures;
    TRemplissage resultat;
    double place = 0; ///< what is left of the last bar
    double libre = 0; ///< what is left of it as written: not `place` once a part had no exact values
    cAccord* precedent = nullptr;
    TTableau<double, MaxCordes> depassements; ///< by how much each note outlasts the previous beat
};

bool ADesAnnexes(const cAccord& accord)
{
    return accord.Texte || accord.Diagramme || accord.TableMix;
}

void AjouterSilence(cMesurePiste& cellule, int nbCordes, const TRythme& valeur)
{
    if (!cellule.EstPleine())
        cellule.Accords.Ajouter(cAccord::Silence(nbCordes, valeur));
}

/// Plain rests, the longest first, for as long as they fit.
void CompleterSimplement(cMesurePiste& cellule, const TSignature& signature)
{
    TListe<cAccord>& accords = cellule.Accords;
    if (MemeLongueur(cellule.Longueur(), signature.Longueur()) && !accords.Dernier().EstVide())
        return;
    double longueur = cellule.Longueur();
    const auto depasse = [&](double ajout) {
        return std::is_gt(ComparerLongueurs(longueur + ajout, signature.Longueur()));
    };

    // A rest that carries a text, a diagram or a mix change stays when the bar has room for it.
    const int nbCordes = accords.Premier().Notes.Nombre();
    while (!accords.EstVide() && !accords.Dernier().EstNormal() && (!ADesAnnexes(accords.Dernier()) || depasse(0))) {
        longueur -= accords.Dernier().Longueur();
        accords.Supprimer(accords.Nombre());
    }
    if (!accords.EstVide() && accords.Dernier().EstVide())
        accords.Dernier().DevenirSilence();

    for (const TDuree duree : Durees)
        for (const TRythme valeur{duree}; !depasse(valeur.Longueur()); longueur += valeur.Longueur())
            AjouterSilence(cellule, nbCordes, valeur);
    if (accords.EstVide())
        accords.Ajouter(cAccord(nbCordes));
}

} // namespace

TAccordARanger::TAccordARanger(cAccord accord) : Accord(std::move(accord)), Longueur(Accord.Longueur())
{
    for (int corde = 1; corde <= Accord.Notes.Nombre(); ++corde)
        LongueursNotes[corde] = Accord.Notes[corde].Longueur();
}

TRemplissage RemplirMesures(const TListe<cMesure>& mesures, std::vector<TAccordARanger> accords)
{
    return cRemplisseur(mesures).Remplir(std::move(accords));
}

void InstallerCellules(cPartition& partition, int numPiste, TListe<cMesurePiste> cellules)
{
    const int nbRemplies = cellules.Nombre();
    if (nbRemplies > partition.NbMesures())
        partition.InsererMesures(partition.NbMesures() + 1, nbRemplies - partition.NbMesures());

    cPiste& piste = partition.Pistes[numPiste];
    piste.Cellules = std::move(cellules);
    while (piste.Cellules.Nombre() < partition.NbMesures())
        piste.Cellules.Ajouter({{1, cAccord(piste.NbCordes)}});
    for (int numero = std::max(1, nbRemplies); numero <= partition.NbMesures(); ++numero)
        CompleterMesure(piste.Cellules[numero], partition.Mesures[numero]);
}

// Plain rests cannot end a bar whose music stops inside a tuplet.
void CompleterMesure(cMesurePiste& cellule, const TSignature& signature)
{
    CompleterSimplement(cellule, signature);
    if (MemeLongueur(cellule.Longueur(), signature.Longueur()))
        return;
    while (cellule.NbAccords() > 1 && cellule.Accords.Dernier().EstSilence() && !ADesAnnexes(cellule.Accords.Dernier()))
        cellule.Accords.Supprimer(cellule.NbAccords());
    const double manque = signature.Longueur() - cellule.Longueur();
    if (manque >= Grain)
        for (const TRythme& valeur : Decouper(manque, cellule.Accords.Dernier().Triolet))
            AjouterSilence(cellule, cellule.Accords.Dernier().Notes.Nombre(), valeur);
}
