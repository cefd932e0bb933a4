// Writing version 2.21.

#include "score/files/uAncienFormat.h"
#include "score/model/uArrondi.h"

namespace {

constexpr int MaxCordesAnciennes = 6;
constexpr int MaxAccordsAnciens = 64;

/// One of the format's eight tracks.
struct TEmplacement {
    // The settings and the channel are copies, so a blank slot can have them without any track
    // behind it. The music itself is reached through `NumPiste`.
    TReglagesPiste Reglages;
    TCanalMidi Canal;
    std::optional<int> NumPiste; ///< none when no track of the score fills it
};

// Chooses what goes into the eight slots: string tracks in score order, then the drums in the last
// one.
std::vector<TEmplacement> Repartir(const cPartition& partition, std::string_view motPercussions)
{
    constexpr int Volume = 13;
    std::vector<TEmplacement> emplacements;
    TEmplacement batterie{TReglagesPiste::Percussions(std::string(motPercussions)), {.Volume = Volume}};
    for (int numero = 1; numero <= partition.NbPistes(); ++numero) {
        const cPiste& piste = partition.Pistes[numero];
        // Only the first drum track takes the drum slot. Further drum tracks, and string tracks
        // with more than six strings, match neither branch and get no slot.
        if (piste.Batterie && !batterie.NumPiste)
            batterie = {piste, partition.CanalDe(piste), numero};
        else if (!piste.Batterie && piste.NbCordes <= MaxCordesAnciennes)
            emplacements.push_back({piste, partition.CanalDe(piste), numero});
    }
    // One blank track fills every slot left over. With no drum track of its own the score lends it to the drums
    // as well, whose strings are tuned to 0, so that every blank slot carries that tuning.
    TReglagesPiste vide;
    if (!batterie.NumPiste)
        vide.Accordage = batterie.Reglages.Accordage;
    // The resize works both ways: three string tracks are followed by four blank ones, and of nine
    // only the first seven stay. The drums are added afterwards so that they are always eighth.
    emplacements.resize(NbPistesAnciennes - 1, {vide, {.Instrument = 24, .Volume = Volume}});
    emplacements.push_back(batterie);
    return emplacements;
}

// The leading byte depends on the width of the field and not on the text: a title always starts
// with 101, however short it is.
void EcrireTexte(cEcrivain& fichier, std::string_view texte, std::size_t largeur)
{
    fichier.Octet(largeur + 1);
    fichier.Champ(texte, largeur);
}

void EcrireTons(cEcrivain& fichier, int centiemes)
{
    // The cast comes before the division to keep fractions: one and a half times `UnTon` gives
    // 1.5.
    fichier.Reel(static_cast<double>(centiemes) / UnTon);
}

void EcrireReglages(cEcrivain& fichier, const TEmplacement& emplacement)
{
    const TReglagesPiste& piste = emplacement.Reglages;
    fichier.Entier(emplacement.Canal.Instrument);
    fichier.Entier(piste.NbFrettes);
    EcrireTexte(fichier, piste.Nom, MaxNomPiste);
    // The three unused flags hold their places so that `DouzeCordes` is the fourth.
    fichier.Drapeaux({false, false, false, piste.DouzeCordes});
    // The scale turns a volume of 13 into 104.
    for (const TReglageMix reglage : ReglagesAnciens)
        fichier.Entier(emplacement.Canal[reglage] * EchelleMixAncienne);
    fichier.Entier(piste.Capo);
    // Ten bytes that version 2 expects, and that mean nothing here.
    fichier.Champ("0", 5);
    fichier.Entier(0);
}

void EcrireDiagramme(cEcrivain& fichier, const TDiagrammeAccord& accord)
{
    // The field is only as wide as the name, up to the maximum, whereas the full diagram of the
    // current format pads it to a fixed width.
    fichier.Champ(accord.Nom, std::min(accord.Nom.size(), MaxNomDiagramme));
    fichier.Octet(accord.Diese);
    fichier.Entier(accord.Fondamentale);
    // A custom chord goes straight from its root to its fingering.
    if (!accord.EstPerso()) {
        fichier.Entier(accord.TypeAccord);
        fichier.Entier(accord.Extension);
        fichier.Entier(accord.Basse);
        for (const TAlteration alteration : {accord.AltExtension, accord.AltQuinte, accord.AltNeuf, accord.AltOnze})
            fichier.Entier(alteration);
        // `Add` takes the lowest bit and an omitted degree n takes bit n: `Add` with degree 1
        // omitted gives 1 | 2 = 3.
        int drapeaux = accord.Add;
        for (int degre = 1; degre <= NbDegres; ++degre)
            drapeaux |= int{accord.Omis[degre]} << degre;
        fichier.Entier(drapeaux);
    }
    EcrireDoigte(fichier, accord);
}

void EcrireTableMix(cEcrivain& fichier, const cTableMixEvent& changement)
{
    // The flags run from instrument to tempo, but the values come in the reverse order: tempo,
    // reverb, chorus, pan, volume, instrument. 0 is a real value here; only a negative one means
    // no change.
    fichier.Drapeaux({changement.Instrument >= 0, changement.Volume >= 0, changement.Pan >= 0, changement.Chorus >= 0,
                      changement.Reverb >= 0, changement.Tempo >= 0});
    if (changement.Tempo >= 0) {
        fichier.Entier(changement.Tempo);
        fichier.Octet(changement.TransitionTempo());
    }
    for (const TReglageMix reglage : ChangementsAnciens) {
        if (changement[reglage] >= 0) {
            fichier.Octet(changement[reglage] * EchelleMixAncienne);
            fichier.Octet(changement.Transition(reglage));
        }
    }
    if (changement.Instrument >= 0)
        fichier.Octet(changement.Instrument);
}

/// The format has room for one effect on a beat.
TEffetAccordAncien EffetAncien(const cEffets_Accord& effets)
{
    using enum TEffetAccordAncien;
    // The first entry that holds wins, so the order of the table is the priority: a beat with both
    // pop and vibrato is written as `Pop`, and its vibrato is not stored.
    const std::pair<bool, TEffetAccordAncien> parPriorite[] = {
        {effets.TapSlapPop == TTapSlapPop::Pop, Pop},
        {effets.TapSlapPop == TTapSlapPop::Slap, Slap},
        {effets.TapSlapPop == TTapSlapPop::Tapping, Tapping},
        {effets.FadeIn, FadeIn},
        {effets.HarmoniqueArtificielle, HarmoniqueArtificielle},
        {effets.HarmoniqueNaturelle, HarmoniqueNaturelle},
        {effets.CoupVB > 0, CoupVB},
        {effets.TremoloBar, TremoloBar},
        {effets.Vibrato, Vibrato},
    };
    for (const auto& [present, effet] : parPriorite)
        if (present)
            return effet;
    return Aucun;
}

/// Likewise on a note; `descend` tells that the string goes on with a lower fret.
TEffetNoteAncien EffetAncien(const cEffets_Note& effets, bool descend)
{
    using enum TEffetNoteAncien;
    // Let-ring comes before the bend, then the slide, then the hammer-on. Only the last two depend
    // on `descend`. Every bend other than a `BendRelease` is stored as a plain `Bend`.
    if (effets.LetRing)
        return LetRing;
    if (effets.Bend)
        return effets.Bend->Type == TTypeBend::BendRelease ? BendRelease : Bend;
    if (effets.Glisse)
        return descend ? GlisseDescendant : GlisseMontant;
    if (effets.Hammer)
        return descend ? PullOff : HammerOn;
    return Aucun;
}

bool AUnEffet(const cNote& note)
{
    // The direction changes which effect is chosen, never whether there is one, so passing `false`
    // is enough and the next note need not be looked up.
    return note.EstAttaquee() && EffetAncien(note.Effets.OuVide(), false) != TEffetNoteAncien::Aucun;
}

bool AUneAppogiature(const cNote& note)
{
    return note.EstAttaquee() && note.Effets.OuVide().Appogiature;
}

void EcrireNote(cEcrivain& fichier, const cPartition& partition, const TPositionCurseur& position)
{
    const cNote& note = partition.Note(position);
    fichier.Octet(note.Type == TTypeNote::Morte ? FretteMorteAncienne : note.Frette);
    fichier.Octet(note.Dynamique);
    if (AUnEffet(note)) {
        const auto suivante = partition.PositionSuivante(position);
        // Without a following normal note, or with one at the same fret or higher, the effect
        // counts as rising. A hammer from 7 to 5 is written as `PullOff`, and from 5 to 7 as
        // `HammerOn`.
        const bool descend = suivante && partition.Note(*suivante).Type == TTypeNote::Normale &&
                             partition.Note(*suivante).Frette < note.Frette;
        const TEffetNoteAncien effet = EffetAncien(*note.Effets, descend);
        fichier.Octet(effet);
        // Of a bend, only the type and the height are kept; its points have no place here.
        if (effet == TEffetNoteAncien::Bend || effet == TEffetNoteAncien::BendRelease)
            EcrireTons(fichier, note.Effets->Bend->Valeur);
    }
    if (AUneAppogiature(note)) {
        const cEffet_Appogiature& appogiature = *note.Effets->Appogiature;
        fichier.Octet(appogiature.EstMorte() ? FretteMorteAncienne : appogiature.Frette);
        fichier.Octet(appogiature.Dynamique);
        fichier.Octet(appogiature.Duree);
    }
}

void EcrireNotes(cEcrivain& fichier, const cPartition& partition, TPositionCurseur position)
{
    const cAccord& accord = partition.Accord(position);
    const int nbCordes = accord.Notes.Nombre();
    // The three masks come before all the notes: strings struck, strings with an effect, strings
    // with a grace note. `EcrireNote` applies the same two tests as the last two masks, so the
    // bytes that it writes match what they announce. All three require a struck note, so the last
    // two never name a string that the first leaves out.
    fichier.Octet(MasqueDesCordes(accord, nbCordes, [](const cNote& note) { return note.EstAttaquee(); }));
    fichier.Octet(MasqueDesCordes(accord, nbCordes, AUnEffet));
    fichier.Octet(MasqueDesCordes(accord, nbCordes, AUneAppogiature));
    for (position.NumCorde = 1; position.NumCorde <= nbCordes; ++position.NumCorde)
        if (partition.Note(position).EstAttaquee())
            EcrireNote(fichier, partition, position);
}

/// `rangTriolet` is the beat's place in its triplet, 0 when it is in none.
void EcrireAccord(cEcrivain& fichier, const cPartition& partition, const TPositionCurseur& position, int rangTriolet)
{
    const cAccord& accord = partition.Accord(position);
    const cEffets_Accord& effets = accord.Effets.OuVide();
    const TEffetAccordAncien effet = EffetAncien(effets);
    // The format stores one strum, so the upward one wins when both are set.
    const int brush = effets.BrushUp > 0 ? effets.BrushUp : effets.BrushDown;

    // Only a beat ranked in a triplet is stored with its shortened length. A beat in any other
    // tuplet is written without a rank and with the length that it would have outside the tuplet.
    fichier.Entier(Arrondir(rangTriolet > 0 ? accord.Longueur() : accord.LongueurSansTriolet()));
    fichier.Octet(accord.Duree);
    // Both flag bytes come before any of the data that they announce, and the data has its own
    // order: mix change, strum, triplet rank, effect, diagram, text, notes.
    fichier.Drapeaux({bool(accord.Texte), bool(accord.Diagramme), effet != TEffetAccordAncien::Aucun,
                      accord.EstSilence(), accord.Pointe, rangTriolet > 0, accord.SansNoteJouee()});
    fichier.Drapeaux({brush > 0, bool(accord.TableMix)});
    if (accord.TableMix)
        EcrireTableMix(fichier, *accord.TableMix);
    if (brush > 0) {
        fichier.Octet(effets.BrushUp > 0 ? BrushMontantAncien : BrushDescendantAncien);
        fichier.Octet(DureeBrushAncienne(brush));
    }
    if (rangTriolet > 0)
        fichier.Octet(rangTriolet);
    if (effet != TEffetAccordAncien::Aucun)
        fichier.Octet(effet);
    if (effet == TEffetAccordAncien::CoupVB)
        EcrireTons(fichier, effets.CoupVB);
    if (accord.Diagramme)
        EcrireDiagramme(fichier, accord.Diagramme->Accord);
    if (accord.Texte)
        fichier.Champ(accord.Texte->Texte, std::min(accord.Texte->Texte.size(), LargeurTexteAncien));
    // The flags above already tell of a rest or of a beat with no note played, so even the string
    // masks are left out for them.
    if (!accord.EstSilence() && !accord.SansNoteJouee())
        EcrireNotes(fichier, partition, position);
}

// Gives 0 for a slot without a track and for a cell that holds only one empty beat, and never more
// than 64. `EcrireMesure` uses it both for the stored count and for the loop over the beats, which
// keeps the two equal.
int NbAccordsEcrits(const cPartition& partition, int numMesure, const TEmplacement& emplacement)
{
    if (!emplacement.NumPiste)
        return 0;
    const cMesurePiste& cellule = partition.MesurePiste(numMesure, *emplacement.NumPiste);
    const bool vide = cellule.NbAccords() == 1 && cellule.Accords.Premier().EstVide();
    return vide ? 0 : std::min(cellule.NbAccords(), MaxAccordsAnciens);
}

void EcrireMesure(cEcrivain& fichier, const cPartition& partition, int numMesure,
                  const std::vector<TEmplacement>& emplacements)
{
    const cMesure& mesure = partition.Mesures[numMesure];
    fichier.Octet(mesure.Numerateur);
    fichier.Octet(mesure.Denominateur);
    // The bar's length is stored in quarter notes, so 4/4 gives 4, while the length of each cell
    // below is written undivided.
    fichier.Reel(mesure.Longueur() / TicksParNoire);
    // The counts and lengths of all eight slots come first; the beats follow only after the repeat
    // flags and their values.
    for (const TEmplacement& emplacement : emplacements) {
        const int nbAccords = NbAccordsEcrits(partition, numMesure, emplacement);
        fichier.Entier(nbAccords);
        fichier.Reel(nbAccords > 0 ? partition.MesurePiste(numMesure, *emplacement.NumPiste).Longueur() : 0);
    }
    fichier.Drapeaux({mesure.RenvoiDebut, mesure.RenvoiFin > 0, mesure.Repetition > 0});
    for (const int nombre : {mesure.RenvoiFin, mesure.Repetition})
        if (nombre > 0)
            fichier.Octet(nombre);

    for (const TEmplacement& emplacement : emplacements) {
        // The rank starts again for each slot in each bar.
        int rangTriolet = 0;
        for (int numero = 1; numero <= NbAccordsEcrits(partition, numMesure, emplacement); ++numero) {
            // Reading `NumPiste` needs no test here: a slot without a track has a count of 0 and
            // never enters the loop.
            const TPositionCurseur position{*emplacement.NumPiste, numMesure, numero};
            // Ranks go round from 1 to 3, and any beat outside a triplet resets them: four triplet
            // beats followed by a plain one get 1, 2, 3, 1, 0.
            rangTriolet = partition.Accord(position).Triolet == 3 ? rangTriolet % 3 + 1 : 0;
            EcrireAccord(fichier, partition, position, rangTriolet);
        }
    }
}

} // namespace

