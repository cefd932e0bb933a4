/*
 * Shows the score on screen as a stack of systems of equal height, placed by the layout in
 * `miseEnPage`. Rafraichir receives the changes, recalculates the layout, and then repaints either
 * everything or only the lines concerned; options and resizing go through ChangerVue, which
 * repaints everything. Origine links the layout's coordinates to the viewport's: the horizontal
 * bar counts pixels and the vertical one whole systems. Painting the score, following the cursor
 * and answering clicks on it all wait until the layout is up to date.
 */
#include "display/screen/uAffichage.h"

#include "display/screen/uDessinDiagramme.h"
#include "display/screen/uDessinPartition.h"
#include "score/model/uArrondi.h"

#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace {

bool ContientLiaison(const cMesurePiste& cellule)
{
    return std::ranges::any_of(cellule.Accords, [](const cAccord& accord) {
        return std::ranges::find(accord.Notes, TTypeNote::Liee, &cNote::Type) != accord.Notes.end();
    });
}

/// A dragged thumb takes the view with it every 300 ms, and when it is let go.
void RalentirSuivi(QScrollBar* barre)
{
    auto* minuterie = new QTimer(barre);
    minuterie->setObjectName("Timer_RefreshAffScrollingH");
    minuterie->setInterval(300);
    // Without tracking, the bar keeps its value while the thumb moves; the timer then copies the
    // thumb's position into it, which limits how often the view is redrawn during a drag.
    barre->setTracking(false);
    QObject::connect(barre, &QScrollBar::sliderPressed, minuterie, qOverload<>(&QTimer::start));
    QObject::connect(barre, &QScrollBar::sliderReleased, minuterie, &QTimer::stop);
    QObject::connect(minuterie, &QTimer::timeout, barre, [barre] { barre->setValue(barre->sliderPosition()); });
}

} // namespace

cAffichage::cAffichage(const cPartition& partition, const cConfig& config, const cTextes& textes, QWidget* parent)
    : cVueDefilante({"PaintBox_Partition", "ScrollBar_TablatureH", "ScrollBar_TablatureV",
                     "SpeedButton_GarderLaMesureEnCoursVisiblePA"},
                    parent),
      partition(partition), config(config), textes(textes), encombrement(config),
      miseEnPage(partition, config.ParamEcran, {.Largeur = viewport()->width()}, &encombrement),
      dernierCurseur(partition.Curseur())
{
    // The name and the policy are set before the first range; with the policy, the right button
    // raises no context menu event here, and mouseReleaseEvent asks for the menu instead.
    setObjectName("Affichage");
    setContextMenuPolicy(Qt::PreventContextMenu);
    horizontalScrollBar()->setSingleStep(20);
    RalentirSuivi(horizontalScrollBar());
    MajDefilement();
}

cAffichage::~cAffichage() = default;

void cAffichage::Rafraichir(TChangement changement, bool enLecture)
{
    TVue vue = Vue();
    const bool lectureChangee = std::exchange(vue.EnLecture, enLecture) != enLecture;
    // Asked before Recalculer, which may bring the layout up to date and hide that it was stale.
    const bool structure = Touche(changement, TChangement::Mesures | TChangement::Pistes) || !miseEnPage.EstAJour();
    if (!structure && !lectureChangee && !Touche(changement, TChangement::Curseur | TChangement::Cellule))
        return;

    // The bar that the cursor leaves has to be repainted as well, or the cursor would remain
    // visible there.
    const TPositionCurseur quitte = std::exchange(dernierCurseur, partition.Curseur());
    // Kept to compare after the recalculation: a different number of lines moves what follows, so
    // repainting single lines would not be enough.
    const int nbLignes = miseEnPage.Lignes().Nombre();
    const std::optional<TPlageMesures> deplacees = miseEnPage.Recalculer(changement, vue);
    if (Touche(changement, TChangement::Remplacement)) {
        horizontalScrollBar()->setValue(0);
        verticalScrollBar()->setValue(0);
    }
    if (structure || quitte.NumPiste != dernierCurseur.NumPiste || nbLignes != miseEnPage.Lignes().Nombre()) {
        ToutRedessiner();
        return;
    }

    // The ranges come first, because a bar cuts a value down to its range. The lines are marked
    // last, as their place in the viewport depends on where scrolling ended.
    MajDefilement();
    GarderCurseurVisible();
    if (deplacees)
        RedessinerLignes(*deplacees);
    // A span of one bar still repaints the whole line that holds it.
    for (const int mesure : {quitte.NumMesure, dernierCurseur.NumMesure})
        RedessinerLignes({mesure, mesure});
    if (Touche(changement, TChangement::Cellule))
        RedessinerDependantes();
}

void cAffichage::AppliquerParametres()
{
    miseEnPage.ChangerParametres(config.ParamEcran);
    ToutRedessiner();
}

void cAffichage::DefinirModePage(bool actif)
{
    Definir(&TVue::ModePage, actif);
    // Page mode gives the horizontal bar no excess width, so on leaving it the cursor may lie far
    // to the side.
    if (!actif)
        SuivreCurseur();
}

