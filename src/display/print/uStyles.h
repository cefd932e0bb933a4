#pragma once

// The fonts and the measures of a printed page, in millimetres before the global scale.

#include "display/print/uFeuille.h"
#include "score/model/uAccord.h"
#include "score/model/uMesure.h"
#include "settings/uParametres.h"

#include <optional>

constexpr double PasSysteme = 30; ///< from the lowest string of a staff to the highest of the next
constexpr double EspaceCordes = 2.75;
constexpr double EcartRythme = 4;   ///< from where one more string would be to the foot of the stems
constexpr double EcartTriolets = 1; ///< from there to the tuplet row
constexpr double UniteDiagramme = 1.6;

// Heights above string 1.
constexpr double DecalageDiagramme = 8.5;
constexpr double DecalageNomAccord = 6.8;
constexpr double DecalageTexte = 9.8;

constexpr QSizeF CrochetFinAlternative(10, 4);

// The bar lines: a thin one, and the thick one that with a thin one beside it ends the score or a repeat.
constexpr double BarreFine = 0.3;
constexpr double BarreEpaisse = 1.1;
constexpr double EcartBarres = 1;
/// How a repeat's count is written at its closing line: "3x".
QString TexteNbRenvois(int nbRenvois);

/// How far an effect runs when no beat of the bar ends it.
constexpr double PorteeSansSuite = 8;

// The lines of the first page's header, below the top of the printed area. From the author's line down they move with
// half the title-to-author spacing.
constexpr double LigneTitre = 10; ///< the title's line, and the track name's under it
constexpr double LigneAuteur = 20;
constexpr double HauteurLigneAuteur = 7;
constexpr double LigneCapo = 27;
constexpr double LigneTernaire = 30; ///< the note heads of the triplet-feel sign

/// The scale that the "overall size" slider stands for: +10 is 1.5, and -10 two thirds.
double CalculerEchelleImpression(const TZoneImpression& param);

struct TStylesImpression {
    // Chosen by the user.
    cFontePapier Titre, Auteur, Commentaire, NumPage, Notes, NomAccord, Texte, Signature, NomDiagramme, Renvois;
    // Derived from those.
    cFontePapier NomPiste, Capo, Egal, Trois, Appogiature, Accordage, FinAlternative;
    // Fixed.
    cFontePapier FontEff_Prt, FontValEff_Prt, FadeIn, FontTriolet_Prt, FontNumM_Prt, CaseBase;

    double PasDiagramme; ///< between two strings, or two frets, of a chord diagram
    double LargeurChiffre;
    double LargeurParentheses;

    /// The width of the beat's widest fret number, quick enough to ask of every beat of a score.
    double LargeurFrettes(const cAccord& accord) const;
    /// How far right of its beat the arrow of a strum stands.
    double DecalageBrush(const cAccord& accord) const { return LargeurFrettes(accord) / 2 + 1.5; }
    /// How far a diagram rises above the bottom of its grid, with its marks of open and silent strings.
    double HauteurDiagramme() const { return 6.3 * PasDiagramme; }
};

TStylesImpression InitialiserStylesImpression(const TZoneImpression& param);

/// The room between a grace note and the fret numbers of its beat.
double EcartAppogiature(const cEffet_Appogiature& appogiature);

/// The amount of such a bend is written after its arrow: the usual place is taken.
bool BendSousUneNote(const cAccord& accord, int corde);

/// The height above string 1 of the middle of a beat's effect letters, and of its zigzag.
constexpr double HauteurEffets = 3.5;

/// The letters of a beat's effects: tapping, slapping, popping, harmonics or a fade-in, the last that applies.
QString LettresEffet(const cEffets_Accord& effets);

/// The zigzag of a vibrato or of the tremolo bar: its step and the thickness of its line.
struct TOndeImprimee {
    double Pas;
    double Epaisseur;

    /// However close the next beat, enough of it to be recognised.
    static constexpr int NbSegmentsMinimal = 3;
    double Demi() const { return (Pas + Epaisseur) / 2; }
};
constexpr TOndeImprimee OndeVibratoImprimee{0.6, 0.15};
constexpr TOndeImprimee OndeTremoloBarImprimee{0.9, 0.2};

/// The room between a zigzag and what it keeps clear of.
constexpr double JourOnde = 0.5;

/// Where a beat's zigzag starts, right of the beat: past its own letters, dip and bend amounts that stand at its
/// height, so that it is drawn through none of them.
double DebutOndeImprimee(const TOndeImprimee& onde, const cAccord& accord, const TZoneImpression& param,
                         const TStylesImpression& styles);
/// How long the zigzag of a beat runs when it starts at the beat: to 3 mm before the next beat, `place` away, or as
/// far as an effect runs when no beat of the bar ends it.
double LongueurOndeImprimee(std::optional<double> place);
/// Where a zigzag that starts `debut` right of its beat ends, from the beat: pushed right by what it keeps clear of, it
/// keeps its `longueur` as far as `butee` allows, where what stands ahead of it begins; it never ends before it would
/// from the beat.
double FinOndeImprimee(double debut, double longueur, double butee);
/// How far left of a bar's closing line a zigzag stops: clear of the lines that close the bar, and of the count of a
/// repeat, which is written at the zigzags' height.
double AvantFermeture(const cMesure& entete, bool derniere, const TStylesImpression& styles);
/// What the letters and the dip of a beat cover across at the height of the zigzags, from the beat.
std::pair<double, double> LettresAHauteurOnde(const cAccord& accord, const TZoneImpression& param,
                                              const TStylesImpression& styles);
/// What the bends of a beat cover across at the height of that zigzag, from the beat, when they reach it: the amounts
/// of bends on the top string.
std::optional<std::pair<double, double>> BendsAHauteurOnde(const TOndeImprimee& onde, const cAccord& accord,
                                                           const TZoneImpression& param,
                                                           const TStylesImpression& styles);

bool BrushImprime(const cAccord& accord, const TZoneImpression& param);

enum class TChiffrage { Aucun, Nom, Diagramme };
/// How the beat's chord is printed, if it has one.
TChiffrage ChiffrageImprime(const cAccord& accord, const TZoneImpression& param);
