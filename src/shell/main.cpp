#include "shell/Main.h"
#include "settings/uConfig.h"
#include "settings/uTextes.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    cConfig configuration;
    cTextes textes;
    TMainForm fenetre(configuration, textes);
    fenetre.resize(1100, 700);
    fenetre.show();
    return QApplication::exec();
}
