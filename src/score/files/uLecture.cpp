// Reading the current format.

#include "score/files/uControle.h"
#include "score/files/uFormats.h"

namespace {

// The stored size is a four-byte integer that counts a length byte as well as the characters:
// "Solo" is 5, then 4, then four letters. A size of 0 is refused because taking 1 from it would
// wrap round to a huge width, and so is anything above `max` + 1.
std::string LireTexte(cLecteur& fichier, std::size_t max)
{
    const int taille = Exiger(fichier.Entier(), 1, static_cast<int>(max) + 1);
    return fichier.Champ(static_cast<std::size_t>(taille - 1));
}

cInformations LireInformations(cLecteur& fichier)
{
    cInformations informations;
    for (const auto champ : ChampsInformations)
        informations.*champ = LireTexte(fichier, MaxInformation);
    // The loop ends even for an absurd count: each line takes at least five bytes, so the reading
    // throws once the data runs out.
    const int nbLignes = fichier.Entier();
    Exiger(nbLignes >= 0);
    for (int ligne = 0; ligne < nbLignes; ++ligne)
        informations.Notice.push_back(LireTexte(fichier, MaxInformation));
    informations.TripletFeel = fichier.Octet() == 1;
    return informations;
}

// The order of `ReglagesMix` is the order of the bytes in the file, so rearranging that list would
// change what is read. Two more bytes are skipped to reach the next channel.
TCanalMidi LireCanal(cLecteur& fichier)
{
    TCanalMidi canal{.Instrument = fichier.Entier()};
    for (const TReglageMix reglage : ReglagesMix)
        canal[reglage] = fichier.Octet();
    fichier.Octets(2);
    return canal;
}

// A field is present only when its flag is set, and the signature starts as that of the bar
// before. After 4/4, a bar that stores only a numerator of 3 becomes 3/4.
cMesure LireMesure(cLecteur& fichier, const TSignature& precedente)
{
    const auto [numerateur, denominateur, renvoiDebut, renvoiFin, repetition, marker] = fichier.Drapeaux<6>();
    cMesure mesure{precedente, renvoiDebut};
    if (numerateur)
        mesure.Numerateur = fichier.Octet();
    if (denominateur)
        mesure.Denominateur = fichier.Octet();
    if (renvoiFin)
        mesure.RenvoiFin = fichier.Octet();
    if (repetition)
        mesure.Repetition = fichier.Octet();
    // Braces evaluate from left to right, which parentheses would not promise; the text must be
    // read before the integer. The other braced reads here count on the same rule.
    if (marker)
        mesure.Marker = cMarker{LireTexte(fichier, MaxNomMarker), fichier.Entier()};
    return mesure;
}

TReglagesPiste LirePiste(cLecteur& fichier)
{
    const auto [batterie, douzeCordes, banjo] = fichier.Drapeaux<3>();
    TReglagesPiste piste{.Batterie = batterie, .DouzeCordes = douzeCordes, .Banjo = banjo};
    piste.Nom = fichier.Champ(MaxNomPiste);
    piste.NbCordes = fichier.Entier();
    // Every slot of the tuning is stored, including those beyond `NbCordes`, so the loop covers
    // the whole table.
    for (int& note : piste.Accordage)
        note = fichier.Entier();
    for (int* champ : {&piste.Port, &piste.Canal, &piste.CanalEffets, &piste.NbFrettes, &piste.Capo, &piste.Couleur})
        *champ = fichier.Entier();
    Controler(piste);
    return piste;
}

TDiagrammeAccord LireDiagrammeComplet(cLecteur& fichier)
{
    TDiagrammeAccord accord;
    accord.Diese = fichier.Octet() != 0;
    fichier.Octets(3);
    accord.Fondamentale = fichier.Entier();
    accord.TypeAccord = static_cast<TTypeAccord>(fichier.Entier());
    accord.Extension = static_cast<TExtension>(fichier.Entier());
    accord.Basse = fichier.Entier();
    accord.AltExtension = static_cast<TAlteration>(fichier.Entier());
    accord.Add = fichier.Octet() != 0;
    accord.Nom = fichier.Champ(MaxNomDiagramme);
    fichier.Octets(2);
    for (TAlteration* alteration : {&accord.AltQuinte, &accord.AltNeuf, &accord.AltOnze})
        *alteration = static_cast<TAlteration>(fichier.Entier());
    accord.CaseBase = fichier.Entier();
    for (int& frette : accord.Frettes)
        frette = fichier.Entier();
    accord.NbBarres = fichier.Entier();
    for (auto* champ : {&accord.BarreCase, &accord.BarreDebut, &accord.BarreFin})
        for (int& valeur : *champ)
            valeur = fichier.Entier();
    for (bool& omis : accord.Omis)
        omis = fichier.Octet() != 0;
    fichier.Octets(1);
    accord.Assainir();
    return accord;
}

// The first byte chooses the layout: 1 for the full record, 0 for a name and a fingering. Any
// other value ends the reading, as the size of what follows would be unknown.
TDiagrammeAccord LireDiagramme(cLecteur& fichier)
{
    if (Exiger(fichier.Octet(), 0, 1) == 1)
        return LireDiagrammeComplet(fichier);
    TDiagrammeAccord accord{.Nom = LireTexte(fichier, MaxNomDiagramme)};
    LireDoigte(fichier, accord);
    return accord;
}

cEffet_Bend LireBend(cLecteur& fichier)
{
    cEffet_Bend bend{static_cast<TTypeBend>(fichier.Octet()), fichier.Entier()};
    // A point takes nine bytes: two integers and a signed byte. A count of zero or less leaves the
    // bend without points.
    for (int restants = fichier.Entier(); restants > 0; --restants)
        bend.Points.push_back({fichier.Entier(), fichier.Entier(), fichier.OctetSigne()});
    return bend;
}

cEffets_Note LireEffetsNote(cLecteur& fichier)
{
    const auto [bend, hammer, glisse, letRing, appogiature] = fichier.Drapeaux<5>();
    cEffets_Note effets{.Hammer = hammer, .Glisse = glisse, .LetRing = letRing};
    if (bend)
        effets.Bend = LireBend(fichier);
    if (appogiature)
        effets.Appogiature = cEffet_Appogiature{fichier.Octet(), static_cast<TDynamique>(fichier.Octet()),
                                                static_cast<TTransition>(fichier.Octet()), fichier.Octet()};
    return effets;
}

// The fields are stored as type, rhythm, dynamic, fret, effects, which is not the order of the
// flags. One flag covers both type and fret, but other fields may lie between them, so its two
// tests cannot be merged.
void LireNote(cLecteur& fichier, cNote& note)
{
    const auto [dureePropre, pointe, fantome, effets, dynamique, type] = fichier.Drapeaux<6>();
    note.DureePropre = dureePropre;
    note.Fantome = fantome;
    if (type)
        note.Type = static_cast<TTypeNote>(fichier.Octet());
    if (dureePropre)
        note.Rythme() = {static_cast<TDuree>(fichier.OctetSigne()), pointe, fichier.Octet()};
    if (dynamique)
        note.Dynamique = static_cast<TDynamique>(fichier.Octet());
    if (type)
        note.Frette = fichier.Octet();
    if (effets)
        note.Effets = LireEffetsNote(fichier);
}

cEffets_Accord LireEffetsAccord(cLecteur& fichier)
{
    const auto [vibrato, tremoloBar, naturelle, artificielle, fadeIn, frappeOuCoup, brush] = fichier.Drapeaux<7>();
    cEffets_Accord effets{vibrato, tremoloBar, naturelle, artificielle, fadeIn};
    // One flag covers both values, so both are read even if only one is in use.
    if (frappeOuCoup) {
        effets.TapSlapPop = static_cast<TTapSlapPop>(fichier.OctetSigne());
        effets.CoupVB = fichier.Entier();
    }
    if (brush) {
        effets.BrushUp = fichier.OctetSigne();
        effets.BrushDown = fichier.OctetSigne();
    }
    return effets;
}

// All the values come first and the transitions after them, hence two passes. A negative value
// means no change and has no transition byte: with one setting at 5, the others at -1 and the
// tempo at -1, a single byte follows. The instrument has no transition.
cTableMixEvent LireTableMix(cLecteur& fichier)
{
    cTableMixEvent changement;
    changement.Instrument = fichier.OctetSigne();
    for (const TReglageMix reglage : ReglagesMix)
        changement[reglage] = fichier.OctetSigne();
    changement.Tempo = fichier.Entier();
    for (const TReglageMix reglage : ReglagesMix)
        if (changement[reglage] >= 0)
            changement.Transition(reglage) = fichier.Octet();
    if (changement.Tempo >= 0)
        changement.TransitionTempo() = fichier.Octet();
    return changement;
}

// Expects a new beat with its track's number of strings, since a field whose flag is off mostly
// keeps what it had. The status byte is stored first although its flag is the last.
void LireAccord(cLecteur& fichier, cAccord& accord)
{
    const auto [pointe, diagramme, texte, effets, tableMix, triolet, statut] = fichier.Drapeaux<7>();
    accord.Statut = statut ? static_cast<TStatut>(fichier.Octet()) : TStatut::Normal;
    accord.Duree = static_cast<TDuree>(fichier.OctetSigne());
    accord.Pointe = pointe;
    // Four bytes in the file but one in the model: 300 becomes 255 and -1 becomes 0, where a bare
    // cast would wrap round.
    if (triolet)
        accord.Triolet = static_cast<std::uint8_t>(std::clamp(fichier.Entier(), 0, UINT8_MAX));
    if (diagramme)
        accord.Diagramme = cDiagramme{LireDiagramme(fichier)};
    if (texte)
        accord.Texte = cTexte{LireTexte(fichier, MaxTexteAccord)};
    if (effets)
        accord.Effets = LireEffetsAccord(fichier);
    if (tableMix)
        accord.TableMix = LireTableMix(fichier);

    // The bit is worked out from `MaxCordes` and not from the track's own count, so a given string
    // has the same bit on every track.
    const int cordes = fichier.Masque();
    for (int corde = 1; corde <= MaxCordes; ++corde) {
        if (Bit(cordes, BitDeCorde(corde, MaxCordes))) {
            // The index operator has only an assertion, so a bit for string 6 on a four-string
            // track must be stopped here.
            Exiger(corde <= accord.Notes.Nombre());
            LireNote(fichier, accord.Notes[corde]);
        }
    }
    Controler(accord);
}

cMesurePiste LireCellule(cLecteur& fichier, int nbCordes)
{
    const int nbAccords = Exiger(fichier.Entier(), 0, MaxAccords);
    cMesurePiste cellule;
    cellule.Accords.Reserver(nbAccords);
    for (int numero = 1; numero <= nbAccords; ++numero)
        LireAccord(fichier, cellule.Accords.Ajouter(cAccord(nbCordes)));
    // Gives every cell at least one beat, even if the file stores none.
    if (nbAccords == 0)
        cellule.Accords.Ajouter(cAccord(nbCordes));
    return cellule;
}

std::vector<TDiagrammeAccord> LireDiagrammes(cLecteur& fichier)
{
    std::vector<TDiagrammeAccord> diagrammes;
    // A file may end before the list.
    for (int restants = fichier.Fini() ? 0 : Exiger(fichier.Entier(), 0, MaxDiagrammesEnTete); restants > 0; --restants)
        diagrammes.push_back(LireDiagramme(fichier));
    return diagrammes;
}

} // namespace

