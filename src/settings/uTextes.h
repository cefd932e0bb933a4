#pragma once

#include <QHash>
#include <QStringList>
#include <filesystem>
#include <string_view>

/// The lines of a language patch.
class cPatch {
public:
    explicit cPatch(const QString& contenu);

    /// The built-in English texts, for whatever a patch lacks.
    static const cPatch& Integre();

    /// Where a section starts; -1 when the patch lacks it.
    qsizetype Chercher(std::string_view section) const;
    /// What stands between the first two double quotes of a line; empty past the end of the patch.
    QString Valeur(qsizetype ligne) const;

private:
    QStringList lignes;
    QHash<QString, qsizetype> sections;
};

/// The texts of one section, by position from 1; all empty for a section the patch lacks. It lives no longer than the
/// language it came from.
class cSection {
public:
    cSection(const cPatch& patch, qsizetype debut) : patch(&patch), debut(debut) {}

    QString operator[](int position) const { return debut < 0 ? QString() : patch->Valeur(debut + position); }

private:
    const cPatch* patch;
    qsizetype debut;
};

/// The section every dialog reads first, and its positions.
constexpr std::string_view SectionCommune = "DLG_000";
enum TTexteCommun { TexteOK = 1, TexteAnnuler, TexteOui, TexteNon, TexteAide, TexteEffacer, TexteFermer };

/// The loaded language: message texts by key, and the sections that windows read through `cLectureTextes`.
class cTextes {
public:
    /// Starts with the built-in English.
    cTextes();

    /// Takes the bytes of a patch file.
    void ChargerTraductions(std::string_view octets);

    /// A message by its key, such as "Dlg-Erreur"; the keys are listed in uMessages.h.
    QString Traduire(const QString& cle) const;

    /// The caption with "&" before its first letter that is not in `lettresUtilisees`, when the patch asks for that;
    /// letters are told apart without regard to case. A caption whose letters are all taken gets none. With automatic
    /// accelerators a "&" already in the caption is shown as it stands.
    QString AjouterRaccourci(const QString& libelle, QString& lettresUtilisees) const;

    const cPatch& LignesPatch() const { return patch; }
    const QString& AuteurPatch() const { return auteur; }

    /// The help file of the chosen help language; empty when there is none.
    std::filesystem::path CheminAide;

private:
    void LireMessages();

    cPatch patch;
    QHash<QString, QString> traductionsCles;
    QString auteur;
    bool raccourcisAutomatiques = false;
};

/// One window's walk through its sections. The first section that the patch lacks ends the lookup: it and every later
/// one give the built-in English.
class cLectureTextes {
public:
    explicit cLectureTextes(const cTextes& textes) : textes(textes) {}

    cSection Section(std::string_view nom);
    /// Every section so far was in the patch; only then does a window get its accelerators.
    bool Complete() const { return complete; }

private:
    const cTextes& textes;
    bool complete = true;
};
