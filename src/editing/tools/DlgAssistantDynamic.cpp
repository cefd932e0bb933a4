#include "editing/tools/DlgAssistantDynamic.h"

#include "editing/tools/uAssistantCordes.h"
#include "widgets/uIcones.h"

#include <QToolButton>

namespace {

struct TBoutonDynamique {
    const char* Signe;
    const char* Nom;
};

/// In the order of `TDynamique`.
constexpr TBoutonDynamique Boutons[] = {
    {"ppp", "(very) pianissimo"}, {"pp", "pianissimo"}, {"p", "piano"},       {"mp", "mezzo piano"},
    {"mf", "mezzo forte"},        {"f", "forte"},       {"ff", "fortissimo"}, {"fff", "(very) fortissimo"},
};

class TFAssistantDynamic : public cAssistantCordes {
public:
    TFAssistantDynamic(QWidget* parent, const cTextes& textes, int nbMesures, int nbCordes, TDynamique proposee)
        : cAssistantCordes(parent, textes, "TFAssistantDynamic", nbMesures, nbCordes)
    {
        const cSection section = Section("DLG300_ASS_DY_000");
        Construire(section, section[7], TAide::AssistantDynamique,
                   [&](int ligne) { return CreerBoutons(ligne, proposee); });
        Raccourcis({BT_OK, BT_Annuler, Mesures.Lab_Mesure});
    }

    std::optional<TChoixCordes<TDynamique>> Demander()
    {
        using enum TDynamique;
        return cAssistantCordes::Demander({ppp, pp, p, mp, mf, f, ff, fff});
    }

private:
    QList<QAbstractButton*> CreerBoutons(int ligne, TDynamique proposee)
    {
        QList<QAbstractButton*> boutons;
        for (const auto& [signe, nom] : Boutons) {
            const auto dynamique = boutons.size() + 1;
            auto* bouton = Creer<QToolButton>(QString("BT_DynaNote_%1_%2").arg(dynamique).arg(ligne));
            bouton->setIcon(Icone(QString("Dynamic_") + signe));
            bouton->setIconSize({24, 24});
            bouton->setToolTip(nom);
            bouton->setAutoRaise(true);
            bouton->setCheckable(true);
            bouton->setChecked(dynamique == static_cast<int>(proposee));
            boutons << bouton;
        }
        return boutons;
    }
};

} // namespace

std::optional<TChoixCordes<TDynamique>> DemanderDynamiques(QWidget* parent, const cTextes& textes, int nbMesures,
                                                           int nbCordes, TDynamique proposee)
{
    return TFAssistantDynamic(parent, textes, nbMesures, nbCordes, proposee).Demander();
}
