/*
 * Turns a MIDI file already read into music for a score, in stages. The constructor draws the
 * title, tempos, time signatures and selectable entries from the file; `ImporterEnTete` gives the
 * first three to a score, and `ImporterPistes` or `ImportRapide` makes tracks of the entries.
 * `PoserTempos` comes after the conversion, because it puts the later tempo changes on beats that
 * must already exist. Until `ImporterEnTete` has set `enTeteImporte`, it places nothing.
 * `ImportRapide` runs the whole sequence by itself on a new score.
 */
#include "midi/files/uImportMIDI.h"

#include "score/edit/uRemplissage.h"
#include "score/model/uArrondi.h"
#include "score/model/uLimites.h"

#include <algorithm>
#include <utility>

using platform::TimedMidiMessage;

namespace {

constexpr int MicrosecondesParMinute = 60'000'000;
// Beyond these, an event is taken for nonsense and skipped.
constexpr int MaxNumerateur = 127;
constexpr int MaxPuissanceDenominateur = 6;

bool EstInsensee(const platform::MidiTimeSignature& signature)
{
    return signature.numerator < 1 || signature.numerator > MaxNumerateur ||
           signature.denominatorPower > MaxPuissanceDenominateur;
}

bool ADesNotes(const std::vector<TimedMidiMessage>& evenements)
{
    return std::ranges::any_of(evenements, EstUneAttaque);
}

/// General MIDI keeps channel 10 for the drums, whatever the track is called.
bool JoueSurBatterie(const std::vector<TimedMidiMessage>& evenements)
{
    // `all_of` is also true of a track without a single attack, so `ADesNotes` must come first.
    // Other events are let through on any channel.
    return ADesNotes(evenements) && std::ranges::all_of(evenements, [](const TimedMidiMessage& evenement) {
               return !EstUneAttaque(evenement) || evenement.message.channel() == CanalBatterie;
           });
}

/// The instrument that a track's name suggests: a "Bass Drum" is a bass, since the bass is tried before the drums.
/// A name that suggests none leaves the choice to the channel the notes are played on.
TReglagesPiste ReglagesSelonNom(std::string nom, bool surBatterie)
{
    // Cut before the search, so a word beyond the limit suggests nothing. `min` keeps `resize`
    // from padding a short name.
    nom.resize(std::min(nom.size(), MaxNomPiste));
    std::string majuscules = nom;
    for (char& lettre : majuscules)
        lettre = lettre >= 'a' && lettre <= 'z' ? static_cast<char>(lettre - 'a' + 'A') : lettre;
    const auto contient = [&](const char* mot) { return majuscules.find(mot) != std::string::npos; };

    // Tried before the bass: a "Bass Banjo" gets five strings. The -1 entries fill the slots past
    // `NbCordes`.
    if (contient("BANJO"))
        return {.Nom = nom, .NbCordes = 5, .Accordage = {{62, 59, 55, 50, 67, -1, -1}}};
    if (contient("BASS"))
        return {.Nom = nom, .NbCordes = 4, .Accordage = {{43, 38, 33, 28, -1, -1, -1}}, .Couleur = CouleurJaune};
    if (contient("DRUM") || contient("PERCU") || contient("BATT") || surBatterie)
        return TReglagesPiste::Percussions(nom);
    return {.Nom = nom};
}

/// The first takes the place of the new score's own track. False when the score is full.
bool AjouterPisteImportee(cPartition& partition, bool premiere, const TReglagesPiste& reglages, bool deuxCanaux)
{
    if (premiere)
        partition.ProprietesPiste(1, reglages);
    else if (!partition.AjouterPiste(reglages, TPlacePiste::Derniere))
        return false;
    // Without a second channel, the effects share the main one. This counts on the track just set
    // up being the current one.
    if (!deuxCanaux)
        partition.PisteEnCours().CanalEffets = partition.PisteEnCours().Canal;
    return true;
}

void CompleterSiVide(cPartition& partition, int numMesure, int numPiste)
{
    // Only the first beat is looked at; a bar that starts with a filled beat is left as it is.
    cMesurePiste& cellule = partition.MesurePiste(numMesure, numPiste);
    if (cellule.Accords.Premier().EstVide())
        CompleterMesure(cellule, partition.Mesures[numMesure]);
}

} // namespace

