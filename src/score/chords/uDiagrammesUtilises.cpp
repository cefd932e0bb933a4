#include "score/chords/uDiagrammesUtilises.h"

#include "score/chords/uNotesAccord.h"

#include <algorithm>

namespace {

/// The barres follow from the frets, and the name parts of a user chord mean nothing.
bool MemeAccord(const TDiagrammeAccord& a, const TDiagrammeAccord& b)
{
    if (a.Nom != b.Nom || a.Diese != b.Diese || a.CaseBase != b.CaseBase || a.Frettes != b.Frettes)
        return false;
    return (a.EstPerso() && b.EstPerso()) ||
           (TFormuleAccord::De(a) == TFormuleAccord::De(b) && a.Basse == b.Basse && a.Omis == b.Omis);
}

} // namespace

void AjouterDiagrammeUtilise(std::vector<TDiagrammeAccord>& utilises, const TDiagrammeAccord& diagramme)
{
    const auto meme = [&](const TDiagrammeAccord& autre) { return MemeAccord(autre, diagramme); };
    if (std::ssize(utilises) < MaxDiagrammesUtilises && std::ranges::none_of(utilises, meme))
        utilises.push_back(diagramme);
}
