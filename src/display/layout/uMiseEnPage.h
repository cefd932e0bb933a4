#pragma once

#include "display/layout/uEncombrement.h"
#include "score/model/uPartition.h"
#include "settings/uParametres.h"

/// How the score is looked at.
struct TVue {
    bool ModePage = true;            ///< bars broken into lines; otherwise one endless line
    bool Multipiste = false;         ///< every shown track; otherwise the cursor's alone
    bool EspacementRegulier = false; ///< the beats of the edited bar are evenly spaced, except during playback
    bool EnLecture = false;
    int Largeur = 0; ///< of the window, margins included

    bool operator==(const TVue&) const = default;
};

/// Beats that would draw over each other are pushed apart: from this point of the bar on, every beat of every track
/// stands that much further right, so that what sounds together stays together.
struct TPoussee {
    double Temps = 0; ///< in ticks from the start of the bar
    int Decalage = 0; ///< in pixels, before the line is justified

    bool operator==(const TPoussee&) const = default;
};

/// Where a bar stands, in pixels.
struct TMesureAffichee {
    // A beat is Unite x (its length / PlusCourt) ^ Exposant wide.
    int Unite = 0;
    double PlusCourt = 1;
    double Exposant = 1;

    double Largeur = 0;        ///< natural width of the beats, in the widest track, pushes included
    TListe<TPoussee> Poussees; ///< in order of time, each with the whole push from there on
    int MargeDebut = 0;        ///< room before the first beat: bar line, repeat sign, time signature
    int Marge = 0;             ///< that, and the room for a closing repeat

    int Ligne = 1;
    double X = 0;       ///< of the opening bar line, from the left margin
    double Facteur = 1; ///< stretches the beats so that the line is full

    double LargeurJustifiee() const { return Largeur * Facteur + Marge; }
    double LargeurAccord(const TRythme& rythme) const { return LargeurAccord(rythme.Longueur()); }
    double LargeurAccord(double longueur) const;

    bool operator==(const TMesureAffichee&) const = default;
};

/// What lies under a point of the score.
struct TClicPartition {
    TPositionCurseur Position; ///< the nearest string of the nearest beat
    bool HorsMesures = false;  ///< no bar is there: `Position` is the last beat of the track
    bool AuDessus = false;     ///< well above the staff, where the chords are

    bool operator==(const TClicPartition&) const = default;
};

/// The score laid out in pixels, for a window it knows nothing of.
///
/// A system is the staff of one track over one line. Systems are all equally high and are counted from 0, down the
/// whole score; x runs from the left edge of the page, or of the endless line.
class cMiseEnPage {
public:
    /// Beats are kept from drawing over each other as `encombrement` measures them, when it is given; it outlives the
    /// layout.
    cMiseEnPage(const cPartition& partition, const TParamEcran& parametres, const TVue& vue,
                cEncombrement* encombrement = nullptr);

    /// Follows a change of the score, of the view or both. After an edit or a move, only the bars that the cursor left
    /// and reached are measured again. Gives the span of the bars whose place or spacing changed.
    std::optional<TPlageMesures> Recalculer(TChangement changement, const TVue& nouvelleVue);
    void ChangerParametres(const TParamEcran& nouveaux);
    /// False while the score has gained or lost bars or tracks and has yet to say so; nothing below may be asked then.
    bool EstAJour() const;

    /// The settings in use: those given, brought within what can be drawn.
    const TParamEcran& Parametres() const { return parametres; }
    const TVue& Vue() const { return vue; }
    /// The numbers of the tracks that have a system on each line.
    const TListe<int>& PistesAffichees() const { return pistes; }
    const TListe<TMesureAffichee>& Mesures() const { return mesures; }
    /// The bars of each line.
    const TListe<TPlageMesures>& Lignes() const { return lignes; }
    /// Of the endless line, margins aside.
    double LargeurTotale() const { return mesures.Dernier().X + mesures.Dernier().LargeurJustifiee(); }

    int HauteurSysteme() const;
    int NbSystemes() const { return lignes.Nombre() * pistes.Nombre(); }
    int LigneDuSysteme(int systeme) const { return systeme / pistes.Nombre() + 1; }
    int PisteDuSysteme(int systeme) const { return pistes[systeme % pistes.Nombre() + 1]; }
    /// The system of a cell; for a hidden track, the first of the bar's line.
    int Systeme(int numMesure, int numPiste) const;
    /// The line of a string, from the top of its system.
    int YCorde(int corde, int nbCordes) const;

    /// The bar lines.
    int XDebut(int numMesure) const;
    int XFin(int numMesure) const;
    TListe<int> XAccords(int numMesure, int numPiste) const;
    /// The bars of a line that can be seen between two abscissas; at least one.
    TPlageMesures MesuresEntre(int ligne, int gauche, int droite) const;

    TClicPartition Localiser(QPoint point) const;

private:
    TListe<int> ChoisirPistes() const;
    void RecalculerPiste();
    void CalculerMesure(int numero);
    void CalculerMarges(int numero);
    /// Pushes apart the beats of a bar whose narrowest beat is that wide.
    void Desserrer(int numero, double plusEtroit);
    void CalculerLignes();
    TPlageMesures RemplirLigne(int premiere, double disponible) const;
    double Justifier(TPlageMesures ligne, double disponible) const;
    int LargeurUnitaire(double plusCourt) const;

    const cPartition& partition;
    cEncombrement* encombrement;
    TParamEcran parametres;
    TVue vue;
    TListe<int> pistes;
    TListe<TMesureAffichee> mesures;
    TListe<TPlageMesures> lignes;
    int derniereMesure = 1; ///< the cursor's, at the last layout
};
