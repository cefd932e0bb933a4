/*
 * Offers a list of semitone shifts, up to an octave either way, and returns the chosen one; 0 is a
 * valid answer, distinct from the empty one of a cancelled dialog.
 */
#include "editing/tools/DlgTransposition.h"

#include "score/model/uLimites.h"
#include "widgets/uDialogue.h"

#include <QBoxLayout>
#include <QComboBox>

namespace {

class TFTransposition : public cDialogue {
public:
    TFTransposition(QWidget* parent, const cTextes& textes) : cDialogue(parent, textes, "TFTransposition")
    {
        const cSection section = Section("DLG_ASS_TR_000");
        setWindowTitle(section[1]);
        // The shift itself is kept as item data, so the text with its hand-added plus sign never
        // has to be parsed.
        for (int demiTons = Octave; demiTons >= -Octave; --demiTons)
            Valeur->addItem((demiTons > 0 ? "+" : "") + QString::number(demiTons), demiTons);
        // The index is not the shift: entry 0 is a whole octave up, and no shift stands at entry
        // 12.
        Valeur->setCurrentIndex(Valeur->findData(0));
        auto* Lab_Transpo = Etiquette("Lab_Transpo", section[2], Valeur);

        auto* corps = new QHBoxLayout;
        corps->addWidget(Lab_Transpo);
        corps->addWidget(Valeur);
        corps->addWidget(Etiquette("Lab_demiton", section[3]), 1);
        Disposer(corps, TAide::Transposition);
        Raccourcis({BT_OK, BT_Annuler, Lab_Transpo});
        PremierFocus(Valeur);
    }

    std::optional<int> Demander() { return Executer() ? std::optional(Valeur->currentData().toInt()) : std::nullopt; }

private:
    QComboBox* Valeur = Creer<QComboBox>("Valeur");
};

} // namespace

std::optional<int> DemanderTransposition(QWidget* parent, const cTextes& textes)
{
    return TFTransposition(parent, textes).Demander();
}
