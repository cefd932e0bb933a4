#include "midi/engine/uOrdreMesures.h"

#include <algorithm>
#include <utility>

namespace {

/// Where a walk through the repeat signs stands.
struct TParcoursRenvois {
    int Debut = 1;   ///< the bar a repeat goes back to
    int NbFins = 0;  ///< alternate endings played since the repeat opened
    int Passage = 0; ///< times a repeat without endings has gone back
    bool Garder = true;
    bool EnRetour = false;

    void Entrer(const cMesure& mesure, int numero)
    {
        if (mesure.RenvoiDebut) {
            Debut = numero;
            if (!EnRetour)
                NbFins = 0;
            EnRetour = false;
        } else if (mesure.Repetition > NbFins) {
            ++NbFins;
        } else if (mesure.Repetition > 0) {
            Garder = false;
        }
    }

    /// Whether the closing sign of that bar sends the walk back.
    bool Revenir(const cMesure& mesure)
    {
        if (mesure.RenvoiFin <= 0)
            return false;
        if (NbFins == 0) {
            // A bar that is skipped never sends the walk back: signs that contradict each other could do so for ever.
            Passage = Garder && Passage < mesure.RenvoiFin ? Passage + 1 : 0;
            return Passage > 0;
        }
        EnRetour |= Garder;
        return std::exchange(Garder, true);
    }
};

} // namespace

TListe<int> CalculerOrdreMesures(const TListe<cMesure>& mesures, bool avecRenvois)
{
    TListe<int> ordre;
    TParcoursRenvois parcours;
    for (int numero = 1; mesures.Contient(numero) && ordre.Nombre() < MaxOrdreMesures; ++numero) {
        if (avecRenvois)
            parcours.Entrer(mesures[numero], numero);
        if (parcours.Garder)
            ordre.Ajouter(numero);
        if (avecRenvois && parcours.Revenir(mesures[numero]))
            numero = parcours.Debut - 1;
    }
    return ordre;
}

int IndexOrdreMesure(const TListe<int>& ordre, int numMesure)
{
    const auto place = std::ranges::find(ordre, numMesure);
    return place == ordre.end() ? 1 : static_cast<int>(place - ordre.begin()) + 1;
}
