/*
 * Draws a gauge as a slider or as a bare number and lets the mouse change it. On the slider the
 * pointer's x gives the position directly; on the number its y gives a direction, and a timer
 * repeats steps while the button is held. Both ways end in `SetPosition`, which bounds the value,
 * repaints and signals real changes only. A release and a hidden gauge end either gesture alike.
 */
#include "widgets/FW_Jauge.h"

#include "platform/Fonts.h"
#include "settings/uRoutines.h"
#include "widgets/uCouleurs.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {

constexpr int Hauteur = 18;
// Rows 0 to 8 step upwards, rows 9 to 17 downwards.
constexpr int BasMoitieHaute = 8;
/// The middle of the thumb at position 0.
constexpr int OrigineCurseur = 9;
constexpr QColor ClickColor(0, 0, 255);

// Milliseconds between steps, shortened by `Acceleration` at each tick until the minimum is
// reached.
constexpr int DelaiInitial = 200;
constexpr int DelaiMinimal = 50;
constexpr int Acceleration = 30;

/// Green at the left end, yellow in the middle, red at the right end.
QColor CouleurNiveau(int position)
{
    constexpr int Milieu = TFW_Jauge::PositionMax / 2;
    // The plus sign makes a temporary of the constant: `std::min` takes references, and the lambda
    // captures nothing.
    const auto part = [](int distance) { return Arrondir(std::min(distance, +Milieu) * 255.0 / Milieu); };
    // Position 0 gives red 0 and green 255, position 24 gives 255 for both, and position 40 gives
    // red 255 and green 85.
    return {part(position), part(TFW_Jauge::PositionMax - position), 0};
}

} // namespace

cPasRepetes::cPasRepetes()
{
    connect(&minuterie, &QTimer::timeout, this, &cPasRepetes::TimerRepetition);
}

void cPasRepetes::Commencer(int y)
{
    Suivre(y);
    // The timer starts before the first step is sent, so a receiver that hides the gauge, and
    // thereby stops the timer, has the last word.
    minuterie.start(DelaiInitial);
    emit Pas(sens);
}

void cPasRepetes::Suivre(int y)
{
    // Crossing the middle with the button held reverses the steps without restarting the timer.
    sens = y <= BasMoitieHaute ? 1 : -1;
}

void cPasRepetes::TimerRepetition()
{
    // A dialog that opened meanwhile keeps the release from the control.
    if (QGuiApplication::mouseButtons() == Qt::NoButton)
        return Arreter();
    // The intervals run 200, 170, 140, 110, 80, 50. They land on the minimum because the
    // difference, 150, is a multiple of 30.
    if (minuterie.interval() > DelaiMinimal)
        minuterie.setInterval(minuterie.interval() - Acceleration);
    emit Pas(sens);
}

TFW_Jauge::TFW_Jauge(QWidget* parent) : QWidget(parent)
{
    SetExtendedView(true);
    // A step is one value of the score: position 39 goes to 42, which is value 13 to 14.
    connect(&repetition, &cPasRepetes::Pas, this,
            [this](int sens) { SetPosition(position + sens * PositionsParValeur); });
}

int TFW_Jauge::VersValeur(int position)
{
    // Divided as a double, so that `Arrondir` still sees the fraction.
    return Arrondir(position / double{PositionsParValeur});
}

void TFW_Jauge::SetPosition(int nouvelle)
{
    nouvelle = std::clamp(nouvelle, 0, PositionMax);
    // Silence on an unchanged position also ends the loop when a receiver sets the same position
    // back.
    if (nouvelle == position)
        return;
    position = nouvelle;
    update();
    emit OnChange(position);
}

void TFW_Jauge::SetMinValue(int valeur)
{
    // Changes the number alone: with -24, position 39 shows (39 - 24) / 3 = 5, while `Valeur`
    // stays 13.
    minValue = valeur;
    update();
}

