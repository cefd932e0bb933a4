/*
 * Asks for a strum duration through one group of radio buttons and returns the chosen code.
 * `Demander` and the listening dialog underneath share `Appliquer`, which plays the current choice
 * while Listen is on.
 */
#include "editing/effects/DlgEffetBrush.h"

#include "editing/effects/uDialogueEcoute.h"
#include "score/model/uEffets_Accord.h"
#include "widgets/uGroupeRadio.h"

#include <QBoxLayout>

namespace {

class TFEffetBrush : public cDialogueEcoute {
public:
    TFEffetBrush(QWidget* parent, const cTextes& textes, int proposee, bool& ecoute, std::function<void(int)> jouer)
        : cDialogueEcoute(parent, textes, "TFEffetBrush", ecoute), jouer(std::move(jouer))
    {
        const cSection section = Section("DLG_BRUSH_000");
        setWindowTitle(section[1]);
        GBDuration = CreerDurees(section[2], 128, MaxDureeBrush, Qt::Horizontal);
        // The group must exist and have a choice before `Demander` runs, because `Appliquer` reads
        // its code at once.
        GBDuration->Choisir(proposee);

        auto* corps = new QVBoxLayout;
        corps->addWidget(GBDuration);
        DisposerAvecEcoute(corps);
        Raccourcis({BT_OK, BT_Annuler, GBDuration});
        AererTitres({GBDuration});
        PremierFocus(GBDuration);
    }

    std::optional<int> Demander()
    {
        // Plays the proposed duration before the dialog is shown, provided Listen was already on.
        Appliquer();
        return Executer() ? std::optional(GBDuration->Code()) : std::nullopt;
    }

private:
    void Appliquer() override
    {
        // Nothing is stored here: the result is read from the group again once the dialog is
        // accepted.
        if (Ecoute())
            jouer(GBDuration->Code());
    }

    std::function<void(int)> jouer;
    cGroupeRadio* GBDuration = nullptr;
};

} // namespace

std::optional<int> DemanderBrush(QWidget* parent, const cTextes& textes, int proposee, bool& ecoute,
                                 std::function<void(int duree)> jouer)
{
    return TFEffetBrush(parent, textes, proposee, ecoute, std::move(jouer)).Demander();
}
