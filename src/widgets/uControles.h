#pragma once

// Controls made with their object name, by which the tests, the settings and the language patches find them.

#include <QLabel>

#include <utility>

/// A new control named `nom`, built from `arguments`.
template <class T, class... TArguments>
T* Creer(const QString& nom, TArguments&&... arguments)
{
    auto* controle = new T(std::forward<TArguments>(arguments)...);
    controle->setObjectName(nom);
    return controle;
}

/// A label that shows its text as it is: outside text must never be read as HTML. Its accelerator leads to `cible`.
inline QLabel* CreerEtiquette(const QString& nom, const QString& texte = {}, QWidget* cible = nullptr,
                              QWidget* parent = nullptr)
{
    auto* etiquette = Creer<QLabel>(nom, texte, parent);
    etiquette->setTextFormat(Qt::PlainText);
    etiquette->setBuddy(cible);
    return etiquette;
}