void EcrireCorpsAncien(cEcrivain& fichier, const cPartition& partition, std::string_view motPercussions)
{
    EcrireTexte(fichier, partition.Informations.Titre, LargeurTitreAncien);
    EcrireTexte(fichier, partition.Informations.Auteur, LargeurAuteurAncien);
    EcrireTexte(fichier, partition.Informations.Instructions, LargeurTitreAncien);
    fichier.Entier(partition.Tempo);
    fichier.Entier(partition.Informations.TripletFeel);
    fichier.Entier(partition.Tonalite);

    // The slots are chosen once and serve for the tunings, the settings and every bar, so that a
    // given place means the same track throughout. Their number is not written, being always
    // eight.
    const std::vector<TEmplacement> emplacements = Repartir(partition, motPercussions);
    for (const TEmplacement& emplacement : emplacements) {
        fichier.Entier(emplacement.Reglages.NbCordes);
        // Only the strings that the track has are written, so a reader needs the count just before
        // them to find the next slot.
        for (int corde = 1; corde <= emplacement.Reglages.NbCordes; ++corde)
            fichier.Entier(emplacement.Reglages.Accordage[corde]);
    }
    fichier.Entier(partition.NbMesures());
    for (const TEmplacement& emplacement : emplacements)
        EcrireReglages(fichier, emplacement);
    for (int numero = 1; numero <= partition.NbMesures(); ++numero)
        EcrireMesure(fichier, partition, numero, emplacements);

    fichier.Entier(partition.DiagrammesEnTete.size());
    for (const TDiagrammeAccord& accord : partition.DiagrammesEnTete)
        EcrireDiagramme(fichier, accord);
}
