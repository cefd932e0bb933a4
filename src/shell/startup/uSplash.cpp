#include "shell/startup/uSplash.h"

#include "settings/uConfig.h"
#include "widgets/uIcones.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QResource>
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

void TFSplash::JouerSon(const cConfig& configuration)
{
    Wave1.emplace();
    if (configuration.StartingMusic == TSonDemarrage::Integre)
        Wave1->load(QResource(":/sounds/Demarrage.wav").uncompressedData().toStdString());
    else if (configuration.StartingMusic == TSonDemarrage::Fichier)
        Wave1->loadFile(configuration.StartingFile);
    Wave1->play();
}

void TFSplash::Top(std::chrono::milliseconds ecoule)
{
    // It stays on top: a message of the start, such as a score that cannot be found, would open behind it. What comes
    // after the splash waits until the message is answered.
    if (QApplication::activeModalWidget()) {
        hide();
        return;
    }
    if (!Pret || ecoule <= 4s)
        return;
    hide();
    if (!std::exchange(disparu, true))
        emit Disparu();
    if (Wave1 && Wave1->playing())
        return;
    Wave1.reset();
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
