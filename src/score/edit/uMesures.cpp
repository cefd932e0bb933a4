// Commands on whole bars, and the bar clipboard.

#include "score/model/uPartition.h"

#include <algorithm>

namespace {

/// A clipboard of one track goes on the current track; a larger one goes track by track from the first.
int PremierePisteCollee(const cPartition& partition, const cPartition& pressePapiers)
{
    return pressePapiers.NbPistes() == 1 ? partition.Curseur().NumPiste : 1;
}

} // namespace

// The new bar takes the number of the current one, which moves up by one with all that follow.
// Markers move with their bars, hence the second notice.
bool cPartition::InsererMesure()
{
    if (NbMesures() >= MaxMesures)
        return false;
    const cAvisGroupe groupe(*this);
    AllerMesure(curseur.NumMesure);
    InsererMesures(curseur.NumMesure);
    TerminerEdition(TChangement::Mesures | TChangement::Markers);
    return true;
}

// With ToutesPistes the bar itself is initialised; otherwise only the cell of the current track
// is, and what belongs to the bar stays.
void cPartition::ViderMesures(TPlageMesures plage, TPortee portee)
{
    const cAvisGroupe groupe(*this);
    AllerMesure(curseur.NumMesure);
    for (int numero = plage.Debut; numero <= plage.Fin; ++numero) {
        if (portee == TPortee::ToutesPistes)
            InitialiserMesure(numero);
        else
            PisteEnCours().ReinitialiserCellule(numero);
    }
    TerminerEdition(TChangement::Mesures | TChangement::Markers);
}

// Builds a small score as the clipboard. Bars and cells are added in the same order, so one number
// finds both when pasting. Not const, because it moves the cursor.
cPartition cPartition::CopierMesures(TPlageMesures plage, TPortee portee)
{
    const cAvisGroupe groupe(*this);
    AllerMesure(curseur.NumMesure);

    cPartition copie;
    // Only the signature is taken: markers and repeat signs stay out of the clipboard.
    for (int numero = plage.Debut; numero <= plage.Fin; ++numero)
        copie.Mesures.Ajouter({Mesures[numero].Signature()});
    for (int numPiste = 1; numPiste <= NbPistes(); ++numPiste) {
        // Leaves a clipboard of a single track, which PremierePisteCollee will direct to the track
        // current at the time of pasting.
        if (portee == TPortee::PisteEnCours && numPiste != curseur.NumPiste)
            continue;
        cPiste& piste = copie.Pistes.Ajouter({Pistes[numPiste].Reglages()});
        for (int numero = plage.Debut; numero <= plage.Fin; ++numero)
            piste.Cellules.Ajouter(MesurePiste(numero, numPiste));
    }
    TerminerEdition();
    return copie;
}

cPartition cPartition::CouperMesures(TPlageMesures plage)
{
    const cAvisGroupe groupe(*this);
    cPartition copie = CopierMesures(plage, TPortee::ToutesPistes);
    // Bars and cells go together, since each track must hold one cell for each bar.
    Mesures.Supprimer(plage.Debut, plage.Nombre());
    for (cPiste& piste : Pistes)
        piste.Cellules.Supprimer(plage.Debut, plage.Nombre());
    // A score keeps at least one bar, without which Borner would have no valid range.
    if (Mesures.EstVide())
        InsererMesures(1);
    // The cursor may now lie past the end: with bars 8 to 10 cut out of 10, a cursor on 9 comes
    // back to 7.
    RestaurerCurseur(curseur);
    TerminerEdition(TChangement::Mesures | TChangement::Markers);
    return copie;
}

