/*
 * Keeps a beat and its notes in step when strings, rhythm or contents change. A note follows the
 * beat's rhythm unless `DureePropre` is set, so clearing a note rebuilds it with that rhythm.
 * Questions about the notes are answered by going through the strings each time.
 */
#include "score/model/uAccord.h"

#include <algorithm>

void TNotes::Redimensionner(int nbCordes, const TRythme& rythme)
{
    for (int corde = nombre + 1; corde <= nbCordes; ++corde)
        notes[corde].Rythme() = rythme;
    // The default comparison covers the whole table, so notes left beyond the count would make
    // beats that look alike compare unequal.
    for (int corde = nbCordes + 1; corde <= nombre; ++corde)
        notes[corde] = {};
    nombre = nbCordes;
}

cAccord::cAccord(int nbCordes, const TRythme& rythme) : TRythme(rythme)
{
    Notes.Redimensionner(nbCordes, rythme);
}

cAccord cAccord::Silence(int nbCordes, const TRythme& rythme)
{
    cAccord silence(nbCordes, rythme);
    silence.Statut = TStatut::Silence;
    return silence;
}

void cAccord::DefinirRythme(const TRythme& rythme)
{
    TRythme::operator=(rythme);
    PropagerDuree();
}

void cAccord::PropagerDuree()
{
    for (cNote& note : Notes)
        if (!note.DureePropre)
            note.Rythme() = Rythme();
}

bool cAccord::ADesNotes() const
{
    return !std::ranges::all_of(Notes, &cNote::EstVide);
}

bool cAccord::SansNoteJouee() const
{
    // Tied notes alone qualify, and so does a normal beat without notes.
    return EstNormal() && std::ranges::none_of(Notes, &cNote::EstAttaquee);
}

bool cAccord::ABendOuGlisse() const
{
    return std::ranges::any_of(
        Notes, [](const cNote& note) { return note.Type == TTypeNote::Normale && note.ABendOuGlisse(); });
}

void cAccord::ReinitialiserNote(int corde)
{
    Notes[corde] = cNote{Rythme()};
}

void cAccord::ReinitialiserNotes()
{
    for (cNote& note : Notes)
        note = cNote{Rythme()};
}

void cAccord::DevenirSilence()
{
    ReinitialiserNotes();
    Effets.Retirer();
    Statut = TStatut::Silence;
}

void cAccord::NettoyerEffets()
{
    if (Effets && *Effets == cEffets_Accord{})
        Effets.Retirer();
}
