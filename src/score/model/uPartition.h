#pragma once

#include "score/model/uChangement.h"
#include "score/model/uInformations.h"
#include "score/model/uMesure.h"
#include "score/model/uPiste.h"

#include <filesystem>
#include <string_view>

/// The instrument and mixer values of one MIDI channel. The drum channel starts without an instrument.
using TCanalMidi = TValeursMix;
constexpr int SansInstrument = -1;

/// One string of one beat, as numbers from 1.
struct TPositionCurseur {
    int NumPiste = 1;
    int NumMesure = 1;
    int NumAccord = 1;
    int NumCorde = 1;

    bool operator==(const TPositionCurseur&) const = default;
};

/// Bars `Debut` to `Fin`, both included.
struct TPlageMesures {
    int Debut = 1;
    int Fin = 1;

    int Nombre() const { return Fin - Debut + 1; }

    bool operator==(const TPlageMesures&) const = default;
};

/// How long a note sounds through ties and let ring.
struct TDureeSonore {
    double Longueur = 0;
    std::optional<TPositionCurseur> Fin; ///< the place on the string that ends it; none at the end of the score
};

enum class TCible { Marker, Piste, Mesure, Accord, Corde };
enum class TSens { Premier, Precedent, Suivant, Dernier };
/// The multitrack view moves between the shown tracks only.
enum class TParcours { ToutesLesPistes, PistesAffichees };
enum class TPortee { PisteEnCours, ToutesPistes };
enum class TCibleDuree { Accord, Note };
enum class TModeCollage { SurSelection, Inserer, EnFin };
enum class TPlacePiste { Premiere, Derniere, AvantEnCours, ApresEnCours };

/// A score's music and settings: all that a score file holds.
struct TContenuPartition {
    TContenuPartition();

    cInformations Informations;
    int Tempo = 120;                                          ///< quarter notes a minute, at least 1
    int Tonalite = 0;                                         ///< sharps of the key signature, -7 (flats) to 7
    TTableau<TTableau<TCanalMidi, NbCanaux>, NbPorts> Canaux; ///< by port, then channel
    TListe<cMesure> Mesures;
    TListe<cPiste> Pistes;
    std::vector<TDiagrammeAccord> DiagrammesEnTete; ///< the chords printed on top of the first page

    bool operator==(const TContenuPartition&) const = default;
};

/// A score, its edit cursor and the editing commands.
///
/// Every track has one cell for each bar, every cell at least one beat, every beat one note for each string of its
/// track, and the cursor stands on one of them. Only the empty clipboard has no bar and no track.
///
/// A command tells the observer what it changed. Code that writes the fields itself keeps the rules above, then calls
/// `Modifier`. A score is a value: a copy is independent, and has no observer.
class cPartition : public TContenuPartition {
public:
    /// One guitar track named "<motPiste> 1" and one empty bar of 4/4.
    static cPartition Nouvelle(const cInformations& parDefaut, std::string_view motPiste);

    // ---- Reading (uPartition.cpp)

    int NbMesures() const { return Mesures.Nombre(); }
    int NbPistes() const { return Pistes.Nombre(); }
    cMesurePiste& MesurePiste(int numMesure, int numPiste) { return Pistes[numPiste].Cellules[numMesure]; }
    const cMesurePiste& MesurePiste(int numMesure, int numPiste) const { return Pistes[numPiste].Cellules[numMesure]; }
    cAccord& Accord(const TPositionCurseur& p) { return MesurePiste(p.NumMesure, p.NumPiste).Accords[p.NumAccord]; }
    const cAccord& Accord(const TPositionCurseur& p) const
    {
        return MesurePiste(p.NumMesure, p.NumPiste).Accords[p.NumAccord];
    }
    const cNote& Note(const TPositionCurseur& p) const { return Accord(p).Notes[p.NumCorde]; }
    TCanalMidi& CanalDe(const TReglagesPiste& piste) { return Canaux[piste.Port][piste.Canal]; }
    const TCanalMidi& CanalDe(const TReglagesPiste& piste) const { return Canaux[piste.Port][piste.Canal]; }

    /// The numbers of the bars that carry a marker, in order.
    TListe<int> Markers() const;
    /// The time signature is written at the first bar and wherever it changes.
    bool SignatureEcrite(int numMesure) const;
    /// The number an alternate ending at that bar continues with; the bar may be one past the last.
    int NumeroFinAlternative(int numMesure) const;
    /// The first channel, never the drums', that no track of the port uses.
    std::optional<int> CanalLibre(int port) const;
    /// The same, for the effects channel that goes with `canal`.
    std::optional<int> CanalLibreEffets(int canal, int port) const;

    // ---- Along one string, across bar lines (uParcours.cpp)

