#pragma once

#include "score/model/uConteneurs.h"
#include "score/model/uDuree.h"
#include "score/model/uEffets_Note.h"

#include <string>

enum class TTypeNote : std::uint8_t { Aucune, Normale, Liee, Morte };

/// What one string does on one beat. Without `DureePropre` its rhythm is a copy of the beat's.
struct cNote : TRythme {
    TTypeNote Type = TTypeNote::Aucune;
    bool DureePropre = false;
    bool Fantome = false;
    TDynamique Dynamique = DynamiqueParDefaut;
    std::uint8_t Frette = 0; ///< on a drum track, the MIDI key
    TAnnexe<cEffets_Note> Effets;

    TRythme& Rythme() { return *this; }
    const TRythme& Rythme() const { return *this; }

    bool EstVide() const { return Type == TTypeNote::Aucune; }
    /// Struck on this beat: normal or dead.
    bool EstAttaquee() const { return Type == TTypeNote::Normale || Type == TTypeNote::Morte; }
    bool ABendOuGlisse() const { return Effets && (Effets->Bend || Effets->Glisse); }

    /// No effect, not a ghost, the default dynamic.
    void ReinitialiserEffets();
    /// Drops `Effets` when nothing is left in it.
    void NettoyerEffets();

    bool operator==(const cNote&) const = default;
};

/// The text printed on the string: the fret or "x", in brackets for a ghost note; nothing for a tie.
std::string TexteFrette(const cNote& note);
