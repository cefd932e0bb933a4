#include "display/layout/uDesserrage.h"

#include <algorithm>
#include <map>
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
    // Only the ends that nothing later hides are kept, a handful in each plane.
    std::map<int, std::vector<TFin>> plans;
    double poussee = 0;
    auto boite = emprises.begin();
    const auto poser = [&](double x) {
        std::vector<TFin>& fins = plans[boite->Plan];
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
            for (const TFin& fin : plans[boite->Plan])
                if (fin.Rencontre(*boite))
                    poussee = std::max(poussee, fin.X + boite->Gauche - x);
        x += poussee;
        for (boite = debut; boite != emprises.end() && boite->Position == position; ++boite)
            poser(x);
    }
    return poussee;
}
