/*
 * Draws one bar of one track: signature, bar lines, ending bracket and number first, then its
 * chords one by one with what stands over and under them. The constructor works out the positions
 * and the state of the bar once, and the drawing methods only read them. Horizontal positions are
 * relative to `gauche`. What is drawn through Encre turns to one warning colour when the bar's
 * length is wrong; what uses Crayon directly keeps its own.
 */
#include "display/screen/uDessinMesure.h"

#include "display/screen/uDessinDiagramme.h"
#include "display/screen/uPlaceLettres.h"
#include "platform/Text.h"
#include "score/model/uArrondi.h"

#include <algorithm>

namespace {

/// Of the bracket of an alternate ending, when nothing stands under its end.
constexpr int LargeurFin = 38;

} // namespace

// Several initialisers read members set before them: `fausse` needs `courante`, `enLecture`,
// `cellule` and `mesure`, and `yRythme` needs `yBas`. The class must declare them in that order.
// `courante` compares addresses, so `cellule` has to remain a reference into the score.
cDessinMesure::cDessinMesure(QPainter& peintre, const TScene& scene, int numMesure, int numPiste, int gauche)
    : peintre(peintre), scene(scene), param(scene.MiseEnPage.Parametres()), polices(scene.Polices),
      numMesure(numMesure), numPiste(numPiste), gauche(gauche), mesure(scene.Partition.Mesures[numMesure]),
      cellule(scene.Partition.MesurePiste(numMesure, numPiste)), nbCordes(scene.Partition.Pistes[numPiste].NbCordes),
      enLecture(scene.MiseEnPage.Vue().EnLecture), courante(&cellule == &scene.Partition.MesurePisteEnCours()),
      // The bar being written is not wrong yet.
      fausse((!courante || enLecture) && !MemeLongueur(cellule.Longueur(), mesure.Longueur())),
      xDebut(scene.MiseEnPage.XDebut(numMesure) - gauche), xFin(scene.MiseEnPage.XFin(numMesure) - gauche),
      yHaut(scene.MiseEnPage.YCorde(1, nbCordes)), yBas(Y(nbCordes)), yRythme(yBas + 10 + 5 * param.EpCroches),
      ligatures(CalculerLigatures(cellule, mesure)), xAccords(scene.MiseEnPage.XAccords(numMesure, numPiste))
{
    // The layout gives positions along the whole line, and `xDebut` and `xFin` are already
    // shifted: with `gauche` at 300, a chord at 360 is drawn at 60.
    for (int& x : xAccords)
        x -= gauche;
}

cCrayon cDessinMesure::Encre(const QColor& couleur) const
{
    return Crayon(fausse ? VersQColor(param.ColBadBar) : couleur);
}

bool cDessinMesure::EstAccordEnCours(int numAccord) const
{
    // The chord number alone would match a chord in other bars too.
    return courante && numAccord == scene.Partition.Curseur().NumAccord;
}

bool cDessinMesure::EstAllume(int numAccord) const
{
    return enLecture && scene.Config.NoteFollowingColor && EstAccordEnCours(numAccord);
}

bool cDessinMesure::MontreRythme(int numAccord) const
{
    // An empty chord shows its rhythm only while the cursor stands on it.
    return param.AffRyt && (!cellule.Accords[numAccord].EstVide() || EstAccordEnCours(numAccord));
}

void cDessinMesure::DessinerMesure() const
{
    if (scene.Partition.SignatureEcrite(numMesure))
        DessinerSignature();
    DessinerBarres();
    if (mesure.Repetition > 0)
        DessinerFinAlternative();
    if (param.AffNum) {
        const QRect numero = BoiteNumero(polices.Numeros, numMesure).translated(xDebut, yHaut);
        Crayon(polices.Numeros.Couleur())
            .Texte(polices.Numeros, numero.left(), numero.top(), QString::number(numMesure));
    }

    for (int numAccord = 1; numAccord <= cellule.NbAccords(); ++numAccord)
        DessinerTemps(numAccord);
    if (param.AffRyt)
        DessinerTriolets();
    // Comes last, so that the frame lies over the notes.
    if (courante && enLecture && scene.Config.NoteFollowingRectangle)
        Crayon(VersQColor(param.ColSelect)).CadrePointille(xDebut + 7, yHaut - 8, xFin - 5, yBas + 10);
}

