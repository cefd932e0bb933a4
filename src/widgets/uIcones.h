#pragma once

#include <QIcon>

/// The picture data/icons/<nom>.svg. An action's picture bears the action's name.
inline QIcon Icone(const QString& nom)
{
    return QIcon(":/icons/" + nom + ".svg");
}