// Cells are pasted as they are, so each source track needs a target of the same kind with as many
// strings.
bool cPartition::AccepteCollage(const cPartition& pressePapiers) const
{
    if (pressePapiers.Mesures.EstVide() || pressePapiers.NbPistes() > NbPistes())
        return false;
    // std::equal reads as many target tracks as there are source tracks, without checking the end.
    // The size test above keeps it in range, and a single track starts at the cursor.
    return std::equal(pressePapiers.Pistes.begin(), pressePapiers.Pistes.end(),
                      Pistes.begin() + (PremierePisteCollee(*this, pressePapiers) - 1),
                      [](const cPiste& source, const cPiste& cible) {
                          return source.Batterie == cible.Batterie && source.NbCordes == cible.NbCordes;
                      });
}

// Every refusal comes before the first change, so a paste that gives false leaves the score as it
// was.
bool cPartition::CollerMesures(const cPartition& pressePapiers, TModeCollage mode, int nbFois)
{
    if (!AccepteCollage(pressePapiers) || nbFois > MaxMesures)
        return false;
    const int nbCollees = nbFois * pressePapiers.NbMesures();
    const int premiere = mode == TModeCollage::EnFin ? NbMesures() + 1 : curseur.NumMesure;
    // Pasting over the selection adds only the bars that overrun the end. In a score of 10 bars,
    // with the cursor on 9, a clipboard of 3 pasted twice needs 9 + 6 - 1 - 10 = 4 new bars. From
    // bar 2 the result is negative and becomes 0.
    const int nbNouvelles =
        mode == TModeCollage::SurSelection ? std::max(0, premiere + nbCollees - 1 - NbMesures()) : nbCollees;
    if (NbMesures() + nbNouvelles > MaxMesures)
        return false;

    const cAvisGroupe groupe(*this);
    AllerMesure(curseur.NumMesure);
    InsererMesures(mode == TModeCollage::Inserer ? premiere : NbMesures() + 1, nbNouvelles);
    for (int rang = 0; rang < nbCollees; ++rang) {
        // Cycles through the clipboard: with 3 bars pasted twice, ranks 0 to 5 read bars 1, 2, 3,
        // 1, 2, 3.
        const int source = rang % pressePapiers.NbMesures() + 1;
        // Only the signature is written, so a bar pasted over keeps its marker and repeat signs.
        Mesures[premiere + rang].Signature() = pressePapiers.Mesures[source].Signature();
        int numPiste = PremierePisteCollee(*this, pressePapiers);
        for (const cPiste& piste : pressePapiers.Pistes)
            MesurePiste(premiere + rang, numPiste++) = piste.Cellules[source];
    }
    TerminerEdition(TChangement::Mesures | TChangement::Markers);
    return true;
}

// Changes the signatures only; the beats in the cells are left as they are, even if they no longer
// fill the bar.
void cPartition::ChangerSignature(TSignature signature, bool jusquALaFin)
{
    const cAvisGroupe groupe(*this);
    AllerMesure(curseur.NumMesure);
    for (int numero = curseur.NumMesure; numero <= (jusquALaFin ? NbMesures() : curseur.NumMesure); ++numero)
        Mesures[numero].Signature() = signature;
    TerminerEdition(TChangement::Mesures);
}

void cPartition::BasculerRenvoiDebut()
{
    MesureEnCours().RenvoiDebut = !MesureEnCours().RenvoiDebut;
    TerminerEdition();
}

void cPartition::ChangerRenvoiFin(int nbRenvois)
{
    MesureEnCours().RenvoiFin = nbRenvois;
    TerminerEdition();
}

void cPartition::ChangerRepetition(int numero)
{
    MesureEnCours().Repetition = numero;
    TerminerEdition();
}

// A bar holds one marker, so an earlier one is replaced. The minimum keeps resize from padding a
// short name.
void cPartition::AjouterMarker(int numMesure, cMarker marker)
{
    marker.Nom.resize(std::min(marker.Nom.size(), MaxNomMarker));
    Mesures[numMesure].Marker = std::move(marker);
    Modifier(TChangement::Markers);
}

void cPartition::SupprimerMarker(int numMesure)
{
    Mesures[numMesure].Marker.reset();
    Modifier(TChangement::Markers);
}