    std::optional<TPositionCurseur> PositionPrecedente(TPositionCurseur position) const;
    std::optional<TPositionCurseur> PositionSuivante(TPositionCurseur position) const;
    std::optional<TPositionCurseur> NoteNonVidePrecedente(const TPositionCurseur& position) const;
    std::optional<TPositionCurseur> NoteAttaqueePrecedente(const TPositionCurseur& position) const;
    TDureeSonore DureeSonore(const TPositionCurseur& position) const;

    // ---- Building; these neither move the cursor nor tell anybody (uPartition.cpp)

    /// Inserts empty bars, with the signature of the bar before them; the first takes `numero`. The caller keeps
    /// within `MaxMesures`.
    void InsererMesures(int numero, int nombre = 1);
    /// Inserts an empty track, which takes `numero`. The caller keeps within `MaxPistes`.
    cPiste& InsererPiste(int numero, const TReglagesPiste& reglages);
    /// Back to an empty bar with the signature of the bar before it.
    void InitialiserMesure(int numero);

    // ---- The document and its observer (uPartition.cpp)

    std::filesystem::path CheminFichier; ///< empty until the score is saved
    /// The name was made from that of an older file: a file that already bears it is another score.
    bool NomDeduit = false;
    std::filesystem::path NomFichier() const { return CheminFichier.filename(); }
    /// The chords given to beats since the score was opened; the chord dialog offers them again.
    std::vector<TDiagrammeAccord> DiagrammesUtilises;

    void Observer(cObservateurPartition* observateur) { avis.Observateur = observateur; }
    /// Becomes the other score, file name and modified state included, with the cursor at the start.
    void Remplacer(cPartition autre);
    /// Tells the observer of a change that is not worth saving.
    void Signaler(TChangement changement);
    /// Marks the score modified and tells the observer.
    void Modifier(TChangement changement);
    /// The score is what its file holds.
    void Enregistree();
    /// Save has something to write: a new score too.
    bool Modifiee() const { return modifiee; }
    /// Leaving the score would lose work.
    bool ChangementsNonEnregistres() const { return modifiee && !vierge; }

    /// While one lives, notices are held back; they go out as one when the outermost ends.
    class cAvisGroupe {
    public:
        explicit cAvisGroupe(cPartition& partition);
        ~cAvisGroupe();
        cAvisGroupe(const cAvisGroupe&) = delete;
        cAvisGroupe& operator=(const cAvisGroupe&) = delete;

    private:
        cPartition& partition;
    };

    // ---- The cursor (edit/uCurseur.cpp)

    const TPositionCurseur& Curseur() const { return curseur; }
    cPiste& PisteEnCours() { return Pistes[curseur.NumPiste]; }
    const cPiste& PisteEnCours() const { return Pistes[curseur.NumPiste]; }
    cMesure& MesureEnCours() { return Mesures[curseur.NumMesure]; }
    const cMesure& MesureEnCours() const { return Mesures[curseur.NumMesure]; }
    cMesurePiste& MesurePisteEnCours() { return MesurePiste(curseur.NumMesure, curseur.NumPiste); }
    const cMesurePiste& MesurePisteEnCours() const { return MesurePiste(curseur.NumMesure, curseur.NumPiste); }
    cAccord& AccordEnCours() { return Accord(curseur); }
    const cAccord& AccordEnCours() const { return Accord(curseur); }
    cNote& NoteEnCours() { return AccordEnCours().Notes[curseur.NumCorde]; }
    const cNote& NoteEnCours() const { return Note(curseur); }

    /// The current bar is being played alone; beat durations are locked until the next move.
    bool LectureMesure = false;
    /// The next digit completes a two-digit fret.
    bool DeuxiemeChiffre = false;

    /// The nearest place that exists.
    TPositionCurseur Borner(TPositionCurseur position) const;
    /// Goes to the nearest place that exists, and leaves an empty beat where it is.
    void RestaurerCurseur(const TPositionCurseur& position);
    /// Removes the empty beat under the cursor, unless it is alone at the start of its bar, and steps back.
    bool QuitterAccordVide();
    /// Going right fills the bar with a new beat, and the end of the score with a new bar.
    void Deplacer(TCible cible, TSens sens, TParcours parcours = TParcours::ToutesLesPistes);
    /// These go to the first beat of a cell, on the same string, after `QuitterAccordVide`.
    void AllerCellule(int numMesure, int numPiste);
    void AllerMesure(int numero) { AllerCellule(numero, curseur.NumPiste); }
    void AllerPiste(int numero) { AllerCellule(curseur.NumMesure, numero); }
    void AllerCorde(int numero);
    /// Goes to the n-th marker, or to the last when there are fewer.
    void AllerMarker(int numero);

