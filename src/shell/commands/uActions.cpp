/*
 * Lists a run of consecutive actions, and reads an action's name from Qt's meta-object data.
 */
#include "shell/commands/uActions.h"

#include <QMetaEnum>

std::vector<TAction> Suite(TAction premiere, TAction derniere)
{
    std::vector<TAction> actions;
    // Nothing is listed when `derniere` comes before `premiere`.
    for (TAction action = premiere; action <= derniere; action = action + 1)
        actions.push_back(action);
    return actions;
}

const char* NomAction(TAction action)
{
    return QMetaEnum::fromType<TAction>().valueToKey(static_cast<int>(action));
}
