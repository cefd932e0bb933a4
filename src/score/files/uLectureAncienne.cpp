// Reading versions 1.00 to 2.21.

#include "score/files/uAncienFormat.h"
#include "score/files/uControle.h"
#include "score/model/uArrondi.h"

namespace {

// Before V104 a diagram is only a name in a field of this width, preceded by its length byte.
constexpr std::size_t LargeurNomAccordSeul = 10;

// Here the outer size is a single byte, and it still counts the inner length byte. A size of 0
// means that no inner byte follows, so it must return at once: the subtraction would otherwise
// wrap round.
std::string LireTexte(cLecteur& fichier)
{
    const std::size_t taille = fichier.Octet();
    return taille == 0 ? std::string() : fichier.Champ(taille - 1);
}

int ValeurMix(int valeurMidi)
{
    // The division is done in floating point so that the fraction is still there to be rounded.
    return Arrondir(static_cast<double>(valeurMidi) / EchelleMixAncienne);
}

/// An amount in tones, as hundredths.
int LireTons(cLecteur& fichier)
{
    constexpr double HorsDePortee = 1000;
    const double tons = fichier.Reel();
    // Checked before the conversion to an integer, which a huge amount would overflow. A NaN fails
    // the comparison too, and so ends the reading.
    Exiger(std::abs(tons) < HorsDePortee);
    return Arrondir(tons * UnTon);
}

// Gives a track its defaults: a numbered name such as "Track 3" when `motPiste` is "Track", its
// channels and its colour. From V103 on, `LireReglages` replaces the name with the stored one.
TReglagesPiste LireAccordage(cLecteur& fichier, int numero, std::string_view motPiste)
{
    TReglagesPiste piste;
    piste.Nom = (std::string(motPiste) + ' ' + std::to_string(numero)).substr(0, MaxNomPiste);
    piste.NbCordes = Exiger(fichier.Entier(), MinCordes, MaxCordes);
    // The file holds only as many notes as there are strings; the slots left over get -1 without
    // reading anything.
    for (int corde = 1; corde <= MaxCordes; ++corde)
        piste.Accordage[corde] = corde <= piste.NbCordes ? fichier.Entier() : -1;

    if (numero == NbPistesAnciennes) {
        piste.Batterie = true;
        piste.Canal = piste.CanalEffets = CanalBatterie;
        piste.Couleur = CouleurBleue;
    } else {
        // Two channels a track, passing over the pair that holds the drums'.
        piste.CanalEffets = 2 * numero + (2 * numero >= CanalBatterie ? 2 : 0);
        // The main channel is the one just below the effects channel: track 4 gets 7 and 8, while
        // track 5 jumps to 11 and 12.
        piste.Canal = piste.CanalEffets - 1;
        piste.Couleur = piste.NbCordes <= 5 ? CouleurJaune : CouleurRouge;
    }
    return piste;
}

// Needs the channels that `LireAccordage` chose, since `canal` refers to the track's main channel
// inside the score. Before V103 the file gives only the instrument.
void LireReglages(cLecteur& fichier, TVersion version, TReglagesPiste& piste, cPartition& partition)
{
    TCanalMidi& canal = partition.CanalDe(piste);
    canal.Instrument = fichier.Entier();
    if (version >= TVersion::V103) {
        piste.NbFrettes = fichier.Entier();
        // The size byte allows a name longer than the model accepts, so it is cut instead of
        // refused.
        piste.Nom = LireTexte(fichier).substr(0, MaxNomPiste);
        piste.DouzeCordes = fichier.Drapeaux<4>().back();
        for (const TReglageMix reglage : ReglagesAnciens)
            canal[reglage] = ValeurMix(fichier.Entier());
        piste.Capo = fichier.Entier();
        fichier.Octets(10);
    }
    // The effects channel gets a copy of the main one, so this has to follow the last setting. On
    // the drum track both are the same channel.
    partition.Canaux[piste.Port][piste.CanalEffets] = canal;
    Controler(piste);
}

TDiagrammeAccord LireDiagramme(cLecteur& fichier)
{
    TDiagrammeAccord accord;
    // Unlike `LireTexte`, this has one length byte, directly followed by the characters.
    accord.Nom = fichier.Octets(fichier.Octet());
    accord.Diese = fichier.Octet() == 1;
    accord.Fondamentale = fichier.Entier();
    // From `AccordPerso` upwards the record has no harmony fields, and the fingering comes
    // straight after the root.
    if (accord.Fondamentale < AccordPerso) {
        accord.TypeAccord = static_cast<TTypeAccord>(fichier.Entier());
        accord.Extension = static_cast<TExtension>(fichier.Entier());
        accord.Basse = fichier.Entier();
        for (TAlteration* alteration : {&accord.AltExtension, &accord.AltQuinte, &accord.AltNeuf, &accord.AltOnze})
            *alteration = static_cast<TAlteration>(fichier.Entier());
        // Bit 0 is `Add` and bit n marks degree n as omitted. A value of 5 has bits 0 and 2, so it
        // sets `Add` and omits degree 2.
        const int drapeaux = fichier.Entier();
        accord.Add = Bit(drapeaux, 0);
        for (int degre = 1; degre <= NbDegres; ++degre)
            accord.Omis[degre] = Bit(drapeaux, degre);
    }
    LireDoigte(fichier, accord);
    return accord;
}

// The data runs roughly against the flags: the tempo, whose flag is last, comes first, and the
// instrument, whose flag is first, comes last. What has no flag keeps its default.
cTableMixEvent LireTableMix(cLecteur& fichier)
{
    const auto presents = fichier.Drapeaux<6>();
    cTableMixEvent changement;
    if (presents.back()) {
        changement.Tempo = fichier.Entier();
        changement.TransitionTempo() = fichier.Octet();
    }
    for (const TReglageMix reglage : ChangementsAnciens) {
        // Flag 0 belongs to the instrument, so a setting's flag is its enum value plus one.
        if (presents[static_cast<std::size_t>(reglage) + 1]) {
            changement[reglage] = ValeurMix(fichier.Octet());
            changement.Transition(reglage) = fichier.Octet();
        }
    }
    if (presents.front())
        changement.Instrument = fichier.Octet();
    return changement;
}

// Looks for the current duration whose old code equals the stored byte. If none matches, the strum
// keeps the value it had.
void LireBrush(cLecteur& fichier, cEffets_Accord& effets)
{
    int& brush = fichier.Octet() == BrushMontantAncien ? effets.BrushUp : effets.BrushDown;
    const int ancienne = fichier.Octet();
    for (int duree = 1; duree <= MaxDureeBrush; ++duree)
        if (DureeBrushAncienne(duree) == ancienne)
            brush = duree;
}

// A beat has one effect code here, where the current format has a set of flags. Only `CoupVB` is
// followed by an amount; a code outside the list changes nothing and reads nothing more.
void ConvertirEffetAccordAncien(cLecteur& fichier, cEffets_Accord& effets)
{
    using enum TEffetAccordAncien;
    switch (static_cast<TEffetAccordAncien>(fichier.Octet())) {
    case Vibrato: effets.Vibrato = true; break;
    case TremoloBar: effets.TremoloBar = true; break;
    case CoupVB: effets.CoupVB = LireTons(fichier); break;
    case FadeIn: effets.FadeIn = true; break;
    case Tapping: effets.TapSlapPop = TTapSlapPop::Tapping; break;
    case Slap: effets.TapSlapPop = TTapSlapPop::Slap; break;
    case Pop: effets.TapSlapPop = TTapSlapPop::Pop; break;
    case HarmoniqueNaturelle: effets.HarmoniqueNaturelle = true; break;
    case HarmoniqueArtificielle: effets.HarmoniqueArtificielle = true; break;
    case Aucun: break;
    }
}

// The direction of a hammer or slide is dropped, because the model has one flag for each. The two
// bends are followed by an amount, which must be read to stay in step with the file.
void LireEffetNote(cLecteur& fichier, cEffets_Note& effets)
{
    using enum TEffetNoteAncien;
    switch (static_cast<TEffetNoteAncien>(fichier.Octet())) {
    case HammerOn:
    case PullOff: effets.Hammer = true; break;
    case GlisseMontant:
    case GlisseDescendant: effets.Glisse = true; break;
    case Bend: effets.Bend = cEffet_Bend::Simple(LireTons(fichier)); break;
    case BendRelease: effets.Bend = cEffet_Bend::AvecRelache(LireTons(fichier)); break;
    case LetRing: effets.LetRing = true; break;
    case Aucun: break;
    }
}

std::uint8_t FretteActuelle(std::uint8_t ancienne)
{
    return ancienne == FretteMorteAncienne ? FretteMorte : ancienne;
}

// Both bytes are read before the test for an absent note: returning earlier from V220 on would
// leave the dynamic to be taken for the next field.
void LireNote(cLecteur& fichier, TVersion version, cNote& note)
{
    constexpr int SansNote = 255;
    const std::uint8_t frette = fichier.Octet();
    const auto dynamique = version >= TVersion::V220 ? static_cast<TDynamique>(fichier.Octet()) : DynamiqueParDefaut;
    if (frette == SansNote)
        return;
    note.Type = frette == FretteMorteAncienne ? TTypeNote::Morte : TTypeNote::Normale;
    note.Frette = FretteActuelle(frette);
    note.Dynamique = dynamique;
}

void LireNotes(cLecteur& fichier, TVersion version, cAccord& accord)
{
    const int jouees = fichier.Masque();
    // An effect bit counts only on a string that is played; no effect is read for the others.
    const int avecEffet = fichier.Masque() & jouees;
    const int avecAppogiature = version >= TVersion::V220 ? fichier.Masque() : 0;
    for (int corde = 1; cNote & note : accord.Notes) {
        // The bit depends on the track's own number of strings here, unlike in the current format,
        // where it depends on `MaxCordes`.
        const int bit = BitDeCorde(corde++, accord.Notes.Nombre());
        if (Bit(jouees, bit))
            LireNote(fichier, version, note);
        if (Bit(avecEffet, bit))
            LireEffetNote(fichier, note.Effets.Assurer());
        if (Bit(avecAppogiature, bit))
            note.Effets.Assurer().Appogiature =
                cEffet_Appogiature{.Frette = FretteActuelle(fichier.Octet()),
                                   .Dynamique = static_cast<TDynamique>(fichier.Octet()),
                                   .Duree = fichier.Octet()};
    }
}

/// These formats tie a whole beat, to every note of the one before it.
void Lier(cAccord& accord, const cAccord& precedent)
{
    // Only the type is set, so the fret is not copied from the earlier note. Both beats have the
    // same number of strings because `LireAccord` sizes the new one from `precedent`.
    for (int corde = 1; corde <= accord.Notes.Nombre(); ++corde)
        if (!precedent.Notes[corde].EstVide())
            accord.Notes[corde].Type = TTypeNote::Liee;
}

cAccord LireAccord(cLecteur& fichier, TVersion version, const cAccord& precedent)
{
    cAccord accord(precedent.Notes.Nombre());
    fichier.Entier(); // the length, which the rhythm gives again
    accord.Duree = static_cast<TDuree>(fichier.OctetSigne());
    const auto [texte, diagramme, effet, silence, pointe, triolet, lie] = fichier.Drapeaux<7>();
    // The second byte of flags exists from V220 on. For older files nothing is read and both flags
    // are false.
    const auto [brush, tableMix] = version >= TVersion::V220 ? fichier.Drapeaux<2>() : std::array<bool, 2>{};
    accord.Pointe = pointe;
    // The optional parts follow in this order: mix changes, strum, place in the triplet, effect,
    // diagram, text, notes. Changing it would shift every later read.
    if (tableMix)
        accord.TableMix = LireTableMix(fichier);
    if (brush)
        LireBrush(fichier, accord.Effets.Assurer());
    if (triolet) {
        accord.Triolet = 3;
        fichier.Octet(); // its place in the triplet
    }
    if (effet)
        ConvertirEffetAccordAncien(fichier, accord.Effets.Assurer());
    if (diagramme)
        accord.Diagramme =
            cDiagramme{version >= TVersion::V104 ? LireDiagramme(fichier)
                                                 : TDiagrammeAccord{.Nom = fichier.Champ(LargeurNomAccordSeul)}};
    if (texte) {
        const std::string lu = version >= TVersion::V104 ? std::string(fichier.Octets(fichier.Octet()))
                                                         : fichier.Champ(LargeurTexteAncien);
        if (!lu.empty())
            accord.Texte = cTexte{lu.substr(0, MaxTexteAccord)};
    }
    // A tie wins over the rest flag, and a tied beat has no note data. A rest has none either, so
    // `LireNotes` is called only when both flags are off.
    if (lie)
        Lier(accord, precedent);
    else if (!silence)
        LireNotes(fichier, version, accord);

    // A tie to nothing still takes its time.
    accord.Statut = accord.ADesNotes() ? TStatut::Normal : silence || lie ? TStatut::Silence : TStatut::Vide;
    Controler(accord);
    return accord;
}

// Reads one bar of one track while keeping the latest beat at hand, for ties.
void LireCellule(cLecteur& fichier, TVersion version, cPiste& piste, int nbAccords)
{
    // Starts from the last beat of the bar before, so a tie can cross the bar line. It is a copy,
    // taken before the new cell is added. In the first bar it is an empty beat, and a tie there
    // ends up as a rest.
    cAccord precedent = piste.Cellules.EstVide() ? cAccord(piste.NbCordes) : piste.Cellules.Dernier().Accords.Dernier();
    TListe<cAccord>& accords = piste.Cellules.Ajouter({}).Accords;
    for (int numero = 1; numero <= nbAccords; ++numero)
        precedent = accords.Ajouter(LireAccord(fichier, version, precedent));
    // With this beat no cell is left empty, which the search for the last beat in the next bar
    // relies on.
    if (nbAccords == 0)
        accords.Ajouter(cAccord(piste.NbCordes));
}

void LireMesure(cLecteur& fichier, TVersion version, cPartition& partition)
{
    cMesure& mesure = partition.Mesures.Ajouter({{fichier.Octet(), fichier.Octet()}});
    // The bar and each cell store their length, which the beats give again.
    fichier.Reel();
    // The counts of all the tracks come before the repeat signs and the beats, so they must be
    // kept until the cells are read.
    TTableau<int, NbPistesAnciennes> nbAccords;
    for (int numero = 1; numero <= partition.NbPistes(); ++numero) {
        nbAccords[numero] = Exiger(fichier.Entier(), 0, MaxAccords);
        fichier.Reel();
    }
    const auto [renvoiDebut, renvoiFin, repetition] = fichier.Drapeaux<3>();
    mesure.RenvoiDebut = renvoiDebut;
    mesure.RenvoiFin = renvoiFin ? fichier.Octet() : 0;
    mesure.Repetition = repetition ? fichier.Octet() : 0;
    for (int numero = 1; numero <= partition.NbPistes(); ++numero)
        LireCellule(fichier, version, partition.Pistes[numero], nbAccords[numero]);
}

void LireEntete(cLecteur& fichier, TVersion version, cPartition& partition)
{
    cInformations& informations = partition.Informations;
    // The texts start as the caller's defaults. The file has no subtitle, so the default one is
    // cleared; other fields that are not read keep theirs.
    informations.SousTitre.clear();
    for (std::string* texte : {&informations.Titre, &informations.Auteur, &informations.Instructions})
        *texte = LireTexte(fichier);
    partition.Tempo = fichier.Entier();
    // The version is tested first so that, before V101, the integer is not read at all.
    informations.TripletFeel = version >= TVersion::V101 && fichier.Entier() == 1;
    if (version >= TVersion::V103)
        partition.Tonalite = fichier.Entier();
}

} // namespace

