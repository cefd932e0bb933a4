#pragma once

// Where the main window's texts stand in a language patch.

#include "settings/uTextes.h"
#include "shell/commands/uActions.h"

class TMainForm;

/// The window's sections, in the order it reads them.
enum class TSectionFenetre { Dynamique, Menus, Mixage, Menus300, Portail };

struct TTexte {
    TSectionFenetre Section = TSectionFenetre::Menus;
    int Position = 0; ///< 0 for a text that is the same in every language
    const char* Suite = "";

    /// The same text with something written after it.
    constexpr TTexte operator+(const char* suite) const { return {Section, Position, suite}; }
};

constexpr TTexte Mn(int position)
{
    return {TSectionFenetre::Menus, position};
}

constexpr TTexte Mn300(int position)
{
    return {TSectionFenetre::Menus300, position};
}

constexpr TTexte TexteFixe(const char* texte)
{
    return TTexte{} + texte;
}

/// One reading of those sections; it lives no longer than the language.
class cTextesFenetre {
public:
    explicit cTextesFenetre(const cTextes& textes);

    QString operator[](const TTexte& texte) const;
    const cSection& Section(TSectionFenetre section) const { return sections[static_cast<std::size_t>(section)]; }
    /// The tool tip of a tuplet or dot button: the text, what it applies to, and its key.
    QString BulleDuree(const TTexte& texte, bool surLaNote, const char* touche) const;
    /// No section was missing; only then do the menus get accelerators.
    bool Completes() const { return completes; }

private:
    std::vector<cSection> sections;
    bool completes = false;
};

/// What a menu shows for the action.
TTexte Legende(TAction action);

/// Gives the window every text it shows, from the loaded language.
void TraduireFenetrePrincipale(TMainForm& fenetre);
