/*
 * Draws one system of one track: first the strings across the band, then the bars that the layout
 * finds between the band's edges. The bars must come second, because the fret numbers clear gaps
 * in the strings. The fonts are prepared from the settings, with a copy of the note font stripped
 * of bold and italic.
 */
#include "display/screen/uDessinPartition.h"

#include "display/screen/uDessinMesure.h"

namespace {

TMyFont Maigre(TMyFont fonte)
{
    fonte.Bold = false;
    fonte.Italic = false;
    return fonte;
}

} // namespace

TPolicesEcran::TPolicesEcran(const TParamEcran& parametres)
    : Notes(parametres.FontNotes), NotesMaigres(Maigre(parametres.FontNotes)), Accords(parametres.FontAcc),
      Textes(parametres.FontTxt), Signatures(parametres.FontSign), Numeros(parametres.FontNum),
      Renvois(parametres.FontRenv)
{
}

void DessinerSysteme(QPainter& peintre, const TScene& scene, int systeme, int gauche)
{
    const cMiseEnPage& miseEnPage = scene.MiseEnPage;
    const TParamEcran& param = miseEnPage.Parametres();
    const int largeur = miseEnPage.Vue().Largeur;
    const int piste = miseEnPage.PisteDuSysteme(systeme);

    const cCrayon crayon(peintre, VersQColor(param.ColLines));
    const int nbCordes = scene.Partition.Pistes[piste].NbCordes;
    // Scrolling eats up the left margin: a margin of 20 starts the strings at 20 when `gauche` is
    // 0, and at 0 from 20 on.
    const int debut = std::max(0, param.MargeGaucheLignes - gauche);
    const int fin = miseEnPage.Vue().ModePage ? largeur - param.MargeDroiteLignes + 1 : largeur;
    for (int corde = 1; corde <= nbCordes; ++corde)
        crayon.Horizontale(debut, fin, miseEnPage.YCorde(corde, nbCordes));

    const TPlageMesures mesures = miseEnPage.MesuresEntre(miseEnPage.LigneDuSysteme(systeme), gauche, gauche + largeur);
    for (int numero = mesures.Debut; numero <= mesures.Fin; ++numero)
        cDessinMesure(peintre, scene, numero, piste, gauche).DessinerMesure();
}
