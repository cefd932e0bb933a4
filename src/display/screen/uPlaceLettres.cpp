/*
 * Works out where the signs above a beat stand, and how far right some of them move to keep clear
 * of its chord name or diagram. The boxes of a beat are relative to it, with row 0 at the top
 * string. DecalagesLettres computes the shifts from the usual places; BoitesDessus, BoitesLettres
 * and BoitesBends then apply them to give the final boxes. The usual places are written out both
 * where the shifts are computed and where they are applied, so they have to stay equal.
 */
#include "display/screen/uPlaceLettres.h"

#include "display/layout/uTons.h"
#include "display/screen/uDessinDiagramme.h"
#include "display/screen/uGlyphes.h"
#include "platform/Text.h"
#include "score/model/uArrondi.h"

#include <algorithm>
#include <vector>

namespace {

/// The blank columns between a chord and a letter that stands right of it: those of a space between two words of
/// these small fonts, so that a chord name and a bend amount beside it do not read as one word.
constexpr int Jour = 4;

/// A text written with its top left corner at (gauche, haut), as wide and as high as its ink: a large font's line
/// reaches far below the letters, where the bend amounts and the letters of effects stand.
QRect BoiteEcrite(const cPolice& police, int gauche, int haut, const QString& texte)
{
    // Encre gives the first inked column and the one after the last, EncreHauteur the same for
    // rows, so the differences are the width and height.
    const auto [debut, fin] = police.Encre(texte);
    const auto [dessus, dessous] = police.EncreHauteur(texte);
    return {gauche + debut, haut + dessus, fin - debut, dessous - dessus};
}

/// Places the letters one after the other, each right of the chord and of those moved before it that it would meet.
class cPlacement {
public:
    explicit cPlacement(std::vector<QRect> accord) : obstacles(std::move(accord)), nbAccord(obstacles.size()) {}

    int Decalage(const QRect& lettre)
    {
        // An empty box is a sign that is not written; it is not kept as an obstacle either.
        if (lettre.isEmpty())
            return 0;
        // A letter that would start in the air after the chord reads with it as well. One that stays where it is
        // keeps its place from those moved after it.
        const auto accord = std::span(obstacles).first(nbAccord);
        // Only the chord decides whether a letter moves. Its boxes are widened by Jour on the
        // right, so a letter starting 3 columns after it moves too.
        if (std::ranges::none_of(accord,
                                 [&](const QRect& r) { return r.adjusted(0, 0, Jour, 0).intersects(lettre); })) {
            obstacles.push_back(lettre);
            return 0;
        }
        // The new place is past every obstacle on the same rows, near or far. Beside a chord on
        // columns -3 to 20, a letter at -3 goes to 25, a shift of 28 that leaves 21 to 24 blank.
        int gauche = lettre.left();
        for (const QRect& obstacle : obstacles)
            if (MemesHauteurs(obstacle, lettre))
                gauche = std::max(gauche, obstacle.right() + 1 + Jour);
        obstacles.push_back(lettre.translated(gauche - lettre.left(), 0));
        return gauche - lettre.left();
    }

private:
    // Has to be declared before nbAccord: members are initialised in declaration order, and the
    // count is read from this vector once it is filled.
    std::vector<QRect> obstacles;
    std::size_t nbAccord;
};

} // namespace

std::vector<QRect> BoitesAccord(const TPolicesEcran& polices, const TParamEcran& param, const cAccord& accord)
{
    if (!accord.Diagramme)
        return {};
    const TDiagrammeAccord& dessin = accord.Diagramme->Accord;
    // A personal chord without frets has no grid to show, so it falls through to its name alone,
    // as does any chord when diagrams are switched off.
    if (param.AffDiag && (!dessin.EstPerso() || dessin.ADesFrettes())) {
        const QPoint coin(-13, -EcartDiagrammePortee(param));
        std::vector<QRect> boites{EtendueGrille(dessin, param.TypeDiag).translated(coin)};
        if (param.AffChordsName && !dessin.Nom.empty())
            boites.push_back(EtendueNom(dessin, param.TypeDiag).translated(coin));
        return boites;
    }
    // Reached only when no grid is shown; the name is then plain text in its own font rather than
    // part of the diagram.
    if (param.AffChordsName && !dessin.Nom.empty())
        return {BoiteEcrite(polices.Accords, -3, -param.EspNomAc - 7, platform::fromWindows1252(dessin.Nom))};
    return {};
}