    // ---- Notes and beats at the cursor (edit/uSaisie.cpp)

    /// Types a digit, which may complete the one before it; with `complete`, enters a whole fret number.
    /// A note put on an empty string takes `dynamique`.
    void SaisirFrette(int chiffre, TDynamique dynamique, bool complete = false);
    void DefinirFrette(int frette);
    void NoteMorte();
    void NoteLiee();
    void Silence();
    /// Ties each empty string to the note the previous beat holds there.
    void LierAccord();
    void SupprimerNote();
    void SupprimerAccord();
    /// Inserts a rest before the beat.
    void InsererAccord();
    void CopierAccordEnFin();
    void ChangerDuree(TCibleDuree cible, TDuree duree);
    void BasculerPointe(TCibleDuree cible);
    void ChangerTriolet(int triolet);
    /// Toggles the note between no tuplet and its beat's.
    void BasculerTrioletNote();
    void DefinirDynamique(TDynamique dynamique, TCibleDuree cible);

    // ---- Effects and attachments at the cursor (edit/uEffets.cpp)

    /// A note effect needs a struck note; the others need a normal beat.
    bool AccepteEffet(TEffet effet) const;
    bool PorteEffet(TEffet effet) const;
    /// Toggles an effect that has no value; one that has a value can only be taken off this way. A ghost note is
    /// softer than `dynamique`, and gets it back afterwards. False when nothing was done.
    bool BasculerEffet(TEffet effet, TDynamique dynamique);
    /// These set an effect that has a value; none, or 0, takes it off.
    void EffetBend(std::optional<cEffet_Bend> bend);
    void EffetAppogiature(std::optional<cEffet_Appogiature> appogiature);
    void EffetBrush(TEffet sens, int duree);
    void EffetCoupVB(int profondeur);
    /// An empty text removes the beat's text.
    void Texte(std::string_view texte);
    /// A beat without notes also takes the diagram's frets as notes, at `dynamique`.
    void Diagramme(const std::optional<TDiagrammeAccord>& diagramme, TDynamique dynamique);
    void ChangementTableMixage(const std::optional<cTableMixEvent>& changement);
    void Proprietes(cInformations informations);

    // ---- Bars (edit/uMesures.cpp)

    /// Inserts an empty bar before the current one; false when the score is full.
    bool InsererMesure();
    void ViderMesures(TPlageMesures plage, TPortee portee);
    /// Both give the new clipboard.
    cPartition CopierMesures(TPlageMesures plage, TPortee portee);
    cPartition CouperMesures(TPlageMesures plage);
    /// The clipboard's tracks are of the kind and string count of those they would go on.
    bool AccepteCollage(const cPartition& pressePapiers) const;
    /// False, with nothing changed, when the clipboard is not accepted or the score would pass `MaxMesures`.
    bool CollerMesures(const cPartition& pressePapiers, TModeCollage mode, int nbFois);
    void ChangerSignature(TSignature signature, bool jusquALaFin);
    void BasculerRenvoiDebut();
    void ChangerRenvoiFin(int nbRenvois);
    void ChangerRepetition(int numero);
    /// Gives the bar its marker, in place of any it had.
    void AjouterMarker(int numMesure, cMarker marker);
    void SupprimerMarker(int numMesure);

    // ---- Tracks (edit/uPistes.cpp)

    /// Adds a track on the current track's port, finds it channels and goes to it; false when the score is full.
    bool AjouterPiste(TReglagesPiste reglages, TPlacePiste place);
    /// The only track of a score stays.
    void SupprimerPisteCourante();
    /// Gives a track new settings and leaves its frets as they are.
    void ProprietesPiste(int numPiste, const TReglagesPiste& reglages);

private:
    /// Stays with the object: assigning a score does not carry its observer over.
    struct TAvis {
        TAvis() = default;
        TAvis(const TAvis&) {}
        TAvis& operator=(const TAvis&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment): copies nothing
        ~TAvis() = default;

        cObservateurPartition* Observateur = nullptr;
        TChangement EnAttente = TChangement::Aucun;
        int NbGroupes = 0;
    };

    void DeplacerMarker(TSens sens);
    void DeplacerPiste(TSens sens, TParcours parcours);
    void DeplacerMesure(TSens sens);
    void DeplacerAccord(TSens sens);
    void DeplacerCorde(TSens sens);
    /// How an edit ends: the entry state is dropped and the score is modified.
    void TerminerEdition(TChangement changement = TChangement::Cellule);
    void ChangerRythme(TCibleDuree cible, const TRythme& rythme);
    void TerminerEffet(TEffet effet);

    TPositionCurseur curseur;
    bool modifiee = true;
    bool vierge = true;
    TAvis avis;
};
