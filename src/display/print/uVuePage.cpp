/*
 * Shows one sheet image in a scroll area and moves it with the bars, the hand or the keys. Montrer
 * stores the image and then refits the bars, since their ranges come from its size. PlacerImage
 * derives the sheet's position from the bar values, and both painting and the mouse rely on it.
 * Keys arrive through the event filter, which takes a first step at once and leaves the following
 * ones to a timer until the key is released or the focus is lost.
 */
#include "display/print/uVuePage.h"

#include "score/model/uArrondi.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

constexpr int MargeImage = 10;
constexpr QPoint Ombre(2, 2);
constexpr int MillisecondesParPas = 2;

// A null point means that the key does not scroll, and eventFilter relies on that to let it
// through.
QPoint PasDeLaTouche(int touche)
{
    switch (touche) {
    case Qt::Key_PageUp: return {0, -2};
    case Qt::Key_PageDown: return {0, 2};
    case Qt::Key_Home: return {-2, 0};
    case Qt::Key_End: return {2, 0};
    default: return {};
    }
}

int Bord(int image, int vue, const QScrollBar& barre)
{
    // A sheet smaller than the view is centred and ignores the bar. Otherwise it starts 10 pixels
    // in; with the bar at its end, Pourtour leaves 14 - 10 = 4 pixels after it, enough for the
    // shadow.
    return image < vue ? Arrondir((vue - image) / 2.0) : MargeImage - barre.value();
}

void Ajuster(QScrollBar& barre, int image, int vue)
{
    // The middle of the view as a share of the old extent, read before the new range can change
    // the value. At value 300, page 400 and maximum 600 it is 500 / 1000 = 0.5; with a new extent
    // of 2000 the value becomes 1000 - 200 = 800.
    const double centre = (barre.value() + barre.pageStep() / 2.0) / (barre.maximum() + barre.pageStep());
    // A view at the very start stays there instead of drifting towards the middle when the sheet
    // grows.
    const bool auDebut = barre.value() == 0;
    const int etendue = image + cVuePage::Pourtour;
    barre.setPageStep(std::max(1, vue));
    barre.setSingleStep(20);
    barre.setRange(0, std::max(0, etendue - vue));
    barre.setValue(auDebut ? 0 : Arrondir(centre * etendue - vue / 2.0));
}

} // namespace

cVuePage::cVuePage()
{
    setFrameShape(QFrame::NoFrame);
    // Without tracking, the cursor's shape would follow the mouse only while a button is down.
    viewport()->setMouseTracking(true);
    SuivreTouches(this);
    defilement.setInterval(MillisecondesParPas);
    connect(&defilement, &QTimer::timeout, this, [this] { Defiler(PasDefilement); });
}

void cVuePage::Montrer(QImage feuille)
{
    image = std::move(feuille);
    AjusterBarres();
    viewport()->update();
}

void cVuePage::AjusterBarres()
{
    // A sheet that fits without scroll bars must not be kept scrolling by the room that they take.
    const QSize place = maximumViewportSize();
    const QSize besoin = TailleImage() + QSize(Pourtour, Pourtour);
    // The larger size is used only if the sheet fits both ways; otherwise the viewport is taken as
    // it is.
    const QSize vue = place.expandedTo(besoin) == place ? place : viewport()->size();
    Ajuster(*horizontalScrollBar(), TailleImage().width(), vue.width());
    Ajuster(*verticalScrollBar(), TailleImage().height(), vue.height());
}

QRect cVuePage::PlacerImage() const
{
    const QSize taille = TailleImage();
    return {QPoint(Bord(taille.width(), viewport()->width(), *horizontalScrollBar()),
                   Bord(taille.height(), viewport()->height(), *verticalScrollBar())),
            taille};
}

void cVuePage::RevenirEnHaut()
{
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

void cVuePage::Defiler(QPoint pas)
{
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + pas.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() + pas.y());
}

void cVuePage::paintEvent(QPaintEvent*)
{
    QPainter peintre(viewport());
    const QRect place = PlacerImage();
    peintre.fillRect(viewport()->rect(), palette().dark());
    // Painted before the sheet, so that only a strip at the right and the bottom remains visible.
    peintre.fillRect(place.translated(Ombre), Qt::black);
    peintre.drawImage(place.topLeft(), image);
}

void cVuePage::ChoisirCurseur(QPoint souris)
{
    const Qt::CursorShape libre = PlacerImage().contains(souris) ? Qt::OpenHandCursor : Qt::ArrowCursor;
    viewport()->setCursor(PointDepart ? Qt::ClosedHandCursor : libre);
}

void cVuePage::mousePressEvent(QMouseEvent* evenement)
{
    if (evenement->button() == Qt::LeftButton && PlacerImage().contains(evenement->pos()))
        PointDepart = evenement->pos();
    ChoisirCurseur(evenement->pos());
}

void cVuePage::mouseMoveEvent(QMouseEvent* evenement)
{
    // The old point minus the new one: a hand that moves 5 pixels right lowers the bar by 5, and
    // the sheet follows it.
    if (PointDepart)
        Defiler(*std::exchange(PointDepart, evenement->pos()) - evenement->pos());
    ChoisirCurseur(evenement->pos());
}

void cVuePage::mouseReleaseEvent(QMouseEvent* evenement)
{
    PointDepart.reset();
    ChoisirCurseur(evenement->pos());
}

bool cVuePage::eventFilter(QObject* objet, QEvent* evenement)
{
    const QEvent::Type type = evenement->type();
    // The release of a key would then go elsewhere.
    if (type == QEvent::FocusOut)
        defilement.stop();

    const auto* touche =
        type == QEvent::KeyPress || type == QEvent::KeyRelease ? static_cast<QKeyEvent*>(evenement) : nullptr;
    if (!touche || PasDeLaTouche(touche->key()).isNull())
        return QAbstractScrollArea::eventFilter(objet, evenement);
    // A second key pressed meanwhile replaces the step, so the latest one sets the direction.
    if (type == QEvent::KeyPress) {
        PasDefilement = PasDeLaTouche(touche->key());
        Defiler(PasDefilement);
        defilement.start();
    } else if (!touche->isAutoRepeat()) {
        // A key held down can also send automatic releases; stopping on those would interrupt the
        // scrolling.
        defilement.stop();
    }
    return true;
}