cPartition LireCorps(cLecteur& fichier)
{
    cPartition partition;
    partition.Informations = LireInformations(fichier);
    partition.Tempo = fichier.Entier();
    partition.Tonalite = fichier.Entier();
    for (auto& port : partition.Canaux)
        for (TCanalMidi& canal : port)
            canal = LireCanal(fichier);

    const int nbMesures = Exiger(fichier.Entier(), 1, MaxMesures);
    const int nbPistes = Exiger(fichier.Entier(), 1, MaxPistes);
    // Each cell begins with a four-byte count, so 100 bars of 8 tracks need at least 3200 more
    // bytes. This turns down inflated counts before anything is reserved for them.
    fichier.ExigerPlace(nbMesures * nbPistes, sizeof(std::int32_t));
    // The first bar has no signature to inherit: these zeros fail the check unless it gives its own.
    TSignature signature{0, 0};
    for (int numero = 1; numero <= nbMesures; ++numero)
        signature = partition.Mesures.Ajouter(LireMesure(fichier, signature)).Signature();
    ControlerEnsemble(partition);

    for (int numero = 1; numero <= nbPistes; ++numero)
        partition.Pistes.Ajouter({LirePiste(fichier)}).Cellules.Reserver(nbMesures);
    // The file goes bar by bar, with the cells of all the tracks for one bar side by side.
    // Appending in that order puts the cell of bar n at place n in each track. The tracks must
    // already be read, as `NbCordes` sizes the beats.
    for (int numero = 1; numero <= nbMesures; ++numero)
        for (cPiste& piste : partition.Pistes)
            piste.Cellules.Ajouter(LireCellule(fichier, piste.NbCordes));

    partition.DiagrammesEnTete = LireDiagrammes(fichier);
    return partition;
}
