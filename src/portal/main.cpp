/*
 * Opens the portal window when the program gets at least one argument; without any, it shows an
 * error box and returns 1.
 */
#include "Adresses.h"
#include "portal/MainUpdate.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QScreen>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QApplication::setApplicationName("FW Online");
    // The browser would otherwise print its whole configuration at each start.
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");

    const QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.isEmpty()) {
        QMessageBox::critical(nullptr, "FW Online", "FW Online must be started from the Fretwright software.");
        return 1;
    }

    TMainForm fenetre(AdressePortail(AdresseServeur, arguments), QUrl(AdresseAccueil));
    // `rect()` starts at (0, 0), so its centre is half the window's size; taking it from the
    // screen's centre gives the top left corner.
    fenetre.move(fenetre.screen()->availableGeometry().center() - fenetre.rect().center());
    fenetre.show();
    return QApplication::exec();
}
