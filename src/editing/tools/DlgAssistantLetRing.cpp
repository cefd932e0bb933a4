/*
 * Builds the strings assistant with two radio buttons per row, and reads the choice back as a
 * bool. Ticking or clearing a row resets its pair, so a ticked row has an answer from the start.
 */
#include "editing/tools/DlgAssistantLetRing.h"

#include "editing/tools/uAssistantCordes.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace {

class TFAssistantLetRing : public cAssistantCordes {
public:
    TFAssistantLetRing(QWidget* parent, const cTextes& textes, int nbMesures, int nbCordes)
        : cAssistantCordes(parent, textes, "TFAssistantLetRing", nbMesures, nbCordes)
    {
        const cSection section = Section("DLG_ASS_LR_000");
        Construire(section, section[9], TAide::AssistantLetRing, [&](int ligne) -> QList<QAbstractButton*> {
            return {Creer<QRadioButton>(QString("RY%1").arg(ligne), section[7]),
                    Creer<QRadioButton>(QString("RN%1").arg(ligne), section[8])};
        });
        Raccourcis({BT_OK, BT_Annuler});
    }

    // Same order as the buttons made in the constructor: position 0 is RY, position 1 is RN.
    std::optional<TChoixCordes<bool>> Demander() { return cAssistantCordes::Demander({true, false}); }

private:
    /// A ticked row starts on "Yes"; a cleared one shows no answer.
    void CaseChangee(QButtonGroup& choix, bool cochee) override
    {
        // An exclusive group does not let its checked button be released, so clearing both needs
        // the rule lifted for a moment.
        choix.setExclusive(false);
        choix.button(0)->setChecked(cochee);
        choix.button(1)->setChecked(false);
        choix.setExclusive(true);
    }
};

} // namespace

std::optional<TChoixCordes<bool>> DemanderLetRing(QWidget* parent, const cTextes& textes, int nbMesures, int nbCordes)
{
    return TFAssistantLetRing(parent, textes, nbMesures, nbCordes).Demander();
}
