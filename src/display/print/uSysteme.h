#pragma once

// What the drawing routines of a printed page share. Only this folder uses it.

#include "display/print/uPagination.h"

constexpr Qt::Alignment HautGauche = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment HautCentre = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment BasCentre = Qt::AlignHCenter | Qt::AlignBottom;
constexpr Qt::Alignment MilieuGauche = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment MilieuDroite = Qt::AlignRight | Qt::AlignVCenter;

constexpr double EpaisseurCorde = 0.1;
constexpr double TraitFin = 0.15;
constexpr double TraitMoyen = 0.2;

/// A line of the page, being drawn.
struct TSysteme {
    cFeuille& Feuille;
    const cPagination& Page;
    const TLigneImp& Ligne;
    const TStylesImpression& Styles = Page.Styles;
    const TZoneImpression& Param = Page.Param;
    const int NbCordes = Page.Piste.NbCordes;

    /// The y of a string; a fraction lies between two.
    double Y(double corde) const { return Ligne.YLigne + (corde - 1) * EspaceCordes; }
    double YMilieu() const { return Y((NbCordes + 1) / 2.0); }
    /// The foot of the stems.
    double YRythme() const { return Y(NbCordes + 1) + EcartRythme; }
};

/// A beat of that line.
struct TAccordImp {
    const cMesurePiste& Cellule;
    int NumMesure;
    int NumAccord;
    double X;
    const cAccord& Accord = Cellule.Accords[NumAccord];
};

// uImpressionMesure.cpp: the staff, and what is written once a bar. `motA` joins the numbers of an alternate ending.
void ImprimerLigne(const TSysteme& s, const QString& motA);

// uImpressionNotes.cpp: what stands on the strings.
void ImprimerNotes(const TSysteme& s, const TAccordImp& a);

// uImpressionRythme.cpp: rests, and what hangs under the staff.
void ImprimerSilence(const TSysteme& s, const TAccordImp& a);
void ImprimerRythme(const TSysteme& s, int numMesure);
void ImprimerTriolets(const TSysteme& s, int numMesure);

// uImpressionAccords.cpp: what stands above a beat.
void ImprimerEffetsAccord(const TSysteme& s, const TAccordImp& a);
void ImprimerNomAccord(const TSysteme& s, const TAccordImp& a);
/// `pied` is the middle of the bottom of the grid.
void ImprimerDiagramme(cFeuille& feuille, const cPagination& page, const TDiagrammeAccord& diagramme, QPointF pied);
