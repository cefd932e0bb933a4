/*
 * Asks for a range of bars, proposing the current one to the last, and hands the range back once
 * the dialog is accepted. The bar fields, their labels and their checks live in cPlageMesures; the
 * class here lays them out and sets the first focus.
 */
#include "editing/tools/DlgAssistantDoigte.h"

#include "editing/bars/uPlageMesures.h"
#include "widgets/uDialogue.h"

namespace {

class TFAssistantDoigte : public cDialogue {
public:
    TFAssistantDoigte(QWidget* parent, const cTextes& textes, int mesureEnCours, int nbMesures)
        : cDialogue(parent, textes, "TFAssistantDoigte"), mesures(this, nbMesures, {mesureEnCours, nbMesures})
    {
        const cSection section = Section("DLG_ASS_FG_000");
        setWindowTitle(section[1]);
        mesures.Traduire(section[2], section[3]);
        Disposer(mesures.Rangee(), TAide::PlacementDoigts);
        Raccourcis({BT_OK, BT_Annuler, mesures.Lab_Mesure});
        PremierFocus(mesures.MesDeb);
    }

    std::optional<TPlageMesures> Demander() { return Executer() ? std::optional(mesures.Plage()) : std::nullopt; }

private:
    // ChampIncorrect gives null when the range is fine; otherwise Refuser receives the wrong field
    // and supplies the answer.
    bool Valider() override { return !mesures.ChampIncorrect() || Refuser(mesures.ChampIncorrect()); }

    cPlageMesures mesures;
};

} // namespace

std::optional<TPlageMesures> DemanderPlacement(QWidget* parent, const cTextes& textes, int mesureEnCours, int nbMesures)
{
    return TFAssistantDoigte(parent, textes, mesureEnCours, nbMesures).Demander();
}
