/*
 * Starts the program: settings and language first, then the splash and the main window, then the
 * event loop. The window and the splash use the configuration and texts by reference, so those are
 * declared earlier and destroyed later.
 */
#include "shell/Main.h"
#include "platform/Text.h"
#include "settings/uFichierConfig.h"
#include "settings/uTextes.h"
#include "shell/startup/uDemarrage.h"
#include "shell/startup/uSplash.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    HabillerApplication();
    // The program's own name in argv[0] is skipped.
    const std::filesystem::path fichier = FichierDemande({argv + 1, argv + argc});

    cConfig configuration = ChargerConfig(platform::toPath(QApplication::applicationDirPath()));
    cTextes textes;
    if (!PreparerLangue(configuration, textes))
        return EXIT_FAILURE;

    TFSplash splash;
    splash.show();
    splash.JouerSon(configuration);
    TMainForm fenetre(configuration, textes);
    fenetre.show();

    // The zero delay runs this once the event loop has started, and Pret is set after the first
    // activation has finished.
    QTimer::singleShot(0, &fenetre, [&] {
        PremiereActivation(fenetre, fichier);
        splash.Pret = true;
    });
    // The questions of the first start would open behind the splash, which stays on top.
    QObject::connect(&splash, &TFSplash::Disparu, &fenetre, [&] { AccueillirUtilisateur(fenetre); });
    return QApplication::exec();
}
