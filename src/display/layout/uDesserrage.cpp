#include "display/layout/uDesserrage.h"

#include <algorithm>
#include <vector>

namespace {

/// Where the boxes laid so far end, with the room to keep after them; one for each band of heights.
struct TFin {
    double X;
    double Haut;
    double Bas;

    bool Rencontre(const TEmprise& boite) const { return boite.Haut < Bas && Haut < boite.Bas; }
    /// The other one ends later over all of these heights, so this one cannot stop anything any more.
    bool CacheePar(const TFin& autre) const { return autre.X >= X && autre.Haut <= Haut && Bas <= autre.Bas; }
};

} // namespace

double Desserrer(std::span<double> positions, std::span<const TEmprise> emprises, double jour)
{
    std::vector<TFin> fins;
    double poussee = 0;
    auto boite = emprises.begin();
    const auto poser = [&](double x) {
        const TFin fin{x + boite->Droite + jour, boite->Haut, boite->Bas};
        std::erase_if(fins, [&](const TFin& autre) { return autre.CacheePar(fin); });
        if (std::ranges::none_of(fins, [&](const TFin& autre) { return fin.CacheePar(autre); }))
            fins.push_back(fin);
    };

    for (; boite != emprises.end() && boite->Position < 0; ++boite)
        poser(0);
    for (int position = 0; position < static_cast<int>(positions.size()); ++position) {
        double& x = positions[static_cast<std::size_t>(position)];
        const auto debut = boite;
        for (; boite != emprises.end() && boite->Position == position; ++boite)
            for (const TFin& fin : fins)
                if (fin.Rencontre(*boite))
                    poussee = std::max(poussee, fin.X + boite->Gauche - x);
        x += poussee;
        for (boite = debut; boite != emprises.end() && boite->Position == position; ++boite)
            poser(x);
    }
    return poussee;
}