void TFW_Jauge::SetExtendedView(bool large)
{
    extendedView = large;
    // The slider is 48 + 15 + 4 = 67 pixels wide at one pixel per position, and 115 at two.
    setFixedSize(Largeur(large, pixelsParPosition), Hauteur);
}

void TFW_Jauge::SetPixelsParPosition(int pixels)
{
    // `PositionEn` divides by this, so it must not be zero.
    pixelsParPosition = std::max(pixels, 1);
    SetExtendedView(extendedView);
}

void TFW_Jauge::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    if (extendedView) {
        DessinerRainure(peintre);
        DessinerCurseur(peintre);
        return;
    }
    static const QFont police = platform::makeFont("MS Sans Serif", 8);
    peintre.setFont(police);
    peintre.drawText(rect(), Qt::AlignCenter, QString::number(NombreAffiche()));
}

void TFW_Jauge::DessinerRainure(QPainter& peintre) const
{
    // The groove runs under the thumb's whole travel, five pixels short of either end.
    peintre.fillRect(5, 6, width() - 10, 6, palette().light());
    peintre.fillRect(5, 6, width() - 11, 5, palette().dark());
    const QColor niveau = isEnabled() ? CouleurNiveau(position) : palette().window().color();
    // The factor rises from about 0.73 on the top row to 0.93 on the bottom one.
    for (int y = 7; y <= 10; ++y)
        peintre.fillRect(6, y, width() - 12, 1, EchelleCouleur(niveau, 1 - (11 - y) / 15.0));
}

void TFW_Jauge::DessinerCurseur(QPainter& peintre) const
{
    // The thumb covers x 2 to 16 at position 0 and 50 to 64 at position 48, two pixels from either
    // edge of a 67-pixel gauge.
    const QRect curseur(position * pixelsParPosition + 2, 3, LargeurCurseur, 12);
    const QColor face = palette().button().color();
    const QColor encre = palette().buttonText().color();
    peintre.fillRect(curseur, glisse ? ClickColor : encre);
    // Each fill leaves a one-pixel edge of the one before: the 0.8 shade remains at the right and
    // bottom, the 1.3 shade at the left and top.
    peintre.fillRect(curseur.adjusted(1, 1, -1, -1), EchelleCouleur(face, 0.8));
    peintre.fillRect(curseur.adjusted(1, 1, -2, -2), EchelleCouleur(face, 1.3));
    peintre.fillRect(curseur.adjusted(2, 2, -2, -2), face);

    static const QFont police = platform::makeFont("Small Fonts", 7);
    peintre.setFont(police);
    peintre.setPen(encre);
    peintre.drawText(curseur, Qt::AlignCenter, QString::number(NombreAffiche()));
}

void TFW_Jauge::mousePressEvent(QMouseEvent* evenement)
{
    if (!extendedView) {
        repetition.Commencer(evenement->pos().y());
        return;
    }
    glisse = true;
    update();
    SetPosition(PositionEn(evenement->pos().x()));
}

int TFW_Jauge::PositionEn(int x) const
{
    // At one pixel per position, x 9 gives 0 and x 48 gives 39. Beyond the ends the result is out
    // of range, and `SetPosition` bounds it.
    return Arrondir(static_cast<double>(x - OrigineCurseur) / pixelsParPosition);
}

void TFW_Jauge::mouseMoveEvent(QMouseEvent* evenement)
{
    if (glisse)
        SetPosition(PositionEn(evenement->pos().x()));
    else
        repetition.Suivre(evenement->pos().y());
}

void TFW_Jauge::mouseReleaseEvent(QMouseEvent*)
{
    Relacher();
}

// A gauge that goes out of sight never hears of the release.
void TFW_Jauge::hideEvent(QHideEvent*)
{
    Relacher();
}

void TFW_Jauge::Relacher()
{
    // Called for both views; stopping a timer that is not running does nothing.
    repetition.Arreter();
    glisse = false;
    update();
}