cImportMIDI::cImportMIDI(platform::MidiFileContents fichier, std::string titreParDefaut, std::string motPiste)
    : motPiste(std::move(motPiste)), titreParDefaut(std::move(titreParDefaut))
{
    // `front()` needs at least one track. The header data is copied before the last loop moves the
    // messages out of `fichier`.
    const platform::MidiFileTrack& premiere = fichier.tracks.front();
    titre = premiere.name;
    // To the nearest tempo: a writer that rounds its microseconds (666,667 for 90) must not give 89.
    for (const auto& [temps, microsecondes] : premiere.tempos)
        if (microsecondes > 0)
            if (const int tempo = Arrondir(static_cast<double>(MicrosecondesParMinute) / microsecondes);
                tempo <= MaxTempo)
                tempos.push_back({temps, tempo});
    signatures = premiere.signatures;
    std::erase_if(signatures, EstInsensee);

    if (fichier.format == 0) {
        ListerCanaux(premiere);
        return;
    }
    // The first track is usually there for the tempo and the signatures alone.
    for (platform::MidiFileTrack& piste : fichier.tracks)
        if (&piste != &premiere || ADesNotes(piste.messages))
            entrees.Ajouter({piste.name.value_or(""), std::move(piste.messages)});
}

void cImportMIDI::ListerCanaux(const platform::MidiFileTrack& piste)
{
    TTableau<bool, NbCanaux> listes;
    for (const TimedMidiMessage& evenement : piste.messages) {
        const int canal = evenement.message.channel();
        // The kind is tested first, so only a NoteOn marks its channel as listed. Each channel
        // gets one entry, in the order of first notes: with "Track" as `motPiste`, notes on 10 and
        // then on 1 give "Track 10" and "Track 1".
        if (evenement.message.kind() != platform::MidiKind::NoteOn || std::exchange(listes[canal], true))
            continue;
        TEntree& entree = entrees.Ajouter({motPiste + " " + std::to_string(canal)});
        // Searches from the start of the track, to include what the channel received before its
        // first note.
        std::ranges::copy_if(piste.messages, std::back_inserter(entree.Evenements),
                             [canal](const TimedMidiMessage& autre) { return autre.message.channel() == canal; });
    }
}

std::optional<int> cImportMIDI::Tempo() const
{
    return tempos.empty() ? std::nullopt : std::optional(tempos.front().Tempo);
}

std::vector<TimedMidiMessage> cImportMIDI::Evenements(const std::vector<int>& choisies) const
{
    std::vector<TimedMidiMessage> evenements;
    for (const int numero : choisies)
        std::ranges::copy(entrees[numero].Evenements, std::back_inserter(evenements));
    // Stable, so that events at one time keep their order within an entry; swapping a release and
    // a new attack would change the notes.
    std::ranges::stable_sort(evenements, {}, &TimedMidiMessage::tick);
    return evenements;
}

TImporte cImportMIDI::ImporterEnTete(cPartition& partition)
{
    std::string& titrePartition = partition.Informations.Titre;
    // A name present but empty still displaces the score's own title, and `titreParDefaut` then
    // fills in. With no name at all, the score keeps the title it has.
    titrePartition = titre.value_or(titrePartition);
    titrePartition = (titrePartition.empty() ? titreParDefaut : titrePartition).substr(0, MaxInformation);
    partition.Tempo = Tempo().value_or(partition.Tempo);
    const TImporte importe = PoserSignatures(partition);
    enTeteImporte = true;
    partition.Modifier(TChangement::Informations | TChangement::Mesures);
    return importe;
}

/// Each signature takes effect at the first bar line that is not before it.
TImporte cImportMIDI::PoserSignatures(cPartition& partition) const
{
    TListe<cMesure>& mesures = partition.Mesures;
    int numero = 1;
    double debut = 0;
    // Adds the length of the bar being left, whose signature is already settled, then moves on,
    // inserting a bar at the end if needed. Copying the signature carries it forward until the
    // next change.
    const auto avancer = [&] {
        debut += mesures[numero++].Longueur();
        if (numero > partition.NbMesures())
            partition.InsererMesures(numero);
        mesures[numero].Signature() = mesures[numero - 1].Signature();
    };
    for (const platform::MidiTimeSignature& signature : signatures) {
        // With bars starting at 0, 4 and 8, a change at 5 goes on the bar at 8. The scan does not
        // go back, so the signatures must come in order of time.
        while (debut < signature.tick) {
            if (numero == MaxMesures)
                return TImporte::Debut;
            avancer();
        }
        // A power of 3 gives 1 << 3 = 8, so 6 and 3 make 6/8. Of two signatures that reach the
        // same bar, the later one stays.
        mesures[numero].Signature() = {signature.numerator, 1 << signature.denominatorPower};
    }
    while (numero < partition.NbMesures())
        avancer();
    return TImporte::Tout;
}

