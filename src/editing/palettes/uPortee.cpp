/*
 * Paints the grand staff around a single mapping: YDuPas turns a step into a pixel row, and
 * PasPointe turns the mouse position back into a step. The score and the settings are held by
 * reference and read afresh while painting, so a change to either needs just a repaint. Mouse
 * moves alter the highlighted step alone; a click goes out through PasClique, and acting on the
 * score is left to the receiver.
 */
#include "editing/palettes/uPortee.h"

#include "display/screen/uCrayon.h"
#include "score/model/uArrondi.h"
#include "settings/uConfig.h"
#include "widgets/uIcones.h"

#include <QMouseEvent>
#include <QPainterPath>
#include <utility>

namespace {

constexpr int PremierPas = 5;
constexpr int DernierPas = 51;
constexpr int XNotes = 70;

struct TCle {
    // A pointer to the setting rather than its value, so that switching a clef on or off takes
    // effect at the next paint.
    bool cConfig::*Montree;
    int PremiereLigne; ///< the step of the lowest of its five lines
    int Dieses[MaxTonalite];
    int Bemols[MaxTonalite];
    const char* Image;
    QRect Cadre; ///< of the picture, from the left end of the top line
};

constexpr TCle Cles[] = {
    {&cConfig::CleSol, 30, {38, 35, 39, 36, 33, 37, 34}, {34, 37, 33, 36, 32, 35, 31}, "Clef_Sol", {-10, -11, 56, 56}},
    {&cConfig::CleFA, 18, {24, 21, 25, 22, 19, 23, 20}, {20, 23, 19, 22, 18, 21, 17}, "Clef_Fa", {2, -4, 32, 32}},
};

int YHaut(const TCle& cle)
{
    return cPortee::YDuPas(cle.PremiereLigne + 8);
}

int YBas(const TCle& cle)
{
    return cPortee::YDuPas(cle.PremiereLigne);
}

int PasPointe(const QMouseEvent& evenement)
{
    // Inverse of YDuPas, rounded to the nearest step: y 93 gives (212 - 93) / 4 = 29.75, so step
    // 30, whose own row is 92.
    return Arrondir((cPortee::YDuPas(0) - evenement.position().toPoint().y()) / 4.0);
}

void DessinerAccident(const cCrayon& crayon, TAccident accident, int x, int y)
{
    const auto traverses = [&](double demiLargeur) {
        for (const double ecart : {-2.0, 2.0})
            crayon.Ligne({{x - demiLargeur, y + ecart + 0.6}, {x + demiLargeur, y + ecart - 0.6}}, 1.3);
    };
    switch (accident) {
    case TAccident::Aucun: break;
    case TAccident::Diese:
        crayon.Verticale(x - 1, y - 5, y + 7);
        crayon.Verticale(x + 1, y - 6, y + 6);
        traverses(2);
        break;
    case TAccident::Becarre:
        crayon.Verticale(x - 2, y - 7, y + 4);
        crayon.Verticale(x + 2, y - 3, y + 8);
        traverses(1.8);
        break;
    case TAccident::Bemol: {
        crayon.Verticale(x - 2, y - 9, y + 4);
        QPainterPath panse(QPointF(x - 2, y - 1));
        panse.cubicTo(x + 1, y - 4.5, x + 4, y - 0.5, x - 2, y + 3.3);
        crayon.Courbe(panse, 1.2);
    }
    }
}

void DessinerTete(const cCrayon& crayon, int x, int y)
{
    QPainterPath tete;
    tete.addEllipse(QPointF(), 4, 2.8);
    crayon.Surface(QTransform().translate(x, y).rotate(-25).map(tete));
}

void DessinerAccolade(const cCrayon& crayon, int x, int haut, int bas)
{
    const QPointF pointe(x - 6, (haut + bas) / 2.0);
    for (const double bout : {haut, bas}) {
        // Signed, so that one formula draws both halves: with haut 60 and bas 140 the tip is at
        // 100, and tiers is 13.3 for the top half and -13.3 for the bottom one.
        const double tiers = (pointe.y() - bout) / 3;
        QPainterPath moitie(QPointF(x, bout));
        moitie.cubicTo({x - 10.0, bout + tiers}, {x + 1.0, bout + 2.3 * tiers}, pointe);
        moitie.cubicTo({x + 5.0, bout + 2.3 * tiers}, {x - 7.0, bout + tiers}, {1.0 * x, bout});
        crayon.Surface(moitie);
    }
}

} // namespace