void cDessinMesure::DessinerSignature() const
{
    const cPolice& police = polices.Signatures;
    // Makes room for what follows the opening line: the dots of a repeat, or just the second line
    // of the first bar. A repeat in bar 1 takes the larger shift.
    const int x = xDebut + 14 + (mesure.RenvoiDebut ? 10 : numMesure == 1 ? 5 : 0);
    for (const auto& [nombre, quarts] : {std::pair{mesure.Numerateur, 1}, std::pair{mesure.Denominateur, 3}}) {
        // The two numbers are centred on the first and third quarters of the staff: 40 pixels
        // high, it puts them 12 and 32 below the top string. The font's height is even, so halving
        // it loses nothing.
        const int y = yHaut + Arrondir(quarts * (yBas - yHaut) / 4.0) + 2;
        Crayon(police.Couleur()).TexteCentre(police, x, y - police.Hauteur() / 2, QString::number(nombre));
    }
}

void cDessinMesure::DessinerBarres() const
{
    const cCrayon crayon = Crayon(VersQColor(param.ColRythm));
    // Two pixels wide; a second line three pixels away leaves a gap of one. The end is `yBas` + 1
    // because Bloc leaves its end out, and the lowest string must be covered.
    const auto barre = [&](int x) { crayon.Bloc(x, yHaut, x + 2, yBas + 1); };
    const auto points = [&](int x) {
        for (const int ecart : {-5, 5})
            crayon.Disque(QPoint(x, Arrondir((yHaut + yBas) / 2.0) + ecart), 2.3);
    };

    barre(xDebut);
    if (mesure.RenvoiDebut || numMesure == 1)
        barre(xDebut + 3);
    if (mesure.RenvoiDebut)
        points(xDebut + 8);

    barre(xFin);
    if (mesure.RenvoiFin > 0 || numMesure == scene.Partition.NbMesures())
        barre(xFin - 3);
    if (mesure.RenvoiFin > 0)
        points(xFin - 7);
    // A single repeat is told by the dots alone; the count is written from two on, as "2x".
    if (mesure.RenvoiFin > 1) {
        const QRect compte = BoiteCompteRenvois(polices, mesure.RenvoiFin, numMesure + 1).translated(xFin, yHaut);
        Crayon(polices.Renvois.Couleur())
            .Texte(polices.Renvois, compte.left(), compte.top(), QString::number(mesure.RenvoiFin) + "x");
    }
}

void cDessinMesure::DessinerFinAlternative() const
{
    const cCrayon crayon = Crayon(Qt::black);
    crayon.Verticale(xDebut, HautFin, BasFin + 1);
    // With a diagram in the way, the bracket stops where its label ends instead of running its
    // usual 38 pixels.
    crayon.Horizontale(xDebut, FinContreDiagramme() ? XApresLibelleFin() : xDebut + LargeurFin, HautFin);
    crayon.Texte(polices.Fins, xDebut + RetraitLibelleFin, BasFin - polices.Fins.Hauteur(), LibelleFin());
}

bool cDessinMesure::FinContreDiagramme() const
{
    // Only the first chord can meet the bracket. The test on `Repetition` spares bars without an
    // ending the look at that chord.
    return mesure.Repetition > 0 && DiagrammeContreFin(param, cellule.Accords[1], yHaut);
}

TFinAlternative cDessinMesure::Fin() const
{
    // The last value is the room between the bar line and the first chord; both are already
    // shifted, so `gauche` cancels out.
    return {scene.Partition.NumeroFinAlternative(numMesure), mesure.Repetition, xAccords[1] - xDebut};
}

QString cDessinMesure::LibelleFin() const
{
    const TFinAlternative fin = Fin();
    // The long form names the first and last endings with a translated word between them. One
    // ending, or a diagram too close, calls for the short form.
    if (fin.Premiere == fin.Derniere || FinContreDiagramme())
        return LibelleFinCourt(fin);
    return QString::number(fin.Premiere) + " " + scene.Textes.Traduire("Repet-A") + " " + QString::number(fin.Derniere);
}

