#pragma once

#include <QString>

/// Hundredths of a tone, as a guitarist writes them: "1/2", "1", "1.5".
QString TexteTons(int valeur);
