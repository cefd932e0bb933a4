// From places in the score to pixels, and back.

#include "display/layout/uMiseEnPage.h"

#include "score/model/uArrondi.h"

#include <QPoint>
#include <algorithm>
#include <cstdlib>

namespace {

/// Of two equally near, the earlier.
int PlusProche(const TListe<int>& abscisses, int x)
{
    const auto proche = std::ranges::min_element(abscisses, {}, [x](int abscisse) { return std::abs(abscisse - x); });
    return static_cast<int>(proche - abscisses.begin()) + 1;
}

} // namespace

int cMiseEnPage::HauteurSysteme() const
{
    return parametres.EspPortees + 43;
}

int cMiseEnPage::Systeme(int numMesure, int numPiste) const
{
    const auto rang = std::ranges::find(pistes, numPiste);
    return (mesures[numMesure].Ligne - 1) * pistes.Nombre() +
           (rang == pistes.end() ? 0 : static_cast<int>(rang - pistes.begin()));
}

int cMiseEnPage::YCorde(int corde, int nbCordes) const
{
    // The lowest string stays put, with the rhythm under it; a wider spacing makes the staff grow upwards.
    const int derniere = parametres.EspPortees - 47 + 10 * (nbCordes - 1);
    return derniere - (nbCordes - corde) * parametres.EspLignes;
}

int cMiseEnPage::XDebut(int numMesure) const
{
    return parametres.MargeGaucheLignes + Arrondir(mesures[numMesure].X);
}

int cMiseEnPage::XFin(int numMesure) const
{
    return parametres.MargeGaucheLignes + Arrondir(mesures[numMesure].X + mesures[numMesure].LargeurJustifiee());
}

TListe<int> cMiseEnPage::XAccords(int numMesure, int numPiste) const
{
    const TMesureAffichee& mesure = mesures[numMesure];
    const TListe<cAccord>& accords = partition.MesurePiste(numMesure, numPiste).Accords;
    const int origine = XDebut(numMesure) + mesure.MargeDebut;
    TListe<int> abscisses;
    abscisses.Reserver(accords.Nombre());
    double x = 0;
    double temps = 0;
    int decalage = 0;
    auto poussee = mesure.Poussees.begin();
    for (const cAccord& accord : accords) {
        for (; poussee != mesure.Poussees.end() && poussee->Temps <= temps + 1e-6; ++poussee)
            decalage = poussee->Decalage;
        abscisses.Ajouter(origine + Arrondir((Arrondir(x) + decalage) * mesure.Facteur));
        x += mesure.LargeurAccord(accord);
        temps += accord.Longueur();
    }
    return abscisses;
}

TPlageMesures cMiseEnPage::MesuresEntre(int ligne, int gauche, int droite) const
{
    TPlageMesures plage = lignes[ligne];
    while (plage.Debut < plage.Fin && XFin(plage.Debut) < gauche)
        ++plage.Debut;
    int derniere = plage.Debut;
    while (derniere < plage.Fin && XDebut(derniere) < droite)
        ++derniere;
    return {plage.Debut, derniere};
}

TClicPartition cMiseEnPage::Localiser(QPoint point) const
{
    // Below the score is the last system; so only a point right of the score's last bar is past its end. Left of a
    // line, the margin belongs to its first bar, and right of a line that others follow, to its last.
    const int systeme = std::min(std::max(0, point.y()) / HauteurSysteme(), NbSystemes() - 1);
    const int ligne = LigneDuSysteme(systeme);
    const int piste = PisteDuSysteme(systeme);

    const int mesure = MesuresEntre(ligne, point.x(), point.x()).Debut;
    const bool horsMesures = mesure == mesures.Nombre() && point.x() > XFin(mesure);
    const TListe<int> abscisses = XAccords(mesure, piste);
    const int accord = horsMesures ? abscisses.Nombre() : PlusProche(abscisses, point.x());

    const int nbCordes = partition.Pistes[piste].NbCordes;
    const double y = point.y() - Systeme(mesure, piste) * HauteurSysteme() - YCorde(1, nbCordes);
    const int corde = Arrondir(y / parametres.EspLignes) + 1;
    return {{piste, mesure, accord, std::clamp(corde, 1, nbCordes)}, horsMesures, corde < 0};
}
