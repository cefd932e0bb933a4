#include "shell/commands/uCommandesAffichage.h"

#include "shell/window/uPanneaux.h"

void PermuterVue(TMainForm& fenetre)
{
    fenetre.Panneaux().Permuter();
}
