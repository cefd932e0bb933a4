#pragma once

// Fingerings as guitarists write them, from the lowest string up: "x32010". Frets from 10 on are "a", "b" ...

#include "score/model/uDiagrammeAccord.h"

#include <string_view>

inline constexpr std::string_view FretSigns = "x0123456789abcdefghijklmno";

inline TFrettesDiagramme fretsOf(std::string_view shape)
{
    TFrettesDiagramme frets;
    int string = NbCordesDiagramme;
    for (const char sign : shape)
        frets[string--] = static_cast<int>(FretSigns.find(sign)) - 1;
    return frets;
}

inline std::string shapeOf(const TDiagrammeAccord& diagram)
{
    std::string shape;
    for (int string = NbCordesDiagramme; string >= 1; --string)
        shape += FretSigns.at(static_cast<std::size_t>(diagram.Frettes[string] + 1));
    return shape;
}
