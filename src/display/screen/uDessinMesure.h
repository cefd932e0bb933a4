#pragma once

#include "display/layout/uLigatures.h"
#include "display/screen/uDessinPartition.h"

struct TDecalagesLettres;

/// Draws one cell of a system. Beats and strings are given by their numbers.
class cDessinMesure {
public:
    cDessinMesure(QPainter& peintre, const TScene& scene, int numMesure, int numPiste, int gauche);

    void DessinerMesure() const;

private:
    /// A colour of the settings; a cell that does not fill its bar, or overfills it, is drawn in the warning colour.
    cCrayon Encre(const QColor& couleur) const;
    cCrayon Encre(TCouleur couleur) const { return Encre(VersQColor(couleur)); }
    /// A colour that stays as it is: the bar lines, signs and numbers belong to all the tracks, and are never wrong.
    cCrayon Crayon(const QColor& couleur) const { return {peintre, couleur}; }
    int Y(int corde) const { return yHaut + (corde - 1) * param.EspLignes; }
    TPositionCurseur Position(int numAccord, int corde) const { return {numPiste, numMesure, numAccord, corde}; }
    bool EstAccordEnCours(int numAccord) const;
    /// The beat is being played, and the settings ask to show that in colour.
    bool EstAllume(int numAccord) const;
    bool MontreRythme(int numAccord) const;

    // ---- The bar and what stands above its beats (uDessinMesure.cpp)
    void DessinerSignature() const;
    void DessinerBarres() const;
    void DessinerFinAlternative() const;
    /// The bar is an alternate ending, and a diagram on its first beat reaches up to the label.
    bool FinContreDiagramme() const;
    TFinAlternative Fin() const;
    QString LibelleFin() const;
    /// How far right of its place the beat's chord stands.
    int RetraitAccord(int numAccord) const;
    int XApresLibelleFin() const;
    /// How far right of their places the beat's letters stand.
    TDecalagesLettres Decalages(int numAccord) const;
    void DessinerTemps(int numAccord) const;
    bool MontreDiagramme(int numAccord) const;
    int YDiagramme() const;
    void DessinerAccord(int numAccord) const;

    // ---- Fret numbers (uDessinNotes.cpp)
    /// The amount of a bend on the string stands `decalageBend` right of its place.
    QString TexteNote(int numAccord, int corde) const;
    void DessinerNote(int numAccord, int corde, int decalageBend) const;
    void DessinerFond(int numAccord, int corde, QSize taille, bool ecrite) const;
    cCrayon EncreNote(int numAccord, const cNote& note) const;
    const cPolice& PoliceNote(const cNote& note) const;
    int DemiLargeur(const cNote& note) const;
    /// Of the text that the note step writes on the string, from which its bend and grace note are placed.
    int DemiLargeur(int numAccord, int corde) const;
    void DessinerLiaison(int numAccord, const TPositionCurseur& precedente) const;
    void DessinerEffetsNote(int numAccord, int corde, int demiLargeur, int decalageBend) const;
    std::optional<int> AttaqueSuivante(int numAccord, int corde) const;
    void DessinerHammerPull(int numAccord, int corde, int demiLargeur) const;
    void DessinerGlissement(int numAccord, int corde, int demiLargeur) const;
    void DessinerGraceNote(const cEffet_Appogiature& appogiature, int droite, int y) const;
    void DessinerEffetsAccord(int numAccord, const TDecalagesLettres& decalages) const;

    // ---- Under the staff (uDessinRythme.cpp)
    void DessinerRythme(int numAccord) const;
    void DessinerSilence(int numAccord) const;
    void DessinerTriolets() const;

    QPainter& peintre;
    const TScene& scene;
    const TParamEcran& param;
    const TPolicesEcran& polices;
    const int numMesure;
    const int numPiste;
    const int gauche;
    const cMesure& mesure;
    const cMesurePiste& cellule;
    const int nbCordes;
    const bool enLecture;
    const bool courante;
    const bool fausse;
    const int xDebut;
    const int xFin;
    const int yHaut;
    const int yBas;
    const int yRythme;
    const TListe<TLigature> ligatures;
    TListe<int> xAccords;
};
