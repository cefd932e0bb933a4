#pragma once

// The commands of the View menu.

#include "shell/Main.h"

void PermuterVue(TMainForm& fenetre);
