#pragma once

#include "editing/bars/uPlageMesures.h"
#include "score/edit/uTools.h"
#include "widgets/uDialogue.h"

class QButtonGroup;
class QCheckBox;
class QGridLayout;

/// What the let-ring and the dynamics assistants share: a range of bars, and seven rows that each hold a string, its
/// check box and a choice among some buttons. The last row is the track's lowest string, so the first may be unused.
class cAssistantCordes : public cDialogue {
protected:
    cAssistantCordes(QWidget* parent, const cTextes& textes, const char* nom, int nbMesures, int nbCordes);

    /// Builds the dialog from positions 1 to 6 of its section. `creerChoix` makes the buttons of a row.
    void Construire(const cSection& section, const QString& texteAucuneCorde, TAide aide,
                    const std::function<QList<QAbstractButton*>(int ligne)>& creerChoix);

    /// Shows the dialog; `valeurs` are what the buttons of a row stand for.
    template <class T>
    std::optional<TChoixCordes<T>> Demander(std::initializer_list<T> valeurs)
    {
        if (!Executer())
            return std::nullopt;
        TChoixCordes<T> choix{Mesures.Plage()};
        for (int corde = 1; corde <= nbCordes; ++corde)
            if (const auto rang = RangChoisi(corde))
                choix.Cordes[corde] = std::data(valeurs)[*rang];
        return choix;
    }

    /// A row was ticked or cleared; its buttons are already enabled or disabled.
    virtual void CaseChangee(QButtonGroup&, bool) {}

    cPlageMesures Mesures;

private:
    struct TLigne {
        QCheckBox* Case = nullptr;
        QButtonGroup* Choix = nullptr;
    };

    void AjouterLigne(QGridLayout& grille, int ligne, const std::function<QList<QAbstractButton*>(int)>& creerChoix);
    /// The rank, from 0, of the string's pressed button; none when its box is clear.
    std::optional<int> RangChoisi(int corde) const;
    bool Valider() override;

    int nbCordes;
    TTableau<TLigne, MaxCordes> lignes;
    QString TexteAucuneCorde;
};
