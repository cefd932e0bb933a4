/*
 * Resets and tidies a note's effects, and writes its fret as text.
 */
#include "score/model/uNote.h"

void cNote::ReinitialiserEffets()
{
    Effets.Retirer();
    Fantome = false;
    Dynamique = DynamiqueParDefaut;
}

void cNote::NettoyerEffets()
{
    // An attachment holding only defaults compares unequal to an absent one, so it is dropped.
    if (Effets && *Effets == cEffets_Note{})
        Effets.Retirer();
}

std::string TexteFrette(const cNote& note)
{
    if (!note.EstAttaquee())
        return {};
    const std::string texte = note.Type == TTypeNote::Morte ? "x" : std::to_string(note.Frette);
    return note.Fantome ? "(" + texte + ")" : texte;
}
