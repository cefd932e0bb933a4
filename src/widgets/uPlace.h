#pragma once

#include <QWidget>

/// Hiding the control then moves nothing else of its window.
inline void GarderLaPlace(QWidget* controle)
{
    QSizePolicy regle = controle->sizePolicy();
    regle.setRetainSizeWhenHidden(true);
    controle->setSizePolicy(regle);
}
