#pragma once

// A diagram's fingering on the strings of a track.

#include "score/model/uPiste.h"

/// The MIDI note of each string of a diagram, capo aside, or `CordeMuette`.
using THauteursDiagramme = TTableau<int, NbCordesDiagramme>;

/// The track has that string, and the string that fret.
bool CaseExiste(const TReglagesPiste& piste, int corde, int frette);

/// A string that the track lacks stays silent.
THauteursDiagramme HauteursDuDoigte(const TFrettesDiagramme& frettes, const TReglagesPiste& piste);

/// The normal notes of a beat as a user chord, without those that one diagram cannot show.
TDiagrammeAccord DoigteDesNotes(const cAccord& accord);

/// Silences the strings that cannot be played on the track: the chord may come from another instrument.
void AdapterALaPiste(TDiagrammeAccord& diagramme, const TReglagesPiste& piste);

/// Puts a mark on a string (fret 0 for an open one), or takes off the mark that is there.
void BasculerCase(TDiagrammeAccord& diagramme, int corde, int frette);

/// Slides the shape along the neck; open strings stay open.
void ChangerCaseBase(TDiagrammeAccord& diagramme, int caseBase);
