// Writing the current format.

#include "score/files/uFormats.h"

namespace {

// The integer counts one more than the bytes kept, and the field that follows is exactly as wide
// as those bytes. A text of 12 bytes with a `max` of 10 gives 11, then a field of width 10; an
// empty text gives 1.
void EcrireTexte(cEcrivain& fichier, std::string_view texte, std::size_t max)
{
    const std::size_t longueur = std::min(texte.size(), max);
    fichier.Entier(longueur + 1);
    fichier.Champ(texte, longueur);
}

void EcrireInformations(cEcrivain& fichier, const cInformations& informations)
{
    // The order of `ChampsInformations` is the order in the file, so changing that table changes
    // the format.
    for (const auto champ : ChampsInformations)
        EcrireTexte(fichier, informations.*champ, MaxInformation);
    fichier.Entier(informations.Notice.size());
    for (const std::string& ligne : informations.Notice)
        EcrireTexte(fichier, ligne, MaxInformation);
    fichier.Octet(informations.TripletFeel);
}

void EcrireCanal(cEcrivain& fichier, const TCanalMidi& canal)
{
    fichier.Entier(canal.Instrument);
    for (const TReglageMix reglage : ReglagesMix)
        fichier.Octet(canal[reglage]);
    fichier.Zeros(2);
}

// Writes only the half of the signature that differs from the bar before: going from 4/4 to 3/4
// stores the numerator 3 and no denominator. A reader has to carry the signature from bar to bar.
void EcrireMesure(cEcrivain& fichier, const cMesure& mesure, const TSignature& precedente)
{
    const bool numerateur = mesure.Numerateur != precedente.Numerateur;
    const bool denominateur = mesure.Denominateur != precedente.Denominateur;
    // The flags announce which optional values follow, so each condition below must match its
    // flag. `RenvoiDebut` is complete in its flag and has no value.
    fichier.Drapeaux({numerateur, denominateur, mesure.RenvoiDebut, mesure.RenvoiFin != 0, mesure.Repetition != 0,
                      mesure.Marker.has_value()});
    if (numerateur)
        fichier.Octet(mesure.Numerateur);
    if (denominateur)
        fichier.Octet(mesure.Denominateur);
    if (mesure.RenvoiFin != 0)
        fichier.Octet(mesure.RenvoiFin);
    if (mesure.Repetition != 0)
        fichier.Octet(mesure.Repetition);
    if (mesure.Marker) {
        EcrireTexte(fichier, mesure.Marker->Nom, MaxNomMarker);
        fichier.Entier(mesure.Marker->Couleur);
    }
}

void EcrirePiste(cEcrivain& fichier, const TReglagesPiste& piste)
{
    fichier.Drapeaux({piste.Batterie, piste.DouzeCordes, piste.Banjo});
    fichier.Champ(piste.Nom, MaxNomPiste);
    fichier.Entier(piste.NbCordes);
    // The whole tuning table is written, whatever the number of strings, so that a track's record
    // keeps one size. `NbCordes`, just before it, tells how many entries count.
    for (const int note : piste.Accordage)
        fichier.Entier(note);
    for (const int valeur : {piste.Port, piste.Canal, piste.CanalEffets, piste.NbFrettes, piste.Capo, piste.Couleur})
        fichier.Entier(valeur);
}

// The layout is fixed: no flag announces a field, so each one is written even when it means
// nothing for this chord, and the runs of zeros keep the following fields in their places.
void EcrireDiagrammeComplet(cEcrivain& fichier, const TDiagrammeAccord& accord)
{
    fichier.Octet(accord.Diese);
    fichier.Zeros(3);
    fichier.Entier(accord.Fondamentale);
    fichier.Entier(accord.TypeAccord);
    fichier.Entier(accord.Extension);
    fichier.Entier(accord.Basse);
    fichier.Entier(accord.AltExtension);
    fichier.Octet(accord.Add);
    fichier.Champ(accord.Nom, MaxNomDiagramme);
    fichier.Zeros(2);
    for (const TAlteration alteration : {accord.AltQuinte, accord.AltNeuf, accord.AltOnze})
        fichier.Entier(alteration);
    fichier.Entier(accord.CaseBase);
    for (const int frette : accord.Frettes)
        fichier.Entier(frette);
    fichier.Entier(accord.NbBarres);
    // The barres are stored by column: all the frets, then all the first strings, then all the
    // last ones, always for the full size of the tables. `NbBarres` tells how many entries are in
    // use.
    for (const auto& champ : {accord.BarreCase, accord.BarreDebut, accord.BarreFin})
        for (const int valeur : champ)
            fichier.Entier(valeur);
    for (const bool omis : accord.Omis)
        fichier.Octet(omis);
    fichier.Zeros(1);
}

void EcrireDiagramme(cEcrivain& fichier, const TDiagrammeAccord& accord)
{
    // This byte is 1 for the full layout and 0 for a custom chord, which stores only its name and
    // its fingering.
    fichier.Octet(!accord.EstPerso());
    if (accord.EstPerso()) {
        EcrireTexte(fichier, accord.Nom, MaxNomDiagramme);
        EcrireDoigte(fichier, accord);
    } else {
        EcrireDiagrammeComplet(fichier, accord);
    }
}

void EcrireBend(cEcrivain& fichier, const cEffet_Bend& bend)
{
    fichier.Octet(bend.Type);
    fichier.Entier(bend.Valeur);
    fichier.Entier(bend.Points.size());
    for (const cEffet_Forme& point : bend.Points) {
        fichier.Entier(point.Position);
        fichier.Entier(point.Valeur);
        fichier.Octet(point.Vibrato);
    }
}

void EcrireEffetsNote(cEcrivain& fichier, const cEffets_Note& effets)
{
    // Hammer, slide and let-ring are complete in their flags; only the bend and the grace note
    // have data after them, in that order.
    fichier.Drapeaux(
        {effets.Bend.has_value(), effets.Hammer, effets.Glisse, effets.LetRing, effets.Appogiature.has_value()});
    if (effets.Bend)
        EcrireBend(fichier, *effets.Bend);
    if (const auto& appogiature = effets.Appogiature) {
        fichier.Octet(appogiature->Frette);
        fichier.Octet(appogiature->Dynamique);
        fichier.Octet(appogiature->Transition);
        fichier.Octet(appogiature->Duree);
    }
}

void EcrireNote(cEcrivain& fichier, const cNote& note)
{
    const bool dynamique = note.Dynamique != DynamiqueParDefaut;
    // The values do not follow the order of the flags: the type comes first though its flag is
    // last, and the fret comes after the dynamic. A default dynamic is left out, so a reader must
    // start from `DynamiqueParDefaut`. An empty string that carries a grace note stores neither
    // type nor fret.
    fichier.Drapeaux({note.DureePropre, note.Pointe, note.Fantome, bool(note.Effets), dynamique, !note.EstVide()});
    if (!note.EstVide())
        fichier.Octet(note.Type);
    if (note.DureePropre) {
        fichier.Octet(note.Duree);
        fichier.Octet(note.Triolet);
    }
    if (dynamique)
        fichier.Octet(note.Dynamique);
    if (!note.EstVide())
        fichier.Octet(note.Frette);
    if (note.Effets)
        EcrireEffetsNote(fichier, *note.Effets);
}

void EcrireEffetsAccord(cEcrivain& fichier, const cEffets_Accord& effets)
{
    // One flag covers two values, and both are written as soon as either is set: a slap without
    // the bar is followed by a `CoupVB` of 0. The two strum directions share a flag in the same
    // way.
    const bool frappeOuCoup = effets.TapSlapPop != TTapSlapPop::Aucun || effets.CoupVB > 0;
    const bool brush = effets.BrushUp > 0 || effets.BrushDown > 0;
    fichier.Drapeaux({effets.Vibrato, effets.TremoloBar, effets.HarmoniqueNaturelle, effets.HarmoniqueArtificielle,
                      effets.FadeIn, frappeOuCoup, brush});
    if (frappeOuCoup) {
        fichier.Octet(effets.TapSlapPop);
        fichier.Entier(effets.CoupVB);
    }
    if (brush) {
        fichier.Octet(effets.BrushUp);
        fichier.Octet(effets.BrushDown);
    }
}

void EcrireTableMix(cEcrivain& fichier, const cTableMixEvent& changement)
{
    fichier.Octet(changement.Instrument);
    for (const TReglageMix reglage : ReglagesMix)
        fichier.Octet(changement[reglage]);
    fichier.Entier(changement.Tempo);
    // All the settings are written above, changed or not, but a transition follows only for those
    // that change. With a volume of 10 and an unchanged pan, both values are stored and only the
    // volume has a transition. The instrument has none.
    for (const TReglageMix reglage : ReglagesMix)
        if (changement[reglage] >= 0)
            fichier.Octet(changement.Transition(reglage));
    if (changement.Tempo >= 0)
        fichier.Octet(changement.TransitionTempo());
}

// The string mask and the loop over the notes in `EcrireAccord` both rely on this test. If they
// disagreed, a reader would take the wrong bytes for the next note.
bool EstEcrite(const cNote& note)
{
    return !note.EstVide() || (note.Effets && note.Effets->Appogiature);
}

void EcrireAccord(cEcrivain& fichier, const cAccord& accord)
{
    fichier.Drapeaux({accord.Pointe, bool(accord.Diagramme), bool(accord.Texte), bool(accord.Effets),
                      bool(accord.TableMix), accord.Triolet != SansTriolet, !accord.EstNormal()});
    if (!accord.EstNormal())
        fichier.Octet(accord.Statut);
    fichier.Octet(accord.Duree);
    // The beat's tuplet is written as an integer, whereas `EcrireNote` writes a note's as a single
    // byte.
    if (accord.Triolet != SansTriolet)
        fichier.Entier(accord.Triolet);
    if (accord.Diagramme)
        EcrireDiagramme(fichier, accord.Diagramme->Accord);
    if (accord.Texte)
        EcrireTexte(fichier, accord.Texte->Texte, MaxTexteAccord);
    if (accord.Effets)
        EcrireEffetsAccord(fichier, *accord.Effets);
    if (accord.TableMix)
        EcrireTableMix(fichier, *accord.TableMix);
    fichier.Octet(MasqueDesCordes(accord, MaxCordes, EstEcrite));
    for (const cNote& note : accord.Notes)
        if (EstEcrite(note))
            EcrireNote(fichier, note);
}

void EcrireCellule(cEcrivain& fichier, const cMesurePiste& cellule)
{
    // The empty beat that waits under the cursor is no part of the music, unless something was written on it.
    const cAccord& dernier = cellule.Accords.Dernier();
    const bool enAttente = dernier.EstVide() && !dernier.Diagramme && !dernier.Texte && !dernier.TableMix;
    // At least one beat is written, even for a blank cell. Three beats of which the last is
    // waiting give 2; a single waiting beat still gives 1.
    const int nbAccords = std::max(1, cellule.NbAccords() - (enAttente ? 1 : 0));
    fichier.Entier(nbAccords);
    for (int numero = 1; numero <= nbAccords; ++numero)
        EcrireAccord(fichier, cellule.Accords[numero]);
}

} // namespace