/// Each change after the first tempo goes on the first beat of the first track that does not start before it.
void cImportMIDI::PoserTempos(cPartition& partition) const
{
    // Entry 0 is left out: `ImporterEnTete` has made it the tempo of the score itself.
    std::size_t suivant = 1;
    double debutMesure = 0;
    for (int numero = 1; enTeteImporte && numero <= partition.NbMesures() && suivant < tempos.size(); ++numero) {
        const double finMesure = debutMesure + partition.Mesures[numero].Longueur();
        // An empty beat is not played, and its tempo would not be either.
        if (tempos[suivant].Temps < finMesure)
            CompleterSiVide(partition, numero, 1);
        double debut = std::exchange(debutMesure, finMesure);
        for (cAccord& accord : partition.MesurePiste(numero, 1).Accords) {
            // Several changes may be due on one beat, and the last wins: with beats at 0, 1, 2 and
            // 3, changes at 1.2 and 1.8 both reach the beat at 2, which keeps the second. One due
            // after the last beat waits for the next bar.
            while (suivant < tempos.size() && std::is_lteq(ComparerLongueurs(tempos[suivant].Temps, debut)))
                accord.TableMix.Assurer().Tempo = tempos[suivant++].Tempo;
            debut += accord.Longueur();
        }
    }
}

TImporte cImportMIDI::ImporterPistes(cPartition& partition, const std::vector<int>& choisies,
                                     const TOptionsImport& options, const TProgression& progression) const
{
    const cPartition::cAvisGroupe groupe(partition);
    const int numPiste = partition.Curseur().NumPiste;
    partition.RestaurerCurseur({numPiste});

    std::string numeros;
    // With "Track" as `motPiste`, entries 1, 3 and 4 give "Track 1-3-4".
    for (const int numero : choisies)
        numeros += (numeros.empty() ? " " : "-") + std::to_string(numero);
    const std::string nom = choisies.size() > 1 ? motPiste + numeros : entrees[choisies.front()].Nom;
    partition.PisteEnCours().Nom = nom.substr(0, MaxNomPiste);

    const TImporte importe = ConvertirPiste(partition, numPiste, Evenements(choisies), options, progression);
    PoserTempos(partition);
    partition.Modifier(TChangement::Mesures | TChangement::Pistes | TChangement::Mixage);
    return importe;
}

TImporte cImportMIDI::ImportRapide(cPartition& partition, const cInformations& parDefaut,
                                   const std::vector<int>& choisies, const TOptionsImport& options,
                                   const TProgression& progression)
{
    // Built apart, so `partition` stays as it was until `Remplacer`.
    cPartition nouvelle = cPartition::Nouvelle(parDefaut, motPiste);
    TImporte importe = ImporterEnTete(nouvelle);
    for (std::size_t rang = 0; rang < choisies.size(); ++rang) {
        const TEntree& entree = entrees[choisies[rang]];
        // The first entry is converted even without notes, because it takes over the new score's
        // existing track.
        if (rang > 0 && !ADesNotes(entree.Evenements))
            continue;
        // Halfway through the second of four entries, `rang` is 1 and the progress (1 + 0.5) / 4 =
        // 0.375.
        const auto avancer = [&](double part) {
            if (progression)
                progression((static_cast<double>(rang) + part) / static_cast<double>(choisies.size()));
        };
        // The order matters: `ConvertirPiste` writes to the last track, which must have been added
        // just before. When the score is full, the conversion is skipped and the result becomes
        // `Debut`.
        if (!AjouterPisteImportee(nouvelle, rang == 0, ReglagesSelonNom(entree.Nom, JoueSurBatterie(entree.Evenements)),
                                  options.DeuxCanaux) ||
            ConvertirPiste(nouvelle, nouvelle.NbPistes(), entree.Evenements, options, avancer) == TImporte::Debut)
            importe = TImporte::Debut;
    }
    // The longest track has added bars to the others.
    for (int numPiste = 1; numPiste <= nouvelle.NbPistes(); ++numPiste)
        for (int numMesure = 1; numMesure <= nouvelle.NbMesures(); ++numMesure)
            CompleterSiVide(nouvelle, numMesure, numPiste);
    PoserTempos(nouvelle);
    // It arrives modified, with no file name.
    partition.Remplacer(std::move(nouvelle));
    return importe;
}