// A pointer to member lets one function switch any yes-or-no option of the view: it changes a copy
// and hands it over whole.
void cAffichage::Definir(bool TVue::*option, bool actif)
{
    TVue vue = Vue();
    vue.*option = actif;
    ChangerVue(vue);
}

void cAffichage::ChangerVue(const TVue& vue)
{
    // The score itself has not changed, only the way it is shown.
    miseEnPage.Recalculer(TChangement::Aucun, vue);
    ToutRedessiner();
}

void cAffichage::resizeEvent(QResizeEvent*)
{
    TVue vue = Vue();
    vue.Largeur = viewport()->width();
    ChangerVue(vue);
}

// ---- Painting

void cAffichage::ToutRedessiner()
{
    MajDefilement();
    GarderCurseurVisible();
    viewport()->update();
}

void cAffichage::RedessinerLignes(TPlageMesures mesures)
{
    // A bar that changed lines also changed the neighbours it left behind, so they are within the span.
    const int hauteurLigne = miseEnPage.HauteurSysteme() * miseEnPage.PistesAffichees().Nombre();
    const int haut = (miseEnPage.Mesures()[mesures.Debut].Ligne - 1) * hauteurLigne - Debordement();
    const int bas = miseEnPage.Mesures()[mesures.Fin].Ligne * hauteurLigne;
    viewport()->update(0, haut - Origine().y(), viewport()->width(), bas - haut);
}

/// A tie is drawn from the note before it, and an ending is numbered after the repeat signs before it, however far.
void cAffichage::RedessinerDependantes()
{
    const auto [premier, dernier] = SystemesDans(viewport()->rect());
    // The cursor's line has already been marked by Rafraichir, and the lines before it do not
    // depend on what was changed there. Lines out of view are skipped as well.
    const int apresCurseur = miseEnPage.Mesures()[dernierCurseur.NumMesure].Ligne + 1;
    for (int ligne = std::max(apresCurseur, miseEnPage.LigneDuSysteme(premier));
         ligne <= miseEnPage.LigneDuSysteme(dernier); ++ligne) {
        const TPlageMesures mesures = miseEnPage.Lignes()[ligne];
        for (int numero = mesures.Debut; numero <= mesures.Fin; ++numero)
            if (partition.Mesures[numero].Repetition > 0 ||
                ContientLiaison(partition.MesurePiste(numero, dernierCurseur.NumPiste)))
                RedessinerLignes(mesures);
    }
}

void cAffichage::paintEvent(QPaintEvent* evenement)
{
    QPainter peintre(viewport());
    peintre.fillRect(evenement->rect(), VersQColor(miseEnPage.Parametres().ColBackG));
    // With a stale layout the positions may no longer match the score, so only the background is
    // painted.
    if (!miseEnPage.EstAJour())
        return;

    const TScene scene{partition, miseEnPage, config, textes, encombrement.Polices()};
    const int hauteur = miseEnPage.HauteurSysteme();
    const QPoint origine = Origine();
    const auto [premier, dernier] = SystemesDans(evenement->rect());
    for (int systeme = premier; systeme <= dernier; ++systeme) {
        const QRect bande(0, systeme * hauteur - origine.y(), viewport()->width(), hauteur);
        // The strip reaches up into the system before, where this one's high signs are drawn.
        const QRect trace = bande.adjusted(0, -Debordement(), 0, 0);
        // The region may be made of separate pieces; its bounding rectangle would also take in
        // systems between them that need no repainting.
        if (!evenement->region().intersects(trace))
            continue;
        peintre.save();
        // Set before the translation, since the strip is in viewport coordinates. save and restore
        // keep both from adding up from one system to the next.
        peintre.setClipRect(trace);
        peintre.translate(bande.topLeft());
        DessinerSysteme(peintre, scene, systeme, origine.x());
        peintre.restore();
    }
}

// ---- Scrolling

int cAffichage::Debordement() const
{
    // How far a system's signs rise above its own top: the highest sign in use, measured from
    // string 1, less the room between that string and the top. With 20 needed and string 1 at 12,
    // it is 20 + 1 - 12 = 9; with string 1 at 30 it is 0.
    const TParamEcran& param = miseEnPage.Parametres();
    // Bar numbers, repeat counts and the beat effects: the dip's amount is the highest of them.
    int dessus = 20;
    if (param.AffDiag)
        dessus = std::max(dessus, EcartDiagrammePortee(param) + HauteurSurDiagramme(param.TypeDiag));
    if (param.AffChordsName)
        dessus = std::max(dessus, param.EspNomAc + 7);
    if (param.AffTxt)
        dessus = std::max(dessus, param.EspTexte + 6);
    // The displayed track whose first string stands highest has the least room, so it decides for
    // all of them.
    int cordeHaute = miseEnPage.HauteurSysteme();
    for (const int piste : miseEnPage.PistesAffichees())
        if (piste <= partition.NbPistes())
            cordeHaute = std::min(cordeHaute, miseEnPage.YCorde(1, partition.Pistes[piste].NbCordes));
    // With a pixel of air, as the default settings leave; farther than the system before cannot be shown.
    return std::clamp(dessus + 1 - cordeHaute, 0, miseEnPage.HauteurSysteme());
}

