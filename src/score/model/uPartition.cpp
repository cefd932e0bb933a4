/*
 * Keeps the parts of a score in step: bars and tracks grow together, so each track has one cell a
 * bar, and channels are looked for among those the tracks of a port leave free. `TerminerEdition`
 * goes through `Modifier`, which sets the saved-state flags, then through `Signaler`, which
 * gathers changes in `avis.EnAttente` and calls the observer once no `cAvisGroupe` is alive. The
 * building methods bypass this path, so their callers announce the change.
 */
#include "score/model/uPartition.h"

#include <algorithm>
#include <utility>

namespace {

constexpr TCanalMidi CanalParDefaut{.Instrument = 24, .Volume = 13, .Pan = 8};

std::optional<int> PremierCanalLibre(const TListe<cPiste>& pistes, int port, std::optional<int> reserve)
{
    for (int canal = 1; canal <= NbCanaux; ++canal) {
        // A track blocks both of its channels, but only on its own port: with one track on
        // channels 1 and 2, the first free one is 3.
        const auto occupe = [&](const cPiste& piste) {
            return piste.Port == port && (piste.Canal == canal || piste.CanalEffets == canal || reserve == canal);
        };
        if (canal != CanalBatterie && std::ranges::none_of(pistes, occupe))
            return canal;
    }
    return std::nullopt;
}

} // namespace

TContenuPartition::TContenuPartition()
{
    for (auto& port : Canaux) {
        std::ranges::fill(port, CanalParDefaut);
        port[CanalBatterie].Instrument = SansInstrument;
    }
}

cPartition cPartition::Nouvelle(const cInformations& parDefaut, std::string_view motPiste)
{
    cPartition partition;
    partition.Informations = parDefaut;
    partition.Informations.Titre.clear();
    partition.Informations.SousTitre.clear();
    // The track goes in while there are no bars, so it starts without cells; `InsererMesures` then
    // gives it the first one.
    partition.InsererPiste(1, {.Nom = std::string(motPiste).append(" 1").substr(0, MaxNomPiste)});
    partition.InsererMesures(1);
    return partition;
}

TListe<int> cPartition::Markers() const
{
    TListe<int> numeros;
    for (int numero = 1; numero <= NbMesures(); ++numero)
        if (Mesures[numero].Marker)
            numeros.Ajouter(numero);
    return numeros;
}

bool cPartition::SignatureEcrite(int numMesure) const
{
    return numMesure == 1 || Mesures[numMesure].Signature() != Mesures[numMesure - 1].Signature();
}

int cPartition::NumeroFinAlternative(int numMesure) const
{
    // Walks back to the nearest numbered bar of the same repeat: if bar 2 carries ending 1 and
    // closes the repeat, asking for bar 3 gives 2.
    for (int numero = numMesure - 1; numero >= 1; --numero) {
        const cMesure& mesure = Mesures[numero];
        // The bar just before may close the previous ending; an earlier close belongs to another repeat.
        if (mesure.RenvoiDebut || (mesure.RenvoiFin > 0 && numero != numMesure - 1))
            break;
        if (mesure.Repetition > 0)
            return mesure.Repetition + 1;
    }
    return 1;
}

std::optional<int> cPartition::CanalLibre(int port) const
{
    return PremierCanalLibre(Pistes, port, std::nullopt);
}

std::optional<int> cPartition::CanalLibreEffets(int canal, int port) const
{
    return PremierCanalLibre(Pistes, port, canal);
}

void cPartition::InsererMesures(int numero, int nombre)
{
    assert(NbMesures() + nombre <= MaxMesures);
    Mesures.Inserer(numero, nombre, cMesure{numero > 1 ? Mesures[numero - 1].Signature() : TSignature{}});
    // `AccordVide` reads the last beat of bar `numero - 1`, which the insertion does not move, so
    // the new beats go on with each track's own rhythm.
    for (cPiste& piste : Pistes)
        piste.Cellules.Inserer(numero, nombre, cMesurePiste{{1, piste.AccordVide(numero, 1)}});
}

cPiste& cPartition::InsererPiste(int numero, const TReglagesPiste& reglages)
{
    assert(NbPistes() < MaxPistes);
    cPiste& piste = Pistes.Inserer(numero, cPiste{reglages});
    piste.Cellules = {NbMesures(), cMesurePiste{{1, cAccord(piste.NbCordes)}}};
    return piste;
}

void cPartition::InitialiserMesure(int numero)
{
    Mesures[numero] = cMesure{numero > 1 ? Mesures[numero - 1].Signature() : TSignature{}};
    for (cPiste& piste : Pistes)
        piste.ReinitialiserCellule(numero);
}

void cPartition::Remplacer(cPartition autre)
{
    // Assigning a `TAvis` copies nothing, so the group's count survives the assignment below, and
    // the observer hears nothing until the cursor is back at the start.
    const cAvisGroupe groupe(*this);
    *this = std::move(autre);
    RestaurerCurseur({});
    Signaler(TChangement::Remplacement | TChangement::Cellule | TChangement::Mesures | TChangement::Markers |
             TChangement::Pistes | TChangement::Mixage | TChangement::Informations);
}

void cPartition::Signaler(TChangement changement)
{
    avis.EnAttente = avis.EnAttente | changement;
    if (avis.NbGroupes > 0 || avis.EnAttente == TChangement::Aucun)
        return;
    // Emptied before the call, so a change signalled from inside the observer starts a fresh set.
    const TChangement cumul = std::exchange(avis.EnAttente, TChangement::Aucun);
    if (avis.Observateur)
        avis.Observateur->PartitionChangee(cumul);
}

void cPartition::Modifier(TChangement changement)
{
    // Tested before the flags move: the first edit of a new or saved score also reports
    // `Informations`, later ones add nothing.
    if (!ChangementsNonEnregistres())
        changement = changement | TChangement::Informations;
    modifiee = true;
    vierge = false;
    Signaler(changement);
}

void cPartition::Enregistree()
{
    modifiee = false;
    Signaler(TChangement::Informations);
}

void cPartition::TerminerEdition(TChangement changement)
{
    LectureMesure = false;
    DeuxiemeChiffre = false;
    Modifier(changement);
}

cPartition::cAvisGroupe::cAvisGroupe(cPartition& partition) : partition(partition)
{
    ++partition.avis.NbGroupes;
}

cPartition::cAvisGroupe::~cAvisGroupe()
{
    // The count drops first, or the flush would be held back; `Aucun` adds no change and sends
    // what is waiting.
    --partition.avis.NbGroupes;
    partition.Signaler(TChangement::Aucun);
}
