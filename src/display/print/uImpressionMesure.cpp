/*
 * Draws one line of music: the strings, then for each bar its bar lines, alternative ending, time
 * signature and beats. `ImprimerLigne` is the entry point and walks the bars of the line;
 * `ImprimerMesure` walks the beats of a bar and passes them on to the functions for chord names,
 * effects, rests, notes and rhythm. Places come from the pagination through the `TSysteme`, so
 * nothing is measured out anew here. The strings have to come first, because notes blank out the
 * piece of string they stand on.
 */
#include "display/print/uSysteme.h"
#include "platform/Text.h"
#include "score/chords/uNotesAccord.h"

#include <algorithm>

namespace {

constexpr double RayonPointRenvoi = 0.5;

/// The side of its x on which a bar line lies, as a sign.
enum TSensBarre { Ouvrante = 1, Fermante = -1 };

void ImprimerLignesPortee(const TSysteme& s, double debut, double fin)
{
    // `Y(corde)` is the upper edge of a string, so whatever must reach the foot of the last one
    // adds `EpaisseurCorde`.
    for (int corde = 1; corde <= s.NbCordes; ++corde)
        s.Feuille.Bloc({debut, s.Y(corde)}, {fin, s.Y(corde) + EpaisseurCorde});
}

void ImprimerBarreSimple(const TSysteme& s, double x, TSensBarre sens, double largeur = BarreFine)
{
    // The sign makes the thickness grow into the bar: to the right of an opening x, to the left of
    // a closing one.
    s.Feuille.Bloc({x, s.Y(1)}, {x + int{sens} * largeur, s.Y(s.NbCordes) + EpaisseurCorde});
}

void ImprimerDoubleBarre(const TSysteme& s, double x, TSensBarre sens)
{
    ImprimerBarreSimple(s, x, sens, BarreEpaisse);
    ImprimerBarreSimple(s, x + int{sens} * (BarreEpaisse + EcartBarres), sens);
}

void ImprimerBarreRepetition(const TSysteme& s, double x, TSensBarre sens)
{
    ImprimerDoubleBarre(s, x, sens);
    // Past the thick line, a gap, the thin line and a second gap; the radius then brings us to the
    // middle of the dots.
    const double xPoints = x + int{sens} * (BarreEpaisse + 2 * EcartBarres + BarreFine + RayonPointRenvoi);
    // The dots lie between strings, two gaps apart: at 2.5 and 4.5 on six strings, at 1.5 and 3.5
    // on five or fewer.
    const double haut = s.NbCordes <= 5 ? 1.5 : 2.5;
    for (const double corde : {haut, haut + 2})
        s.Feuille.Disque({xPoints, s.Y(corde)}, RayonPointRenvoi);
}

void ImprimerBarres(const TSysteme& s, int numero)
{
    const TListe<cMesure>& mesures = s.Page.Partition.Mesures;
    const TMesureImp& place = s.Page.Mesure(numero);

    // A bar inside the line opens with nothing unless a repeat starts there, since the closing
    // line of the bar before already parts the two.
    if (mesures[numero].RenvoiDebut)
        ImprimerBarreRepetition(s, place.Debut, Ouvrante);
    else if (numero == 1)
        ImprimerDoubleBarre(s, place.Debut, Ouvrante);
    else if (numero == s.Ligne.Mesures.Debut)
        ImprimerBarreSimple(s, place.Debut, Ouvrante);

    const int nbRenvois = mesures[numero].RenvoiFin;
    // A bar followed on the same line by the start of a repeat draws no closing line, as the next
    // bar's own sign stands there. The last bar of the score is dealt with before `numero + 1` is
    // looked up.
    if (nbRenvois > 0)
        ImprimerBarreRepetition(s, place.Fin, Fermante);
    else if (numero == mesures.Nombre())
        ImprimerDoubleBarre(s, place.Fin, Fermante);
    else if (numero == s.Ligne.Mesures.Fin || !mesures[numero + 1].RenvoiDebut)
        ImprimerBarreSimple(s, place.Fin, Fermante);
    if (nbRenvois > 1)
        s.Feuille.Texte(s.Styles.Renvois, TexteNbRenvois(nbRenvois), {place.Fin, s.Y(1) - HauteurCompteRenvoi},
                        MilieuDroite);
}

void ImprimerFinAlternative(const TSysteme& s, int numero, const QString& motA)
{
    const TMesureImp& place = s.Page.Mesure(numero);
    const QPointF pied(place.Debut, s.Y(1) - place.PiedFinAlternative);
    const QPointF angle = pied - QPointF(0, CrochetFinAlternative.height());
    s.Feuille.Trait({pied, angle, angle + QPointF(CrochetFinAlternative.width(), 0)}, TraitMoyen);

    // `Repetition` holds the last pass that the ending is for, and the page's score gives the
    // first. Passes 2 to 3 are written as both numbers with `motA` between them, a single pass as
    // one number.
    const int dernier = s.Page.Partition.Mesures[numero].Repetition;
    const int premier = dernier == 1 ? 1 : s.Page.Partition.NumeroFinAlternative(numero);
    QString texte = QString::number(premier);
    if (premier != dernier)
        texte += " " + motA + " " + QString::number(dernier);
    s.Feuille.Texte(s.Styles.FinAlternative, texte, angle + QPointF(0.8, 0.3), HautGauche);
}

void ImprimerSignature(const TSysteme& s, int numero)
{
    const cMesure& mesure = s.Page.Partition.Mesures[numero];
    // Makes room for the opening sign, tested in the same order as in `ImprimerBarres`: a bar at
    // 20 puts the figures at 23, or at 26.5 behind a repeat.
    const double x = s.Page.Mesure(numero).Debut + 3 + (mesure.RenvoiDebut ? 3.5 : numero == 1 ? 2 : 0);
    s.Feuille.Texte(s.Styles.Signature, QString::number(mesure.Numerateur), {x, s.YMilieu()}, BasCentre);
    s.Feuille.Texte(s.Styles.Signature, QString::number(mesure.Denominateur), {x, s.YMilieu() + 0.5}, HautCentre);
}

/// Nobody needs to be told these.
bool EstAccordageUsuel(const cPiste& piste)
{
    // Notes from string 1 on. Vectors are equal only at the same length, so a tuning is compared
    // just with those of as many strings: 64, 59, 55, 50, 45, 38 matches none and is printed.
    static const std::vector<int> Usuels[] = {
        {64, 59, 55, 50, 45, 40}, {47, 43, 38, 33, 28, 23}, {43, 38, 33, 28, 23}, {43, 38, 33, 28}};
    const std::vector<int> accordage(piste.Accordage.begin(), piste.Accordage.begin() + piste.NbCordes);
    return std::ranges::find(Usuels, accordage) != std::end(Usuels);
}

void ImprimerAccordage(const TSysteme& s, double x)
{
    const cPiste& piste = s.Page.Piste;
    if (piste.Batterie || EstAccordageUsuel(piste))
        return;
    for (int corde = 1; corde <= s.NbCordes; ++corde)
        s.Feuille.Texte(s.Styles.Accordage, platform::fromWindows1252(NomNote(piste.Accordage[corde], true)),
                        {x - 1, s.Y(corde)}, MilieuDroite);
}

void ImprimerNumeroMesure(const TSysteme& s, int numero, double x)
{
    s.Feuille.Texte(s.Styles.FontNumM_Prt, QString::number(numero), {x, s.Y(1) - 1}, BasCentre);
}

void ImprimerMesure(const TSysteme& s, int numero)
{
    const cMesurePiste& cellule = s.Page.Piste.Cellules[numero];
    for (int rang = 1; rang <= cellule.NbAccords(); ++rang) {
        const TAccordImp a{cellule, numero, rang, s.Page.XImp(numero, rang)};
        ImprimerNomAccord(s, a);
        // `ImprimerEffetsAccord` reads the effects without a test of its own, so the null check
        // must stay here.
        if (s.Param.AffEff_Prt && a.Accord.Effets)
            ImprimerEffetsAccord(s, a);
        if (a.Accord.EstSilence())
            ImprimerSilence(s, a);
        else
            ImprimerNotes(s, a);
    }
    // Left until the beats are done, because beams and triplet brackets join several of them.
    if (s.Param.AffRyt_Prt) {
        ImprimerRythme(s, numero);
        ImprimerTriolets(s, numero);
    }
}

} // namespace

void ImprimerLigne(const TSysteme& s, const QString& motA)
{
    const auto [premiere, derniere] = s.Ligne.Mesures;
    const double debut = s.Page.Mesure(premiere).Debut;
    ImprimerLignesPortee(s, debut, s.Page.Mesure(derniere).Fin);
    if (premiere == 1 && s.Param.AffTriplet_Prt)
        ImprimerAccordage(s, debut);
    if (s.Param.AffNum_Prt)
        ImprimerNumeroMesure(s, premiere, debut);
    for (const TTexteImp& texte : s.Ligne.Textes)
        s.Feuille.Texte(s.Styles.Texte, texte.Texte, {texte.X, s.Y(1) - texte.Hauteur}, MilieuGauche);

    for (int numero = premiere; numero <= derniere; ++numero) {
        ImprimerBarres(s, numero);
        if (s.Page.Partition.Mesures[numero].Repetition > 0)
            ImprimerFinAlternative(s, numero, motA);
        if (s.Page.Partition.SignatureEcrite(numero))
            ImprimerSignature(s, numero);
        ImprimerMesure(s, numero);
    }
}