QPoint cAffichage::Origine() const
{
    // With the vertical bar at 0 the origin is negative by the overflow, which leaves room for the
    // signs above the first system.
    return {horizontalScrollBar()->value(), verticalScrollBar()->value() * miseEnPage.HauteurSysteme() - Debordement()};
}

std::pair<int, int> cAffichage::SystemesDans(const QRect& zone) const
{
    // Systems count from 0 here. With a height of 100, an overflow of 10 and the bar at 0, a zone
    // from 0 to 199 gives systems 0 and 1. Without any system the last is -1, and a loop over the
    // pair does nothing.
    const int hauteur = miseEnPage.HauteurSysteme();
    const int haut = Origine().y();
    // The system under the zone may reach up into it.
    return {std::max(0, (zone.top() + haut) / hauteur),
            std::min((zone.bottom() + haut + Debordement()) / hauteur, miseEnPage.NbSystemes() - 1)};
}

QPoint cAffichage::PointDe(const TPositionCurseur& position) const
{
    // Computed in the layout's coordinates, then brought into the viewport by taking Origine off,
    // so the result changes with each scroll.
    const int haut = miseEnPage.Systeme(position.NumMesure, position.NumPiste) * miseEnPage.HauteurSysteme();
    return QPoint(miseEnPage.XAccords(position.NumMesure, position.NumPiste)[position.NumAccord],
                  haut + miseEnPage.YCorde(position.NumCorde, partition.Pistes[position.NumPiste].NbCordes)) -
           Origine();
}

void cAffichage::MajDefilement()
{
    const int largeur = viewport()->width();
    const int marges = std::max(25, miseEnPage.Parametres().MargeGaucheLignes + 10);
    // In page mode the lines are fitted to the width, and nothing is left to scroll sideways.
    const int depassement = Vue().ModePage ? 0 : Arrondir(miseEnPage.LargeurTotale() + marges) - largeur;
    Regler(horizontalScrollBar(), depassement, largeur - 30);
    Regler(verticalScrollBar(), miseEnPage.NbSystemes() - 1, 1);
}

void cAffichage::SuivreCurseur()
{
    if (!miseEnPage.EstAJour())
        return;
    SuivreSysteme();
    if (!Vue().ModePage)
        SuivreAccord();
}

void cAffichage::SuivreSysteme()
{
    QScrollBar& barre = *verticalScrollBar();
    const int systeme = miseEnPage.Systeme(partition.Curseur().NumMesure, partition.Curseur().NumPiste);
    const int hauteur = miseEnPage.HauteurSysteme();
    // How many pixels of the cursor's system lie below the viewport. With a height of 100, an
    // overflow of 10, a viewport of 350 and the bar at 0, system 4 ends at 510, so 160 are hidden.
    const int depassement = (systeme + 1 - barre.value()) * hauteur + Debordement() - viewport()->height();
    // During playback the page turns, so that the reader sees what comes next.
    const bool tourner =
        Vue().ModePage && Vue().EnLecture && (depassement > 0 || config.TypeScrolling == TDefilement::ParPortee);
    // A page turn, or a cursor above the view, puts its system at the top. Otherwise the bar
    // advances just enough: 160 hidden pixels give 160 / 100 + 1 = 2 systems. The minimum keeps
    // the cursor's own system from leaving at the top when the viewport is very low.
    if (tourner || systeme < barre.value())
        barre.setValue(systeme);
    else if (depassement > 0)
        barre.setValue(std::min(systeme, barre.value() + depassement / hauteur + 1));
}

void cAffichage::SuivreAccord()
{
    QScrollBar& barre = *horizontalScrollBar();
    const int largeur = viewport()->width();
    // Half the width at most, so that the two margins do not overlap in a narrow window.
    const int marge = std::min(Arrondir(largeur / 2.0), 70);
    const int x = PointDe(partition.Curseur()).x();
    // During playback a cursor near the right edge jumps to the left margin, which shows the music
    // to come; otherwise it is only brought back to the right margin. In a view of 800 with a
    // margin of 70, x = 760 moves the bar by 690 in the first case and by 30 in the second.
    if (x < marge || (x > largeur - marge && Vue().EnLecture))
        barre.setValue(barre.value() + x - marge);
    else if (x > largeur - marge)
        barre.setValue(barre.value() + x + marge - largeur);
}

// ---- The mouse

void cAffichage::mousePressEvent(QMouseEvent* evenement)
{
    // Adding Origine undoes the scrolling, since Localiser is given a point in the layout's
    // coordinates.
    if (miseEnPage.EstAJour())
        emit ClicPartition(miseEnPage.Localiser(evenement->position().toPoint() + Origine()));
}

void cAffichage::mouseReleaseEvent(QMouseEvent* evenement)
{
    if (evenement->button() == Qt::RightButton)
        emit MenuDemande(evenement->globalPosition().toPoint());
}

void cAffichage::mouseDoubleClickEvent(QMouseEvent* evenement)
{
    if (evenement->button() == Qt::LeftButton)
        emit DoubleClic();
}