// Reads in file order: header, tunings, number of bars, settings, bars, then diagrams from V104
// on. Unused tracks are removed last, from the highest number down, so a removal does not renumber
// those still to be tested. The first track stays if all are empty.
cPartition LireCorpsAncien(cLecteur& fichier, TVersion version, const cInformations& parDefaut,
                           std::string_view motPiste)
{
    cPartition partition;
    partition.Informations = parDefaut;
    LireEntete(fichier, version, partition);
    // Files before V103 hold a single track.
    for (int numero = 1; numero <= (version >= TVersion::V103 ? NbPistesAnciennes : 1); ++numero)
        partition.Pistes.Ajouter({LireAccordage(fichier, numero, motPiste)});
    const int nbMesures = Exiger(fichier.Entier(), 1, MaxMesures);
    for (cPiste& piste : partition.Pistes)
        LireReglages(fichier, version, piste, partition);
    for (int numero = 1; numero <= nbMesures; ++numero)
        LireMesure(fichier, version, partition);
    ControlerEnsemble(partition);
    // From V104 on the count must be present, even if it is 0; the current format lets the file
    // end before it.
    if (version >= TVersion::V104)
        for (int restants = Exiger(fichier.Entier(), 0, MaxDiagrammesEnTete); restants > 0; --restants)
            partition.DiagrammesEnTete.push_back(LireDiagramme(fichier));

    // The eight tracks are there whether or not the piece uses them.
    for (int numero = partition.NbPistes(); numero >= 1 && partition.NbPistes() > 1; --numero)
        if (partition.Pistes[numero].EstVide())
            partition.Pistes.Supprimer(numero);
    return partition;
}