QRect BoiteTexte(const TPolicesEcran& polices, const TParamEcran& param, const cAccord& accord)
{
    if (!accord.Texte || !param.AffTxt)
        return {};
    return BoiteEcrite(polices.Textes, -3, -param.EspTexte - 6, platform::fromWindows1252(accord.Texte->Texte));
}

QRect CarreMixage()
{
    return {-2, -20, 4, 4};
}

QRect BoiteNumero(const cPolice& police, int numero)
{
    const int largeur = police.Largeur(QString::number(numero));
    // Centred on the origin: a number 12 pixels wide starts at -6.
    return {-Arrondir(largeur / 2.0), -14, largeur, police.Hauteur()};
}

QRect BoiteCompteRenvois(const TPolicesEcran& polices, int renvois, int numeroSuivant)
{
    // The count ends where the next bar's number starts.
    const int fin = -polices.Numeros.Largeur(QString::number(numeroSuivant)) / 2 - 3;
    const int largeur = polices.Renvois.Largeur(QString::number(renvois) + "x");
    return {fin - largeur, -12, largeur, polices.Renvois.Hauteur()};
}

QString LibelleFinCourt(const TFinAlternative& fin)
{
    // Gives "2" for a single ending and "1-3" for a range.
    return fin.Premiere == fin.Derniere ? QString::number(fin.Premiere)
                                        : QString::number(fin.Premiere) + "-" + QString::number(fin.Derniere);
}

bool DiagrammeContreFin(const TParamEcran& param, const cAccord& premier, int yHaut)
{
    constexpr int HauteurMarques = 8; // of open and silent strings, over the grid
    const auto& diagramme = premier.Diagramme;
    // The grid condition is the one of BoitesAccord, since a chord shown by name alone has no
    // diagram to hit the ending. The marks are the highest part, so they are compared with the
    // ending's lower edge.
    return param.AffDiag && diagramme && (!diagramme->Accord.EstPerso() || diagramme->Accord.ADesFrettes()) &&
           yHaut - EcartDiagrammePortee(param) - HauteurMarques <= BasFin;
}

int RetraitDiagramme(const TPolicesEcran& polices, const TDiagrammeAccord& diagramme, const TFinAlternative& fin)
{
    // A diagram that starts above the first fret has its fret number to the left, which needs room
    // as well.
    const int caseBase = diagramme.CaseBase > 1 ? polices.Tons.Largeur(QString::number(diagramme.CaseBase)) + 3 : 0;
    const int apresLibelle = RetraitLibelleFin + polices.Fins.Largeur(LibelleFinCourt(fin));
    // The left edge of the diagram is 13 left of its beat. If the label ends at 20, there is no
    // fret number and MargeDebut is 30, the edge stands at 17 but must reach 25, so the result is
    // 8. The max gives 0 when there is room already.
    return std::max(0, apresLibelle + 5 + caseBase - (fin.MargeDebut - 13));
}

TDecalagesLettres DecalagesLettres(const TPolicesEcran& polices, const TParamEcran& param, const cAccord& accord,
                                   int nbCordes, const std::function<int(int corde)>& demiLargeur, int retraitAccord)
{
    TDecalagesLettres decalages;
    std::vector<QRect> boitesAccord = BoitesAccord(polices, param, accord);
    // Without a chord nothing has to make way, and all shifts keep their initial values.
    if (boitesAccord.empty())
        return decalages;
    // The chord is moved before the letters are tested, so that they avoid the place where it is
    // finally drawn.
    for (QRect& boite : boitesAccord)
        boite.translate(retraitAccord, 0);
    cPlacement placement(std::move(boitesAccord));

    // The order of these calls is part of the result: a moved letter goes past those placed before
    // it. Text comes first, then the mixing mark, the bend amounts from string 1 on, the harmonics
    // and the last letter.
    decalages.Texte = placement.Decalage(BoiteTexte(polices, param, accord));
    if (accord.TableMix)
        decalages.Mixage = placement.Decalage(CarreMixage());
    if (!param.AffEff)
        return decalages;
    for (int corde = 1; corde <= std::min(nbCordes, accord.Notes.Nombre()); ++corde)
        if (const auto& effets = accord.Notes[corde].Effets; effets && effets->Bend) {
            const QPoint coin(demiLargeur(corde) + 1, (corde - 1) * param.EspLignes - 11);
            decalages.Bends[corde] = placement.Decalage(EtendueValeurBend(polices, *effets->Bend, coin));
        }
    if (const auto& effets = accord.Effets) {
        if (const QString lettres = LettresHarmoniques(*effets); !lettres.isEmpty()) {
            const int largeur = polices.Petite.Largeur(lettres);
            decalages.Harmoniques =
                placement.Decalage({-1 - Arrondir(largeur / 2.0), -15, largeur, polices.Petite.Hauteur()});
        }
        if (const QString lettre = LettreTapSlapPop(*effets); !lettre.isEmpty())
            decalages.TapSlapPop =
                placement.Decalage({-3, -14, polices.Petite.Largeur(lettre), polices.Petite.Hauteur()});
    }
    return decalages;
}