int cDessinMesure::RetraitAccord(int numAccord) const
{
    // Diagram and letters both take their shift from here, so they move aside together. The
    // diagram is read without a check: DiagrammeContreFin must be true only for a chord that has
    // one.
    return numAccord == 1 && FinContreDiagramme()
               ? RetraitDiagramme(polices, cellule.Accords[1].Diagramme->Accord, Fin())
               : 0;
}

int cDessinMesure::XApresLibelleFin() const
{
    return xDebut + RetraitLibelleFin + polices.Fins.Largeur(LibelleFin());
}

TDecalagesLettres cDessinMesure::Decalages(int numAccord) const
{
    return DecalagesLettresSiAccord(
        polices, param, cellule.Accords[numAccord], nbCordes, [&](int corde) { return DemiLargeur(numAccord, corde); },
        RetraitAccord(numAccord));
}

void cDessinMesure::DessinerTemps(int numAccord) const
{
    const cAccord& accord = cellule.Accords[numAccord];
    const int x = xAccords[numAccord];

    if (MontreRythme(numAccord))
        DessinerRythme(numAccord);
    if (enLecture && EstAccordEnCours(numAccord) && scene.Config.NoteFollowingTriangle) {
        // The first point is repeated because Ligne leaves its path open.
        const QPolygon triangle({{-4, 8}, {0, 4}, {4, 8}, {-4, 8}});
        Crayon(VersQColor(param.ColSelect)).Ligne(triangle.translated(x, yRythme));
    }
    // Worked out once for the chord, then shared by the bends, the text, the effects and the mix
    // mark, so that they agree on who moves.
    const TDecalagesLettres decalages = Decalages(numAccord);
    for (int corde = 1; corde <= nbCordes; ++corde)
        DessinerNote(numAccord, corde, decalages.Bends[corde]);
    if (accord.EstSilence())
        DessinerSilence(numAccord);

    if (accord.Texte && param.AffTxt)
        Encre(polices.Textes.Couleur())
            .Texte(polices.Textes, x - 3 + decalages.Texte, yHaut - param.EspTexte - 6,
                   platform::fromWindows1252(accord.Texte->Texte));
    // Called even when diagrams are hidden, since the name may still have to be written alone.
    if (accord.Diagramme)
        DessinerAccord(numAccord);
    if (accord.Effets && param.AffEff)
        DessinerEffetsAccord(numAccord, decalages);
    if (accord.TableMix) {
        const QRect carre = CarreMixage().translated(x + decalages.Mixage, yHaut);
        // QRect counts its right and bottom pixels in, Bloc leaves its end out, hence the + 1.
        Crayon(Qt::red).Bloc(carre.left(), carre.top(), carre.right() + 1, carre.bottom() + 1);
    }
}

bool cDessinMesure::MontreDiagramme(int numAccord) const
{
    const auto& diagramme = cellule.Accords[numAccord].Diagramme;
    // A personal chord without frets would give an empty grid, so it falls back to its name.
    return param.AffDiag && diagramme && (!diagramme->Accord.EstPerso() || diagramme->Accord.ADesFrettes());
}

int cDessinMesure::YDiagramme() const
{
    return yHaut - EcartDiagrammePortee(param);
}

// The chord must have a diagram; DessinerTemps checks it.
void cDessinMesure::DessinerAccord(int numAccord) const
{
    const TDiagrammeAccord& diagramme = cellule.Accords[numAccord].Diagramme->Accord;
    const int x = xAccords[numAccord];
    if (MontreDiagramme(numAccord)) {
        // It steps aside for the number of an ending to be read.
        const QPoint coin(x - 13 + RetraitAccord(numAccord), YDiagramme());
        // Encre serves here only to choose the colour, so that the diagram of a wrong bar takes
        // the warning colour too.
        DessinerDiagramme(peintre, diagramme, param.TypeDiag, coin, param.AffChordsName,
                          Encre(param.ColDiag).Couleur());
    } else if (param.AffChordsName) {
        Encre(polices.Accords.Couleur())
            .Texte(polices.Accords, x - 3, yHaut - param.EspNomAc - 7, platform::fromWindows1252(diagramme.Nom));
    }
}
