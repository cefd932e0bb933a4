#pragma once

// Where the letters that a beat writes above the staff stand across. They are written over the beat, but a text or a
// bend amount that would run into the beat's own chord stands just right of it instead, at the same height: there is
// no room to stack them upwards. The drawing and the measuring of the screen both ask here, so that what is
// measured is what is drawn, and the layout then keeps the next beat clear of a letter that moved.

#include "display/screen/uDessinPartition.h"

#include <functional>
#include <vector>

/// Where the beat's chord lies: its grid, with the marks above it and the base fret, and its name; or its name alone.
/// Nothing where the settings hide it. For a beat whose top string is at height 0, its abscissa at 0, as below.
std::vector<QRect> BoitesAccord(const TPolicesEcran& polices, const TParamEcran& param, const cAccord& accord);
/// Where the beat's text lies at its usual place, as wide as its ink; empty where there is none to show.
QRect BoiteTexte(const TPolicesEcran& polices, const TParamEcran& param, const cAccord& accord);
/// The square that marks a beat's mix change.
QRect CarreMixage();
/// Where a bar's number stands over its opening line, with the line at 0 and the top string at height 0.
QRect BoiteNumero(const cPolice& police, int numero);
/// Where the count of a repeat that goes back `renvois` times stands, before the number of the bar that follows, with
/// the closing line at 0 and the top string at height 0.
QRect BoiteCompteRenvois(const TPolicesEcran& polices, int renvois, int numeroSuivant);

// The bracket of an alternate ending, from the top of the system and from the bar line.
constexpr int HautFin = 3;
constexpr int BasFin = 20;
constexpr int RetraitLibelleFin = 4;

/// The label of an alternate ending in its short form, which lets a diagram under it stay near its beat.
QString LibelleFinCourt(const TFinAlternative& fin);
/// The diagram of the first beat, whose top string is at `yHaut`, reaches up to the label of an alternate ending.
bool DiagrammeContreFin(const TParamEcran& param, const cAccord& premier, int yHaut);
/// How far right of its place that diagram stands, with its base fret, for the label to be read.
int RetraitDiagramme(const TPolicesEcran& polices, const TDiagrammeAccord& diagramme, const TFinAlternative& fin);

/// How many pixels right of its usual place each letter of a beat stands; 0 for all that stay.
struct TDecalagesLettres {
    int Texte = 0;
    TTableau<int, MaxCordes> Bends{}; ///< the amount of the bend on each string
    int Harmoniques = 0;              ///< the letters of harmonics and of a fade-in
    int TapSlapPop = 0;
    int Mixage = 0; ///< the square that marks a mix change
};

/// For a beat whose top string is at height 0, its abscissa at 0; `demiLargeur` gives half the width of the text
/// written on a string, which places the bend there. The chord stands `retraitAccord` right of its place.
TDecalagesLettres DecalagesLettres(const TPolicesEcran& polices, const TParamEcran& param, const cAccord& accord,
                                   int nbCordes, const std::function<int(int corde)>& demiLargeur,
                                   int retraitAccord = 0);

/// What the letters and signs of the beat's effects cover above the staff: the letters of harmonics, of a fade-in and
/// of tapping, slapping or popping, and the V of a tremolo-bar dip with its depth. For a beat whose top string is at
/// height 0, its abscissa at 0.
std::vector<QRect> BoitesLettres(const TPolicesEcran& polices, const cEffets_Accord& effets,
                                 const TDecalagesLettres& decalages);
/// All that the beat writes above the staff: its text, its chord, its mix change and its letters.
std::vector<QRect> BoitesDessus(const TPolicesEcran& polices, const TParamEcran& param, const cAccord& accord,
                                int retraitAccord, const TDecalagesLettres& decalages);
/// The arrows of the beat's bends with their amounts.
std::vector<QRect> BoitesBends(const TPolicesEcran& polices, const TParamEcran& param, const cAccord& accord,
                               int nbCordes, const std::function<int(int corde)>& demiLargeur,
                               const TDecalagesLettres& decalages);

/// How far left of a closing line the next bar's number reaches, written over it.
int AvantNumeroMesure(const TPolicesEcran& polices, const TParamEcran& param);

/// The same, asked for every beat drawn: most have no chord, and nothing of theirs moves.
template <class TDemiLargeur>
TDecalagesLettres DecalagesLettresSiAccord(const TPolicesEcran& polices, const TParamEcran& param,
                                           const cAccord& accord, int nbCordes, const TDemiLargeur& demiLargeur,
                                           int retraitAccord = 0)
{
    if (!accord.Diagramme)
        return {};
    return DecalagesLettres(polices, param, accord, nbCordes, demiLargeur, retraitAccord);
}
