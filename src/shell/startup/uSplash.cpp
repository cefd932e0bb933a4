#include "shell/startup/uSplash.h"

#include "widgets/uIcones.h"

#include <QCloseEvent>
#include <QPainter>
#include <QScreen>

using namespace std::chrono_literals;

TFSplash::TFSplash()
    : QWidget(nullptr,
              Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName("FSplash");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(302, 252);
    move(screen()->availableGeometry().center() - rect().center());
    HeureDebut.start();
    connect(&Timer1, &QTimer::timeout, this, [this] { Top(std::chrono::milliseconds(HeureDebut.elapsed())); });
    Timer1.start(100ms);
}

void TFSplash::Top(std::chrono::milliseconds ecoule)
{
    if (!Pret || ecoule <= 4s)
        return;
    hide();
    Timer1.stop();
}

void TFSplash::paintEvent(QPaintEvent*)
{
    QPainter dessin(this);
    Icone("Splash").paint(&dessin, rect());
}

void TFSplash::closeEvent(QCloseEvent* evenement)
{
    // It refuses the window manager, not the end of the program.
    evenement->setAccepted(!evenement->spontaneous());
}