void EcrireCorps(cEcrivain& fichier, const TContenuPartition& partition)
{
    EcrireInformations(fichier, partition.Informations);
    fichier.Entier(partition.Tempo);
    fichier.Entier(partition.Tonalite);
    for (const auto& port : partition.Canaux)
        for (const TCanalMidi& canal : port)
            EcrireCanal(fichier, canal);

    fichier.Entier(partition.Mesures.Nombre());
    fichier.Entier(partition.Pistes.Nombre());
    // No valid bar has the signature 0/0, so the first bar always stores both numbers.
    for (TSignature precedente{0, 0}; const cMesure& mesure : partition.Mesures) {
        EcrireMesure(fichier, mesure, precedente);
        precedente = mesure.Signature();
    }
    for (const cPiste& piste : partition.Pistes)
        EcrirePiste(fichier, piste);
    // Music is stored bar by bar and, within a bar, track by track. Both counts are written
    // earlier, since nothing marks the end of a bar or of a track.
    for (int numero = 1; numero <= partition.Mesures.Nombre(); ++numero)
        for (const cPiste& piste : partition.Pistes)
            EcrireCellule(fichier, piste.Cellules[numero]);

    fichier.Entier(partition.DiagrammesEnTete.size());
    for (const TDiagrammeAccord& accord : partition.DiagrammesEnTete)
        EcrireDiagramme(fichier, accord);
}