std::vector<QRect> BoitesLettres(const TPolicesEcran& polices, const cEffets_Accord& effets,
                                 const TDecalagesLettres& decalages)
{
    std::vector<QRect> boites;
    const auto texte = [&](const cPolice& police, int gauche, int haut, const QString& contenu) {
        boites.emplace_back(gauche, haut, police.Largeur(contenu), police.Hauteur());
    };
    if (const QString lettres = LettresHarmoniques(effets); !lettres.isEmpty())
        texte(polices.Petite, -1 - Arrondir(polices.Petite.Largeur(lettres) / 2.0) + decalages.Harmoniques, -15,
              lettres);
    if (const QString lettre = LettreTapSlapPop(effets); !lettre.isEmpty())
        texte(polices.Petite, -3 + decalages.TapSlapPop, -14, lettre);
    if (effets.CoupVB > 0) {
        const QString profondeur = TexteTons(effets.CoupVB);
        const int haut = -15 - polices.Minuscule.Hauteur() / 2;
        // From the top of the depth text down to row -9, the tip of the V: a font 8 high gives
        // haut = -19 and a height of 11. The columns -11 to 11 are those of its arms.
        boites.emplace_back(-11, haut, 23, -8 - haut);
        // The text gets a box of its own because it may be wider than the V. Neither box takes a
        // shift.
        texte(polices.Minuscule, -Arrondir(polices.Minuscule.Largeur(profondeur) / 2.0), haut, profondeur);
    }
    return boites;
}

// The shifts must come from DecalagesLettres with the same retraitAccord. That offset is added to
// the chord alone here, as the shifts of the other signs already allow for it.
std::vector<QRect> BoitesDessus(const TPolicesEcran& polices, const TParamEcran& param, const cAccord& accord,
                                int retraitAccord, const TDecalagesLettres& decalages)
{
    std::vector<QRect> boites;
    if (const QRect zone = BoiteTexte(polices, param, accord); !zone.isEmpty())
        boites.push_back(zone.translated(decalages.Texte, 0));
    for (const QRect& zone : BoitesAccord(polices, param, accord))
        boites.push_back(zone.translated(retraitAccord, 0));
    if (accord.TableMix)
        boites.push_back(CarreMixage().translated(decalages.Mixage, 0));
    if (accord.Effets && param.AffEff)
        for (const QRect& zone : BoitesLettres(polices, *accord.Effets, decalages))
            boites.push_back(zone);
    return boites;
}

std::vector<QRect> BoitesBends(const TPolicesEcran& polices, const TParamEcran& param, const cAccord& accord,
                               int nbCordes, const std::function<int(int corde)>& demiLargeur,
                               const TDecalagesLettres& decalages)
{
    std::vector<QRect> boites;
    if (!param.AffEff)
        return boites;
    // Limited by the notes as well as by the strings, so that no note outside the list is read.
    for (int corde = 1; corde <= std::min(nbCordes, accord.Notes.Nombre()); ++corde)
        if (const auto& effets = accord.Notes[corde].Effets; effets && effets->Bend) {
            const QPoint coin(demiLargeur(corde) + 1, (corde - 1) * param.EspLignes - 11);
            // A bend of type Aucun has an empty box and is left out.
            if (const QRect boite = EtendueBend(polices, *effets->Bend, coin, decalages.Bends[corde]); !boite.isEmpty())
                boites.push_back(boite);
        }
    return boites;
}

// Half the width of the number, rounded up, as it is centred: 13 pixels give 7. It is 0 when the
// numbers are hidden.
int AvantNumeroMesure(const TPolicesEcran& polices, const TParamEcran& param)
{
    // Room for a number of two digits; later ones are read by their bar line.
    return param.AffNum ? (polices.Numeros.Largeur("00") + 1) / 2 : 0;
}
