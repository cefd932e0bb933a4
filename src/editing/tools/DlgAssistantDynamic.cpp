/*
 * Fills the strings assistant with a row of dynamic buttons per string, and turns the chosen
 * button of a ticked row into a TDynamique. Layout, checks and the link between rows and strings
 * come from cAssistantCordes.
 */
#include "editing/tools/DlgAssistantDynamic.h"

#include "editing/effects/uBoutonsDynamique.h"
#include "editing/tools/uAssistantCordes.h"

namespace {

class TFAssistantDynamic : public cAssistantCordes {
public:
    TFAssistantDynamic(QWidget* parent, const cTextes& textes, int nbMesures, int nbCordes, TDynamique proposee)
        : cAssistantCordes(parent, textes, "TFAssistantDynamic", nbMesures, nbCordes)
    {
        const cSection section = Section("DLG300_ASS_DY_000");
        Construire(section, section[7], TAide::AssistantDynamique,
                   [&](int ligne) { return CreerBoutonsDynamique(this, proposee, QString("_%1").arg(ligne)); });
        Raccourcis({BT_OK, BT_Annuler, Mesures.Lab_Mesure});
    }

    std::optional<TChoixCordes<TDynamique>> Demander()
    {
        using enum TDynamique;
        // Must follow the order of the buttons in a row, since the base class knows a choice by
        // its position alone.
        return cAssistantCordes::Demander({ppp, pp, p, mp, mf, f, ff, fff});
    }
};

} // namespace

std::optional<TChoixCordes<TDynamique>> DemanderDynamiques(QWidget* parent, const cTextes& textes, int nbMesures,
                                                           int nbCordes, TDynamique proposee)
{
    return TFAssistantDynamic(parent, textes, nbMesures, nbCordes, proposee).Demander();
}
