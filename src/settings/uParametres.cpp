/*
 * Converts colours and font settings to their Qt forms and supplies the initial screen preset.
 */
#include "settings/uParametres.h"

#include "platform/Fonts.h"
#include "platform/Text.h"

QColor VersQColor(TCouleur couleur)
{
    // Red is in the low byte: 0x0080FF gives red 255, green 128, blue 0.
    return {couleur & 0xFF, (couleur >> 8) & 0xFF, (couleur >> 16) & 0xFF};
}

TCouleur DepuisQColor(const QColor& couleur)
{
    return couleur.red() | (couleur.green() << 8) | (couleur.blue() << 16);
}

QFont TMyFont::Fonte() const
{
    return platform::makeFont(platform::fromWindows1252(Name), Size, Bold, Italic);
}

TParamEcran TParamEcran::Preset()
{
    return {.MargeGaucheLignes = 38, .MargeDroiteLignes = 38, .ColLines = 0};
}