cPortee::cPortee(const cPartition& partition, const cConfig& config, QWidget* parent)
    : QWidget(parent), partition(partition), config(config)
{
    setObjectName("Image1");
    setFixedSize(Largeur, Hauteur);
    // Without tracking, Qt reports moves just while a button is down, and the highlight would not
    // follow the mouse.
    setMouseTracking(true);
}

void cPortee::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    peintre.fillRect(rect(), Qt::white);
    const cCrayon crayon(peintre, Qt::black);
    if (pasSurligne)
        crayon.En(Qt::yellow).Bloc(43, YDuPas(*pasSurligne) - 2, width(), YDuPas(*pasSurligne) + 3);
    // Even steps are line positions, so this puts a short grey ledger line at each of them from 6
    // to 50; the black staves, drawn next, cover those they share.
    for (int pas = PremierPas + 1; pas < DernierPas; pas += 2)
        crayon.En(Qt::lightGray).Horizontale(XNotes - 7, XNotes + 8, YDuPas(pas));
    DessinerPortees(crayon, 0);
    DessinerArmure(crayon);
    for (const TNoteDePortee& note : NotesDePortee(partition)) {
        const int x = note.Decalee ? XNotes + 6 : XNotes;
        DessinerTete(crayon, x, YDuPas(note.Pas));
        DessinerAccident(crayon, note.Accident, x - 15, YDuPas(note.Pas));
    }
}

void cPortee::DessinerPortees(const cCrayon& crayon, int gauche) const
{
    for (const TCle& cle : Cles)
        for (int ligne = 0; config.*cle.Montree && ligne < 5; ++ligne)
            crayon.Horizontale(gauche, width(), YDuPas(cle.PremiereLigne + 2 * ligne));
}

void cPortee::DessinerArmure(const cCrayon& crayon) const
{
    const bool dieses = partition.Tonalite > 0;
    // Tonalite must stay between -MaxTonalite and MaxTonalite, the length of the step arrays. The
    // signs advance by 5 pixels, so three sharps stand at x 5, 10 and 15.
    for (const TCle& cle : Cles)
        for (int rang = 0; config.*cle.Montree && rang < std::abs(partition.Tonalite); ++rang)
            DessinerAccident(crayon, dieses ? TAccident::Diese : TAccident::Bemol, 5 * (rang + 1),
                             YDuPas(dieses ? cle.Dieses[rang] : cle.Bemols[rang]));
}

void cPortee::DessinerCles(QPainter& peintre, int gauche) const
{
    const cCrayon crayon(peintre, Qt::black);
    crayon.En(Qt::white).Bloc(gauche, 0, 0, height());
    const int debut = gauche + 11;
    DessinerPortees(crayon, debut);
    for (const TCle& cle : Cles) {
        if (config.*cle.Montree) {
            crayon.Verticale(debut, YHaut(cle), YBas(cle));
            Icone(cle.Image).paint(&peintre, cle.Cadre.translated(debut, YHaut(cle)));
        }
    }
    // Relies on Cles holding the upper staff first, as the bar and the brace run from the top of
    // one to the bottom of the other.
    if (config.CleSol && config.CleFA) {
        crayon.Verticale(debut, YHaut(Cles[0]), YBas(Cles[1]));
        DessinerAccolade(crayon, debut - 3, YHaut(Cles[0]), YBas(Cles[1]));
    }
}

void cPortee::Surligner(std::optional<int> pas)
{
    // exchange hands back the former step, so moving within the same step causes no repaint.
    if (std::exchange(pasSurligne, pas) != pas)
        update();
}

void cPortee::mouseMoveEvent(QMouseEvent* evenement)
{
    if (const int pas = PasPointe(*evenement); pas >= PremierPas && pas <= DernierPas)
        Surligner(pas);
}

void cPortee::leaveEvent(QEvent*)
{
    Surligner(std::nullopt);
}

void cPortee::mouseReleaseEvent(QMouseEvent* evenement)
{
    // Qt sends the release to the widget that was pressed even when the mouse has left it, so
    // dragging off the staff cancels the click.
    if (evenement->button() == Qt::LeftButton && rect().contains(evenement->position().toPoint()))
        emit PasClique(PasPointe(*evenement));
}
