#pragma once

#include "display/print/uStyles.h"
#include "score/model/uPartition.h"

#include <span>

/// How high above string 1 the middle of a repeat's count stands.
constexpr double HauteurCompteRenvoi = 3;

/// A printed bar. Like every x of the layout, these count from the left edge of the page.
struct TMesureImp {
    double Debut = 0;              ///< the opening bar line
    double Fin = 0;                ///< the closing one
    double PiedFinAlternative = 0; ///< how high above string 1 the bracket of an alternate ending starts
    std::size_t PremierAccord = 0; ///< where its beats start among those of the track
};

/// A beat's text, which may have had to make way for a diagram or for another text.
struct TTexteImp {
    QString Texte;
    double X = 0;       ///< its left edge
    double Hauteur = 0; ///< of its middle, above string 1
};

struct TLigneImp {
    TPlageMesures Mesures;
    double YLigne = 0; ///< string 1, from the top of the page
    std::vector<TTexteImp> Textes;
};

/// The score's chord list, under the header of the first page and on the following pages when it needs them.
struct TBlocDiagrammes {
    struct TRangee {
        int Page = 1;
        double Base = 0; ///< the bottom of its grids
    };

    int ParRangee = 0;
    double Pas = 0; ///< from one diagram of a row to the next
    std::vector<TRangee> Rangees;
};

/// The current track of a score, broken into lines and pages: the one page walk of the print job and the preview.
/// Lengths are millimetres of the layout, which `Echelle` turns into true ones. The score must outlive it.
class cPagination {
public:
    /// `page` is the printable part of the paper, in true millimetres.
    cPagination(const cPartition& partition, const TZoneImpression& param, QSizeF page);

    const cPartition& Partition;
    const cPiste& Piste;
    const TZoneImpression Param;
    const TStylesImpression Styles;
    const double Echelle;
    const QSizeF Page;

    /// What the margins leave.
    const QRectF& Zone() const { return zone; }
    /// The border of the selected area, which has the margins inside it.
    QRectF Cadre() const;
    const TBlocDiagrammes& Diagrammes() const { return diagrammes; }
    /// The header has a line for the triplet feel and the capo.
    bool AvecLigneTernaire() const;

    int NbPages() const { return pages.Nombre(); }
    const std::vector<TLigneImp>& Lignes(int page) const { return pages[page]; }
    const TMesureImp& Mesure(int numero) const { return mesures[numero]; }
    double XImp(int numMesure, int numAccord) const;

    double HauteurPortee() const { return (Piste.NbCordes - 1) * EspaceCordes; }
    /// How high above string 1 the grid of a beat's diagram stands.
    double PiedDiagramme() const { return DecalageDiagramme + Param.EspDiagAc_Prt / 3.0; }

private:
    /// What stands above a line.
    struct TDessus {
        double Hauteur = 0;
        double Surcroit = 0; ///< the part of it that comes from piling things up
    };

    void PlacerZone();
    double BasEntete() const;
    double PlacerEntete();
    void PlacerDiagrammes(double base);
    double DessusOrdinaire(const TLigneImp& ligne) const;
    void PlacerPages();
    std::span<double> Accords(int numMesure);
    double MargeImp(int numMesure) const;
    double MargeFinImp(int numMesure) const;
    TPlageMesures AjusterLigne(int premiere);
    TDessus PlacerDessus(TLigneImp& ligne);

    QRectF zone;
    TBlocDiagrammes diagrammes;
    TListe<TMesureImp> mesures;
    std::vector<double> accords;
    TListe<std::vector<TLigneImp>> pages;
};
