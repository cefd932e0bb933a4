#pragma once

#include "score/model/uDiagrammeAccord.h"
#include "score/model/uEffets_Accord.h"
#include "score/model/uLimites.h"
#include "score/model/uNote.h"

/// The notes of a beat, one for each string of its track; string 1 is the highest.
class TNotes {
public:
    int Nombre() const { return nombre; }
    /// Keeps the first notes; the added ones are empty, with the given rhythm.
    void Redimensionner(int nbCordes, const TRythme& rythme);

    cNote& operator[](int corde) { return assert(corde <= nombre), notes[corde]; }
    const cNote& operator[](int corde) const { return assert(corde <= nombre), notes[corde]; }

    auto begin() { return notes.begin(); }
    auto end() { return notes.begin() + nombre; }
    auto begin() const { return notes.begin(); }
    auto end() const { return notes.begin() + nombre; }

    bool operator==(const TNotes&) const = default;

private:
    TTableau<cNote, MaxCordes> notes;
    int nombre = 0;
};

/// An empty beat is the place where the cursor waits for a note; it is neither played nor printed.
enum class TStatut : std::uint8_t { Vide, Normal, Silence };

struct cDiagramme {
    TDiagrammeAccord Accord;

    bool operator==(const cDiagramme&) const = default;
};

struct cTexte {
    std::string Texte;

    bool operator==(const cTexte&) const = default;
};

/// A beat (not a chord): what one track plays at one moment. After changing its rhythm, call `PropagerDuree`.
struct cAccord : TRythme {
    /// An empty beat.
    explicit cAccord(int nbCordes, const TRythme& rythme = {});
    static cAccord Silence(int nbCordes, const TRythme& rythme);

    TStatut Statut = TStatut::Vide;
    TNotes Notes;
    TAnnexe<cDiagramme> Diagramme;
    TAnnexe<cTexte> Texte;
    TAnnexe<cEffets_Accord> Effets;
    TAnnexe<cTableMixEvent> TableMix;

    const TRythme& Rythme() const { return *this; }
    /// Sets the rhythm and hands it to the notes.
    void DefinirRythme(const TRythme& rythme);
    /// Hands the rhythm to every note that has none of its own.
    void PropagerDuree();

    bool EstVide() const { return Statut == TStatut::Vide; }
    bool EstNormal() const { return Statut == TStatut::Normal; }
    bool EstSilence() const { return Statut == TStatut::Silence; }
    /// Some string holds a note of any kind.
    bool ADesNotes() const;
    /// A normal beat that only continues earlier notes.
    bool SansNoteJouee() const;
    bool ABendOuGlisse() const;

    /// Empties one string, or all of them.
    void ReinitialiserNote(int corde);
    void ReinitialiserNotes();
    /// Becomes a rest: no notes, no beat effects.
    void DevenirSilence();
    /// Drops `Effets` when nothing is left in it.
    void NettoyerEffets();

    bool operator==(const cAccord&) const = default;
};
